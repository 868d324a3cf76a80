// Service mode: the program run unattended by the system's service manager.
//
// On this machine the service manager is systemd. The program runs as a
// service when its command line holds the switch "svc" ("-svc" or "/svc",
// case ignored, before any "--"); it then shows no window and no dialog.
// The process-wide `TServiceNTMorvane` knows that, carries the service's
// names and command line, and reports the service's state to the manager
// through its notification socket: what it waits for while it starts
// ("STATUS="), ready ("READY=1") only once its HTTP server listens, what it
// waits for again when it lost its data server, alive ("WATCHDOG=1") from
// the event loop while the manager watches it, and stopping at the end.
// The manager stops the service with SIGTERM, which ends the application's
// loop the normal way.
//
// `TServiceControlManager` installs a service by writing its unit file
// "<identifier>.service" (the platform's `BuildServiceUnit`: Type=notify,
// restarted on failure, a dynamic account, sandboxed, watched) into the
// unit folder (/etc/systemd/system unless
// `DefinirDossierUnites` says otherwise), removes it by deleting that file,
// and asks `systemctl` for states; without `systemctl` every state is 0
// (unknown or not installed) and only the unit files are written.
//
// The data-server login on the service's command line ("-L <enciphered
// login>") is never written into the unit: the installer moves it into a
// credential file "<identifier>.login" that only its owner can read (mode
// 0600, in a folder of mode 0700: /etc/morvane/services unless
// `DefinirDossierIdentifiants` says otherwise); the unit has systemd hand
// that file to the service ("LoadCredential=") and its command line names
// the copy with "-LF %d/login" instead. `LireLoginService` reads either
// form back.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/object/Ressources.h"
#include "foundation/object/TObject.h"
#include "platform/loop/EventLoop.h"
#include "platform/text/Text.h"
#include "app/system/TextesServiceNT.h"

// The states of a service: 0 not installed or not reachable, then those of
// the service manager.
enum TypeEtatServiceNT : uint32_t {
  ESN_NonInstalle = 0,
  ESN_Arrete = 1,
  ESN_DemarrageEnCours = 2,
  ESN_ArretEnCours = 3,
  ESN_Lance = 4,
  ESN_RedemarrageEnCours = 5,
  ESN_SuspensionEnCours = 6,
  ESN_Suspendu = 7,
};

class TServiceNTMorvane : public TObject {
 public:
  static constexpr uint32_t SERVICE_CONTROL_STOP = 1;

  // The names empty; `EstLance` from the command line.
  TServiceNTMorvane();
  ~TServiceNTMorvane() override;

  const Chaine& Identifiant() const { return FIdentifiant; }
  void SetIdentifiant(const Chaine& AValeur) { FIdentifiant = AValeur; }
  // The display title without the maker's prefix "Morvane - ".
  const Chaine& Titre() const { return FTitre; }
  void SetTitre(const Chaine& AValeur) { FTitre = AValeur; }
  const Chaine& Description() const { return FDescription; }
  void SetDescription(const Chaine& AValeur) { FDescription = AValeur; }
  // The arguments placed on the service's command line.
  const Chaine& ParametresLigneDeCommande() const { return FParametresLigneDeCommande; }
  void SetParametresLigneDeCommande(const Chaine& AValeur) { FParametresLigneDeCommande = AValeur; }
  // The process runs as a service.
  bool EstLance() const { return FEstLance; }
  // Decides again from the command line (tests, and a command line given
  // after the unit started).
  void RelireLigneDeCommande();

  // Reports the service starting to the service manager (not ready yet)
  // and, when the manager watches the service, sends it "WATCHDOG=1" from
  // that loop (nil: the platform application's) at the interval it asks
  // for: a loop that no longer turns stops the pings, and the manager
  // restarts the service.
  void Demarrer(plat::EventLoop* ABoucle = nullptr);
  // Reports the service ready (the first time; afterwards only its status
  // line), with the status line "En service".
  void SignalerPret();
  // The status line the manager shows (what the service waits for).
  void SignalerStatut(const Chaine& AStatut);
  // Reports the service stopped, unless it was already; the pings stop.
  void Arreter();
  // The pings are sent.
  bool SurveillanceActive() const { return FSurveillance.has_value(); }
  // The stop control reports the service stopped; other codes are ignored.
  void CtrlHandler(uint32_t ACodeControle);
  // The state last reported, and whether the stop was reported.
  TypeEtatServiceNT EtatRapporte() const { return FEtat; }
  bool ArretEnCours() const { return FArretEnCours; }

 private:
  Chaine FIdentifiant;
  Chaine FTitre;
  Chaine FDescription;
  Chaine FParametresLigneDeCommande;
  bool FArretEnCours = false;
  bool FEstLance = false;
  bool FPretSignale = false;
  TypeEtatServiceNT FEtat = ESN_NonInstalle;
  plat::EventLoop* FBoucleSurveillance = nullptr;
  std::optional<plat::EventLoop::TimerId> FSurveillance;
  void ArreterSurveillance();
};

// The process-wide service object (created when first asked for, freed at
// the end of the program).
TServiceNTMorvane& ServiceNTMorvane();

// Shows a message: a title and a text.
using TProcAffMessage = std::function<void(const Chaine& ATitre, const Chaine& AMessage)>;

namespace TServiceControlManager {
// Where unit files, credential files and `systemctl` are (process-wide); an
// empty text puts back the default.
void DefinirDossierUnites(const Chaine& ADossier);
void DefinirDossierIdentifiants(const Chaine& ADossier);
void DefinirCommandeSystemctl(const Chaine& AChemin);
Chaine FichierUnite(const Chaine& ANomService);
Chaine FichierIdentifiants(const Chaine& ANomService);

// The program file the unit runs: this process's.
Chaine ProgrammeDuService();
// The build tree that holds that program (the folder of its
// "CMakeCache.txt", in its folder or up to three folders above), empty for
// an installed program.
Chaine ArbreDeConstruction(const Chaine& AProgramme);
// True when the unit folder exists.
bool ServicesNTDisponibles();
// Writes the unit (and the credential file when the command line carries a
// login), then asks the manager to reload and enable it. The unit runs the
// program as a dynamic account of its own, sandboxed and watched
// (`plat::BuildServiceUnit`), its settings, journal and lock in its own
// folders (/var/lib, /var/log and /run, under "morvane/<identifier>"), the
// login handed by systemd from the credential file. Refused when the
// services are not available, when the process itself runs as a service, or
// for an identifier other than letters, digits, '-', '_' and '.'. True when
// the unit file was written.
bool InstallerServiceNT(const TServiceNTMorvane& AService);
// Disables the service and deletes its unit and credential files; true when
// the unit file was there and is gone.
bool DesinstallerServiceNT(const TServiceNTMorvane& AService);
bool DesinstallerServiceNT(const Chaine& ANomService);
// Its unit file is in the unit folder.
bool ServiceNTEstInstalle(const TServiceNTMorvane& AService);
bool ServiceNTEstInstalle(const Chaine& ANomService);
// The state from `systemctl is-active`; 0 without unit file or without an
// answer from `systemctl`.
TypeEtatServiceNT EtatDuServiceNT(const TServiceNTMorvane& AService);
TypeEtatServiceNT EtatDuServiceNT(const Chaine& ANomService);
// `systemctl stop`; true when it succeeded.
bool StopperServiceNT(const Chaine& ANomService);

// The maker's services: units whose display title begins with "Morvane - ".
bool IlExisteUnServiceMorvane();
bool IlExisteUnServiceMorvane(const Chaine& ACritereTitre, const Chaine& AFichierExe);
// Adds the identifiers and titles of the maker's services whose title holds
// the criterion (when given) and, when a program file is given, whose
// command line starts with it (quoted or not, case ignored); true when one
// was added.
bool ChercherServicesMorvane(std::vector<Chaine>& AIdentsSvc, std::vector<Chaine>& ATitresSvc,
                             const Chaine& ACritereTitre, const Chaine& AFichierExe);
// Removes every maker's service whose title holds the criterion, then shows
// one line per service with its state afterwards (once, when there was one);
// true when every removal succeeded (also when none was found).
bool DesinstallerServicesMorvane(const Chaine& ACritereTitre, const TProcAffMessage& AProcAffMessage);
}  // namespace TServiceControlManager

// The value of the service's login on the command line: the content of the
// credential file named by "-LF" (refused unless it is a regular file of the
// process's user that nobody else may read, of at most 4 KiB), else the value
// of "-L". False when neither gives one.
bool LireLoginService(Chaine& AValeur);
