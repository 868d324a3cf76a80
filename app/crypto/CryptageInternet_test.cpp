/*
 * Checks the text ciphers by round trips, by exact sizes and by damaged input, which must come
 * back as the empty text. Envelope tests work by position: digest at 0 to 31, length at 32 to 41,
 * body from 42 on. The service-login tests also read and replace the process-wide settings, so the
 * one that changes them puts the old values back before it checks anything.
 */
#include "app/crypto/CryptageInternet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/crypto/ParametresCryptage.h"

namespace {

using C = TCryptageInternet;

// Sixteen characters fill one block, so the envelope is 32 + 10 + 32 = 74 characters; a
// seventeenth opens a second block and gives 106. The digest covers the clear text followed by the
// key, which is why a wrong key is noticed even though the length field still reads well.
TEST(CryptageInternet, EnvelopeOfBlocksHasItsLengthsAndRoundTrips) {
  const Chaine seize = u"abcdefghijklmnop";
  const Chaine e16 = C::FluxCrypteString(seize, u"cle");
  ASSERT_EQ(e16.size(), 74u);
  EXPECT_EQ(e16.substr(32, 10), u"0000000016");
  EXPECT_EQ(e16.substr(0, 32), C::HashageMd5AnsiStringAvecTranstypage(seize + u"cle"));
  EXPECT_EQ(C::FluxCrypteString(seize + u"q", u"cle").size(), 106u);
  EXPECT_EQ(C::FluxDecrypteString(e16, u"cle"), seize);
  EXPECT_EQ(C::FluxDecrypteString(C::FluxCrypteString(u"Frère Jacques", u"k"), u"k"), u"Frère Jacques");

  // Lower-case input is accepted; a tampered body, a wrong key or a wrong
  // length gives the empty text.
  Chaine minuscules = e16;
  for (auto& c : minuscules)
    if (c >= u'A' && c <= u'F') c = static_cast<char16_t>(c + 32);
  EXPECT_EQ(C::FluxDecrypteString(minuscules, u"cle"), seize);
  // Index 50 is the ninth character of the body. Choosing between 0 and 1 makes sure the character
  // really changes and stays a hexadecimal digit, so the refusal comes from the content and not
  // from the alphabet.
  Chaine altere = e16;
  altere[50] = altere[50] == u'0' ? u'1' : u'0';
  EXPECT_EQ(C::FluxDecrypteString(altere, u"cle"), u"");
  EXPECT_EQ(C::FluxDecrypteString(e16, u"autre"), u"");
  EXPECT_EQ(C::FluxDecrypteString(e16.substr(0, 73), u"cle"), u"");
  // The digest and body stay intact here: the announced length of zero is enough for a refusal.
  Chaine zero = e16;
  zero.replace(32, 10, u"0000000000");
  EXPECT_EQ(C::FluxDecrypteString(zero, u"cle"), u"");
}

TEST(CryptageInternet, EveryEnvelopeVariantRoundTripsAndRejectsTampering) {
  struct Variante {
    const char* nom;
    Chaine (*ecrire)(const Chaine&, const Chaine&);
    Chaine (*lire)(const Chaine&, const Chaine&);
  };
  // Each row pairs a writer with its own reader; a new envelope variant gets all the checks below
  // by adding one row.
  const Variante variantes[] = {
      {"ansi", &C::FluxCrypteString, &C::FluxDecrypteString},
      {"utf8", &C::FluxCrypteStringUtf8, &C::FluxDecrypteStringUtf8},
      {"hexa", &C::FluxStringToHexadecimal, &C::FluxHexadecimalToString},
      {"leger", &C::FluxServeurVersClientLeger, &C::FluxClientLegerVersServeur},
      {"webservice", &C::FluxCrypteStringWebService, &C::FluxDecrypteStringWebService},
  };
  // One character, exactly 16 and 42: less than a block, a full block, and more than two blocks
  // with a character outside ASCII.
  const Chaine textes[] = {u"x", u"exactement seize", u"un texte de plus de trente-deux caractères"};
  for (const auto& v : variantes) {
    for (const auto& t : textes) {
      const Chaine e = v.ecrire(t, u"Cle1");
      EXPECT_EQ(v.lire(e, u"Cle1"), t) << v.nom;
      Chaine altere = e;
      // Index 42 is the first character of the body in all five layouts.
      altere[42] = altere[42] == u'A' ? u'B' : u'A';
      EXPECT_EQ(v.lire(altere, u"Cle1"), u"") << v.nom;
    }
    EXPECT_EQ(v.lire(u"", u"Cle1"), u"") << v.nom;
  }
  // This body is not enciphered: "AB" gives 4142, then fourteen "0" characters, each written 30,
  // complete the 16-character block.
  EXPECT_EQ(C::FluxStringToHexadecimal(u"AB", u"k").substr(42), u"41423030303030303030303030303030");
  // The hexadecimal envelope does not upper-case its body.
  Chaine h = C::FluxStringToHexadecimal(u"z", u"k");
  h[43] = u'a';  // "7A" -> "7a"
  EXPECT_EQ(C::FluxHexadecimalToString(h, u"k"), u"");
  // The body keeps the length of the text; here its three characters move by 1, 2 and 1.
  EXPECT_EQ(C::FluxServeurVersClientLeger(u"aaa", u"k").substr(42), u"bcb");
}

TEST(CryptageInternet, ServiceLoginRoundTripsWithExpectedLength) {
  const Chaine clair = u"-L utilisateur motdepasse";
  const Chaine e = C::CryptageStringService(clair, true);
  const size_t enveloppe = C::FluxCrypteString(clair, ParametresCryptage().CleBaseService).size();
  // The clear text has 25 characters, so the inner envelope takes two blocks and 106 characters.
  // Six more are added and each is written as two digits: 2 * 112 = 224.
  EXPECT_EQ(e.size(), 2 * (enveloppe + 6));
  EXPECT_TRUE(C::EstEnHexadecimal(e));
  EXPECT_EQ(C::CryptageStringService(e, false), clair);
}

TEST(CryptageInternet, ServiceLoginNeedsTheSameBaseKey) {
  const Chaine e = C::CryptageStringService(u"secret", true);
  TParametresCryptage p = ParametresCryptage();
  const TParametresCryptage origine = p;
  p.CleBaseService = u"0123456789ABCDEF0";
  DefinirParametresCryptage(p);
  const Chaine lu = C::CryptageStringService(e, false);
  // Restored before the result is checked, so the following tests find the original base key
  // whatever the outcome.
  DefinirParametresCryptage(origine);
  EXPECT_EQ(lu, u"");
  EXPECT_EQ(C::CryptageStringService(u"pas de l'hexa", false), u"");
}

TEST(CryptageInternet, ByteArraysRoundTrip) {
  for (size_t n : {0u, 1u, 16u, 17u, 100u}) {
    TOctets in(n);
    for (size_t i = 0; i < n; ++i) in[i] = static_cast<uint8_t>(i * 7);
    TOctets out, back;
    C::FluxByteCryptage(in, out, u"cle");
    // One header block plus the data rounded up to whole blocks: 0 bytes give 16, 1 gives 32, 16
    // gives 32, 17 gives 48 and 100 gives 128.
    EXPECT_EQ(out.size(), n % 16 == 0 ? n + 16 : (n / 16 + 2) * 16);
    ASSERT_TRUE(C::FluxByteDeCryptage(out, back, u"cle"));
    EXPECT_EQ(back, in);
  }
  // Seventeen bytes need the header and two data blocks. Cut to 32 bytes, only 16 remain for the
  // 17 announced.
  TOctets in(17, 1), out, back;
  C::FluxByteCryptage(in, out, u"cle");
  EXPECT_EQ(out.size(), 48u);
  out.resize(32);  // the header announces more than remains
  EXPECT_FALSE(C::FluxByteDeCryptage(out, back, u"cle"));
  EXPECT_TRUE(back.empty());
}

TEST(CryptageInternet, RandomTextsAndCoding) {
  EXPECT_EQ(C::EnleverTexteAleatoire(u"a1b2"), u"12");
  const Chaine a = C::AjouterTexteAleatoire(u"abc");
  ASSERT_EQ(a.size(), 6u);
  EXPECT_EQ(a[0], u'a');
  EXPECT_EQ(a[4], u'c');
  EXPECT_EQ(C::GenererAleas(20).size(), 20u);
  for (char16_t c : C::GenererAleasUnicode(50)) EXPECT_LE(c, 254);
  // The lengths sit on both sides of 8 and 16, where padding to a block could go wrong by one.
  for (size_t n : {0u, 1u, 8u, 9u, 15u, 16u, 17u})
    EXPECT_EQ(C::CompleterAvecTexteAleatoire(Chaine(n, u'x')).size() % 16, 0u) << n;
  // "é" is the single byte E9 in the ANSI coding, but C3 A9 in the Unicode reader below.
  EXPECT_EQ(C::CodageStringToHexadecimal(u"Aé"), u"41E9");
  EXPECT_EQ(C::CodageHexadecimalToString(u"41E9"), u"Aé");
  EXPECT_EQ(C::CodageHexadecimalToString(u"41e9"), u"");
  EXPECT_EQ(C::CodageHexadecimalToString(u"414"), u"");
  EXPECT_EQ(C::CodageHexadecimalToStringUnicode(u"C3A9"), u"é");
  EXPECT_TRUE(C::EstEnHexadecimal(u""));
  EXPECT_FALSE(C::EstEnHexadecimal(u"0a"));
}

TEST(CryptageInternet, Digests) {
  EXPECT_EQ(C::HashageMd5AnsiString("abc"), u"900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(C::HashageMd5LowerCaseAnsiString("abc"), u"900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(C::HashageMD5Unicode(u"é"), C::HashageMd5AnsiString("\xC3\xA9"));
  EXPECT_EQ(C::HashageMd5AnsiStringAvecTranstypage(u"é"), C::HashageMd5AnsiString("\xE9"));
  std::istringstream flux("abc");
  // Starting at offset 2 shows that the digest rewinds by itself. tellg answers -1 on a failed
  // stream, so the 3 below also shows that reading to the end left the stream usable.
  flux.seekg(2);
  EXPECT_EQ(C::HashageMd5Stream(flux), u"900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(flux.tellg(), 3);

  const auto chemin = std::filesystem::temp_directory_path() / "zv_md5_test.bin";
  { std::ofstream(chemin, std::ios::binary) << "abc"; }
  EXPECT_EQ(C::HashageMd5File(plat::FromUtf8(chemin.string())), u"900150983CD24FB0D6963F7D28E17F72");
  std::filesystem::remove(chemin);
  EXPECT_EQ(C::HashageMd5File(plat::FromUtf8(chemin.string())), u"");
}

TEST(CryptageInternet, SelfTestPasses) { EXPECT_TRUE(C::Autotest()); }

}  // namespace
