#include "users/login/LoginUtilisateur.h"

#include <gtest/gtest.h>

#include <deque>

#include "app/runtime/OptionsWrappers.h"
#include "users/testing/BaseUtilisateursTest.h"

using TestUtilisateurs::TUtilisateursEnregistres;

namespace {
// A prompt that plays a script: each entry is (validated, login, password);
// an exhausted script cancels.
class TInvitationScriptee : public IInvitationLogin {
 public:
  struct Entree {
    bool Valide;
    Chaine Login, MotDePasse;
  };
  explicit TInvitationScriptee(std::deque<Entree> AScript) : FScript(std::move(AScript)) {
    FPrecedente = DefinirInvitationLogin(this);
  }
  ~TInvitationScriptee() { DefinirInvitationLogin(FPrecedente); }
  bool Saisir(TypeSaisieLogin& ASaisie) override {
    Vues.push_back(ASaisie);
    if (FScript.empty()) return false;
    Entree e = FScript.front();
    FScript.pop_front();
    if (!ASaisie.UniquementPourMotDePasse) ASaisie.Login = e.Login;
    ASaisie.MotDePasse = e.MotDePasse;
    return e.Valide;
  }
  void AfficherMessage(const Chaine& AMessage) override { Messages.push_back(AMessage); }
  std::vector<TypeSaisieLogin> Vues;
  std::vector<Chaine> Messages;

 private:
  std::deque<Entree> FScript;
  IInvitationLogin* FPrecedente;
};

const Chaine KIncorrect = u"Identifiant ou mot de passe incorrect !";

struct TOptionMdpDIZVide {
  explicit TOptionMdpDIZVide(bool AValeur) : FAvant(OptionsCommunProduits.AutoriserMdpDIZVide) {
    OptionsCommunProduits.AutoriserMdpDIZVide = AValeur;
  }
  ~TOptionMdpDIZVide() { OptionsCommunProduits.AutoriserMdpDIZVide = FAvant; }
  bool FAvant;
};
}  // namespace

TEST(LoginDialog, TroisEssaisRatesDonnent0) {
  TUtilisateursEnregistres b;
  b.AjouterUtilisateur(u"DUPONT", u"SECRET");
  TInvitationScriptee invitation({{true, u"DUPONT", u"FAUX"}, {true, u"", u""}, {true, u"INCONNU", u"SECRET"},
                                  {true, u"dupont", u"faux2"}, {true, u"DUPONT", u"SECRET"}});
  uint32_t numero = 99;
  EXPECT_EQ(LoginDialog(u"", u"", true, true, false, numero), 0u);
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(invitation.Messages, (std::vector<Chaine>(3, KIncorrect)));
  EXPECT_EQ(invitation.Vues.size(), 4u);  // the empty login did not count
  EXPECT_EQ(invitation.Vues[0].Login, u"DIZ");  // the last login entered
  EXPECT_EQ(invitation.Vues[3].Login, u"INCONNU");
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(b.Connecte->GetLogin()), u"");
}

TEST(LoginDialog, AnnulerEtAccepter) {
  TUtilisateursEnregistres b;
  const uint32_t dupont = b.AjouterUtilisateur(u"DUPONT", u"SECRET");
  {
    TInvitationScriptee invitation({{false, u"DUPONT", u"SECRET"}});
    uint32_t numero = 0;
    EXPECT_EQ(LoginDialog(u"Titre", u"", true, true, false, numero), 0u);
    EXPECT_TRUE(invitation.Messages.empty());
    EXPECT_EQ(invitation.Vues[0].Titre, u"Titre");
  }
  TInvitationScriptee invitation({{true, u" dupont", u"secret"}});
  uint32_t numero = 0;
  EXPECT_EQ(LoginDialog(u"", u"", true, true, false, numero), b.Utilisateurs->NumeroEnIdent(dupont));
  EXPECT_EQ(numero, dupont);
  EXPECT_EQ(b.Connecte->GetNumero(), dupont);
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(DernierLoginSaisi()), u"DUPONT");
  EXPECT_EQ(invitation.Vues[0].Titre.rfind(u"Connexion à ", 0), 0u);
  MemoriserDernierLoginSaisi(b.Utilisateurs->LoginUtilisateurDeNumero(b.Utilisateurs->NumeroSuperviseur));
}

TEST(LoginDialog, ComptesIntegresSansMotDePasseSelonLOption) {
  for (bool autorise : {false, true}) {
    TOptionMdpDIZVide option(autorise);
    TUtilisateursEnregistres b;
    TInvitationScriptee invitation({{true, u"DIZ", u""}, {true, u"INV", u""}, {true, u"DIZ", u""}});
    uint32_t numero = 0;
    const uint32_t ident = LoginDialog(u"", u"", true, false, false, numero);
    EXPECT_EQ(ident, autorise ? b.Utilisateurs->NumeroEnIdent(b.Utilisateurs->NumeroSuperviseur) : 0u);
    EXPECT_EQ(invitation.Messages.size(), autorise ? 0u : 3u);
  }
}

TEST(LoginDialog, UtilisateurInconnuDuProfilCourant) {
  TUtilisateursEnregistres b;
  const uint32_t profil = b.AjouterProfil(u"Lycée", u"8080");
  b.AjouterUtilisateur(u"DUPONT", u"SECRET");
  DefinirContexteUtilisateurs({[profil] { return profil; }, nullptr});
  TInvitationScriptee invitation({{true, u"DUPONT", u"SECRET"}});
  uint32_t numero = 0;
  EXPECT_EQ(LoginDialog(u"", u"", false, true, false, numero), 0u);
  EXPECT_EQ(invitation.Messages,
            std::vector<Chaine>{u"Cet utilisateur n'est affecté à aucun profil d'utilisation."});
}

TEST(LoginDialogAdministrateur, Confirmations) {
  TOptionMdpDIZVide option(false);
  TUtilisateursEnregistres b;
  TypeUtilisateur diz;
  b.Utilisateurs->Get(b.Utilisateurs->NumeroSuperviseur, diz);
  ConvertirChaineEnMotDePasseCrypte(diz.MotDePasse, u"ROOT");
  b.Utilisateurs->ModifierArticle(b.Utilisateurs->NumeroSuperviseur, diz);
  const uint32_t profil = b.AjouterProfil(u"Lycée", u"8080");
  const uint32_t modif = b.AjouterGroupe(u"Modification", GA_Modif);
  const uint32_t dupont = b.AjouterUtilisateur(u"DUPONT", u"SECRET");
  const uint32_t admin = b.AjouterUtilisateur(u"ADMIN", u"SECRET");
  b.Affecter(dupont, modif, profil);
  b.Affecter(admin, b.Groupes->NumeroGroupeAdministration, profil);
  const uint32_t identProfil = b.Profils->NumeroEnIdent(profil);
  struct Cas {
    TypeGenreLoginAdmin Genre;
    Chaine Login, MotDePasse;
    bool Attendu;
    std::vector<Chaine> Messages;
  } cas[] = {{GLA_DIZ, u"", u"ROOT", true, {}},
             {GLA_Admin, u"ADMIN", u"SECRET", true, {}},
             {GLA_Admin, u"DUPONT", u"SECRET", false,
              {u"Vous n'avez pas les autorisations suffisantes pour activer cette commande."}},
             {GLA_AdminPotentiel, u"DUPONT", u"SECRET", true, {}}};
  for (const Cas& c : cas) {
    TInvitationScriptee invitation({{true, c.Login, c.MotDePasse}});
    uint32_t numero = 0;
    EXPECT_EQ(LoginDialogAdministrateur(identProfil, c.Genre, false, numero), c.Attendu) << int(c.Genre);
    EXPECT_EQ(invitation.Messages, c.Messages);
    if (c.Genre == GLA_DIZ) {
      EXPECT_EQ(invitation.Vues[0].Login, u"DIZ");
      EXPECT_TRUE(invitation.Vues[0].UniquementPourMotDePasse);
    }
  }
  TInvitationScriptee invitation({{true, u"", u"SECRET"}, {true, u"", u"X"}, {true, u"", u"Y"}});
  uint32_t numero = 0;
  EXPECT_FALSE(LoginDialogAdministrateur(identProfil, GLA_DIZ, false, numero));  // only the supervisor's password
}
