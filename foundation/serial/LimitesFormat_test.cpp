// What the binary formatter refuses to allocate or to write: counts that the
// stream cannot hold, and sizes beyond the format's 32-bit counts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "foundation/object/TypeInfoDescribe.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/testing/CompteurAllocations.h"
#include "foundation/testing/Octets.h"

ZV_TYPEINFO(std::vector<int64_t>);
ZV_TYPEINFO(std::vector<double>);
ZV_TYPEINFO(std::vector<uint16_t>);

namespace {

constexpr int64_t KMio = 1 << 20;

// A stream of ATaille bytes: a count of AElements at its start, zeros after
// but for the bytes placed at AOffset.
std::string FluxDeTableau(int64_t ATaille, int32_t AElements, int64_t AOffset = 0, const std::string& APlaces = {}) {
  std::string o(static_cast<size_t>(ATaille), '\0');
  std::memcpy(o.data(), &AElements, 4);
  if (!APlaces.empty()) o.replace(static_cast<size_t>(AOffset), APlaces.size(), APlaces);
  return o;
}

struct CasTableau {
  const char* nom;
  int32_t elements;
  int64_t offset;       // where the bytes below go
  const char* places;   // hexadecimal
  int64_t position;     // of the stream once the read failed without exceptions
};

// A 32 MiB stream claiming 33 million texts: each text takes at least its
// 4-byte count, so the claim is refused before anything is allocated; a
// claim the stream could hold, whose first text is cut, allocates only
// what its first elements and that text's bytes take. Either way the array
// read is left empty, its memory given back.
TEST(LimitesFormat, UnTableauDeTextesMensongerNePrendPasPlusQueSonFlux) {
  const int64_t taille = 32 * KMio;
  const CasTableau cas[] = {
      {"33 millions de textes", 33'000'000, 0, "", 4},
      {"8 millions de textes, le premier coupé", 8'000'000, 4, "FF FF FF 7F", taille},
  };
  const PTypeInfo textes = TypeInfo<std::vector<Chaine>>();  // described once, before counting
  for (const CasTableau& c : cas) {
    for (bool exceptions : {false, true}) {
      Formateur<> r(exceptions, FluxDeTableau(taille, c.elements, c.offset, Octets(c.places)));
      std::vector<Chaine> v{u"avant"};
      {
        TCompteurAllocations compteur;
        if (exceptions) {
          EXPECT_THROW(r.f->PrmRead(&v, textes), EReadError) << c.nom;
        } else {
          EXPECT_EQ(r.f->PrmRead(&v, textes), -1) << c.nom;
          EXPECT_EQ(r.flux->GetPosition(), c.position) << c.nom;
        }
        EXPECT_LE(compteur.Pointe(), 4 * taille) << c.nom;
        EXPECT_LE(compteur.Courant(), 0) << c.nom;  // nothing kept
      }
      EXPECT_TRUE(v.empty()) << c.nom;
      EXPECT_EQ(v.capacity(), 0u) << c.nom;
    }
  }
}

// The fewest bytes an element takes bound the count, by kind and formatter
// (the sized formatter puts 4 bytes before each raw value, not before a
// text's count).
TEST(LimitesFormat, LeCompteEstBorneParLaTailleMinimaleDesElements) {
  struct {
    const char* nom;
    bool avecTaille;
    std::function<int(IFormatter*)> lire;
    int octetsParElement;
  } cas[] = {
      {"Integer", false, [](IFormatter* f) { std::vector<int32_t> v; return f->PrmRead(&v, TypeInfo<std::vector<int32_t>>()); }, 4},
      {"Int64", false, [](IFormatter* f) { std::vector<int64_t> v; return f->PrmRead(&v, TypeInfo<std::vector<int64_t>>()); }, 8},
      {"Double", false, [](IFormatter* f) { std::vector<double> v; return f->PrmRead(&v, TypeInfo<std::vector<double>>()); }, 8},
      {"texte", false, [](IFormatter* f) { std::vector<Chaine> v; return f->PrmRead(&v, TypeInfo<std::vector<Chaine>>()); }, 4},
      {"Word avec taille", true, [](IFormatter* f) { std::vector<uint16_t> v; return f->PrmRead(&v, TypeInfo<std::vector<uint16_t>>()); }, 6},
      {"texte avec taille", true, [](IFormatter* f) { std::vector<Chaine> v; return f->PrmRead(&v, TypeInfo<std::vector<Chaine>>()); }, 4},
  };
  for (const auto& c : cas) {
    const int32_t n = 10;
    const std::string compte = c.avecTaille ? Octets("04 00 00 00 0A 00 00 00") : Octets("0A 00 00 00");
    // Exactly enough bytes reads; one byte fewer is refused at the count.
    for (int manque : {0, 1}) {
      std::string o = compte + std::string(static_cast<size_t>(n * c.octetsParElement - manque), '\0');
      if (c.avecTaille && c.octetsParElement == 6)
        for (int i = 0; i < n && !manque; ++i) o[compte.size() + static_cast<size_t>(i) * 6] = 2;
      TMemoryStream* flux = Creer<TMemoryStream>();
      flux->Write(o.data(), static_cast<int64_t>(o.size()));
      flux->SetPosition(0);
      TBinaryFormatter* f = c.avecTaille ? Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, false, flux, true)
                                         : Creer<TBinaryFormatter>(TEncoding::Utf8, false, flux, true);
      if (manque) {
        EXPECT_EQ(c.lire(f), -1) << c.nom;
        EXPECT_EQ(flux->GetPosition(), static_cast<int64_t>(compte.size())) << c.nom;  // refused at the count
      } else {
        EXPECT_EQ(c.lire(f), static_cast<int>(o.size())) << c.nom;
      }
      Liberer(f);
    }
  }
}

// A value larger than the format's counts carry is refused before anything
// is written, whatever the exception mode; sums of sizes do not wrap.
TEST(LimitesFormat, TaillesAuDelaDuFormatRefusees) {
  EXPECT_EQ(SommeTailles(KTailleMaximaleFormat - 1, 1), KTailleMaximaleFormat);
  EXPECT_EQ(SommeTailles(-1, 5), -1);
  EXPECT_THROW(SommeTailles(INT32_MAX, 1), ERangeError);
  EXPECT_THROW(SommeTailles(1 << 30, 1 << 30), ERangeError);
  try {
    SommeTailles(INT32_MAX, 4);
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"La taille de 2147483651 octets dépasse ce que le format peut porter");
  }
}

// A stream that says it is larger than the format carries (without holding
// the bytes) is refused, nothing written.
class TFluxImmense : public TStream {
 public:
  int64_t Read(void*, int64_t) override { return 0; }
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t, TSeekOrigin) override { return 0; }
  int64_t GetSize() override { return int64_t(3) << 30; }
  void SetSize(int64_t) override {}
};

TEST(LimitesFormat, UnFluxDePlusDe2GoEstRefuse) {
  for (bool exceptions : {false, true}) {
    Formateur<> w(exceptions);
    TFluxImmense immense;
    EXPECT_THROW(w.f->Write(static_cast<TStream*>(&immense)), ERangeError);
    EXPECT_EQ(w.flux->GetSize(), 0);
  }
}

}  // namespace
