#include "users/connexion/GestionUtilisateurConnecte.h"

#include <gtest/gtest.h>

#include "users/connexion/IdentifiantsHttp.h"
#include "users/testing/BaseUtilisateursTest.h"

using TestUtilisateurs::TUtilisateursEnregistres;

TEST(GestionUtilisateurConnecte, LIdentEstTrouveQuandLaBaseArrive) {
  TUtilisateursEnregistres b;
  b.Utilisateurs->Vider();
  b.Connecte->SetValeurLogin(u" dupont");
  EXPECT_EQ(b.Connecte->GetIdent(), 0u);
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(b.Connecte->GetLogin()), u"DUPONT");
  const uint32_t dupont = b.AjouterUtilisateur(u"DUPONT");
  EXPECT_EQ(b.Connecte->GetNumero(), dupont);
  EXPECT_EQ(b.Connecte->GetIdent(), b.Utilisateurs->NumeroEnIdent(dupont));
  EXPECT_FALSE(b.Connecte->EstSuperUtilisateur());
  b.Connecte->TestSynchroLoginIdent();
  b.Connecte->SetGenreConnexion(AutoriseConsult);
  b.Connecte->Reset();
  EXPECT_EQ(b.Connecte->GetGenreConnexion(), AutoriseConsult);
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(b.Connecte->GetLogin()), u"");
  EXPECT_EQ(b.Connecte->GetGenre(), 0);
}

TEST(GestionUtilisateurConnecte, SuperviseurEtAdministration) {
  TUtilisateursEnregistres b;
  const uint32_t profil = b.AjouterProfil(u"Lycée", u"8080");
  EXPECT_FALSE(b.Connecte->EstAdministrateurDuProfil(profil));
  b.Connecte->SetValeurLogin(u"DIZ");
  EXPECT_TRUE(b.Connecte->EstSuperUtilisateur());
  EXPECT_TRUE(b.Connecte->EstAdministrateurDuProfil(profil));
  b.Connecte->SetValeurLogin(u"INV");
  EXPECT_FALSE(b.Connecte->EstAdministrateurDuProfil(profil));
}

TEST(GestionUtilisateurConnecte, LoginEtIdentDesynchronises) {
  TUtilisateursEnregistres b;
  b.Connecte->SetValeurLogin(u"DIZ");
  TypeUtilisateur u;
  b.Utilisateurs->Get(b.Utilisateurs->NumeroSuperviseur, u);
  ConvertirChaineEnLoginCrypte(u.LoginUtilisateur, u"AUTRE");
  b.Utilisateurs->ModifierArticle(b.Utilisateurs->NumeroSuperviseur, u);
  try {
    b.Connecte->TestSynchroLoginIdent();
    FAIL();
  } catch (const EExceptionLoginIdentDesynchronises& e) {
    EXPECT_EQ(e.Message(), u"Le login et l'ident de l'utilisateur connecté ne sont pas synchronisés");
  }
}

TEST(GestionUtilisateurConnecte, VerifierUtilisateurPourConnexion) {
  TUtilisateursEnregistres b;
  const uint32_t dupont = b.AjouterUtilisateur(u"DUPONT", u"SECRET");
  struct Cas {
    Chaine Login, MotDePasse;
    bool Accepte;
    TypeResultatReponseLogin Cause;
    uint32_t Numero;
  } cas[] = {{u"DUPONT", u"SECRET", true, LoginOk, dupont},
             {u"dupont", u"SECRET", true, LoginOk, dupont},
             {u"DUPONT", u"AUTRE", false, MotDePasseIncorrect, dupont},
             {u"INCONNU", u"SECRET", false, LoginInconnu, 0}};
  for (const Cas& c : cas) {
    TypeLoginCrypte login;
    TypeMotDePasseCrypte mdp;
    ConvertirChaineEnLoginCrypte(login, c.Login);
    ConvertirChaineEnMotDePasseCrypteSansMajuscules(mdp, c.MotDePasse);
    TypeResultatReponseLogin cause = GroupeInconnu;
    uint32_t numero = 99;
    EXPECT_EQ(b.Connecte->VerifierUtilisateurPourConnexion(login, mdp, cause, numero), c.Accepte);
    EXPECT_EQ(cause, c.Cause);
    EXPECT_EQ(numero, c.Numero);
  }
  // Passwords that differ only by case are different here.
  TypeLoginCrypte login;
  TypeMotDePasseCrypte mdp;
  ConvertirChaineEnLoginCrypte(login, u"DUPONT");
  ConvertirChaineEnMotDePasseCrypteSansMajuscules(mdp, u"secret");
  TypeResultatReponseLogin cause;
  uint32_t numero;
  EXPECT_FALSE(b.Connecte->VerifierUtilisateurPourConnexion(login, mdp, cause, numero));
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(b.Connecte->GetLogin()), u"");  // the connected user is unchanged
}

TEST(IdentifiantsHttp, EncodagesEtIdentifiantsBasic) {
  struct Cas {
    int32_t Mode;
    Chaine Texte;
    int32_t From;
    std::string Attendu;
  } cas[] = {{1, u"DUPONT:SECRET", 0, "RFVQT05UOlNFQ1JFVA=="},
             {2, u"Aé", 0, "Qek="},
             {1, u"xxABC", 3, "QUJD"},
             {0, u"Cat", 0, "#0V%T"},
             {0, u"", 0, " "}};
  for (const Cas& c : cas) {
    std::string r;
    EncoderTexteBase64(c.Mode, c.Texte, c.From, r);
    EXPECT_EQ(r, c.Attendu) << c.Mode;
  }
  TypeLoginCrypte login;
  TypeMotDePasseCrypte mdp;
  ConvertirChaineEnLoginCrypte(login, u" dupont ");
  ConvertirChaineEnMotDePasseCrypte(mdp, u"secret");
  EXPECT_EQ(IdentifiantsHttpBasic(login, mdp), "Basic RFVQT05UOlNFQ1JFVA==");
  ConvertirChaineEnLoginCrypte(login, u"élève");
  ConvertirChaineEnMotDePasseCrypte(mdp, u"");
  EXPECT_EQ(IdentifiantsHttpBasic(login, mdp), "Basic yUzIVkU6");
}
