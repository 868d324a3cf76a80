/*
 * Builds host records byte by byte in a zero-filled buffer, has the reader decode them and
 * compares the fields, so the offsets are pinned apart from the code that writes them. The writer
 * is checked the other way, its output being compared at fixed positions or with the hand-made
 * bytes.
 */
#include "net/transport/DescriptionsHost.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void Poser(std::vector<uint8_t>& o, size_t at, const std::string& s) {
  // The length byte comes first, then the characters; the caller leaves `s.size() + 1` bytes of
  // room from `at`.
  o[at] = static_cast<uint8_t>(s.size());
  std::memcpy(o.data() + at + 1, s.data(), s.size());
}

void Poser32(std::vector<uint8_t>& o, size_t at, uint32_t v) { std::memcpy(o.data() + at, &v, 4); }

struct Forme {
  size_t taille;
  size_t port, numeros, version, profil;  // 0: the form lacks it
};

TEST(DescriptionsHost, EveryServerFormReadsIntoTheCurrentOne) {
  const Forme formes[] = {
      {108, 84, 92, 0, 0},
      {109, 83, 89, 0, 105},
      {360, 84, 0, 88, 0},
      {361, 83, 0, 85, 357},
  };
  for (const Forme& f : formes) {
    SCOPED_TRACE(f.taille);
    std::vector<uint8_t> o(f.taille, 0);
    Poser(o, 0, "Lycee.ztv");
    Poser(o, 51, "SERVEUR-1");
    // Low byte first: 0x39 then 0x30 is 0x3039, that is 12345.
    o[f.port] = 0x39;  // 12345
    o[f.port + 1] = 0x30;
    // The application name's storage takes 256 bytes before the numbers: 88 + 256 = 344, and four
    // numbers of 4 bytes end at 360, the whole form.
    const size_t numeros = f.numeros ? f.numeros : f.version + 256;
    if (f.version) Poser(o, f.version, "ZV");
    // Writes 7, 8, 9, 10, so that swapped fields would show; the first and the last are checked
    // below.
    for (uint32_t i = 0; i < 4; ++i) Poser32(o, numeros + 4 * i, 7 + i);
    if (f.profil) Poser32(o, f.profil, 4242);
    const auto h = LireHostServeur(o.data(), o.size());
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->NomFichier.EnAnsiString(), "Lycee.ztv");
    EXPECT_EQ(h->Host.EnAnsiString(), "SERVEUR-1");
    EXPECT_EQ(h->PortTCP, 12345);
    EXPECT_EQ(h->VersionBase.NomApplication.EnAnsiString(), f.version ? "ZV" : "");
    EXPECT_EQ(h->VersionBase.NoVersion, 7u);
    EXPECT_EQ(h->VersionBase.NoSousRelease, 10u);
    EXPECT_EQ(h->IdentProfilServeur, f.profil ? 4242u : 0u);
    // The writer knows one form, so the other sizes have no bytes to compare with.
    if (f.taille == TailleEnvoiHostServeur) {
      EXPECT_EQ(EcrireHostServeur(*h), o);
    }
  }
  const std::vector<uint8_t> autre(200, 0);
  EXPECT_FALSE(LireHostServeur(autre.data(), autre.size()).has_value());
}

TEST(DescriptionsHost, ADamagedLengthIsCutToTheCapacity) {
  std::vector<uint8_t> o(TailleEnvoiHostServeur, 'A');
  o[0] = 200;   // beyond the 50 characters of the file name
  o[51] = 31;   // exactly the capacity of the host
  const auto h = LireHostServeur(o.data(), o.size());
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(h->NomFichier.EnAnsiString(), std::string(50, 'A'));
  EXPECT_EQ(h->Host.EnAnsiString(), std::string(31, 'A'));
  EXPECT_EQ(h->VersionBase.NomApplication.EnAnsiString().size(), 65u);  // 'A' is 65
}

TEST(DescriptionsHost, TheClientRecordAtItsOffsets) {
  TypeEnvoiHostClient c;
  InitialiserVersion(c.Version);
  c.Genre = 6;
  c.Host.AffecterAnsiString("POSTE");
  c.Version.NoRelease = 3;
  const std::vector<uint8_t> o = EcrireHostClient(c);
  ASSERT_EQ(o.size(), 305u);
  EXPECT_EQ(o[0], 6);
  EXPECT_EQ(std::string(o.begin() + 1, o.begin() + 7), "\x05POSTE");
  // 1 byte of kind and 32 of host make 33; the name takes 256, and two 4-byte numbers precede this
  // one.
  EXPECT_EQ(o[33 + 256 + 8], 3);
  const auto relu = LireHostClient(o.data(), o.size());
  ASSERT_TRUE(relu.has_value());
  EXPECT_EQ(relu->Host.EnAnsiString(), "POSTE");
  EXPECT_FALSE(LireHostClient(o.data(), 304).has_value());
}

}  // namespace
