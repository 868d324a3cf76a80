// The web-service module: its settings, the documents it serves, its HTTP
// server and the road of a request from the HTTP connection to the SOAP
// invoker and back.
//
// `TFicheSvcWPrincipal` is created once by the program. The client state
// machine starts the server (`DemarrerServeurHttp`) once the base is loaded
// and stops it (`ArreterServeurHttp`) on disconnection; while the base is
// published it calls `MettreAJourMenu` on every idle pass, which processes
// at most one waiting SOAP request, the oldest connection first.
//
// A GET is answered from the prepared documents (WSDL, pages). A POST is
// checked in this order: an Authorization header (401: by default answered
// once the body has arrived, on a kept-alive connection, so that the client
// can try again with credentials; at once and closing when the client asked
// to close), a connected user (500), credentials equal to the connected
// user's (403; compared in constant time, never traced), the size limit
// (413). The brake on guessing (`TFreinEssaisSvcW`, per client address and
// login, and per client address) delays the answer of a braked POST,
// whatever it is: a refusal is sent after the delay, and right credentials
// are served after it, never refused. Each brake engages with one line on
// the terminal and in the journal (the address, the login and the count,
// never a password); a braked request waits on a timer, never holding the
// loop. The client's address is the peer's, or behind a listed proxy the
// one it forwards (`TMvHttpConnection::AdresseClient`). The body is then
// received into the connection and the request waits, in its connection's
// state, to be processed.
//
// One SOAP request is dispatched at a time: a dispatch may pump the loop
// (an operation waits for the data server) and let another body complete
// meanwhile; the state changes and the invoker-in-use flag, under the
// module's critical section, refuse a second dispatch. Deferred requests
// are also processed by a step the module posts to the loop (not nestable,
// one request per step, oldest first, only while the client is in edition),
// so that they are served even when the loop is never idle.
//
// What the module needs of the layers above it (the network client module's
// expected credentials, the client screen, the terminal) comes through
// `TypeLiensSvcW`, which the program fills.
//
// Thread contract: the loop's owner thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/loop/EventLoop.h"
#include "platform/text/Text.h"
#include "webservice/http/MvHttpSrv.h"
#include "webservice/module/FreinEssaisSvcW.h"
#include "webservice/services/CopieDeTravailSvcW.h"
#include "webservice/services/DocumentsSvcW.h"
#include "webservice/services/SupSvcWCompat.h"
#include "webservice/soap/EcrivainSoap.h"

class TCustomForm;

enum TypeEtatSoap { esAttenteDonnees, esAttenteTraitement, esTraitementEnCours, esReponse };

// The HTTP connection of the web service: every answer is one UTF-8 byte
// stream and closes the connection, except the deferred 401.
class TSvcWConnexion : public TMvHttpConnection {
 public:
  // The SOAP action without its version segment, and that segment.
  std::string ActionSoap;
  std::string VersionSvcW;
  // The body of the current request (the request stream; `Requete()` is
  // the request's header fields).
  std::string CorpsRequete;
  TypeEtatSoap EtatSoap = esAttenteDonnees;
  // The current POST came without an Authorization header.
  bool Erreur401 = false;
  // The braked answer awaited by this connection (0: none): tells it from
  // a connection created later at the same place.
  uint64_t NumeroFrein = 0;
  // The body of a braked request arrived before its delay was over.
  bool CorpsRecuPendantFrein = false;

  ~TSvcWConnexion() override { LibererReserve(); }
  // The body of a POST without credentials, awaited for the deferred 401,
  // counted in the module's total (`TailleSansIdentifiants`) until the 401
  // is sent or the connection goes.
  void Reserver(std::shared_ptr<int64_t> ATotal, int64_t AOctets);
  void LibererReserve();

  // The header text and the body become the document stream, sent with
  // that keep-alive flag.
  void EnvoyerEnTeteEtCorps(std::string_view AEnTete, std::string_view ACorps, bool AKeepAlive);
  // 200 with the text as body, of that MIME type, in UTF-8.
  void RepondreSucces(std::string_view ATexte, std::string_view AMime);
  // A SOAP answer written as the client takes it: when it fits in the
  // connection's output buffer it is answered like `RepondreSucces` (with
  // its length); otherwise without a length, its body ending with the
  // close, the suite writing it into the buffer as the client reads.
  void RepondreSuite(std::unique_ptr<TSuiteReponseSoap> ASuite, std::string_view AMime);
  // The same, whole answer made and kept elsewhere (`TDocumentsSvcW::ReponseGet`).
  void RepondreSuccesPartage(std::shared_ptr<const std::string> AReponse);
  // ADelai 0: 401 closing the connection; otherwise kept alive that many
  // seconds for the client's next attempt.
  void RepondreErreur401(int32_t ADelai);
  void RepondreErreur403();
  void RepondreErreur413(int64_t ALimiteKo);
  // ANouvelEssai above 0: the seconds after which to ask again
  // ("Retry-After").
  void RepondreErreur500(int32_t ANouvelEssai = 0);
  // The server's own address with its port ("127.0.0.1:8080", "[::1]:8080").
  std::string HoteServeur() const;

 private:
  std::shared_ptr<int64_t> FReserve;
  int64_t FOctetsReserves = 0;
};

// The seconds a SOAP client is told to wait ("Retry-After") while the
// service is not started yet, or waits for its data server again.
inline constexpr int32_t KDelaiNouvelEssaiSvcW = 10;

// The fixed SOAP 1.2 fault of a request that could not be dispatched: the
// message escaped, in the language of the error texts ("fr").
std::string EnveloppeFauteSvcW(std::string_view AMessage);

// What the module asks of the layers above it; every member may be empty.
struct TypeLiensSvcW {
  // The expected credentials kept by the network client module ("Basic "
  // and Base64), empty when the client is not logged in yet; unset when
  // that module does not exist.
  std::function<std::optional<std::string>()> AutorisationHttp;
  // Whether the client is in edition (the deferred requests are processed
  // only then); unset: always.
  std::function<bool()> EnEdition;
  // The menu-update handler of the network client module.
  std::function<void()> MiseAJourMenu;
  // The client screen's activation button and menu item, and its title.
  std::function<void(const Chaine& ABouton, const Chaine& ATitre)> RafraichirEcran;
  // One line for the terminal the program was started from.
  std::function<void(const Chaine& ALigne)> Terminal;
  // A line that carries a secret (the demonstration credentials), for the
  // terminal only; AJournal says the same without the secret, for whatever
  // keeps the terminal's lines (the event journal), and ASansSecret stands
  // for it on an output nobody watches. Unset: `Terminal` gets ALigne.
  std::function<void(const Chaine& ALigne, const Chaine& AJournal, const Chaine& ASansSecret)> TerminalSecret;
  // The SOAP dispatch (the invoker over the process's registries by
  // default): action, request, converter options, answer; false for a
  // fault written into the answer.
  std::function<bool(std::string_view, std::string_view, TOptionsConversionSoap, std::string&)> InvocateurSoap;

  // --- What the screen commands use (an unset question answers false, 0
  // or an empty text; an unset action does nothing) ---
  // The client screen exists (window mode).
  std::function<bool()> EcranClientExiste;
  // The number of the user identified on the client screen (0: none).
  std::function<uint32_t()> UtilisateurEcran;
  std::function<void(uint32_t)> SetUtilisateurEcran;
  // The client screen's current display refreshed; its assistance menu.
  std::function<void()> RafraichirAffichageCourant;
  std::function<void()> MettreAJourMenuAssistance;
  // The enabled states of the screen's three system-service items:
  // install, remove, remove all.
  std::function<void(bool, bool, bool)> CommandesServiceNT;
  // The form the secondary windows are closed around (nil: none kept).
  std::function<TCustomForm*()> FormePrincipale;
  // The data client: its TCP link to the data server is active; the ident
  // of the server profile it is connected to; closed without reason.
  std::function<bool()> ActifTcp;
  std::function<uint32_t()> IdentProfilServeurClient;
  std::function<void()> DesactiverClient;
  // The current base closed in the interface.
  std::function<void()> FermerBaseDansInterface;
  // One step of the client state machine; true when the idle work is done.
  std::function<bool()> EtapeMachineEtat;
  // The system-service manager: this process runs as a service; this
  // program is installed as one; a service of the maker's exists whose
  // title holds the criterion (empty: any); install, remove, remove every
  // service of the maker's (each service's state shown by the procedure);
  // the product's commercial name.
  std::function<bool()> EstLanceCommeServiceNT;
  std::function<bool()> EstInstalleCommeServiceNT;
  std::function<bool(const Chaine& ACritereTitre)> IlExisteUnServiceMorvane;
  std::function<bool()> InstallerServiceNT, DesinstallerServiceNT;
  std::function<bool(const std::function<void(const Chaine& ATitre, const Chaine& AMessage)>&)>
      DesinstallerServicesMorvane;
  std::function<Chaine()> NomCommercial;
};

// The login dialog of the screen commands: the default login, whether only
// the password is asked; true when a user logged in, with his number. The
// users layer's dialog by default; replaceable (tests).
using TypeDialogueLoginSvcW = std::function<bool(const Chaine& ALogin, bool AMotDePasseSeul, uint32_t& ANumero)>;
// Answers the previous one; an empty one puts back the default.
TypeDialogueLoginSvcW DefinirDialogueLoginSvcW(TypeDialogueLoginSvcW ADialogue);

// The title of the system-service units of the web service begins so.
inline constexpr char16_t KTitreServiceNTSvcW[] = u"Service Web ZV";

// The settings of the web service, under "Software\Morvane\Zentavio\Service
// web" of the current user.
struct TypeParametresSvcW {
  int32_t PortIp = 8080;
  int32_t TailleLimite = 100;  // kilobytes of 1024 bytes
  bool AppliquerTailleLimite = false;
  bool DiffererTraitementSoap = true;
  bool DiffererErreur401 = true;
  // No body is ever larger than this (kilobytes), the limit applied or
  // not; read only ("TailleMaximaleCorps").
  int32_t TailleMaximaleCorps = 16 * 1024;
  // The bodies awaited for a deferred 401 are at most this many kilobytes
  // in all; past it a POST without credentials gets the closing 401 at
  // once; read only ("TailleSansIdentifiants").
  int32_t TailleSansIdentifiants = 4 * 1024;
  // The brake on guessing, read only (see `TFreinEssaisSvcW`): after
  // `EssaisRefusesMax` refused credentials of one login from one client
  // address within `FenetreEssaisRefuses` seconds (or
  // `EssaisRefusesAdresseMax` of any logins), the POSTs of that login (of
  // every login) from that address are answered after a delay of
  // `DelaiFreinageInitial` milliseconds, doubled at each further refusal up
  // to `DelaiFreinageMax`; right credentials are still served.
  int32_t EssaisRefusesMax = 10;
  int32_t EssaisRefusesAdresseMax = 100;
  int32_t FenetreEssaisRefuses = 60;
  int32_t DelaiFreinageInitial = 1000;
  int32_t DelaiFreinageMax = 30000;
  // Connections of one client address at once, read only
  // ("ConnexionsParAdresse"); the listed proxies and loopback are held to
  // it unless "PartageSansProxiesNiBoucle" is 1.
  int32_t ConnexionsParAdresse = 256;
  bool PartageSansProxiesNiBoucle = false;
  // The reverse proxies whose X-Forwarded-For names the client, read only
  // ("ProxiesDeConfiance", a text: numeric addresses separated by commas
  // or blanks; none by default).
  std::string ProxiesDeConfiance;
};

// The demonstration user of the program's demonstration mode: login and
// password from the settings "LoginDemonstration" and
// "MotDePasseDemonstration" of the same key, "DEMO" and "DEMO" by default.
struct TypeIdentifiantsDemoSvcW {
  Chaine Login;
  Chaine MotDePasse;
  // The setting that holds the password, named where it is not shown.
  Chaine ReglageMotDePasse = u"MotDePasseDemonstration";
};
TypeIdentifiantsDemoSvcW LireIdentifiantsDemoSvcW();

// The two users of the demonstration profile and the one the web service
// logs in as. The administrator of the profile: settings
// "LoginAdministrateurDemonstration" and
// "MotDePasseAdministrateurDemonstration" ("ADMIN" / "ADMIN"). The web
// service logs in with "LoginDemonstration": when it names the
// administrator (compared as the client keeps logins), as the
// administrator, with the administrator's password; otherwise as that
// login with "MotDePasseDemonstration", who does not administer the
// profile. The user who does not administer it is that login, or "DEMO"
// when the login names the administrator, with "MotDePasseDemonstration".
struct TypeUtilisateursDemoSvcW {
  TypeIdentifiantsDemoSvcW Administrateur;
  TypeIdentifiantsDemoSvcW Utilisateur;
  bool ServiceAdministrateur = false;
  const TypeIdentifiantsDemoSvcW& Service() const { return ServiceAdministrateur ? Administrateur : Utilisateur; }
  const TypeIdentifiantsDemoSvcW& Autre() const { return ServiceAdministrateur ? Utilisateur : Administrateur; }
};
TypeUtilisateursDemoSvcW LireUtilisateursDemoSvcW();

// The lines that show a demonstration user: with its password (for the
// terminal alone), what the journal is told instead, and the line for an
// output nobody watches (the login and the setting of the password). The
// user the web service is logged in as has the plain credentials line; the
// other one says whether it administers the profile.
enum TypeRoleDemoSvcW : uint8_t { RDS_Service, RDS_Administrateur, RDS_NonAdministrateur };
struct TypeLignesIdentifiantsDemoSvcW {
  Chaine Terminal, Journal, SansMotDePasse;
};
TypeLignesIdentifiantsDemoSvcW LignesIdentifiantsDemoSvcW(const TypeIdentifiantsDemoSvcW& AIdentifiants,
                                                          TypeRoleDemoSvcW ARole);

// Checks the login and the password against the user database (through the
// connected user), makes that user the connected user and answers the
// credentials its HTTP clients must send; nothing when the user database
// refuses them. The web service's right is not checked here: the start of
// the server does it.
std::optional<std::string> ConnecterUtilisateurSvcW(const Chaine& ALogin, const Chaine& AMotDePasse);

class TFicheSvcWPrincipal : public TObject {
 public:
  // Reads the settings, prepares the documents and the variants' filters.
  // AModeServiceNT: the program runs as a service (`LoginAutomatique`).
  TFicheSvcWPrincipal(plat::EventLoop& ALoop, TypeLiensSvcW ALiens = {}, bool AModeServiceNT = false);
  ~TFicheSvcWPrincipal() override;

  // Without the connected user's right to activate the web service: says
  // so in a message box and answers false. Otherwise saves the settings,
  // registers the types and port types and listens on `PortIp`; false (with
  // one terminal line why) when the port cannot be listened on.
  bool DemarrerServeurHttp();
  // Listens before the service starts, on the port and address
  // `DemarrerServeurHttp` takes (the demonstration's launch, while the
  // base is made and loaded): a GET answers the documents; a POST gets what
  // it gets while no client is logged in (401 without credentials, 500 with
  // them), never a dispatch; nothing is printed. `DemarrerServeurHttp` then
  // starts the service on this listening (its lines as usual), or closes it
  // when it refuses; `ArreterServeurHttp` closes it. False, silently, when
  // the port cannot be listened on now: `DemarrerServeurHttp` tries again
  // and says why.
  bool EcouterAvantDemarrage();
  // Listening before the service started (`EcouterAvantDemarrage`).
  bool EcouteAvantDemarrage() const { return FEcouteAvantDemarrage; }
  void ArreterServeurHttp();
  // The service stops but its listening stays, on the same port: it
  // answers as before its start (`EcouterAvantDemarrage`) until
  // `DemarrerServeurHttp` starts it there again. Without a listening, as
  // `ArreterServeurHttp`.
  void SuspendreServeurHttp();
  void SauverParametres();
  // The deferred step of an idle pass: true when a request was processed
  // (more idle work may be pending).
  bool MettreAJourMenu();

  // --- The screen commands ----------------------------------------------
  // The client screen's commands around the service. Every message goes
  // through `AfficherMessageSkinne`, every login through the dialog
  // (`DefinirDialogueLoginSvcW`); without a client screen nothing shows
  // them, and the headless program reaches the same routines.

  // Activation and deactivation, behind `VerifierLogin` (password only):
  // a started server is stopped (and `NomProfilACharger` cleared), a
  // stopped one started. `LoginAutomatique` is cleared first.
  void cmdActiverDesactiverClick();
  // With a user identified on the screen: his record's login must be the
  // connected user's, else the rights message. Without: the login dialog
  // (the connected user's login as default), whose user becomes the
  // screen's. True when the check passes.
  bool VerifierLogin(bool AMotDePasseSeul);
  // Install: a current server profile and not installed; remove: installed
  // and a current profile; remove all: some service of the maker's.
  void MettreAJourCommandesServicesNT();
  // Install: refused without an active TCP link, when a web-service unit is
  // there already (before any right is looked at), without the right to
  // activate the web service; else installed, said, the items refreshed.
  void CmdEnregistrerServiceNTClick();
  // Refused while this process runs as a service; else removed, said, the
  // items refreshed.
  void CmdDesenregistrerServiceNTClick();
  // The same refusal; else every unit the maker's programs installed (their
  // titles begin with "Morvane - ") is removed, nothing else.
  void CmdDesenregistrerServicesNTZVClick();
  // With ALeaveNow, or while a leave is pending: the secondary windows are
  // closed (the leave stays pending while some remained) and an entry in
  // progress is cancelled (pending then too); true. Otherwise false.
  bool SortirDesFichesEtDesSaisies(bool AQuitterMaintenant);
  bool SortiePendante() const { return FSortiePendante; }
  // The application's idle handler: nothing without a client screen; a
  // pending leave reports more work; else the assistance menu is refreshed
  // and one step of the client state machine gives Done.
  void Idle(bool& Done);
  // The data client's server profile becomes the current one.
  void FormShow();
  // While started: the login dialog decides whether the screen may close.
  bool FormCloseQuery();
  // Stops the server, closes the data client, closes the base.
  void FormClose();
  // The end of the session: true when it is handled here (the program runs
  // as a service and goes on; the session may end), false for the default
  // handling.
  bool WMQueryEndSession();
  void cmdServiceWebClick() {}

  // --- Properties ------------------------------------------------------

  TypeParametresSvcW& Parametres() { return FParametres; }
  int32_t PortIp() const { return FParametres.PortIp; }
  bool ServeurDemarre() const { return FServeurDemarre; }
  const Chaine& NomProfilACharger() const { return FNomProfilACharger; }
  bool LoginAutomatique() const { return FLoginAutomatique; }
  void SetLoginAutomatique(bool AValeur) { FLoginAutomatique = AValeur; }
  void SetNomProfilACharger(const Chaine& ANom) { FNomProfilACharger = ANom; }
  // The listening of this run alone, from the command line: the port in
  // place of `PortIp` (unset: `PortIp`) and the address (empty: every
  // interface). Neither is a setting: `SauverParametres` never sees them.
  void SetEcouteExecution(std::optional<int32_t> APort, std::string AAdresse) {
    FPortExecution = APort;
    FAdresseExecution = std::move(AAdresse);
  }
  // Printed on start when set (demonstration mode), as a line with a
  // secret: the login and password on the terminal, the login alone for
  // the journal.
  const std::optional<TypeIdentifiantsDemoSvcW>& IdentifiantsDemo() const { return FIdentifiantsDemo; }
  void SetIdentifiantsDemo(std::optional<TypeIdentifiantsDemoSvcW> AIdentifiants) {
    FIdentifiantsDemo = std::move(AIdentifiants);
  }
  // The other demonstration user, printed after them the same way, with
  // whether it administers the profile.
  void SetAutreUtilisateurDemo(std::optional<TypeIdentifiantsDemoSvcW> AIdentifiants, bool AAdministrateur) {
    FAutreUtilisateurDemo = std::move(AIdentifiants);
    FAutreEstAdministrateur = AAdministrateur;
  }
  // Both, from the demonstration users.
  void SetUtilisateursDemo(const TypeUtilisateursDemoSvcW& AUtilisateurs) {
    SetIdentifiantsDemo(AUtilisateurs.Service());
    SetAutreUtilisateurDemo(AUtilisateurs.Autre(), !AUtilisateurs.ServiceAdministrateur);
  }
  TypeLiensSvcW& Liens() { return FLiens; }
  // The working copy the port types answer from (not owned; nullptr:
  // none): the one `CopieDeTravailSvcW` answers while this module lives.
  void SetCopieDeTravail(ICopieDeTravailSvcW* ACopie);
  TMvHttpServer& ServeurHttp() { return FServeurHttp; }
  // The brake on guessing (its clock can be set by tests).
  TFreinEssaisSvcW& Frein() { return FFrein; }
  // What waits a braked request's delay: the loop's timer by default;
  // tests run the continuations themselves.
  using TypePlanificateurSvcW = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
  void SetPlanificateurPourTests(TypePlanificateurSvcW APlanificateur) { FPlanificateur = std::move(APlanificateur); }
  const TDocumentsSvcW& Documents() const { return FDocuments; }
  // The port listened on (useful when `PortIp` is 0: an ephemeral one).
  uint16_t PortEcoute() const { return FServeurHttp.PortEcoute(); }

  // --- The request road (the server's handlers) ------------------------

  void TraiterGetDocument(TMvHttpConnection& AClient, TypeFlagHttp& AFlag);
  void TraiterPostDocument(TMvHttpConnection& AClient, TypeFlagHttp& AFlag);
  void TraiterPostedData(TMvHttpConnection& AClient);
  bool ChangerEtatSoap(TSvcWConnexion& AConnexion, TypeEtatSoap AEtat);
  bool TraiterRequeteSoap(TSvcWConnexion& AConnexion);

 private:
  void LireParametres();
  // The listening of this run (`SetEcouteExecution`) or of the settings.
  void ReglerEcoute();
  void TraiterServerStarted();
  void TraiterServerStopped();
  void PosterEtapeDifferee();
  bool TraiterPremiereRequeteEnAttente();
  void LigneTerminal(const Chaine& ALigne) const;
  // The settings of the brake and of the shares, given to their objects.
  void AppliquerParametresClients();
  // A refused credential counted by the brake (a line for each brake it
  // engages).
  void CompterRefus(const std::string& AAdresse, const std::string& ALogin);
  // After the delay, `AReponse` answers the connection, if it is still
  // there and still waiting for that answer.
  void Freiner(TSvcWConnexion& AConnexion, std::chrono::milliseconds ADelai,
               std::function<void(TSvcWConnexion&)> AReponse);
  // A request whose body is complete goes on to be processed.
  void CorpsComplet(TSvcWConnexion& AConnexion);

  plat::EventLoop& FLoop;
  TypeLiensSvcW FLiens;
  ICopieDeTravailSvcW* FCopieDeTravail = nullptr;  // not owned
  TypeParametresSvcW FParametres;
  bool FServeurDemarre = false;
  bool FEcouteAvantDemarrage = false;
  Chaine FNomProfilACharger;
  bool FLoginAutomatique = false;
  bool FSortiePendante = false;
  std::optional<TypeIdentifiantsDemoSvcW> FIdentifiantsDemo;
  std::optional<TypeIdentifiantsDemoSvcW> FAutreUtilisateurDemo;
  bool FAutreEstAdministrateur = false;
  std::optional<int32_t> FPortExecution;
  std::string FAdresseExecution;
  TCompatibiliteSvcWZv FCompatibilite;
  TDocumentsSvcW FDocuments;
  std::recursive_mutex FSectionCritique;
  bool FInvocateurUtilise = false;
  bool FEtapePostee = false;
  TFreinEssaisSvcW FFrein;
  TypePlanificateurSvcW FPlanificateur;
  // The bytes of the bodies awaited without credentials (see `Reserver`).
  std::shared_ptr<int64_t> FOctetsSansIdentifiants = std::make_shared<int64_t>(0);
  uint64_t FDernierFrein = 0;
  TMvHttpServer FServeurHttp;
  // Cleared on destruction: the posted step finds the module gone.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

// The program's module, set by whoever creates it (nil until then and in
// the tests).
extern TFicheSvcWPrincipal* FicheSvcWPrincipal;
