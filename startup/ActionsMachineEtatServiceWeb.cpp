#include "startup/ActionsMachineEtatServiceWeb.h"

#include <optional>

#include "startup/ApplicationMorvane.h"
#include "startup/EchecsServiceWeb.h"
#include "startup/FicheNetClient.h"
#include "startup/TerminalServiceWeb.h"
#include "startup/UtilisateurConnecteClient.h"
#include "app/translation/Traduction.h"
#include "foundation/object/Ressources.h"
#include "net/addresses/IPAddress.h"
#include "net/client/MvClient.h"
#include "platform/text/Format.h"
#include "screens/EcrClientNouveau.h"
#include "ui/I_GestionSkin.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/tables/TablesUtilisateurs.h"

IFicheSvcWPrincipal* FenetrePrincipaleSvcW = nullptr;

namespace {
// What the program waits for, as the service manager shows it.
ZV_RESSOURCE(SAttenteControleur, u"Recherche du contrôleur");
ZV_RESSOURCE(SAttenteConnexion, u"Connexion au serveur de données");
ZV_RESSOURCE(SAttenteLogin, u"Login au serveur de données");
ZV_RESSOURCE(SAttenteBase, u"Chargement de la base");
ZV_RESSOURCE(SConnecteBaseEnPreparation, u"Connecté au serveur de données ; il prépare la base");
ZV_RESSOURCE(SPlanningDemande_S, u"Planning demandé : « %s » (option -P).");

TParametresReseauClientZv* Parametres() { return FicheNetClient ? FicheNetClient->ParametresCourants() : nullptr; }

bool Identifier(ILienClient& ALien) {
  if (!EcranClientNouveau) return false;
  // The extended password goes with the extended login: without one it is
  // empty, as the servers build the keys of a plain login.
  TypeMotDePasseCrypte etendu = EcranClientNouveau->MotDePasse;
  if (ConvertirLoginCrypteEnChaine(EcranClientNouveau->LoginEtendu).empty())
    ConvertirChaineEnMotDePasseCrypte(etendu, Chaine());
  return ALien.DemanderIdentification(EcranClientNouveau->Login, etendu, EcranClientNouveau->LoginEtendu,
                                      EcranClientNouveau->MotDePasse);
}

// The server profile of that name among the controller's profiles.
std::optional<TypeProfilServeur> ProfilServeurNomme(const Chaine& ANom) {
  TXiProfilServeur* profils = GetXiProfilServeur();
  if (!profils) return std::nullopt;
  for (const uint32_t n : profils->NumerosArticles()) {
    TypeProfilServeur p;
    if (profils->TryGet(n, p) && p.Nom == ANom) return p;
  }
  return std::nullopt;
}
}  // namespace

bool TActionsMachineEtatServiceWeb::VerifierParametresConnexion() {
  return FicheNetClient && FicheNetClient->VerifierParametresConnexion();
}
bool TActionsMachineEtatServiceWeb::GetModeConnexion() {
  TParametresReseauClientZv* p = Parametres();
  return p && p->ModeConnexion() == MC_Serveur;
}
bool TActionsMachineEtatServiceWeb::GetRechercheUdpActivee() {
  TParametresReseauClientZv* p = Parametres();
  return p && p->ParametresConnexionAuControleur().RechercheUdpActivee();
}
bool TActionsMachineEtatServiceWeb::ErreurCnxServeur() { return FicheNetClient && FicheNetClient->ErreurCnxServeur(); }
bool TActionsMachineEtatServiceWeb::ErreurCnxClientControleur() {
  return FicheNetClient && FicheNetClient->ErreurCnxClientControleur();
}
void TActionsMachineEtatServiceWeb::SetAutorisationHttp(const std::string& AAutorisation) {
  if (FicheNetClient) FicheNetClient->SetAutorisationHttp(AAutorisation);
}
void TActionsMachineEtatServiceWeb::ActiverControleur(uint8_t AProtos) {
  SignalerAttenteServiceWeb(LoadResString(SAttenteControleur));
  if (FicheNetClient) FicheNetClient->ActiverRechercheControleur(AProtos);
}
void TActionsMachineEtatServiceWeb::DesactiverControleur(TypeModeDeconnexionApplicatif AMotif, uint8_t AProtos,
                                                         bool AForcer) {
  if (FicheNetClient) FicheNetClient->ClientControleur().Desactiver(AMotif, AProtos, AForcer);
}
void TActionsMachineEtatServiceWeb::ActiverServeur(uint8_t AProtos) {
  SignalerAttenteServiceWeb(LoadResString(SAttenteConnexion));
  if (FicheNetClient) FicheNetClient->ClientDonnees().Activer(AProtos);
}
void TActionsMachineEtatServiceWeb::DemanderInfosProfilsServeurs() {
  // A controller link that is not up has no profiles to give (a direct
  // connection to the data server): no synchronous wait on it.
  if (FicheNetClient && FicheNetClient->ClientControleur().GetActifTcp())
    FicheNetClient->ClientControleur().DemanderInfosProfilsServeurs();
}
void TActionsMachineEtatServiceWeb::DemanderStreamBase() {
  SignalerAttenteServiceWeb(LoadResString(SAttenteBase));
  if (!FicheNetClient) return;
  // Logged in: the data server prepares its answer (seconds, on a large
  // base) before its first byte; whoever watches is told at once.
  EcrireTerminal(LT_Information, LoadResString(SConnecteBaseEnPreparation));
  FicheNetClient->ClientDonnees().DemanderStream(StreamBase);
}
uint32_t TActionsMachineEtatServiceWeb::GetIdentProfilServeur() {
  return FicheNetClient ? FicheNetClient->ClientDonnees().GetIdentProfilServeur() : 0;
}
Chaine TActionsMachineEtatServiceWeb::NomProfilACharger() {
  return FenetrePrincipaleSvcW ? FenetrePrincipaleSvcW->NomProfilACharger() : Chaine();
}
bool TActionsMachineEtatServiceWeb::LoginAutomatique() {
  return FenetrePrincipaleSvcW && FenetrePrincipaleSvcW->LoginAutomatique();
}
void TActionsMachineEtatServiceWeb::SetLoginAutomatique(bool AValeur) {
  if (FenetrePrincipaleSvcW) FenetrePrincipaleSvcW->SetLoginAutomatique(AValeur);
}
void TActionsMachineEtatServiceWeb::DemarrerServeurHttp() {
  // A link lost between the last frame of the load and now: nothing to
  // serve (its loss is being told and handled).
  if (FicheNetClient && !FicheNetClient->BaseEnService()) return;
  // Every request is judged on the connected user's rights, read in the
  // user database the login fetched: one that did not come then is
  // fetched now, before the first request is served.
  if (FicheNetClient) FicheNetClient->ClientDonnees().CompleterInfosUtilisateurs();
  if (FenetrePrincipaleSvcW) FenetrePrincipaleSvcW->DemarrerServeurHttp();
}
void TActionsMachineEtatServiceWeb::MettreAJourMenu(bool& Done) {
  if (FenetrePrincipaleSvcW) FenetrePrincipaleSvcW->MettreAJourMenu(Done);
}
void TActionsMachineEtatServiceWeb::ChargerProfil(const Chaine& ANomProfil) {
  const std::optional<TypeProfilServeur> profil = ProfilServeurNomme(ANomProfil);
  if (!profil) {
    // Nothing to connect to: the machine stays where it is.
    const Chaine message = Traduction(u"EcrClientNouveauPlanningNonTrouve");
    AfficherMessageSkinneAvecDelai(message, Traduction(u"EcrClientNouveauPlanningNonTrouveTitre"), 10000);
    // Nothing to serve: attended, the program ends; as a service, the
    // controller is asked again later.
    SignalerEchecServiceWeb(ESW_ProfilIntrouvable,
                            message + u" " + plat::Format(LoadResString(SPlanningDemande_S), {ANomProfil}));
    return;
  }
  // The data server of a profile in service is joined on the profile's
  // port, at the profile's host when it has one, else where the
  // controller was found.
  if (profil->EnService && FicheNetClient) {
    TMvClient& donnees = FicheNetClient->ClientDonnees().Composant();
    // (The user base carries the host's address alone, in network order.)
    const uint32_t hote = profil->AdresseHote.Adresse;
    donnees.SetAdresseIpServeur(hote != 0 ? TIPAddress(hote).ToString()
                                          : FicheNetClient->ClientControleur().GetAdresseIpServeur());
    if (!profil->PortTcpEcoute.empty()) donnees.SetPortTcpServeur(profil->PortTcpEcoute);
  }
  if (TRef<IMachineEtatClient> m = GetMachineEtatClient())
    m->DemanderChangementEtat(profil->EnService ? EHC_ServeurSelectionne : EHC_PretPourChargerProfil);
}
void TActionsMachineEtatServiceWeb::ActiverLoginControleur() {
  if (!FicheNetClient) return;
  FicheNetClient->ClientControleur().SetStatutDemande(DemandeModif);
  if (TRef<IMachineEtatClient> m = GetMachineEtatClient()) m->DemanderChangementEtat(EHC_LoginControleurSaisi);
}
void TActionsMachineEtatServiceWeb::DemanderIdentificationControleur() {
  if (FicheNetClient) Identifier(FicheNetClient->ClientControleur());
}
bool TActionsMachineEtatServiceWeb::DemanderIdentificationServeur() {
  SignalerAttenteServiceWeb(LoadResString(SAttenteLogin));
  return FicheNetClient && Identifier(FicheNetClient->ClientDonnees());
}
// Without a main screen: the empty login and password as kept (scrambled),
// never a zero record, which reads back as noise.
TypeLoginCrypte TActionsMachineEtatServiceWeb::Login() {
  if (EcranClientNouveau) return EcranClientNouveau->Login;
  TypeLoginCrypte vide;
  ConvertirChaineEnLoginCrypte(vide, Chaine());
  return vide;
}
TypeMotDePasseCrypte TActionsMachineEtatServiceWeb::MotDePasse() {
  if (EcranClientNouveau) return EcranClientNouveau->MotDePasse;
  TypeMotDePasseCrypte vide;
  ConvertirChaineEnMotDePasseCrypte(vide, Chaine());
  return vide;
}
TypeLoginCrypte TActionsMachineEtatServiceWeb::LoginEtendu() {
  return EcranClientNouveau ? EcranClientNouveau->LoginEtendu : Login();
}
void TActionsMachineEtatServiceWeb::ReinitialiserUtilisateurConnecte() { ::ReinitialiserUtilisateurConnecte(); }
void TActionsMachineEtatServiceWeb::SetLoginUtilisateurConnecte(const TypeLoginCrypte& ALogin) {
  DefinirLoginUtilisateurConnecte(ALogin);
}
void TActionsMachineEtatServiceWeb::SetIdentProfilServeurCourant(uint32_t AIdent) {
  if (FicheNetClient) FicheNetClient->Produit().SetIdentProfilServeurCourant(AIdent);
}
void TActionsMachineEtatServiceWeb::InitialiserParametresServiceNT() {
  if (TInstanceApplicationMorvane::Existe()) ApplicationMorvane().InitialiserParametresServiceNT();
}
void TActionsMachineEtatServiceWeb::SetOnIdleActif(bool AActif) {
  if (TInstanceApplicationMorvane::Existe()) ApplicationMorvane().SetOnIdleActif(AActif);
}
