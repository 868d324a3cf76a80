// The actions of the client state machine in the web-service program: on
// the links and the flags of the network data module (`FicheNetClient`), on
// the web service's main window (`FenetrePrincipaleSvcW`), on the main screen
// (`EcranClientNouveau`), on the connected user and on the application.
//
// The program runs without a desktop: its windows are never shown, so the
// window switches and the screen's refreshes do nothing, and the entries a
// user would make are made with what the program already holds:
// - the controller's login dialog is validated at once with the main
//   screen's login and password (the status `DemandeModif` on the
//   controller link), which asks for state 13;
// - a profile to load is looked for by its name among the controller's
//   server profiles: in service, the machine is asked for state 20, out of
//   service for state 8; when no profile has that name, the message
//   "EcrClientNouveauPlanningNonTrouve" is shown for 10 seconds (the event
//   journal, without a desktop), no state is asked for, and it is a failure
//   (`ESW_ProfilIntrouvable`, with the name asked for): attended, the
//   program ends with status 1; as a service it tries again later.
// Each action does nothing when what it acts on does not exist.
//
// Thread contract: main thread only.
#pragma once

#include "startup/ImplMachineEtatClient.h"
#include "startup/LiensClientServiceWeb.h"

// The web service's main window as the client's start-up reaches it: the
// program installs it (over the web-service module) before the windows are
// created; otherwise the start-up installs a stand-in without a window. Nil
// outside the launch.
extern IFicheSvcWPrincipal* FenetrePrincipaleSvcW;

class TActionsMachineEtatServiceWeb : public IActionsMachineEtat {
 public:
  void AfficherFenetres(uint8_t, uint8_t, uint8_t) override {}
  void SignalerControleurTrouve() override {}
  void ActualiserSelonEtatDuClient() override {}
  bool VerifierParametresConnexion() override;
  bool GetModeConnexion() override;
  bool GetRechercheUdpActivee() override;
  bool ErreurCnxServeur() override;
  bool ErreurCnxClientControleur() override;
  void SetAutorisationHttp(const std::string& AAutorisation) override;
  void ActiverControleur(uint8_t AProtos) override;
  void DesactiverControleur(TypeModeDeconnexionApplicatif AMotif, uint8_t AProtos, bool AForcer) override;
  void ActiverServeur(uint8_t AProtos) override;
  void DemanderInfosProfilsServeurs() override;
  void DemanderStreamBase() override;
  uint32_t GetIdentProfilServeur() override;
  Chaine NomProfilACharger() override;
  bool LoginAutomatique() override;
  void SetLoginAutomatique(bool AValeur) override;
  void DemarrerServeurHttp() override;
  void MettreAJourMenu(bool& Done) override;
  void PermuterSurAccesPlannings() override {}
  void ChargerProfil(const Chaine& ANomProfil) override;
  void ActiverLoginControleur() override;
  void DesactiverLoginControleur() override {}
  void FermerLoginControleur() override {}
  void DemanderIdentificationControleur() override;
  bool DemanderIdentificationServeur() override;
  TypeLoginCrypte Login() override;
  TypeMotDePasseCrypte MotDePasse() override;
  TypeLoginCrypte LoginEtendu() override;
  void ReinitialiserUtilisateurConnecte() override;
  void SetLoginUtilisateurConnecte(const TypeLoginCrypte& ALogin) override;
  void SetIdentProfilServeurCourant(uint32_t AIdent) override;
  void InitialiserParametresServiceNT() override;
  void SetOnIdleActif(bool AActif) override;
};
