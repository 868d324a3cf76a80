/*
 * Runs the program as a systemd service and manages the unit files of such services. The
 * process-wide service object turns the start, ready, status and stop calls into notifications,
 * and keeps a watchdog timer on an event loop between start and stop. The control functions write,
 * search and delete unit files directly, and go through one helper that runs `systemctl` for
 * enabling, disabling, stopping and asking states. A login taken off the command line at
 * installation goes into a credential file, and the login reader at the end gets it back inside
 * the service. Folder and command overrides are shared by all these functions.
 */
#include "startup/ServiceNTMorvane.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/system/Fichiers.h"
#include "app/system/FichiersSurs.h"
#include "app/system/LigneDeCommande.h"
#include "startup/NiveauUniteApplication.h"
#include "startup/TerminalServiceWeb.h"
#include "platform/app/Application.h"
#include "platform/system/ServiceManager.h"
#include "platform/text/Format.h"

namespace {

ZV_RESSOURCE(RS_EtatSupprime_S,
             u"Le service %s a été supprimé, il n'est plus enregistré comme service systemd ...");
ZV_RESSOURCE(RS_EtatArrete_S,
             u"Le service %s est arrêté, mais son unité est encore là : recommencez l'opération plus tard "
             u"(systemctl daemon-reload).");
ZV_RESSOURCE(RS_EtatDemarrage_S, u"Le service %s est en cours de démarrage ...");
ZV_RESSOURCE(RS_EtatArret_S, u"Le service %s est en cours d'arrêt ...");
ZV_RESSOURCE(RS_EtatLance_S, u"Le service %s est lancé ...");
ZV_RESSOURCE(RS_EtatRedemarrage_S, u"Le service %s est en cours de redémarrage ...");
ZV_RESSOURCE(RS_EtatSuspension_S, u"Le service %s va être suspendu ...");
ZV_RESSOURCE(RS_EtatSuspendu_S, u"Le service %s est suspendu ...");

ZV_RESSOURCE(RS_AucunLoginEnvoye, u"Aucun login n'est envoyé au serveur de données.");

constexpr char16_t KPrefixeTitre[] = u"Morvane - ";
constexpr size_t KTailleMaximaleIdentifiants = 4096;

// The deleter hands the object to `Liberer`, the counterpart of the `Creer` in
// `ServiceNTMorvane()`; a plain `delete` would bypass that pair.
std::unique_ptr<TServiceNTMorvane, void (*)(TServiceNTMorvane*)> GService{nullptr,
                                                                          [](TServiceNTMorvane* s) { Liberer(s); }};
// The unit's start creates the object, which reads the command line at that moment; a command line
// set later needs `RelireLigneDeCommande`.
ZV_UNITE(ServiceNTMorvane, KNiveauUniteApplication, [] { ServiceNTMorvane(); }, [] { GService.reset(); });

// Empty means the default, which is chosen at each use and not stored here, so an override can be
// set or taken back between two calls.
Chaine GDossierUnites, GDossierIdentifiants, GSystemctl;

std::string Octets(const Chaine& s) { return plat::ToUtf8(s); }

// Runs systemctl with the arguments (no shell) and collects what it writes;
// -1 when it could not run or did not end within ten seconds.
int ExecuterSystemctl(const std::vector<std::string>& AArguments, std::string* ASortie = nullptr) {
  // A bare name is looked up in PATH by `execvp`; an override holding a slash is run as that path.
  const std::string programme = GSystemctl.empty() ? std::string("systemctl") : Octets(GSystemctl);
  std::vector<std::string> args{programme};
  args.insert(args.end(), AArguments.begin(), AArguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `args`, so `args` must neither grow nor change until the
  // child has called `execvp`.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int tube[2];
  // With O_CLOEXEC both pipe ends close by themselves in the program that is run. The copy that
  // `dup2` puts on standard output does not inherit the flag and stays open.
  if (::pipe2(tube, O_CLOEXEC) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    return -1;
  }
  if (pid == 0) {
    ::dup2(tube[1], STDOUT_FILENO);
    // Only standard output is collected: error text is dropped, and a `systemctl` that wants to
    // read input finds end of file instead of the service's own input.
    const int nul = ::open("/dev/null", O_RDWR);
    if (nul >= 0) {
      ::dup2(nul, STDIN_FILENO);
      ::dup2(nul, STDERR_FILENO);
    }
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(tube[1]);
  std::string sortie;
  // One deadline for the whole run, on a clock that changes of the system time do not move. Each
  // turn of the loop waits only for what is left, so output arriving in small pieces cannot
  // stretch the ten seconds.
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool delai = false;
  for (;;) {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
    if (reste.count() <= 0) {
      delai = true;
      break;
    }
    pollfd p{tube[0], POLLIN, 0};
    const int n = ::poll(&p, 1, static_cast<int>(reste.count()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      delai = n == 0;
      break;
    }
    char tampon[512];
    const ssize_t lus = ::read(tube[0], tampon, sizeof tampon);
    if (lus < 0 && errno == EINTR) continue;
    // Zero is end of file: it comes once the child's side is closed, and only because the parent
    // closed its own writing end before the loop.
    if (lus <= 0) break;
    // Beyond 64 KiB the output is still read but thrown away, since a child writing to a full pipe
    // would block. The size is tested before the append, so the text can reach 65535 + 512 = 66047
    // bytes.
    if (sortie.size() < 65536) sortie.append(tampon, static_cast<size_t>(lus));
  }
  ::close(tube[0]);
  // A child past the deadline is killed first, so that the `waitpid` below, which reaps it, comes
  // back.
  if (delai) ::kill(pid, SIGKILL);
  int statut = 0;
  while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
  }
  if (ASortie) *ASortie = sortie;
  // 127 is what the child exits with when `execvp` fails, so it counts as "could not run", as does
  // an end by a signal. Other exit codes go to the caller unchanged.
  if (delai || !WIFEXITED(statut) || WEXITSTATUS(statut) == 127) return -1;
  return WEXITSTATUS(statut);
}

std::string Unite(const Chaine& ANomService) { return Octets(ANomService) + ".service"; }

// The program file of this process.
Chaine CheminProgramme() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? TCmdLine::ParamStr(0) : plat::FromUtf8(p.string());
}

Chaine DossierUnites() {
  return IncludeTrailingPathDelimiter(GDossierUnites.empty() ? Chaine(u"/etc/systemd/system") : GDossierUnites);
}

// The keys of a unit file that the search reads.
struct TypeUnite {
  Chaine Identifiant;
  Chaine Titre;
  Chaine LigneDeCommande;
};

// Reads each unit file line by line without regard to its sections. When a key comes twice the
// last line wins. A file that cannot be opened still gives an entry, with empty title and command
// line, which the search by title prefix then drops.
std::vector<TypeUnite> LireUnites() {
  std::vector<TypeUnite> r;
  const Chaine dossier = DossierUnites();
  for (const Chaine& nom : TDirectory::GetFiles(dossier, u"*.service", true)) {
    const std::string chemin = Octets(dossier + nom);
    struct stat st {};
    // `stat` follows links, so the size tested is that of the target; entries over 64 KiB are
    // passed over before anything is read.
    if (::stat(chemin.c_str(), &st) != 0 || st.st_size > 65536) continue;
    std::string contenu;
    if (FILE* f = std::fopen(chemin.c_str(), "rb")) {
      char tampon[4096];
      size_t n;
      while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) contenu.append(tampon, n);
      std::fclose(f);
    }
    // 8 is the length of ".service": "essai.service" has 13 characters and leaves "essai".
    TypeUnite u{nom.substr(0, nom.size() - 8), {}, {}};
    size_t debut = 0;
    while (debut < contenu.size()) {
      size_t fin = contenu.find('\n', debut);
      // A last line without a newline ends at the end of the text; `debut` then passes the size
      // and the loop stops.
      if (fin == std::string::npos) fin = contenu.size();
      const std::string_view ligne = std::string_view(contenu).substr(debut, fin - debut);
      debut = fin + 1;
      // The value after the key, as the unit file holds it.
      const auto valeur = [&ligne](std::string_view ACle) {
        return plat::FromUtf8(plat::UnescapeUnitValue(ligne.substr(ACle.size())));
      };
      if (ligne.starts_with("Description=")) u.Titre = valeur("Description=");
      if (ligne.starts_with("ExecStart=")) u.LigneDeCommande = valeur("ExecStart=");
    }
    r.push_back(u);
  }
  return r;
}

// Splits " <options> -L <value>" into the options and the value (the last
// "-L" or "/L" switch).
bool ExtraireLogin(const Chaine& AParametres, Chaine& AAutres, Chaine& ALogin) {
  // The added spaces let a switch at either end match. "-a -L XY -b" becomes " -a -L XY -b ": the
  // switch is found at 3, the value runs from 7 to 9, and what remains, " -a -b ", is trimmed to
  // "-a -b".
  const Chaine p = u" " + AParametres + u" ";
  // "/L" is looked for only when there is no "-L" at all, wherever the two stand. The match
  // respects case.
  for (const Chaine forme : {u" -L ", u" /L "}) {
    const size_t pos = p.rfind(forme);
    if (pos == Chaine::npos) continue;
    const size_t debut = pos + forme.size();
    const size_t fin = debut < p.size() ? p.find(u' ', debut) : Chaine::npos;
    // A switch with nothing after it, or followed by two spaces, has no value; both outputs are
    // then left as they were.
    if (fin == Chaine::npos || fin == debut) return false;
    ALogin = p.substr(debut, fin - debut);
    AAutres = p.substr(0, pos) + p.substr(fin);
    while (!AAutres.empty() && AAutres.back() == u' ') AAutres.pop_back();
    AAutres.erase(0, 1);
    return true;
  }
  return false;
}

// The file lies directly in the credentials folder systemd gave this
// process.
bool DansDossierIdentifiantsSystemd(const Chaine& AFichier) {
  const char* dossier = std::getenv("CREDENTIALS_DIRECTORY");
  if (!dossier || !*dossier) return false;
  const std::filesystem::path f = std::filesystem::path(Octets(AFichier)).lexically_normal();
  std::filesystem::path d = std::filesystem::path(dossier).lexically_normal();
  // A folder given with a trailing slash keeps an empty last component after normalisation;
  // without this step it would never equal the file's parent path.
  if (d.filename().empty()) d = d.parent_path();
  // The comparison is on the normalised text and links are not resolved. A file in a subfolder
  // does not count, nor does one whose ".." leads out of the folder.
  return f.is_absolute() && d.is_absolute() && f.parent_path() == d;
}

const TChaineRessource& LigneEtat(TypeEtatServiceNT AEtat) {
  // The entries follow the numeric order of `TypeEtatServiceNT`: ESN_Lance, 4, picks
  // RS_EtatLance_S. A state added to the enum needs its line here at the same rank; values above
  // ESN_Suspendu take entry 0.
  static const TChaineRessource* lignes[] = {&RS_EtatSupprime_S,    &RS_EtatArrete_S,      &RS_EtatDemarrage_S,
                                              &RS_EtatArret_S,       &RS_EtatLance_S,       &RS_EtatRedemarrage_S,
                                              &RS_EtatSuspension_S,  &RS_EtatSuspendu_S};
  return *lignes[AEtat <= ESN_Suspendu ? static_cast<size_t>(AEtat) : 0];
}

}  // namespace

// TServiceNTMorvane

TServiceNTMorvane::TServiceNTMorvane() { RelireLigneDeCommande(); }

TServiceNTMorvane::~TServiceNTMorvane() { ArreterSurveillance(); }

void TServiceNTMorvane::RelireLigneDeCommande() { FEstLance = TCmdLine::TrouverCommutateur(u"svc", true); }

void TServiceNTMorvane::Demarrer(plat::EventLoop* ABoucle) {
  FArretEnCours = false;
  FPretSignale = false;
  // The work is done by the main thread's loop; the service is ready once
  // it serves (`SignalerPret`).
  FEtat = ESN_DemarrageEnCours;
  plat::NotifyServiceManager("STATUS=Démarrage");
  // A second start must first drop the timer of the previous one, or its id would be overwritten
  // and that timer could no longer be cancelled.
  ArreterSurveillance();
  if (!ABoucle)
    if (plat::Application* app = plat::Application::Instance()) ABoucle = &app->Loop();
  const std::optional<std::chrono::milliseconds> intervalle = plat::WatchdogInterval();
  if (!ABoucle || !intervalle) return;
  // Kept beside the timer's id because only the loop that gave the id can cancel it. The pointer
  // is not owned: the loop must still exist when the pings are stopped.
  FBoucleSurveillance = ABoucle;
  FSurveillance = ABoucle->AddTimer(*intervalle, [] { plat::NotifyServiceManager("WATCHDOG=1"); }, true);
}

// May be called at any time, also with no timer running: the loop and the id are set together and
// cleared together.
void TServiceNTMorvane::ArreterSurveillance() {
  if (FSurveillance && FBoucleSurveillance) FBoucleSurveillance->CancelTimer(*FSurveillance);
  FSurveillance.reset();
  FBoucleSurveillance = nullptr;
}

void TServiceNTMorvane::SignalerPret() {
  FEtat = ESN_Lance;
  // `exchange` gives the old flag and sets it in one step, so "READY=1" goes out on the first call
  // after `Demarrer`, which clears the flag, and later calls send the status alone.
  plat::NotifyServiceManager(std::exchange(FPretSignale, true) ? "STATUS=En service" : "READY=1\nSTATUS=En service");
}

void TServiceNTMorvane::SignalerStatut(const Chaine& AStatut) {
  plat::NotifyServiceManager("STATUS=" + Octets(AStatut));
}

void TServiceNTMorvane::Arreter() {
  if (!FArretEnCours) CtrlHandler(SERVICE_CONTROL_STOP);
}

// `Arreter` passes through here and holds the guard against a second report; a direct call with
// the stop code reports again.
void TServiceNTMorvane::CtrlHandler(uint32_t ACodeControle) {
  if (ACodeControle != SERVICE_CONTROL_STOP) return;
  FEtat = ESN_Arrete;
  FArretEnCours = true;
  ArreterSurveillance();
  plat::NotifyServiceManager("STOPPING=1");
}

TServiceNTMorvane& ServiceNTMorvane() {
  if (!GService) GService.reset(Creer<TServiceNTMorvane>());
  return *GService;
}

// TServiceControlManager

void TServiceControlManager::DefinirDossierUnites(const Chaine& ADossier) { GDossierUnites = ADossier; }
void TServiceControlManager::DefinirDossierIdentifiants(const Chaine& ADossier) { GDossierIdentifiants = ADossier; }
void TServiceControlManager::DefinirCommandeSystemctl(const Chaine& AChemin) { GSystemctl = AChemin; }

Chaine TServiceControlManager::FichierUnite(const Chaine& ANomService) { return DossierUnites() + ANomService + u".service"; }

Chaine TServiceControlManager::FichierIdentifiants(const Chaine& ANomService) {
  return IncludeTrailingPathDelimiter(GDossierIdentifiants.empty() ? Chaine(u"/etc/morvane/services")
                                                                   : GDossierIdentifiants) +
         ANomService + u".login";
}

bool TServiceControlManager::ServicesNTDisponibles() { return TDirectory::Exists(DossierUnites()); }

Chaine TServiceControlManager::ProgrammeDuService() { return CheminProgramme(); }

Chaine TServiceControlManager::ArbreDeConstruction(const Chaine& AProgramme) {
  std::filesystem::path dossier = std::filesystem::path(Octets(AProgramme)).parent_path();
  // Looks at four folders at most, the root included: for "/b/out/bin/prog" these are
  // "/b/out/bin", "/b/out", "/b" and "/". The root is its own parent, hence the break after it has
  // been tested.
  for (int niveau = 0; niveau < 4 && !dossier.empty(); ++niveau) {
    std::error_code ec;
    if (std::filesystem::exists(dossier / "CMakeCache.txt", ec)) return plat::FromUtf8(dossier.string());
    if (dossier == dossier.root_path()) break;
    dossier = dossier.parent_path();
  }
  return Chaine();
}

bool TServiceControlManager::InstallerServiceNT(const TServiceNTMorvane& AService) {
  const Chaine& id = AService.Identifiant();
  // The identifier names the unit and the service's folders: letters,
  // digits, '-', '_' and '.' only.
  const bool identifiantSur =
      !id.empty() && id[0] != u'.' && std::all_of(id.begin(), id.end(), [](char16_t c) {
        // The ranges are spelled out so that accented letters are refused. With no slash allowed
        // and no leading '.', the identifier cannot step out of the folders whose paths are built
        // from it.
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
               c == u'_' || c == u'.';
      });
  if (!ServicesNTDisponibles() || AService.EstLance() || !identifiantSur) return false;

  Chaine parametres = AService.ParametresLigneDeCommande(), autres, login;
  std::string identifiants;
  // The credential file comes before the unit: if it cannot be written the installation stops, and
  // no unit is left naming a missing file.
  if (ExtraireLogin(parametres, autres, login)) {
    const Chaine fichier = FichierIdentifiants(id);
    const Chaine dossier = ExtractFilePath(fichier);
    // The folder's mode is set even when the folder already existed, and before the login is
    // written into it.
    if (!TDirectory::CreateDirectory(dossier) || ::chmod(Octets(dossier).c_str(), 0700) != 0 ||
        !EcrireFichierEnEntier(fichier, Octets(login) + "\n", 0600))
      return false;
    // systemd reads the file as root and hands it to the service alone, in
    // its credentials folder ("%d"): the unit names the file, never the login.
    parametres = autres;
    // From here on a non-empty path means "there is a login": it decides both the "-LF" argument
    // and the credential entry of the unit.
    identifiants = Octets(fichier);
  }
  plat::ServiceUnit unite;
  // The prefix is what `ChercherServicesMorvane` recognises a service by; a unit written without
  // it would not be found or removed by the searches.
  unite.description = Octets(KPrefixeTitre + AService.Titre());
  unite.extraDescription = Octets(AService.Description());
  // The quotes keep a program path with spaces in one piece; the search by program file accepts
  // this quoted form.
  unite.execStart = Octets(u"\"" + CheminProgramme() + u"\" " + parametres);
  // systemd replaces "%d" with the service's credentials folder. On the other side
  // `LireLoginService` reads "-LF", and "-svc" makes `EstLance` true in the started process.
  unite.execStartSpecifiers = identifiants.empty() ? " -svc" : " -LF %d/login -svc";
  // Under the service, its settings go into its state folder, its journal
  // into its logs folder, its lock into its runtime folder; the machine-wide
  // settings and the login files stay under /etc/morvane.
  const std::string nom = "morvane/" + Octets(id);
  unite.directoryName = nom;
  unite.configurationDirectory = "morvane";
  unite.credentialFile = identifiants;
  // systemd expands the specifiers for a system service: with the identifier "essai",
  // "%S/morvane/essai" becomes "/var/lib/morvane/essai", "%L" gives "/var/log" and "%t" gives
  // "/run".
  unite.environment = {"XDG_CONFIG_HOME=%S/" + nom, "XDG_DATA_HOME=%L/" + nom, "XDG_RUNTIME_DIR=%t/" + nom};
  if (!EcrireFichierEnEntier(FichierUnite(id), plat::BuildServiceUnit(unite), 0644)) return false;
  // The manager must reread its units before it is asked to enable the new one. The results of
  // both commands are not looked at: the return value speaks for the unit file alone.
  ExecuterSystemctl({"daemon-reload"});
  // "--" ends the options: an identifier may begin with '-', and would otherwise be read as a
  // switch of `systemctl`.
  ExecuterSystemctl({"enable", "--", Unite(id)});
  return true;
}

bool TServiceControlManager::DesinstallerServiceNT(const TServiceNTMorvane& AService) {
  return DesinstallerServiceNT(AService.Identifiant());
}

bool TServiceControlManager::DesinstallerServiceNT(const Chaine& ANomService) {
  if (ANomService.empty() || !ServiceNTEstInstalle(ANomService)) return false;
  // Disabled while the unit file is still there, because `systemctl` reads in it which links to
  // remove; the reload comes after the deletion so that the manager forgets the unit.
  ExecuterSystemctl({"disable", "--", Unite(ANomService)});
  const bool supprime = TFile::Delete(FichierUnite(ANomService));
  // The result is ignored, since a service installed without a login has no such file.
  TFile::Delete(FichierIdentifiants(ANomService));
  ExecuterSystemctl({"daemon-reload"});
  return supprime;
}

bool TServiceControlManager::ServiceNTEstInstalle(const TServiceNTMorvane& AService) {
  return ServiceNTEstInstalle(AService.Identifiant());
}

bool TServiceControlManager::ServiceNTEstInstalle(const Chaine& ANomService) {
  return !ANomService.empty() && TFile::Exists(FichierUnite(ANomService));
}

TypeEtatServiceNT TServiceControlManager::EtatDuServiceNT(const TServiceNTMorvane& AService) {
  return EtatDuServiceNT(AService.Identifiant());
}

TypeEtatServiceNT TServiceControlManager::EtatDuServiceNT(const Chaine& ANomService) {
  if (!ServiceNTEstInstalle(ANomService)) return ESN_NonInstalle;
  std::string sortie;
  // Only a negative result is a failure. `is-active` exits with a non-zero code for a unit that is
  // not active, yet prints its state: "inactive" with code 3 must still give ESN_Arrete.
  if (ExecuterSystemctl({"is-active", "--", Unite(ANomService)}, &sortie) < 0) return ESN_NonInstalle;
  while (!sortie.empty() && (sortie.back() == '\n' || sortie.back() == '\r' || sortie.back() == ' ')) sortie.pop_back();
  if (sortie == "active") return ESN_Lance;
  if (sortie == "activating") return ESN_DemarrageEnCours;
  if (sortie == "deactivating") return ESN_ArretEnCours;
  if (sortie == "reloading") return ESN_RedemarrageEnCours;
  if (sortie == "inactive" || sortie == "failed") return ESN_Arrete;
  return ESN_NonInstalle;
}

bool TServiceControlManager::StopperServiceNT(const Chaine& ANomService) {
  // A stop that takes longer than the helper's ten seconds comes back as -1 and so counts as not
  // done.
  return ServiceNTEstInstalle(ANomService) && ExecuterSystemctl({"stop", "--", Unite(ANomService)}) == 0;
}

bool TServiceControlManager::IlExisteUnServiceMorvane() {
  std::vector<Chaine> ids, titres;
  return ChercherServicesMorvane(ids, titres, {}, {});
}

bool TServiceControlManager::IlExisteUnServiceMorvane(const Chaine& ACritereTitre, const Chaine& AFichierExe) {
  std::vector<Chaine> ids, titres;
  return ChercherServicesMorvane(ids, titres, ACritereTitre, AFichierExe);
}

// Appends to both lists without emptying them, always in pairs, so lists that start with equal
// lengths keep the title of an identifier at the same index. An empty criterion or program file
// switches its filter off.
bool TServiceControlManager::ChercherServicesMorvane(std::vector<Chaine>& AIdentsSvc, std::vector<Chaine>& ATitresSvc,
                                                     const Chaine& ACritereTitre, const Chaine& AFichierExe) {
  bool trouve = false;
  const Chaine prefixe = KPrefixeTitre;
  const Chaine exe = MinusculesSansCasse(AFichierExe);
  for (const TypeUnite& u : LireUnites()) {
    // `rfind` from position 0 can match only at the very start, so this is a "begins with" test.
    if (u.Titre.rfind(prefixe, 0) != 0) continue;
    if (!ACritereTitre.empty() && u.Titre.find(ACritereTitre) == Chaine::npos) continue;
    if (!AFichierExe.empty()) {
      const Chaine ligne = MinusculesSansCasse(u.LigneDeCommande);
      if (ligne.rfind(exe, 0) != 0 && ligne.rfind(u"\"" + exe + u"\"", 0) != 0) continue;
    }
    AIdentsSvc.push_back(u.Identifiant);
    ATitresSvc.push_back(u.Titre);
    trouve = true;
  }
  return trouve;
}

bool TServiceControlManager::DesinstallerServicesMorvane(const Chaine& ACritereTitre,
                                                         const TProcAffMessage& AProcAffMessage) {
  if (!ServicesNTDisponibles()) return false;
  std::vector<Chaine> ids, titres;
  // The whole list is taken before anything is deleted: the titles come from the unit files and
  // are still needed for the messages once those are gone.
  ChercherServicesMorvane(ids, titres, ACritereTitre, {});
  bool toutSupprime = true;
  Chaine lignes;
  for (size_t i = 0; i < ids.size(); ++i) {
    // A failed removal does not end the loop; the remaining services are still tried and the
    // failure is kept for the result.
    if (!DesinstallerServiceNT(ids[i])) toutSupprime = false;
    if (i > 0) lignes += u"\r\n";
    // The state is asked after the removal: with the unit file gone it is ESN_NonInstalle, whose
    // line says the service was deleted. If the file is still there, the line shows what
    // `systemctl` answers.
    lignes += plat::Format(LoadResString(LigneEtat(EtatDuServiceNT(ids[i]))), {titres[i]});
  }
  if (!ids.empty() && AProcAffMessage) AProcAffMessage(Chaine(), lignes);
  return toutSupprime;
}

// The login of the service.

bool LireLoginService(Chaine& AValeur) {
  Chaine fichier;
  // "-LF" takes precedence over "-L". Once it is given, a file that cannot be read ends in false,
  // with no fallback to "-L".
  if (TCmdLine::ValeurParam(u"LF", fichier)) {
    // Opened without following a link and without blocking: a FIFO there is
    // refused at once.
    TypeReglesFichier regles;
    // The user's own file; in the credentials folder systemd made for the
    // service ($CREDENTIALS_DIRECTORY, the unit's "%d"), systemd's copy,
    // which root owns and lets the service read.
    regles.RootAdmis = DansDossierIdentifiantsSystemd(fichier);
    regles.LisibleParAutres = false;
    regles.TailleMaximale = static_cast<int64_t>(KTailleMaximaleIdentifiants);
    TypeLectureFichier lecture = LireFichierSur(fichier, regles);
    if (lecture.Issue != ILF_Lu) {
      // The credentials are never moved: the file is left for the administrator.
      if (lecture.Issue == ILF_Absent) lecture.Raison = plat::FromUtf8(std::strerror(ENOENT));
      // Said as a failure of the program's own: without that login none is sent.
      SignalerLecture(fichier, lecture.Issue == ILF_Transitoire ? ILF_Transitoire : ILF_Refuse, lecture.Raison,
                      [](const Chaine& ALigne) {
                        EcrireTerminal(LT_Erreur, ALigne + u" " + LoadResString(RS_AucunLoginEnvoye));
                      });
      return false;
    }
    // The installer ends the file with a newline, which is not part of the login. Only line ends
    // are cut, so trailing spaces stay; an empty file gives an empty login and true.
    std::string& contenu = lecture.Octets;
    while (!contenu.empty() && (contenu.back() == '\n' || contenu.back() == '\r')) contenu.pop_back();
    AValeur = plat::FromUtf8(contenu);
    return true;
  }
  return TCmdLine::ValeurParam(u"L", AValeur);
}
