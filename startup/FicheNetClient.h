// The network data module of the client: the program's two client links
// (toward the controller and toward the data server) with their connection
// parameters, and the handlers of the links' events.
//
// The module never drives the connection: it turns each event of a link
// into a request to the client state machine and into a message for the
// user (shown later by `AfficherMessageDeconnexion`, as a box that closes
// by itself when the program runs as a service). It follows the connection
// and the disconnection, the server's host record, the login answer, the
// version check, the base stream and then the user-information stream,
// the server's messages, the modification orders and the batches of
// processing of the data server, and the exclusive mode; on the controller
// link, the events that give the controller's states (found, connecting,
// connected, ready, login asked or accepted, link lost).
//
// Three behaviours are the safe ones:
// - a base (or user-information) stream that cannot be read does not go on
//   to the loaded state: nothing is published, the message "Erreur lecture
//   base" is kept, and the data link is switched off, which brings the
//   machine back to the start of the connection;
// - an update that a newer server offers is downloaded and started only
//   when the settings value "MiseAJourAutomatique" (under "Service web") is
//   not 0, and never when the program runs as a service: by default the
//   server's version is simply refused when it does not match;
// - a login the data server refuses (wrong password, unknown login) is
//   sent again automatically at most `KLoginsRefusesMax` times in a row:
//   the automatic login is then turned off.
//
// One instance, created at launch (`FicheNetClient`).
//
// Thread contract: main thread only; the links' events arrive on the loop.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "foundation/object/Possede.h"
#include "startup/EchecsServiceWeb.h"
#include "startup/LiensClientServiceWeb.h"
#include "app/system/InformationApplication.h"
#include "app/system/Registre.h"
#include "foundation/object/Resultat.h"
#include "net/client/EtatsClient.h"
#include "net/client/ParametresConnexion.h"
#include "platform/loop/EventLoop.h"

class TInterlocuteurServeur;

enum TypeModeFonctionnement : uint8_t { ModeDIZ = 0, ModeNormal = 1 };

class TFicheNetClient : public TObject {
 public:
  // Creation of the module: the links' names and genres, the settings
  // path, the interlocutors over both links, the parameter sets
  // ("Registre", and "LigneDeCommande" current when the command line gave
  // connection parameters), the flags cleared. The links' events are bound
  // to the handlers below.
  TFicheNetClient(std::unique_ptr<ILienClient> AClientDonnees, std::unique_ptr<ILienClient> AClientControleur,
                  IFicheSvcWPrincipal* AFicheSvcWPrincipal, std::unique_ptr<IProduitNetClient> AProduit);
  ~TFicheNetClient() override;

  ILienClient& ClientDonnees() const { return *FClientDonnees; }
  ILienClient& ClientControleur() const { return *FClientControleur; }
  IProduitNetClient& Produit() const { return *FProduit; }
  IFicheSvcWPrincipal* FicheSvcWPrincipal() const { return FFicheSvcWPrincipal; }
  TRegistre& Registres() { return FRegistres; }

  bool DeconnexionEnCours() const { return FDeconnexionEnCours; }
  bool ChangementModeEnCours() const { return FChangementModeEnCours; }
  const std::string& AutorisationHttp() const { return FAutorisationHttp; }
  void SetAutorisationHttp(const std::string& AValeur) { FAutorisationHttp = AValeur; }
  TMultiParametresReseau& ParametresReseau() { return *FParametresReseau; }
  // The current parameter set (nil when none).
  TParametresReseauClientZv* ParametresCourants() const;
  TDateTime ProchaineCnxServeur() const { return FProchaineCnxServeur; }
  bool ErreurCnxServeur() const { return FErreurCnxServeur; }
  void SetErreurCnxServeur(bool AValeur) { FErreurCnxServeur = AValeur; }
  TDateTime ProchaineCnxControleur() const { return FProchaineCnxControleur; }
  bool ErreurCnxClientControleur() const { return FErreurCnxClientControleur; }
  // The automatic login is turned off after this many refused logins in a
  // row (counted again from the next accepted login).
  static constexpr int32_t KLoginsRefusesMax = 3;
  int32_t LoginsRefuses() const { return FLoginsRefuses; }
  // The base stream has arrived since the last disconnection.
  bool BaseRecue() const { return FBaseRecue; }
  // The base is loaded and its data link has not been lost since: the web
  // service may serve.
  bool BaseEnService() const;
  const Chaine& MessageDeconnexion() const { return FMessageDeconnexion; }
  const Chaine& TitreMessageDeconnexion() const { return FTitreMessageDeconnexion; }

  // --- Operations ---
  bool VerifierParametresConnexion();
  void AfficherMessageDeconnexion();
  void ReinitialiserErreurs();
  void AfficherLeSuiviDesConnections();
  bool GetAutoriserModificationMode();
  bool ChangerDeModeDeFonctionnement(TypeModeFonctionnement aMode, TypeActionExclusive aAction,
                                     bool aMessageAvecNecessite, Chaine& aChaineCommande, bool AbSilencieux);
  void DeconnecterDuServeur(const Chaine& AMessage);
  void AnnulerLogin(bool aChangementDePlanning);
  // True when the server's version is 8.0.6 on its first three numbers.
  bool VerifierVersion(const TypeVersion& aVersion, TypeApplicationReseau aGenreApplication);

  // --- Handlers of the links' events ---
  void ClientDonneesSurConnexionServeur(int32_t AIdentConnexion, int32_t AIdentServeur);
  void ClientDonneesSurDeconnexionServeur(int32_t AIdentConnexion, int32_t AIdentServeur);
  void ClientDonneesSurCommunicationPrete(int32_t AIdent);
  void ClientDonneesDeconnexionApplicatif(int32_t AIdentConnexion, TypeModeDeconnexionApplicatif ACause,
                                          TDateTime aDelaiBlackList);
  void ClientDonneesDesactivationTcp();
  bool ClientDonneesSurReceptionHostServeur(int32_t AIdentConnexion, const TypeEnvoiHostServeur& AHost);
  void ClientRemplirHost(int32_t AIdentConnexion, TypeEnvoiHostClient& AHost);
  void ClientDonneesSurReponseLogin(int32_t AIdentConnexion, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                    uint32_t AIdentProfil, TypeStatutConnection AStatut, uint8_t AResultat);
  bool ClientDonneesVerifierVersionServeur(const TypeVersion& AVersionServeur);
  bool ClientDonneesSurPreparerStream(std::vector<uint8_t>& AFlux, uint8_t AGenreStream, uint8_t AGenreUtilisateur,
                                      uint32_t AIdentUtilisateur);
  bool ClientDonneesSurLireStream(TOctetsFlux AFlux, uint8_t AGenreStream, uint8_t AGenreUtilisateur,
                                  uint32_t AIdentUtilisateur);
  void ClientDonneesSurProgressionStream(uint8_t AGenreStream, int32_t APosition, int32_t ATaille);
  void ClientDonneesSurChangementModeExclusif(bool AOn, TypeGenreProcess AGenreProcess, int32_t AIdentClient,
                                              bool AValider, TypeActionExclusive AAction, int32_t AIdentDemandeur);
  void ClientDonneesSurReponseDemandeModeExclusif(bool ARetour);
  bool ClientDonneesSurReceptionMessage(TypeMessageStr& AMessage);
  void ClientDonneesTraiterOrdreModif(const uint8_t* AParametre, uint32_t ATaille);
  void TcpIpDebutRequete();
  void TcpIpFinRequete();
  void ClientDonneesSurErreurSocketTcp(TErrorEvent AEvenement, int32_t& ACodeErreur);
  void ClientDonneesExecuterRequete(int32_t AIdentConnexion, int32_t AIdentRequete);
  void TimerRechercheTimer();
  // The controller link activated for those transports; a search by UDP
  // lasts at most "DelaiRechercheControleur" milliseconds (setting under
  // "Service web", 10000): then the search timer fires, the search stops
  // and the failure is said.
  void ActiverRechercheControleur(uint8_t AProtos);

  // --- Handlers of the controller link's events: the controller's states ---
  // Found by the discovery (4); its TCP connection under way (5), open (6),
  // ready (7); a login asked (11) or accepted (15); the link lost (2,
  // unless the machine is suspending the search).
  bool ClientControleurSurReceptionHostServeur(int32_t AIdentConnexion, const TypeEnvoiHostServeur& AHost);
  void ClientControleurSurConnexionServeur(int32_t AIdentConnexion, int32_t AIdentServeur);
  void ClientControleurSurCommunicationPrete(int32_t AIdent);
  void ClientControleurSurReponseLogin(int32_t AIdentConnexion, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                       uint32_t AIdentProfil, TypeStatutConnection AStatut, uint8_t AResultat);
  void ClientControleurSurDeconnexionServeur(int32_t AIdentConnexion, int32_t AIdentServeur);

  // The exclusive-mode change waiting until entries and windows are
  // closed (called on each menu turn while one waits).
  void AppliquerChangementModeExclusif();
  bool ChangementModeExclusifDiffere() const { return FChangementDiffere; }

  // --- Hooks (replaceable; the defaults reach the application) ---
  // The machine the requests go to (default: the registered one).
  TRef<IMachineEtatClient> Machine;
  std::function<bool()> EstLanceCommeServiceNT;
  std::function<bool()> EstLanceSurDisqueDistant;
  // Starts the update to that version; true when it started (the
  // application then terminates).
  std::function<bool(const TypeVersion&)> LancerMiseAJour;
  std::function<void()> TerminerApplication;
  std::function<TRef<IErreur>()> TraiterDebutTraitementServeur, TraiterFinTraitementServeur;
  // Ends a pop-up entry in progress, closes the secondary windows: true
  // when something was done (nothing on a program without a desktop).
  std::function<bool(bool)> TerminerSaisieEnCours, FermerFenetresSecondaires;
  // The loading of the base, for whoever follows it: the bytes of the base
  // stream received so far and its size; then, once the base is read, the
  // size of the stream it was read from.
  std::function<void(int32_t, int32_t)> SurProgressionBase;
  std::function<void(size_t)> SurBaseLue;
  // A failure on the road to serving, in one line (default:
  // `SignalerEchecServiceWeb`, which says it and tries again or ends the
  // program): the data server unreachable or lost, a base that cannot be
  // read, a login refused the last time allowed.
  std::function<void(TypeEchecServiceWeb, const Chaine&)> SurEchec;
  // The update may be downloaded and started (the settings value
  // "MiseAJourAutomatique", read at creation; never as a service).
  bool FMiseAJourAutomatique = false;

 private:
  void Demander(TypeEtatClient AEtat);
  bool EnService() const { return EstLanceCommeServiceNT && EstLanceCommeServiceNT(); }
  bool ModeDirect() const;
  // "address:port" of the data server (its address alone when the
  // controller gave it).
  Chaine AdresseServeurDonnees() const;
  void Echouer(TypeEchecServiceWeb AEchec, const Chaine& ALigne);
  bool RechercheUdp() const;
  void LierEvenementsDonnees(ILienClient& ALien);
  void LierEvenementsControleur(ILienClient& ALien);
  void MessageDiffere(const Chaine& AMessage, const Chaine& ATitre, uint32_t ADelai);
  // A stream that could not be read: nothing published, the link off.
  void AbandonnerChargement();
  bool EntreeOuFenetresFermees(bool AAnnuler);

  std::unique_ptr<ILienClient> FClientDonnees;
  std::unique_ptr<ILienClient> FClientControleur;
  IFicheSvcWPrincipal* FFicheSvcWPrincipal;
  std::unique_ptr<IProduitNetClient> FProduit;
  TRegistre FRegistres;
  TInterlocuteurServeur* FInterlocuteurDonnees = nullptr;
  TInterlocuteurServeur* FInterlocuteurControleur = nullptr;

  bool FVerificationFtpEnCours = false;
  bool FDeconnexionEnCours = false;
  Chaine FMessageDeconnexion;
  Chaine FTitreMessageDeconnexion;
  bool FAncienModeModification = false;
  bool FChangementModeEnCours = false;
  std::string FAutorisationHttp;
  TPossede<TMultiParametresReseau> FParametresReseau;
  bool FCMEModeExclusif = false;
  TypeGenreProcess FCMEGenreProcess = GP_Inconnu;
  int32_t FCMEIdentClient = 0;
  bool FCMEValider = false;
  TypeActionExclusive FCMEAction = AE_ChangementManuelMode;
  int32_t FCMEIdentDemandeur = 0;
  TDateTime FProchaineCnxServeur;
  bool FErreurCnxServeur = false;
  // The data server's version was refused: the cut that follows is not a loss.
  bool FVersionRefusee = false;
  TDateTime FProchaineCnxControleur;
  bool FErreurCnxClientControleur = false;
  bool FBaseRecue = false;
  bool FChangementDiffere = false;
  int32_t FIdentRequete = 0;
  // Logins refused in a row (wrong password or unknown login).
  int32_t FLoginsRefuses = 0;
  // The search timer, while a search by UDP runs.
  std::optional<plat::EventLoop::TimerId> FTimerRecherche;
  void ArreterTimerRecherche();
};

// The module of the process (nil outside the program's launch).
extern TFicheNetClient* FicheNetClient;
// The current net base of that module, when its product operations are the
// program's own (`TProduitNetClientServiceWeb`); nil without them or a base.
TNetBase* NetBaseCouranteDuModule();

// Makes the two links of the program over the client component: the data
// link first, then the controller link. The program installs it where the
// component is built; with none installed (or when it makes no link) there
// is no network data module and the state machine stays at its start.
using TypeCreerLiensClient =
    std::function<void(std::unique_ptr<ILienClient>& AClientDonnees, std::unique_ptr<ILienClient>& AClientControleur)>;
extern TypeCreerLiensClient ProcCreerLiensClient;
// The product's operations on the net base (default: a
// `TProduitNetClientServiceWeb`).
extern std::function<std::unique_ptr<IProduitNetClient>()> ProcCreerProduitNetClient;
// The module over the links `ProcCreerLiensClient` makes; nil without them.
TFicheNetClient* CreerFicheNetClient(IFicheSvcWPrincipal* AFicheSvcWPrincipal);
