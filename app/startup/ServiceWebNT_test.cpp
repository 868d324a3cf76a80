/*
 * Checks the service names with and without a profile, then the encrypted login in both
 * directions. Malformed texts are encrypted directly with TCryptageInternet, since
 * CrypterLoginService could not produce them.
 */
#include "app/startup/ServiceWebNT.h"

#include <gtest/gtest.h>

#include "app/crypto/CryptageInternet.h"
#include "app/translation/Traduction.h"

TEST(ServiceWebNT, NomsSansProfil) {
  const TypeNomsServiceNT n = NomsServiceNTServiceWeb();
  EXPECT_EQ(n.Identifiant, u"SVCWEBZV80Service");
  EXPECT_EQ(n.Titre, u"Service Web ZV80");
  EXPECT_EQ(n.Description, Traduction(u"ApplicationServiceWebServiceDescription"));
  EXPECT_FALSE(n.Description.empty());
  EXPECT_EQ(n.ParametresLigneDeCommande, u"");
}

TEST(ServiceWebNT, NomsAvecProfil) {
  const TypeNomsServiceNT n = NomsServiceNTServiceWeb(12, u"Paris", u"-P Paris", u"admin", u"s3cret");
  EXPECT_EQ(n.Identifiant, u"SVCWEBZV80Service12");
  EXPECT_EQ(n.Titre, u"Service Web ZV80 Paris");
  const Chaine debut = u" -P Paris -L ";
  ASSERT_EQ(n.ParametresLigneDeCommande.substr(0, debut.size()), debut);
  const Chaine crypte = n.ParametresLigneDeCommande.substr(debut.size());
  // The password must not be readable in the command line, whereas the deciphered argument below
  // shows the exact layout.
  EXPECT_EQ(n.ParametresLigneDeCommande.find(u"s3cret"), Chaine::npos);
  EXPECT_EQ(TCryptageInternet::CryptageStringService(crypte, false), u"5 admins3cret");
  Chaine login, mdp;
  ASSERT_TRUE(DecrypterLoginService(crypte, login, mdp));
  EXPECT_EQ(login, u"admin");
  EXPECT_EQ(mdp, u"s3cret");
}

// Each case breaks the length in its own way: not a number, longer than what follows, or negative.
// Where it reads as 0, the whole rest becomes the password; where it is too long, the whole rest
// becomes the login.
TEST(ServiceWebNT, LoginsMalFormes) {
  struct {
    const char16_t* Clair;
    const char16_t* Login;
    const char16_t* MotDePasse;
  } cas[] = {
      {u"abc def", u"", u"def"},
      {u"3 ab", u"ab", u""},
      {u"-4 xyz", u"", u"xyz"},
      {u"99 ab", u"ab", u""},
      {u"0 motdepasse", u"", u"motdepasse"},
  };
  for (auto& c : cas) {
    // Starting from "?" shows that the outputs are really emptied, not just left untouched.
    Chaine login = u"?", mdp = u"?";
    ASSERT_TRUE(DecrypterLoginService(TCryptageInternet::CryptageStringService(c.Clair, true), login, mdp));
    EXPECT_EQ(login, c.Login) << plat::ToUtf8(c.Clair);
    EXPECT_EQ(mdp, c.MotDePasse) << plat::ToUtf8(c.Clair);
  }
  Chaine login, mdp;
  // The login takes one character and leaves 300 for the password, which is cut to 255.
  Chaine longMdp = u"1 a" + Chaine(300, u'p');
  ASSERT_TRUE(DecrypterLoginService(TCryptageInternet::CryptageStringService(longMdp, true), login, mdp));
  EXPECT_EQ(mdp.size(), 255u);
  // A value that was not encrypted deciphers to an empty text, hence the refusal.
  EXPECT_FALSE(DecrypterLoginService(u"pas chiffré", login, mdp));
}
