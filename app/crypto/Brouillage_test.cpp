#include "app/crypto/Brouillage.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/crypto/ParametresCryptage.h"

namespace {

TEST(Brouillage, SameLoginScrambledTwiceDiffersButComparesEqual) {
  TypeLoginCrypte a, b, c;
  ConvertirChaineEnLoginCrypte(a, u"Dupont");
  ConvertirChaineEnLoginCrypte(b, u"Dupont");
  ConvertirChaineEnLoginCrypte(c, u"  dupont \t");
  EXPECT_NE(a.FValeurCryptee, b.FValeurCryptee);
  EXPECT_TRUE(LoginsCryptesEgaux(a, b));
  EXPECT_TRUE(LoginsCryptesEgaux(a, c));
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(c), u"DUPONT");
  EXPECT_EQ(ClasseDe<TComparerLoginCrypte>()->GetComparateur()(&a, &c), 0);
  TypeLoginCrypte d;
  ConvertirChaineEnLoginCrypte(d, u"Martin");
  EXPECT_EQ(ComparerLoginCrypte(a, d), -1);
  EXPECT_EQ(ComparerLoginCrypte(d, a), 1);
}

TEST(Brouillage, LoginsUpperCaseAccentsAndCutAtCapacity) {
  TypeLoginCrypte a;
  ConvertirChaineEnLoginCrypte(a, u"élève");
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(a), u"ÉLÈVE");
  ConvertirChaineEnLoginCrypte(a, Chaine(40, u'x'));
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(a), Chaine(32, u'X'));
  ConvertirChaineEnLoginCrypte(a, u"");
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(a), u"");
}

TEST(Brouillage, PasswordsKeepBlanksAndCase) {
  TypeMotDePasseCrypte p;
  ConvertirChaineEnMotDePasseCrypte(p, u" secret ");
  EXPECT_EQ(ConvertirMotDePasseCrypteEnChaine(p), u" SECRET ");
  ConvertirChaineEnMotDePasseCrypteSansMajuscules(p, u"Secret-de-13c");
  EXPECT_EQ(ConvertirMotDePasseCrypteEnChaine(p), u"Secret-de-13");
  TypeMotDePasseCrypte q;
  ConvertirChaineEnMotDePasseCrypteSansMajuscules(q, u"secret-de-13");
  EXPECT_EQ(ClasseDe<TComparerMotDePasseCrypte>()->GetComparateur()(&p, &q), 0);  // case-insensitive
}

TEST(Brouillage, HexFormsRoundTripAndRejectBadDigits) {
  TypeLoginCrypte a, b;
  ConvertirChaineEnLoginCrypte(a, u"abc");
  const Chaine h = ConvertirLoginCrypteEnHexa(a);
  ASSERT_EQ(h.size(), 136u);
  ConvertirHexaEnLoginCrypte(b, h);
  EXPECT_EQ(a.FValeurCryptee, b.FValeurCryptee);
  EXPECT_THROW(ConvertirHexaEnLoginCrypte(b, h.substr(0, 135)), EConvertError);
  Chaine petite = h;
  petite[10] = u'a';
  try {
    ConvertirHexaEnLoginCrypte(b, petite);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
  }
  TypeMotDePasseCrypte p, q;
  ConvertirChaineEnMotDePasseCrypte(p, u"x");
  ASSERT_EQ(ConvertirMotDePasseCrypteEnHexa(p).size(), 56u);
  ConvertirHexaEnMotDePasseCrypte(q, ConvertirMotDePasseCrypteEnHexa(p));
  EXPECT_EQ(ConvertirMotDePasseCrypteEnChaine(q), u"X");

  const uint8_t octets[] = {0x00, 0x0F, 0xA5, 0xFF};
  EXPECT_EQ(ConvertirBufferEnHexa(octets, 4), u"000FA5FF");
  uint8_t v = 0;
  EXPECT_TRUE(ValeurChiffreHexa(u'F', v));
  EXPECT_EQ(v, 15);
  EXPECT_FALSE(ValeurChiffreHexa(u'f', v));
  EXPECT_FALSE(ValeurChiffreHexa(u'G', v));
}

TEST(Brouillage, OddScrambledPartIsRefusedUnlessAllowed) {
  uint8_t buf[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  try {
    AppliquerSuitePseudoAleatoire(buf, 9, 4, false);
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"La mémoire tampon de cryptage doit être de taille paire");
  }
  AppliquerSuitePseudoAleatoire(buf, 9, 4, true);
  EXPECT_EQ(buf[8], 9);  // the odd last byte is left as is
  AppliquerSuitePseudoAleatoire(buf, 9, 4, true);
  const uint8_t back[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(std::memcmp(buf, back, 9), 0);  // its own inverse
}

TEST(Brouillage, OldLayoutsConvert) {
  // A 13-byte old password (odd scrambled part) and a 36-byte old login.
  uint8_t ancien[13] = {9, 8, 7, 6, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0};
  AppliquerSuitePseudoAleatoire(ancien, 13, 4, true);
  TypeMotDePasseCrypte p;
  ConvertirAncienMotDePasseCrypte(p, ancien, 13, true);
  EXPECT_EQ(ConvertirMotDePasseCrypteEnChaine(p), u"abc");
  ConvertirAncienMotDePasseCrypte(p, ancien, 13, false);
  EXPECT_EQ(ConvertirMotDePasseCrypteEnChaine(p), u"ABC");

  uint8_t sentinelle[16] = {1, 2, 3, 4};
  const std::string s = "*AUCUNMOTDP*";
  ASSERT_EQ(ParametresCryptage().SentinelleSansMotDePasse, u"*AUCUNMOTDP*");
  std::memcpy(sentinelle + 4, s.data(), 12);
  AppliquerSuitePseudoAleatoire(sentinelle, 16, 4, true);
  ConvertirAncienMotDePasseCrypte(p, sentinelle, 16, true);
  EXPECT_EQ(ConvertirMotDePasseCrypteEnChaine(p), u"");

  uint8_t login[36] = {5, 5, 5, 5, ' ', 'd', 'u', 'r', 'a', 'n', 'd', 0xE9};
  AppliquerSuitePseudoAleatoire(login, 36, 4, true);
  TypeLoginCrypte l;
  ConvertirAncienLoginCrypte(l, login, 36);
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(l), u"DURANDÉ");
}

TEST(Brouillage, SequenceDependsOnItsSettings) {
  const uint8_t graine[4] = {1, 2, 3, 4};
  TSuitePseudoAleatoire a(graine, 4);
  const uint16_t premiere = a.ValeurSuivante();
  TParametresCryptage autres = ParametresCryptage();
  const TParametresCryptage origine = autres;
  autres.ConstantesSuite = {1, 2, 3, 4};
  DefinirParametresCryptage(autres);
  TSuitePseudoAleatoire b(graine, 4);
  const uint16_t autre = b.ValeurSuivante();
  DefinirParametresCryptage(origine);
  TSuitePseudoAleatoire c(graine, 4);
  EXPECT_EQ(c.ValeurSuivante(), premiere);
  EXPECT_NE(autre, premiere);
}

}  // namespace
