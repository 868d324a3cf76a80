#include "users/login/LoginUtilisateur.h"

#include "app/runtime/OptionsWrappers.h"
#include "app/system/InformationApplication.h"
#include "platform/text/Format.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

namespace {
IInvitationLogin* GInvitation = nullptr;

TypeLoginCrypte& LoginMemorise() {
  static TypeLoginCrypte login = [] {
    TypeLoginCrypte l;
    ConvertirChaineEnLoginCrypte(l, u"DIZ");
    return l;
  }();
  return login;
}

void Afficher(const Chaine& AMessage) {
  if (GInvitation) GInvitation->AfficherMessage(AMessage);
}

Chaine TitreConnexion() {
  auto info = InformationApplication();
  const TypeVersion v = info ? info->GetVersion() : TypeVersion();
  return plat::Format(u"Connexion à %0:s V%1:d.%2:d.%3:d.%4:d",
                      {info ? info->GetNomApplication() : Chaine(), v.NoVersion, v.NoSousVersion, v.NoRelease,
                       v.NoSousRelease});
}

bool EstCompteIntegre(const TypeUtilisateur& AUtilisateur) {
  return AUtilisateur.GenreUtilisateur == GU_SuperUtilisateur || AUtilisateur.GenreUtilisateur == GU_Invite;
}

// One try: the user's number and record when accepted, else the cause.
bool EssayerLogin(const TypeSaisieLogin& ASaisie, bool AIgnorerIdentProfilServeur, uint32_t& ANumero,
                  TypeUtilisateur& AUtilisateur, TypeResultatReponseLogin& ACause) {
  auto connecte = GetGestionUtilisateurConnecte();
  auto* utilisateurs = GetXiUtilisateur();
  ACause = LoginInconnu;
  if (!connecte || !utilisateurs) return false;
  TypeLoginCrypte login;
  TypeMotDePasseCrypte motDePasse;
  ConvertirChaineEnLoginCrypte(login, ASaisie.Login);
  ConvertirChaineEnMotDePasseCrypte(motDePasse, ASaisie.MotDePasse);
  uint32_t numero = 0;
  if (!connecte->VerifierUtilisateurPourConnexion(login, motDePasse, ACause, numero) ||
      !utilisateurs->TryGet(numero, AUtilisateur))
    return false;
  if (EstCompteIntegre(AUtilisateur) && ConvertirMotDePasseCrypteEnChaine(AUtilisateur.MotDePasse).empty() &&
      !OptionsCommunProduits.AutoriserMdpDIZVide) {
    ACause = MotDePasseIncorrect;
    return false;
  }
  auto* affectations = GetXiAffectationUtilisateur();
  if (!AIgnorerIdentProfilServeur && GetIdentProfilServeurCourant() != 0 &&
      !(affectations && affectations->LUtilisateurEstConnuDuProfilServeur(numero, NumeroProfilServeurCourant()))) {
    ACause = ConnexionRefusee;
    return false;
  }
  ANumero = numero;
  return true;
}
}  // namespace

IInvitationLogin* DefinirInvitationLogin(IInvitationLogin* AInvitation) {
  IInvitationLogin* precedente = GInvitation;
  GInvitation = AInvitation;
  return precedente;
}

TypeLoginCrypte DernierLoginSaisi() { return LoginMemorise(); }
void MemoriserDernierLoginSaisi(const TypeLoginCrypte& ALogin) { LoginMemorise() = ALogin; }

uint32_t LoginDialog(const Chaine& ATitre, const Chaine& AUserName, bool AIgnorerIdentProfilServeur,
                     bool AMemoriserDernierLoginSaisi, bool AUniquementPourMotDePasse, uint32_t& ANumeroUtilisateur) {
  ANumeroUtilisateur = 0;
  if (!GInvitation) return 0;
  TypeSaisieLogin saisie;
  saisie.Titre = ATitre.empty() ? TitreConnexion() : ATitre;
  saisie.Login = AUserName.empty() ? ConvertirLoginCrypteEnChaine(LoginMemorise()) : AUserName;
  saisie.UniquementPourMotDePasse = AUniquementPourMotDePasse;
  for (int echecs = 0; echecs < 3;) {
    saisie.MotDePasse.clear();
    if (!GInvitation->Saisir(saisie)) return 0;
    // Both fields are upper-cased when validated (scrambling upper-cases
    // them; the login also loses its surrounding blanks).
    TypeLoginCrypte login;
    ConvertirChaineEnLoginCrypte(login, saisie.Login);
    saisie.Login = ConvertirLoginCrypteEnChaine(login);
    if (saisie.Login.empty()) continue;
    uint32_t numero = 0;
    TypeUtilisateur utilisateur;
    TypeResultatReponseLogin cause;
    if (EssayerLogin(saisie, AIgnorerIdentProfilServeur, numero, utilisateur, cause)) {
      ANumeroUtilisateur = numero;
      if (AMemoriserDernierLoginSaisi) {
        MemoriserDernierLoginSaisi(utilisateur.LoginUtilisateur);
        GetGestionUtilisateurConnecte()->SetLogin(utilisateur.LoginUtilisateur);
      }
      return utilisateur.Ident;
    }
    Afficher(cause == ConnexionRefusee ? u"Cet utilisateur n'est affecté à aucun profil d'utilisation."
                                       : u"Identifiant ou mot de passe incorrect !");
    ++echecs;
  }
  return 0;
}

bool LoginDialogAdministrateur(uint32_t AIdentProfilSrv, TypeGenreLoginAdmin AGenreAdmin,
                               bool AMemoriserDernierLoginSaisi, uint32_t& ANumeroUtilisateur) {
  const uint32_t ident = LoginDialog(u"Confirmation du mot de passe", AGenreAdmin == GLA_DIZ ? u"DIZ" : u"", true,
                                     AMemoriserDernierLoginSaisi, AGenreAdmin == GLA_DIZ, ANumeroUtilisateur);
  auto* utilisateurs = GetXiUtilisateur();
  TypeUtilisateur u;
  if (!ident || !utilisateurs || !utilisateurs->TryGet(ANumeroUtilisateur, u)) return false;
  if (ConvertirLoginCrypteEnChaine(u.LoginUtilisateur) == u"DIZ") return true;
  switch (AGenreAdmin) {
    case GLA_Admin: {
      auto* affectations = GetXiAffectationUtilisateur();
      auto* profils = GetXiProfilServeur();
      TypeGroupeUtilisateurs g;
      if (!affectations || !profils ||
          !affectations->GroupeDeLUtilisateurPourLeProfil(ANumeroUtilisateur, profils->IdentEnNumero(AIdentProfilSrv),
                                                          g)) {
        Afficher(u"Vous n'avez aucune autorisation pour ce planning.");
        return false;
      }
      if (g.Autorisations == GA_Admin) return true;
      Afficher(u"Vous n'avez pas les autorisations suffisantes pour activer cette commande.");
      return false;
    }
    case GLA_AdminPotentiel:
      if (u.AdminPotentiel) return true;
      Afficher(u"Vous n'avez pas les autorisations pour administrer un planning.");
      return false;
    default:
      return false;
  }
}
