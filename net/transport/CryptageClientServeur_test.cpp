/*
 * Exercises the envelope through its one-call forms: exact sizes, the round trip with and without
 * the cipher, randomness, key sensitivity, refusal of inconsistent sizes and the life of the work
 * buffer. Inputs are generated by a fixed formula, so only the envelope's random parts change from
 * run to run.
 */
#include "net/transport/CryptageClientServeur.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::vector<uint8_t> Octets(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + 3);
  return v;
}

// Copies the bytes in the machine's own order, so the expected values hold on a little-endian
// host.
uint32_t U32(const std::vector<uint8_t>& e, size_t at) {
  uint32_t v;
  std::memcpy(&v, &e[at], 4);
  return v;
}

TEST(TClassCryptageClientServeur, EnvelopeSizesAndRoundTrip) {
  const struct {
    // The sizes sit on both sides of multiples of 16. 15 bytes fit a 16-byte region (40 + 16 =
    // 56), while 16 need 32 (72), since the region is strictly larger than the plaintext. For
    // 1000, 1000 - 8 + 56 = 1048.
    size_t clair, enveloppe;
  } cas[] = {{0, 56}, {15, 56}, {16, 72}, {17, 72}, {31, 72}, {32, 88}, {1000, 1048}};
  for (TypeGenreCryptage genre : {Genre_Cryptage_AES, Genre_Cryptage_Aucun}) {
    for (const auto& c : cas) {
      TClassCryptageClientServeur k;
      k.FGenreCryptage = genre;
      const auto clair = Octets(c.clair);
      const auto e = k.Crypter(u"clé", clair.data(), clair.size());
      ASSERT_EQ(e.size(), c.enveloppe) << c.clair;
      EXPECT_EQ(U32(e, 32), c.enveloppe);
      EXPECT_EQ(U32(e, 36), c.clair);
      std::vector<uint8_t> retour;
      ASSERT_TRUE(k.Decrypter(u"clé", e.data(), e.size(), retour)) << c.clair;
      EXPECT_EQ(retour, clair);
    }
  }
}

TEST(TClassCryptageClientServeur, WithoutCipherTheRegionIsThePlaintextThenZeros) {
  TClassCryptageClientServeur k;
  k.FGenreCryptage = Genre_Cryptage_Aucun;
  const auto e = k.Crypter(u"x", "abc", 3);
  ASSERT_EQ(e.size(), 56u);
  EXPECT_EQ(std::string(e.begin() + 40, e.begin() + 43), "abc");
  // Without the cipher the 13 bytes left of the 16-byte region are zeros, not the random tail used
  // with AES.
  for (size_t i = 43; i < 56; ++i) EXPECT_EQ(e[i], 0) << i;
}

TEST(TClassCryptageClientServeur, FreshRandomnessAndKeyChecks) {
  TClassCryptageClientServeur k;
  const auto clair = Octets(40);
  const auto a = k.Crypter(u"secret", clair.data(), clair.size());
  const auto b = k.Crypter(u"secret", clair.data(), clair.size());
  EXPECT_NE(a, b);
  // Under one key, a repeated vector would repeat the counter mode keystream.
  EXPECT_FALSE(std::equal(a.begin(), a.begin() + 16, b.begin()));  // vectors differ
  std::vector<uint8_t> retour;
  // Counter mode decrypts under any key without an error, so the digest alone reveals the wrong
  // one.
  EXPECT_FALSE(k.Decrypter(u"Secret", a.data(), a.size(), retour));
  // Under another key it is still an envelope that can be opened.
  EXPECT_TRUE(TClassCryptageClientServeur::EnveloppeBienFormee(a.data(), a.size()));
  // The key text is hashed as UTF-16: "é" is not the byte 0xE9 alone.
  const auto c = k.Crypter(u"\u00e9", clair.data(), clair.size());
  // The added null character counts as key text: E9 00 00 00 is hashed instead of E9 00, giving
  // another key.
  EXPECT_FALSE(k.Decrypter(std::u16string(1, u'\u00e9') + u'\0', c.data(), c.size(), retour));
  EXPECT_TRUE(k.Decrypter(u"\u00e9", c.data(), c.size(), retour));
}

TEST(TClassCryptageClientServeur, RefusesEnvelopesWhoseSizesDoNotHold) {
  TClassCryptageClientServeur k;
  const auto clair = Octets(20);
  const auto e = k.Crypter(u"k", clair.data(), clair.size());
  std::vector<uint8_t> retour;
  auto tronquee = e;
  // The header still announces 72 bytes while 71 are passed.
  tronquee.pop_back();
  auto tropLong = e;
  // Turns n from 20 into 200, against a region of 32, and leaves the total correct.
  tropLong[36] = 200;  // plaintext larger than the region
  auto total = e;
  // 10 differs from the 72 bytes passed, so the check stops before subtracting the header size
  // from it.
  total[32] = 10;  // a total size below the header
  const struct {
    const char* Nom;
    const std::vector<uint8_t>& Octets;
    size_t Taille;
  } cas[] = {{"truncated", tronquee, tronquee.size()},
             {"below the header", e, 39},
             {"plaintext larger than the region", tropLong, tropLong.size()},
             {"total below the header", total, total.size()}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_FALSE(k.Decrypter(u"k", c.Octets.data(), c.Taille, retour));
    EXPECT_FALSE(TClassCryptageClientServeur::EnveloppeBienFormee(c.Octets.data(), c.Taille));
    EXPECT_TRUE(retour.empty());
  }
  EXPECT_TRUE(TClassCryptageClientServeur::EnveloppeBienFormee(e.data(), e.size()));
}

TEST(TClassCryptageClientServeur, WorkBufferShrinksOnlyAfter50SmallerUses) {
  TClassCryptageClientServeur k;
  const auto grand = Octets(1000), petit = Octets(10);
  k.Crypter(u"k", grand.data(), grand.size());
  // The work buffer holds the region alone, without the header: 1048 - 40 = 1008.
  EXPECT_EQ(k.LongueurFluxCryptageDecryptage(), 1008u);
  for (int i = 0; i < 50; ++i) k.Crypter(u"k", petit.data(), petit.size());
  // The count is now 50, and the length is dropped only once it exceeds that limit.
  EXPECT_EQ(k.LongueurFluxCryptageDecryptage(), 1008u);
  k.Crypter(u"k", petit.data(), petit.size());  // the 51st: the length is let go
  // This use finds the length at 0 and sizes the buffer afresh: 10 bytes need a region of 16.
  k.Crypter(u"k", petit.data(), petit.size());
  EXPECT_EQ(k.LongueurFluxCryptageDecryptage(), 16u);
}

}  // namespace
