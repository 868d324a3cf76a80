/*
 * Checks the exact bytes written by the plain and the sized binary formatter, and what both answer
 * when those bytes, or cut and contradictory ones, are read back. A Formateur pairs a formatter f
 * with its memory stream flux: a test writes through the one, compares the hex of the other, then
 * rewinds before reading. The stream position is often checked too, since the next value is read
 * from there. TTestObjet and TAutreObjet carry the object tests; their names are looked up among
 * declared classes, so a class must be declared before hand-made bytes can name it.
 */
#include "foundation/serial/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/object/Serialisable.h"
#include "foundation/testing/Octets.h"

namespace {

// A serialisable object with a value, a text and an owned child.
class TTestObjet : public TObjetSerialisable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TTestObjet>)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  // The child belongs to this object, so freeing the root of a chain frees the whole chain.
  ~TTestObjet() override { Liberer(FFils); }
  // The format stores no field names, so this order is the format: the inherited part first, then
  // value, text and child. DeserialiserTout must read in the same order, and the hand-made
  // contents further down follow it too.
  void SerialiserTout(IFormatter* f, TypeClasseFormatSerialisation s) override {
    TObjetSerialisable::SerialiserTout(f, s);
    f->Write(FValeur);
    f->Write(FTexte);
    f->SerialiserObjet(FFils, s);
  }
  void DeserialiserTout(IFormatter* f, TypeClasseFormatSerialisation s) override {
    TObjetSerialisable::DeserialiserTout(f, s);
    f->Read(FValeur);
    f->Read(FTexte);
    // Expects a fresh object, whose FFils is still null. If reading the child throws, the
    // assignment does not happen, so the destructor finds null here and the half-read child is
    // left for the formatter to free.
    FFils = static_cast<TTestObjet*>(f->DeserialiserObjet(s));
  }
  int32_t FValeur = 0;
  Chaine FTexte;
  TTestObjet* FFils = nullptr;
};
// The name is declared in mixed case but stands in the stream in capitals, as "TTESTOBJET".
constinit const TClasseDe<TTestObjet> TTestObjet::Classe{u"TTestObjet", &TObjetSerialisable::Classe};

// One value of a basic type with its way to be written, read back and compared. Hiding the type
// behind functions lets a single loop run over values of different types, for either formatter.
struct CasValeur {
  const char* nom;
  std::function<int(IFormatter*)> ecrire;
  std::function<bool(IFormatter*)> relire;  // reads back and compares
  // What the plain formatter writes, as two-digit hex pairs with one space between them; the sized
  // test derives the byte count from the length of this text.
  const char* octets;
};

// Both lambdas hold their own copy of v, as they run after Cas has returned. The comparison is on
// bytes, not on ==. A 16-byte type is compared on its first 10 bytes only, because an 80-bit
// Extended fills 10 of its 16 bytes and the padding holds no defined content.
template <class T>
CasValeur Cas(const char* nom, T v, const char* octets) {
  return {nom, [v](IFormatter* f) { return f->Write(v); },
          [v](IFormatter* f) {
            T lu{};
            return f->Read(lu) >= 0 && std::memcmp(&lu, &v, sizeof(T) == 16 ? 10 : sizeof(T)) == 0;
          },
          octets};
}

// Values are picked so that byte order and sign show: 0x1234 gives 34 12, and -2 gives FE on one
// byte but FE FF on two. 2.75 is 1.375 x 2, the double 0x4006000000000000, so a TDateTime is
// stored as a plain double. A TGUID has its first three fields byte-swapped and its last eight
// bytes in reading order.
std::vector<CasValeur> CasDeBase() {
  return {
      Cas("Boolean", true, "01"),
      Cas("Char", char16_t(u'é'), "E9 00"),
      Cas("ShortInt", int8_t(-2), "FE"),
      Cas("SmallInt", int16_t(-2), "FE FF"),
      Cas("Integer", int32_t(7), "07 00 00 00"),
      Cas("Int64", int64_t(-1), "FF FF FF FF FF FF FF FF"),
      Cas("Byte", uint8_t(200), "C8"),
      Cas("Word", uint16_t(0x1234), "34 12"),
      Cas("Cardinal", uint32_t(0x80000001u), "01 00 00 80"),
      Cas("Single", 1.0f, "00 00 80 3F"),
      Cas("Double", 1.0, "00 00 00 00 00 00 F0 3F"),
      Cas("Extended", Extended(1.0), "00 00 00 00 00 00 00 80 FF 3F"),
      Cas("TDateTime", TDateTime(2.75), "00 00 00 00 00 00 06 40"),
      Cas("TGUID", TGUID::Parse("{01020304-0506-0708-090A-0B0C0D0E0F10}"),
          "04 03 02 01 06 05 08 07 09 0A 0B 0C 0D 0E 0F 10"),
  };
}

TEST(BinaryFormatter, OctetsDesTypesDeBase) {
  for (const CasValeur& c : CasDeBase()) {
    Formateur<> w;
    const int n = c.ecrire(w.f);
    EXPECT_EQ(w.Hex(), c.octets) << c.nom;
    // Write answers the number of bytes it put in the stream, which is the whole stream after a
    // single value.
    EXPECT_EQ(n, static_cast<int>(w.flux->GetSize())) << c.nom;
    w.flux->SetPosition(0);
    EXPECT_TRUE(c.relire(w.f)) << c.nom;
  }
}

TEST(BinaryFormatter, LeFormateurAvecTailleprefixeChaqueValeurBrute) {
  for (const CasValeur& c : CasDeBase()) {
    Formateur<TBinaryFormatterWithSize> w;
    const int n = c.ecrire(w.f);
    // n bytes take 3n - 1 characters in the hex text, so adding 1 and dividing by 3 gives n back:
    // "FE FF" has 5 characters, and 6 / 3 = 2.
    const int taille = (static_cast<int>(std::strlen(c.octets)) + 1) / 3;
    // The size is a little-endian 32-bit integer. The longest value here has 16 bytes, so the
    // first byte is enough and the others stay 0.
    const uint8_t prefixe[4] = {static_cast<uint8_t>(taille), 0, 0, 0};
    EXPECT_EQ(w.Hex(), Hex(std::string(reinterpret_cast<const char*>(prefixe), 4)) + " " + c.octets) << c.nom;
    EXPECT_EQ(n, 4 + taille) << c.nom;
    w.flux->SetPosition(0);
    EXPECT_TRUE(c.relire(w.f)) << c.nom;
  }
}

// The count before a text is in encoded bytes, not characters: "é" is one character but is counted
// as 2, for C3 A9 in UTF-8.
TEST(BinaryFormatter, Textes) {
  struct {
    const char16_t* texte;
    const char* octets;
  } cas[] = {{u"abc", "03 00 00 00 61 62 63"}, {u"", "00 00 00 00"}, {u"é", "02 00 00 00 C3 A9"}};
  for (auto& c : cas) {
    Formateur<> w;
    Formateur<TBinaryFormatterWithSize> ws;
    const int n = w.f->Write(Chaine(c.texte));
    EXPECT_EQ(n, static_cast<int>(w.flux->GetSize()));
    ws.f->Write(c.texte);
    EXPECT_EQ(w.Hex(), c.octets);
    EXPECT_EQ(ws.Hex(), c.octets);  // the count is not doubled
    w.flux->SetPosition(0);
    // Starts non-empty, so that the empty text passes only if Read really clears the target.
    Chaine lu = u"x";
    EXPECT_GE(w.f->Read(lu), 0);
    EXPECT_EQ(lu, c.texte);
  }
}

// FE FF FF FF is the count -2. Read answers 4, the bytes of the count alone, and leaves the 41
// that follows for the next value.
TEST(BinaryFormatter, UnCompteNegatifSeLitCommeLeTexteVide) {
  Formateur<> r(false, Octets("FE FF FF FF 41"));
  Chaine lu = u"x";
  EXPECT_EQ(r.f->Read(lu), 4);
  EXPECT_EQ(lu, u"");
  EXPECT_EQ(r.flux->GetPosition(), 4);
}

TEST(BinaryFormatter, BooleenAvecTaille) {
  Formateur<TBinaryFormatterWithSize> w;
  EXPECT_EQ(w.f->Write(true), 5);
  EXPECT_EQ(w.Hex(), "01 00 00 00 01");
  EXPECT_EQ(w.f->GetTaillePreambule(), 4);
}

TEST(BinaryFormatter, BlocAvecTaille) {
  Formateur<TBinaryFormatterWithSize> w;
  // Opening a block answers 0 because nothing can be written yet: the size comes first in the
  // stream and is known only when the block ends.
  EXPECT_EQ(w.f->WriteStartingBlock(u"B"), 0);
  w.f->Write(int32_t(7));
  EXPECT_EQ(w.flux->GetSize(), 0);  // held until the block ends
  // 12 is the block size (4 bytes), the size of the integer (4) and the integer (4). The stored
  // block size is 8, as it does not count itself.
  EXPECT_EQ(w.f->WriteEndingBlock(), 12);
  EXPECT_EQ(w.Hex(), "08 00 00 00 04 00 00 00 07 00 00 00");
  w.f->Write(int32_t(9));

  w.flux->SetPosition(0);
  EXPECT_EQ(w.f->ReadStartingBlock(u"B"), 12);
  EXPECT_EQ(w.f->ReadEndingBlock(), 0);  // nothing read inside: the rest is dropped
  EXPECT_EQ(w.flux->GetPosition(), 12);
  int32_t v = 0;
  // The 9 written after the block is read whole, 4 bytes of size and 4 of value, which shows that
  // closing the unread block moved past exactly its content.
  EXPECT_EQ(w.f->Read(v), 8);
  EXPECT_EQ(v, 9);
  // With no block open, closing one is answered by -1 for reading and for writing.
  EXPECT_EQ(w.f->ReadEndingBlock(), -1);
  EXPECT_EQ(w.f->WriteEndingBlock(), -1);
}

TEST(BinaryFormatter, BlocsImbriques) {
  Formateur<TBinaryFormatterWithSize> w;
  w.f->WriteStartingBlock(u"A");
  w.f->Write(uint8_t(1));
  w.f->WriteStartingBlock(u"B");
  w.f->Write(uint8_t(2));
  w.f->WriteEndingBlock();
  w.f->WriteEndingBlock();
  // A holds its own value, 4 + 1 = 5 bytes, and block B with its size, 4 + 5 = 9 bytes: 14, hence
  // 0E. B's size, 05, counts only the sized value inside it.
  EXPECT_EQ(w.Hex(), "0E 00 00 00 01 00 00 00 01 05 00 00 00 01 00 00 00 02");
  w.flux->SetPosition(0);
  uint8_t a = 0, b = 0;
  w.f->ReadStartingBlock(u"A");
  w.f->Read(a);
  w.f->ReadStartingBlock(u"B");
  w.f->Read(b);
  EXPECT_EQ(w.f->NiveauBlocs(), 2);
  w.f->ReadEndingBlock();
  w.f->ReadEndingBlock();
  // Puts both values in one check: 1 + 10 x 2 = 21, which fails if they were swapped or if one was
  // not read.
  EXPECT_EQ(a + 10 * b, 21);
}

// Blocks are read in place over the formatter's stream, a file here: a
// reader that leaves part of a block unread finds the enclosing level right
// after the block, at every depth.
TEST(BinaryFormatter, BlocsLusEnPlaceDansUnFichier) {
  const std::string chemin = (std::filesystem::temp_directory_path() / "zv_blocs_lus_en_place.bin").string();
  {
    Formateur<TBinaryFormatterWithSize> w;
    w.f->WriteStartingBlock(u"A");
    w.f->Write(int32_t(1));
    w.f->WriteStartingBlock(u"B");
    w.f->Write(int32_t(2));
    w.f->WriteStartingBlock(u"C");
    w.f->Write(int32_t(3));
    w.f->Write(int32_t(33));  // left unread
    w.f->WriteEndingBlock();
    w.f->Write(int32_t(4));
    w.f->WriteEndingBlock();
    w.f->Write(int32_t(5));
    w.f->WriteEndingBlock();
    w.f->Write(int32_t(6));
    // Lives only to the end of this scope, so the file is closed before it is opened again for
    // reading.
    TFileStream fichier(chemin, TModeFichier::fmCreate);
    fichier.WriteBuffer(w.flux->Memory(), w.flux->GetSize());
  }
  // The formatter is given the file with true as last argument and so owns it: Liberer(r) below
  // frees both.
  auto* fichier = Creer<TFileStream>(chemin, TModeFichier::fmOpenRead);
  auto* r = Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, fichier, true);
  std::vector<int32_t> lus;
  auto lire = [&] {
    int32_t v = 0;
    r->Read(v);
    lus.push_back(v);
  };
  // Sized integers take 8 bytes each. C holds two, 16, or 20 with its size; B holds 8 + 20 + 8 =
  // 36, or 40 with its size; A holds 8 + 40 + 8 = 56, and the call answers 60 with the size of A.
  EXPECT_EQ(r->ReadStartingBlock(u"A"), 4 + (8 + (4 + 8 + (4 + 16) + 8) + 8));
  lire();
  r->ReadStartingBlock(u"B");
  lire();
  r->ReadStartingBlock(u"C");
  // While a block is open, GetStream answers a stream bounded to its content: here the 16 bytes of
  // C, not the whole file.
  EXPECT_EQ(r->GetStream()->GetSize(), 16);
  lire();
  // Closes C with 33 still unread. The next value must be 4, from B, which is why 33 is missing
  // from the expected list.
  r->ReadEndingBlock();
  lire();
  r->ReadEndingBlock();
  lire();
  r->ReadEndingBlock();
  lire();
  EXPECT_EQ(lus, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(fichier->Restant(), 0);
  Liberer(r);
  std::filesystem::remove(chemin);
}

// The formatter is destroyed here with its block still open, and the held bytes are not written to
// the stream.
TEST(BinaryFormatter, UnBlocJamaisFermeNAtteintPasLeFlux) {
  Formateur<TBinaryFormatterWithSize> w;
  w.f->WriteStartingBlock(u"A");
  w.f->Write(int32_t(1));
  EXPECT_EQ(w.flux->GetSize(), 0);
}

// The stored size says 2 where an integer needs 4. Without exceptions the reader trusts the stored
// size to skip the value: 4 + 2 = 6, where the 05 00 00 00 of the next value starts.
TEST(BinaryFormatter, TailleInattendue) {
  const std::string contenu = Octets("02 00 00 00 07 00 05 00 00 00");
  {
    Formateur<TBinaryFormatterWithSize> r(false, contenu);
    int32_t v = 0;
    EXPECT_EQ(r.f->Read(v), -1);
    EXPECT_EQ(r.flux->GetPosition(), 6);  // positioned on the next value
  }
  {
    Formateur<TBinaryFormatterWithSize> r(true, contenu);
    int32_t v = 0;
    try {
      r.f->Read(v);
      FAIL();
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
    }
  }
}

// Reading under each exception mode: the read error with, -1 without (in
// this order, so that the caller sees what the mode without left).
void LectureEchoue(const std::string& contenu, const std::function<int(TBinaryFormatterWithSize*)>& lire,
                   int64_t positionFinale, int64_t positionAvecExceptions = -1) {
  for (bool exceptions : {true, false}) {
    Formateur<TBinaryFormatterWithSize> r(exceptions, contenu);
    if (exceptions) {
      EXPECT_THROW(lire(r.f), EReadError);
    } else {
      EXPECT_EQ(lire(r.f), -1);
    }
    // A negative positionAvecExceptions means that both modes stop at the same place; it is given
    // only where they differ.
    EXPECT_EQ(r.flux->GetPosition(),
              exceptions && positionAvecExceptions >= 0 ? positionAvecExceptions : positionFinale);
  }
}

TEST(BinaryFormatter, UnCompteEnormeNAlloueRien) {
  const std::string contenu = Octets("FF FF FF 7F 61 62 63 64 65 66 67 68 69 6A");  // 2^31-1, then 10 bytes
  Chaine texte;
  LectureEchoue(contenu, [&](auto* f) { return f->Read(texte); }, 14);
  // A cut text keeps the part that was there, 10 of the 2147483647 bytes announced, whereas the
  // target stream below stays empty. In both cases the reader ends at 4 + 10 = 14.
  EXPECT_EQ(texte.size(), 10u);  // what was there, decoded
  TMemoryStream cible;
  LectureEchoue(contenu, [&](auto* f) { return f->Read(static_cast<TStream*>(&cible)); }, 14);
  EXPECT_EQ(cible.GetSize(), 0);
  LectureEchoue(contenu, [](auto* f) { return f->ReadStartingBlock(u"B"); }, 14);
  int32_t v;
  // The stored size is skipped (up to the end) without exceptions; with
  // them the reader stops after the size.
  LectureEchoue(contenu, [&](auto* f) { return f->Read(v); }, 14, 4);
}

TEST(BinaryFormatter, FluxCoupeDansUnTexte) {
  Chaine texte;
  // The count is whole but only 2 of its 5 bytes follow, so the reader stops at 4 + 2 = 6. In the
  // next call the count itself is cut, and the reader stops after its 2 bytes.
  LectureEchoue(Octets("05 00 00 00 61 62"), [&](auto* f) { return f->Read(texte); }, 6);
  EXPECT_EQ(texte, u"ab");
  LectureEchoue(Octets("05 00"), [&](auto* f) { return f->Read(texte); }, 2);
  // Here the stored size, 4, is the right one for an integer and the value itself is short, unlike
  // in TailleInattendue.
  LectureEchoue(
      Octets("04 00 00 00 07 00"),
      [](auto* f) {
        int32_t v;
        return f->Read(v);
      },
      6);
}

TEST(BinaryFormatter, DateLueCommeDouble) {
  Formateur<> w;
  const TDateTime d(45000.123456789);
  w.f->Write(d);
  w.flux->SetPosition(0);
  double lu = 0;
  w.f->Read(lu);
  // Compares the bits, so a value that came back merely close would fail.
  EXPECT_EQ(std::memcmp(&lu, &d.Value, 8), 0);
}

TEST(BinaryFormatter, FluxComplet) {
  Formateur<> w;
  TMemoryStream source;
  source.Write("xyz", 3);
  // The source stands at its end after being filled, yet its 3 bytes are written: the whole stream
  // goes out, whatever its position. 7 is the count and these 3 bytes.
  EXPECT_EQ(w.f->Write(static_cast<TStream*>(&source)), 7);
  EXPECT_EQ(w.Hex(), "03 00 00 00 78 79 7A");
  w.flux->SetPosition(0);
  TMemoryStream cible;
  cible.Write("a", 1);
  EXPECT_EQ(w.f->Read(static_cast<TStream*>(&cible)), 7);
  // Reading adds at the target's position and does not empty it first, so the "a" already there
  // stays.
  EXPECT_EQ(cible.Octets(), "axyz");
}

// A counted stream read by the plain formatter from its memory stream: the
// result, what the target holds and where the reader stops.
TEST(BinaryFormatter, FluxCompteLuDepuisLaMemoire) {
  struct Cas {
    const char* Contenu;
    bool Exceptions;
    // 0 can stand for the exception because a successful read answers at least 4, the bytes of the
    // count.
    int Resultat;  // 0: EReadError raised
    const char* Cible;
    int64_t Position;
  };
  // A count of -1 reads as an empty stream and stops after the count, at 4. When 5 bytes are
  // announced and 2 are there, the target keeps only its "a", although the reader has moved to 6.
  for (const Cas& c : std::vector<Cas>{
           {"03 00 00 00 78 79 7A 41", false, 7, "axyz", 7},
           {"00 00 00 00 78", true, 4, "a", 4},
           {"FF FF FF FF 78", false, 4, "a", 4},
           {"05 00 00 00 61 62", false, -1, "a", 6},
           {"05 00 00 00 61 62", true, 0, "a", 6},
           {"05 00", false, -1, "a", 2},
       }) {
    Formateur<> r(c.Exceptions, Octets(c.Contenu));
    TMemoryStream cible;
    cible.Write("a", 1);
    if (c.Resultat == 0) {
      EXPECT_THROW(r.f->Read(static_cast<TStream*>(&cible)), EReadError) << c.Contenu;
    } else {
      EXPECT_EQ(r.f->Read(static_cast<TStream*>(&cible)), c.Resultat) << c.Contenu;
    }
    EXPECT_EQ(cible.Octets(), c.Cible) << c.Contenu;
    EXPECT_EQ(r.flux->GetPosition(), c.Position) << c.Contenu;
  }
}

TEST(BinaryFormatter, OctetsBrutsEnPlaceSeulementSurLeFluxMemoireNu) {
  const std::string contenu = Octets("01 02 03 04 05 06");
  {
    Formateur<> r(false, contenu);
    // Answers a pointer into the stream's own memory, without a copy, and moves the position past
    // the 4 bytes as a read would.
    const uint8_t* o = r.f->LireBrutEnPlace(4);
    ASSERT_EQ(o, r.flux->Memory());
    EXPECT_EQ(r.flux->GetPosition(), 4);
    // Fewer bytes than asked: nothing taken, Read answers as ever.
    EXPECT_EQ(r.f->LireBrutEnPlace(3), nullptr);
    EXPECT_EQ(r.flux->GetPosition(), 4);
    uint8_t lu[3] = {};
    EXPECT_EQ(r.f->Read(static_cast<void*>(lu), 3), -1);
    EXPECT_EQ(r.f->LireBrutEnPlace(-1), nullptr);
  }
  {
    // The sized formatter's raw values carry their size: never bare.
    Formateur<TBinaryFormatterWithSize> r(false, contenu);
    EXPECT_EQ(r.f->LireBrutEnPlace(4), nullptr);
    EXPECT_EQ(r.flux->GetPosition(), 0);
  }
  {
    // A stream that is not exactly a memory stream goes the stream's way.
    struct TFluxDerive : TMemoryStream {};
    // TFluxDerive adds nothing, but a derived stream may override Read, and bytes taken straight
    // from memory would go round it. Null with the position unmoved tells the caller to use Read.
    auto* flux = Creer<TFluxDerive>();
    flux->Write(contenu.data(), 6);
    flux->SetPosition(0);
    auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, false, flux, true);
    EXPECT_EQ(f->LireBrutEnPlace(4), nullptr);
    EXPECT_EQ(flux->GetPosition(), 0);
    Liberer(f);
  }
}

TEST(TMemoryStream, UnFluxSurDesOctetsEmpruntesLesLitOuIlsSontEtLesCopieAuPremierChangement) {
  const std::string octets = Octets("01 02 03 04 05");
  const auto* source = reinterpret_cast<const uint8_t*>(octets.data());
  TMemoryStream vue(source, 5);
  EXPECT_TRUE(vue.EstVue());
  EXPECT_EQ(vue.GetSize(), 5);
  // Goes through const on purpose: Memory() on a non-const stream gives writable bytes and so
  // makes the copy first, as the loop below checks.
  EXPECT_EQ(std::as_const(vue).Memory(), source);
  uint8_t lu[2] = {};
  EXPECT_EQ(vue.Read(lu, 2), 2);
  EXPECT_EQ(lu[1], 2);
  // Two bytes are already read, so the next three start at source + 2 and end the stream; asking
  // for one more answers null.
  EXPECT_EQ(vue.LireEnPlace(3), source + 2);
  EXPECT_EQ(vue.LireEnPlace(1), nullptr);
  // A write copies the bytes first: the source is never changed.
  vue.SetPosition(4);
  // Written at position 4 of 5: 09 replaces the 05 and 0A extends the stream to 6 bytes.
  vue.Write("\x09\x0A", 2);
  EXPECT_FALSE(vue.EstVue());
  EXPECT_EQ(Hex(vue.Octets()), "01 02 03 04 09 0A");
  EXPECT_EQ(Hex(octets), "01 02 03 04 05");
  // Each other change, and the whole content as bytes, copy them too.
  for (const auto& changer : std::vector<std::function<void(TMemoryStream&)>>{
           [](TMemoryStream& m) { m.SetSize(2); }, [](TMemoryStream& m) { (void)m.Memory(); },
           [](TMemoryStream& m) { (void)m.Octets(); }}) {
    TMemoryStream m(source, 5);
    changer(m);
    EXPECT_FALSE(m.EstVue());
    EXPECT_NE(std::as_const(m).Memory(), source);
  }
  TMemoryStream videe(source, 5);
  videe.Clear();
  EXPECT_EQ(videe.GetSize(), 0);
  EXPECT_FALSE(videe.EstVue());
  // A null source counts as empty, even with a claimed size of 3.
  TMemoryStream rien(nullptr, 3);
  EXPECT_EQ(rien.GetSize(), 0);
}

TEST(BinaryFormatter, UneValeurDeFluxEstLueOuElleEst) {
  struct Cas {
    const char* Contenu;
    bool Lue;
    int Taille;  // counted bytes taken; -1: none
    int64_t Position;
  };
  // A refusal leaves the position at 0, before the count, so that the usual read can start again
  // from the count. On success it is 4 plus the bytes taken: 7 for a count of 3, and 4 for a count
  // of 0 or -1.
  for (const Cas& c : std::vector<Cas>{{"03 00 00 00 0A 0B 0C 0D", true, 3, 7},
                                       {"00 00 00 00 0A", true, 0, 4},
                                       {"FF FF FF FF 0A", true, 0, 4},
                                       // Fewer bytes than counted, or no count: the usual read then.
                                       {"05 00 00 00 0A 0B", false, -1, 0},
                                       {"03 00", false, -1, 0}}) {
    const auto essayer = [&](auto& r) {
      // A pointer that is neither null nor in the stream, so that the null expected for an empty
      // value must come from the call. It is only compared, not read through.
      const uint8_t* o = reinterpret_cast<const uint8_t*>(1);
      int32_t n = -1;
      EXPECT_EQ(r.f->LireFluxEnPlace(o, n), c.Lue) << c.Contenu;
      EXPECT_EQ(r.flux->GetPosition(), c.Position) << c.Contenu;
      if (!c.Lue) return;
      EXPECT_EQ(n, c.Taille) << c.Contenu;
      EXPECT_EQ(o, c.Taille > 0 ? std::as_const(*r.flux).Memory() + 4 : nullptr) << c.Contenu;
    };
    Formateur<> plat(false, Octets(c.Contenu));
    essayer(plat);
    // The sized formatter writes a stream value as the plain one does.
    Formateur<TBinaryFormatterWithSize> taille(false, Octets(c.Contenu));
    essayer(taille);
  }
}

TEST(BinaryFormatter, SansFluxLeFormateurPossedeUnFluxMemoire) {
  // The last argument says that the formatter does not own the stream it is given; with no stream
  // given, it makes a memory stream and owns that one all the same.
  TBinaryFormatter* f = Creer<TBinaryFormatter>(TEncoding::Utf8, false, nullptr, false);
  ASSERT_NE(dynamic_cast<TMemoryStream*>(f->GetStream()), nullptr);
  f->Write(int32_t(1));
  EXPECT_EQ(f->GetStream()->GetSize(), 4);
  Liberer(f);  // frees its stream (the sanitizer checks it)
}

TEST(BinaryFormatter, EcritureCourteSelonLeMode) {
  struct TFluxPlein : TMemoryStream {
    int64_t Write(const void*, int64_t) override { return 0; }
  };
  for (bool exceptions : {false, true}) {
    // Lives on the stack, so the formatter gets false for ownership: Liberer(f) must leave it
    // alone.
    TFluxPlein flux;
    TBinaryFormatter* f = Creer<TBinaryFormatter>(TEncoding::Utf8, exceptions, &flux, false);
    if (exceptions) {
      try {
        f->Write(int32_t(1));
        ADD_FAILURE();
      } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
      }
    } else {
      EXPECT_EQ(f->Write(int32_t(1)), -1);
    }
    Liberer(f);
  }
}

// An absent object, interface or class is written as the text "NIL", with its count of 3, so the
// three reads share one form.
TEST(BinaryFormatter, NilEstLeTexteNIL) {
  Formateur<> w;
  w.f->SerialiserObjet(nullptr, &TFSComplet::Classe);
  w.f->SerialiserInterface(nullptr, &TFSComplet::Classe);
  w.f->Write(TClass(nullptr));
  EXPECT_EQ(w.Hex(), "03 00 00 00 4E 49 4C 03 00 00 00 4E 49 4C 03 00 00 00 4E 49 4C");
  w.flux->SetPosition(0);
  EXPECT_EQ(w.f->DeserialiserObjet(&TFSComplet::Classe), nullptr);
  EXPECT_FALSE(w.f->DeserialiserInterface(&TFSComplet::Classe));
  // Starts on a real class, so that the null expected below must come from Read.
  TClass c = &ClasseTObject;
  w.f->Read(c);
  EXPECT_EQ(c, nullptr);
}

TEST(BinaryFormatter, NomInconnuToujoursUneErreur) {
  Formateur<> w;
  w.f->Write(u"X");
  // Missing bytes give -1 in the mode without exceptions, but an unknown class name raises in both
  // modes.
  for (bool exceptions : {false, true}) {
    w.flux->SetPosition(0);
    w.f->SetWithExceptions(exceptions);
    try {
      w.f->DeserialiserObjet(&TFSComplet::Classe);
      FAIL();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Les méta-informations de nom \"X\" sont incomplètes ou manquantes.");
    }
  }
}

TEST(BinaryFormatter, ReferenceDeClasse) {
  Formateur<> w;
  w.f->Write(&TObjetSerialisable::Classe);
  // 0x12 is 18, the length of the class name, which is written in capitals.
  EXPECT_EQ(w.Hex(), Hex(Octets("12 00 00 00")) + " " + Hex("TOBJETSERIALISABLE"));
  w.flux->SetPosition(0);
  TClass c = nullptr;
  w.f->Read(c);
  EXPECT_EQ(c, &TObjetSerialisable::Classe);
}

TEST(BinaryFormatter, UneClasseSansInstanciateurSeLitNil) {
  Formateur<> w;
  w.f->Write(&ClasseTObject);  // "TOBJECT", a class entry without factory
  w.f->Write(int32_t(5));
  w.flux->SetPosition(0);
  // Only the name is consumed, 4 + 7 = 11 bytes. No object exists to read its content, so the next
  // read starts right after the name.
  EXPECT_EQ(w.f->DeserialiserObjet(&TFSComplet::Classe), nullptr);
  int32_t v = 0;
  w.f->Read(v);
  EXPECT_EQ(v, 5);  // the content after the name is left unread
}

TEST(BinaryFormatter, ObjetsAllerRetour) {
  Formateur<> w;
  TTestObjet* o = Creer<TTestObjet>();
  o->FValeur = 12;
  o->FTexte = u"été";
  o->FFils = Creer<TTestObjet>();
  o->FFils->FValeur = -3;
  w.f->SerialiserObjet(o, &TFSComplet::Classe);
  Liberer(o);
  // 12 bytes take 12 x 3 - 1 = 35 characters: the count, 10, and the first eight letters of the
  // name.
  EXPECT_EQ(w.Hex().substr(0, 12 * 3 - 1), "0A 00 00 00 54 54 45 53 54 4F 42 4A");  // "TTESTOBJET"

  w.flux->SetPosition(0);
  auto* lu = dynamic_cast<TTestObjet*>(w.f->DeserialiserObjet(&TFSComplet::Classe));
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->FValeur, 12);
  EXPECT_EQ(lu->FTexte, u"été");
  ASSERT_NE(lu->FFils, nullptr);
  EXPECT_EQ(lu->FFils->FValeur, -3);
  EXPECT_EQ(lu->FFils->FFils, nullptr);
  EXPECT_EQ(w.flux->Restant(), 0);
  Liberer(lu);
}

// A second class, to interleave with TTestObjet.
class TAutreObjet : public TObjetSerialisable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TAutreObjet>)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  void SerialiserTout(IFormatter* f, TypeClasseFormatSerialisation s) override {
    TObjetSerialisable::SerialiserTout(f, s);
    f->Write(FValeur);
  }
  // The content is 3 bytes, the inherited flag and a 16-bit value, much shorter than that of
  // TTestObjet. Reading one class as the other would therefore put all that follows out of step.
  void DeserialiserTout(IFormatter* f, TypeClasseFormatSerialisation s) override {
    TObjetSerialisable::DeserialiserTout(f, s);
    f->Read(FValeur);
  }
  int16_t FValeur = 0;
};
constinit const TClasseDe<TAutreObjet> TAutreObjet::Classe{u"TAutreObjet", &TObjetSerialisable::Classe};

// Reads one object; answers its class and value, or the error raised.
template <class F>
std::string LireUnObjet(F* f) {
  try {
    TObject* o = f->DeserialiserObjet(&TFSComplet::Classe);
    // "?" remains for an object of neither test class, so a wrong class shows in the comparison
    // rather than passing for nil.
    std::string r = !o ? "nil" : "?";
    if (auto* t = dynamic_cast<TTestObjet*>(o)) r = "TTestObjet " + std::to_string(t->FValeur);
    if (auto* a = dynamic_cast<TAutreObjet*>(o)) r = "TAutreObjet " + std::to_string(a->FValeur);
    // The value is already copied into r, as the object cannot be used after this.
    Liberer(o);
    return r;
  } catch (const Exception& e) {
    return "erreur " + plat::ToUtf8(e.Message());
  }
}

// Covers runs of one class, changes of class and a nil in the middle, so a reader that kept the
// previous object's class by mistake would answer a wrong name or value.
template <class F>
void LireObjetsAlternes() {
  Formateur<F> w;
  TTestObjet t;
  TAutreObjet a;
  const int valeurs[] = {1, 2, 3, 4, 5, 6, 7};
  const bool autres[] = {false, false, true, false, true, true, false};
  for (int i = 0; i < 7; ++i) {
    if (autres[i]) {
      a.FValeur = static_cast<int16_t>(valeurs[i]);
      w.f->SerialiserObjet(&a, &TFSComplet::Classe);
    } else {
      t.FValeur = valeurs[i];
      w.f->SerialiserObjet(&t, &TFSComplet::Classe);
    }
    // The nil comes after the fourth object, which makes 8 reads for 7 values.
    if (i == 3) w.f->SerialiserObjet(nullptr, &TFSComplet::Classe);
  }
  w.Rembobiner();
  std::vector<std::string> lus;
  for (int i = 0; i < 8; ++i) lus.push_back(LireUnObjet(w.f));
  EXPECT_EQ(lus, (std::vector<std::string>{"TTestObjet 1", "TTestObjet 2", "TAutreObjet 3", "TTestObjet 4", "nil",
                                           "TAutreObjet 5", "TAutreObjet 6", "TTestObjet 7"}));
  EXPECT_EQ(w.flux->Restant(), 0);
}

TEST(BinaryFormatter, ObjetsDeClassesAlternees) {
  LireObjetsAlternes<TBinaryFormatter>();
  LireObjetsAlternes<TBinaryFormatterWithSize>();
}

// What follows an object of TTestObjet reads as it would on a new formatter,
// whether its class name is the same, close to it in its bytes, or cut.
TEST(BinaryFormatter, LeNomDeLaClassePrecedenteNeDecidePasSeul) {
  // Not temporary, 5, "", no child.
  const std::string contenu = Octets("00 05 00 00 00 00 00 00 00 03 00 00 00") + "NIL";
  // Each suite is read alone, then after a TTestObjet, with the same expected answer. The
  // changed-case name shows that the lookup ignores case. In the cut name the count says 10 but 8
  // letters follow, and the error quotes those 8.
  const struct {
    const char* nom;
    std::string suite;
    const char* attendu;
  } cas[] = {
      {"même nom", Octets("0A 00 00 00") + "TTESTOBJET" + contenu, "TTestObjet 5"},
      {"autre casse", Octets("0A 00 00 00") + "TTestObjet" + contenu, "TTestObjet 5"},
      {"un octet de moins", Octets("0A 00 00 00") + "TTESTOBJEX" + contenu,
       "erreur Les méta-informations de nom \"TTESTOBJEX\" sont incomplètes ou manquantes."},
      {"compte différent", Octets("0B 00 00 00") + "TTESTOBJETS" + contenu,
       "erreur Les méta-informations de nom \"TTESTOBJETS\" sont incomplètes ou manquantes."},
      {"nom coupé", Octets("0A 00 00 00") + "TTESTOBJ",
       "erreur Les méta-informations de nom \"TTESTOBJ\" sont incomplètes ou manquantes."},
      {"autre classe", Octets("0B 00 00 00") + "TAUTREOBJET" + Octets("00 09 00"), "TAutreObjet 9"},
  };
  // No TAutreObjet is written in this test, so its class is declared by hand before its name is
  // read.
  TAutreObjet::Classe.DeclarerMetaInfoClasse();
  TTestObjet t;
  Formateur<> w;
  w.f->SerialiserObjet(&t, &TFSComplet::Classe);
  const std::string premier = w.flux->Octets();
  for (const auto& c : cas) {
    Formateur<> neuf(false, c.suite);
    EXPECT_EQ(LireUnObjet(neuf.f), c.attendu) << c.nom;
    // The first object makes the formatter meet the name TTESTOBJET before it reads the suite; its
    // value is 0, as t was left unchanged.
    Formateur<> apres(false, premier + c.suite);
    EXPECT_EQ(LireUnObjet(apres.f), "TTestObjet 0") << c.nom;
    EXPECT_EQ(LireUnObjet(apres.f), c.attendu) << c.nom;
  }
}

// The name known by its bytes holds for one encoding only.
TEST(BinaryFormatter, LeNomConnuSuitLEncodage) {
  Formateur<> w;
  TTestObjet t;
  t.FValeur = 1;
  w.f->SerialiserObjet(&t, &TFSComplet::Classe);
  w.f->SetEncodage(TEncoding::Utf16LE);
  t.FValeur = 2;
  w.f->SerialiserObjet(&t, &TFSComplet::Classe);
  w.f->SetEncodage(TEncoding::Utf8);
  t.FValeur = 3;
  w.f->SerialiserObjet(&t, &TFSComplet::Classe);
  w.Rembobiner();
  EXPECT_EQ(LireUnObjet(w.f), "TTestObjet 1");
  // The reader changes encoding before the same objects as the writer did. In UTF-16 each letter
  // of the name takes two bytes, so the bytes known from the first object do not match.
  w.f->SetEncodage(TEncoding::Utf16LE);
  EXPECT_EQ(LireUnObjet(w.f), "TTestObjet 2");
  w.f->SetEncodage(TEncoding::Utf8);
  EXPECT_EQ(LireUnObjet(w.f), "TTestObjet 3");
  EXPECT_EQ(w.flux->Restant(), 0);
}

TEST(BinaryFormatter, ImbricationSansFinRefusee) {
  // Each level: the class name, the temporary flag, a value and an empty
  // text, then the child.
  std::string niveau = Octets("0A 00 00 00") + "TTESTOBJET" + Octets("00 00 00 00 00 00 00 00 00");
  std::string contenu;
  // A level is 4 + 10 + 9 = 23 bytes, so 115000 bytes would ask for 5000 nested calls. The depth
  // has to be refused before the call stack runs out, and the refusal raises even in the mode
  // without exceptions.
  for (int i = 0; i < 5000; ++i) contenu += niveau;
  TTestObjet::Classe.DeclarerMetaInfoClasse();
  for (bool exceptions : {false, true}) {
    Formateur<> r(exceptions, contenu);
    EXPECT_THROW(r.f->DeserialiserObjet(&TFSComplet::Classe), EReadError);
  }
}

TEST(BinaryFormatter, ObjetTronqueLibere) {
  Formateur<> w;
  TTestObjet* o = Creer<TTestObjet>();
  o->FFils = Creer<TTestObjet>();
  o->FFils->FTexte = u"long texte";
  w.f->SerialiserObjet(o, &TFSComplet::Classe);
  Liberer(o);
  // The child ends with its own "NIL", 4 + 3 = 7 bytes. Cutting 8 also takes the last letter of
  // "long texte", so reading fails inside the child, when both objects exist and neither has been
  // returned.
  std::string coupe = w.flux->Octets().substr(0, w.flux->Octets().size() - 8);
  Formateur<> r(true, coupe);
  EXPECT_THROW(r.f->DeserialiserObjet(&TFSComplet::Classe), EReadError);  // nothing leaks
}

TEST(BinaryFormatter, ControlerNombre) {
  Formateur<> r(false, std::string(10, '\0'));
  // Asks whether that many elements of that size can still be in the stream. Of the 10 bytes, 2 x
  // 4 = 8 fit and 3 x 4 = 12 do not. A negative number is accepted, as an empty count.
  EXPECT_EQ(r.f->ControlerNombre(2, 4), 0);
  EXPECT_EQ(r.f->ControlerNombre(3, 4), -1);
  EXPECT_EQ(r.f->ControlerNombre(0x7FFFFFFF, 1), -1);
  EXPECT_EQ(r.f->ControlerNombre(-5, 4), 0);
  r.f->SetWithExceptions(true);
  EXPECT_THROW(r.f->ControlerNombre(3, 4), EReadError);
}

}  // namespace
