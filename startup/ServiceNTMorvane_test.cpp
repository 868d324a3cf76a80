/*
 * Checks how a systemd service is installed, found, queried, removed and run, with the manager
 * replaced by a folder, a shell script and a local socket. Installation writes the unit under
 * unites/ and the login under identifiants/; the script logs the systemctl calls in appels and
 * answers is-active from etat. A running service sends its notifications to the socket bound by
 * OuvrirNotification. The command line, the unit folder, the systemctl command and the terminal
 * output are set through static or free functions, so a test sets those it depends on before the
 * call it checks.
 */
#include "startup/ServiceNTMorvane.h"
#include "startup/TerminalServiceWeb.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "startup/ServiceWebNT.h"
#include "app/system/FichiersSurs.h"
#include "app/system/LigneDeCommande.h"
#include "app/system/testing/DossierDEssai.h"
#include "startup/testing/RacineServicesEssai.h"
#include "platform/loop/EventLoop.h"

namespace {

// GoogleTest builds a new fixture for each test, so no test may count on a unit or a service left
// by another.
class ServiceNTTest : public ::testing::Test {
 protected:
  // A service of the web service with a known profile.
  TServiceNTMorvane* CreerService() {
    // FService owns the object and its deleter hands it to Liberer. The pointer returned is
    // borrowed, and is valid until the next reset or the end of the test.
    FService.reset(Creer<TServiceNTMorvane>());
    const TypeNomsServiceNT n = NomsServiceNTServiceWeb(12, u"Paris", u"-P Paris", u"admin", u"s3cret");
    FService->SetIdentifiant(n.Identifiant);
    FService->SetTitre(n.Titre);
    FService->SetDescription(n.Description);
    FService->SetParametresLigneDeCommande(n.ParametresLigneDeCommande);
    return FService.get();
  }

  // The manager's notification socket, bound in the test's folder (a local
  // datagram socket), named by $NOTIFY_SOCKET while the answer lives.
  struct TNotification {
    // -1 means that no socket is open, so the destructor has nothing to close.
    int Fd = -1;
    std::unique_ptr<TVariableDEssai> Variable;
    ~TNotification() {
      if (Fd >= 0) ::close(Fd);
    }
  };
  std::unique_ptr<TNotification> OuvrirNotification() {
    auto n = std::make_unique<TNotification>();
    const std::string chemin = FDossier.Octets("notify");
    // Datagrams keep their borders, so one recv returns one notification. SOCK_CLOEXEC keeps the
    // descriptor out of the programs the test starts.
    n->Fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // One byte less than the array is copied, which keeps the final zero of the zeroed structure.
    // The folder's path has to fit in that length.
    std::strncpy(adresse.sun_path, chemin.c_str(), sizeof adresse.sun_path - 1);
    EXPECT_EQ(::bind(n->Fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    // Set after the bind, so that the path already has a receiver when a service reads it.
    n->Variable = std::make_unique<TVariableDEssai>("NOTIFY_SOCKET", chemin.c_str());
    return n;
  }

  static Chaine ProgrammeCourant() {
    return plat::FromUtf8(std::filesystem::read_symlink("/proc/self/exe").string());
  }

  // A stand-in for systemctl: logs its arguments, answers the state file.
  TRacineServicesEssai FDossier{[](const TDossierDEssai& d) {
                                  // "$1" is the verb. is-active prints etat, or "unknown" while
                                  // that file is missing, and exits with 3 even for "active", so
                                  // the state has to come from the text and not from the exit
                                  // code. Other verbs exit with 0. Calls are appended, which keeps
                                  // their order.
                                  return "echo \"$@\" >> " + d.Octets("appels") +
                                         "\nif [ \"$1\" = is-active ]; then cat " + d.Octets("etat") +
                                         " 2>/dev/null || echo unknown; exit 3; fi\nexit 0\n";
                                },
                                {u"/opt/zv/zvservicesweb"}};
  // Declared after FDossier, so the service is released before the folder object. The deleter is a
  // function pointer and must be given here; reset() changes the object and keeps the deleter.
  std::unique_ptr<TServiceNTMorvane, void (*)(TServiceNTMorvane*)> FService{nullptr,
                                                                            [](TServiceNTMorvane* s) { Liberer(s); }};
};

}  // namespace

// The option counts with "-" or "/" and in either case; a bare word does not, nor does anything
// after "--".
TEST_F(ServiceNTTest, LanceCommeServiceSelonLaLigneDeCommande) {
  struct {
    std::vector<Chaine> Parametres;
    bool EstLance;
  } cas[] = {
      {{u"zv", u"-svc"}, true},        {{u"zv", u"/SVC"}, true}, {{u"zv", u"-P", u"x"}, false},
      {{u"zv", u"--", u"-svc"}, false}, {{u"zv", u"svc"}, false},
  };
  for (auto& c : cas) {
    TCmdLine::DefinirParametres(c.Parametres);
    TServiceNTMorvane s;
    EXPECT_EQ(s.EstLance(), c.EstLance) << plat::ToUtf8(c.Parametres.back());
  }
}

// Follows a login from the service's parameters to its own file at installation, then back through
// the command line of a started service.
TEST_F(ServiceNTTest, InstallationEcritLUniteSansLeSecret) {
  auto* s = CreerService();
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(*s));
  const std::string unite = FDossier.Lire("unites/SVCWEBZV80Service12.service");
  const std::string identifiants = FDossier.Octets("identifiants/SVCWEBZV80Service12.login");
  // The whole text is compared, so a directive added, dropped or moved must be changed here too.
  // The parameters " -P Paris -L <enciphered>" become " -P Paris -LF %d/login": systemd replaces
  // %d by the credentials folder, and "login" is the name that LoadCredential gives the file
  // there.
  EXPECT_EQ(unite, "[Unit]\nDescription=Morvane - Service Web ZV80 Paris\nX-Description=" +
                       plat::ToUtf8(s->Description()) +
                       "\nWants=network-online.target\nAfter=network-online.target\n\n"
                       "[Service]\nType=notify\nNotifyAccess=main\nRestart=on-failure\nRestartSec=10\n"
                       "WatchdogSec=30\nExecStart=\"" +
                       plat::ToUtf8(ProgrammeCourant()) +
                       "\"  -P Paris -LF %d/login -svc\nDynamicUser=yes\n"
                       "StateDirectory=morvane/SVCWEBZV80Service12\nStateDirectoryMode=0700\n"
                       "LogsDirectory=morvane/SVCWEBZV80Service12\nLogsDirectoryMode=0700\n"
                       "RuntimeDirectory=morvane/SVCWEBZV80Service12\nRuntimeDirectoryMode=0700\n"
                       "ConfigurationDirectory=morvane\nLoadCredential=login:" +
                       identifiants +
                       "\nEnvironment=\"XDG_CONFIG_HOME=%S/morvane/SVCWEBZV80Service12\"\n"
                       "Environment=\"XDG_DATA_HOME=%L/morvane/SVCWEBZV80Service12\"\n"
                       "Environment=\"XDG_RUNTIME_DIR=%t/morvane/SVCWEBZV80Service12\"\n"
                       "ProtectSystem=strict\nProtectHome=yes\nPrivateTmp=yes\nNoNewPrivileges=yes\n"
                       "RestrictAddressFamilies=AF_INET AF_INET6 AF_UNIX\n\n[Install]\nWantedBy=multi-user.target\n");
  // The enciphered login is only in the credential file, readable by its owner.
  const Chaine crypte = s->ParametresLigneDeCommande().substr(s->ParametresLigneDeCommande().rfind(u' ') + 1);
  EXPECT_EQ(unite.find(plat::ToUtf8(crypte)), std::string::npos);
  EXPECT_EQ(FDossier.Lire("identifiants/SVCWEBZV80Service12.login"), plat::ToUtf8(crypte) + "\n");
  struct stat st {};
  ASSERT_EQ(::stat(identifiants.c_str(), &st), 0);
  // The mask drops the file type and keeps the permission bits.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(FDossier.Octets("identifiants").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The manager has to reload its units before it can enable a new one, and "--" keeps the name
  // from being read as an option. No start is logged: installing does not start the service.
  EXPECT_EQ(FDossier.Lire("appels"), "daemon-reload\nenable -- SVCWEBZV80Service12.service\n");
  EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(*s));

  // At the next start, the service reads the login back from the file.
  TCmdLine::DefinirParametres({u"zv", u"-P", u"Paris", u"-LF", plat::FromUtf8(identifiants), u"-svc"});
  Chaine valeur;
  ASSERT_TRUE(LireLoginService(valeur));
  // The file ends with a line end, which the value read back does not have.
  EXPECT_EQ(valeur, crypte);
  // 5 is the length of "admin": the five characters after the space are the login and the rest is
  // the password.
  EXPECT_EQ(DechiffrerLoginService(valeur), u"5 admins3cret");
}

// The login comes from the file named by -LF or directly from -L. The result is false for a file
// that others can read, for a missing file, and when neither option is given.
TEST_F(ServiceNTTest, FichierDIdentifiantsRefuseSiLisibleParDAutres) {
  FDossier.Ecrire("ouvert.login", "ABC\n");
  ::chmod(FDossier.Octets("ouvert.login").c_str(), 0644);
  TCmdLine::DefinirParametres({u"zv", u"-LF", FDossier.Chemin("ouvert.login")});
  Chaine valeur = u"avant";
  EXPECT_FALSE(LireLoginService(valeur));
  ::chmod(FDossier.Octets("ouvert.login").c_str(), 0600);
  EXPECT_TRUE(LireLoginService(valeur));
  EXPECT_EQ(valeur, u"ABC");
  TCmdLine::DefinirParametres({u"zv", u"-LF", FDossier.Chemin("absent")});
  EXPECT_FALSE(LireLoginService(valeur));
  TCmdLine::DefinirParametres({u"zv", u"-L", u"DEF", u"-svc"});
  EXPECT_TRUE(LireLoginService(valeur));
  EXPECT_EQ(valeur, u"DEF");
  TCmdLine::DefinirParametres({u"zv"});
  EXPECT_FALSE(LireLoginService(valeur));
}

// What "-svc -LF <file>" refuses: each at once (a FIFO never blocks the
// start), logged with the reason, and the file left as it is.
TEST_F(ServiceNTTest, FichierDIdentifiantsRefuseAussitotAvecSaRaison) {
  // Nom gives the file its name and selects how the loop prepares it; Raison is a fragment
  // expected in the logged line.
  struct Cas {
    const char* Nom;
    const char* Raison;
  };
  const Cas cas[] = {
      {"fifo", "ce n'est pas un fichier ordinaire"},
      {"lien", "c'est un lien symbolique"},
      {"lisible", "d'autres utilisateurs peuvent le lire"},
      {"proprietaire", "il appartient à l'utilisateur 65534"},
      {"grand", "dépasse la limite de 4096 octets"},
      {"absent", "No such file or directory"},
  };
  std::vector<std::string> journal;
  // The former output is kept so that it can be put back at the end.
  TSortieTerminal ancienne = DefinirSortieTerminal([&](TypeLigneTerminal g, const Chaine& l) {
    journal.push_back(plat::ToUtf8(l));
    EXPECT_EQ(g, LT_Erreur);
  });
  // The link's target would be accepted by itself, so "lien" can be refused only for being a link.
  FDossier.Ecrire("vrai.login", "ABC\n");
  ::chmod(FDossier.Octets("vrai.login").c_str(), 0600);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string nom = c.Nom;
    const std::string chemin = FDossier.Octets(nom + ".login");
    if (nom == "fifo") {
      ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0);
    } else if (nom == "lien") {
      std::filesystem::create_symlink(FDossier.Octets("vrai.login"), chemin);
    } else if (nom != "absent") {
      // 5000 bytes exceed the limit of 4096. The other files hold a valid login, so that each
      // differs from an accepted file in one respect; for "lisible", read access for the group is
      // enough.
      FDossier.Ecrire(nom + ".login", nom == "grand" ? std::string(5000, 'A') : std::string("ABC\n"));
      ::chmod(chemin.c_str(), nom == "lisible" ? 0640 : 0600);
      if (nom == "proprietaire") {
        // Giving a file to another user needs privilege on Linux; without it the assertion ends
        // the test here.
        ASSERT_EQ(::chown(chemin.c_str(), 65534, 65534), 0);
      }
    }
    journal.clear();
    TCmdLine::DefinirParametres({u"zv", u"-svc", u"-LF", plat::FromUtf8(chemin)});
    Chaine valeur = u"avant";
    EXPECT_FALSE(LireLoginService(valeur));
    // A refusal leaves the caller's value untouched.
    EXPECT_EQ(valeur, u"avant");
    ASSERT_EQ(journal.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, so this tests a prefix.
    EXPECT_EQ(journal[0].rfind("Fichier refusé : " + chemin + " (", 0), 0u) << journal[0];
    EXPECT_NE(journal[0].find(c.Raison), std::string::npos) << journal[0];
    EXPECT_TRUE(journal[0].ends_with(") Aucun login n'est envoyé au serveur de données.")) << journal[0];
    if (nom != "absent") {
      // symlink_status does not follow links, so for "lien" the link itself is checked and not its
      // target.
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(chemin)));
    }
  }
  // The output refers to the local journal, so it is replaced before that vector is destroyed.
  DefinirSortieTerminal(std::move(ancienne));
  EXPECT_EQ(FDossier.Lire("vrai.login"), "ABC\n");
}

// Three causes are taken in turn: the process itself runs as the service, the unit folder is
// missing, the identifier is unfit. Each is lifted before the next is tried.
TEST_F(ServiceNTTest, InstallationRefusee) {
  auto* s = CreerService();
  TCmdLine::DefinirParametres({u"zv", u"-svc"});
  // The service was created before "-svc" was set, so it has to read the command line again.
  s->RelireLigneDeCommande();
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(*s));
  TCmdLine::DefinirParametres({u"zv"});
  s->RelireLigneDeCommande();
  TServiceControlManager::DefinirDossierUnites(FDossier.Chemin("absent"));
  EXPECT_FALSE(TServiceControlManager::ServicesNTDisponibles());
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(*s));
  TServiceControlManager::DefinirDossierUnites(FDossier.Chemin("unites"));
  // The identifier becomes a file name and part of the unit's text: "../evasion" would leave the
  // folder, "%" begins a systemd specifier, a space separates words, a leading dot hides the file,
  // and an empty one leaves only the suffix.
  for (const Chaine id : {u"../evasion", u"a%b", u"a b", u".cache", u""}) {
    s->SetIdentifiant(id);
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(*s)) << plat::ToUtf8(id);
  }
}

// A program with a "CMakeCache.txt" in its folder or up to three above
// runs from its build tree; an installed one does not.
TEST_F(ServiceNTTest, ArbreDeConstructionDuProgramme) {
  FDossier.Ecrire("build/CMakeCache.txt", "");
  FDossier.Ecrire("build/programs/zvservicesweb", "");
  FDossier.Ecrire("racine/usr/bin/zvservicesweb", "");
  // The program's own folder, build/programs, has no marker; it is found one level up.
  EXPECT_EQ(TServiceControlManager::ArbreDeConstruction(FDossier.Chemin("build/programs/zvservicesweb")),
            FDossier.Chemin("build"));
  // The search covers racine/usr/bin, racine/usr, racine and the test's folder. None holds the
  // marker directly, and the one in build/ is not on that path.
  EXPECT_EQ(TServiceControlManager::ArbreDeConstruction(FDossier.Chemin("racine/usr/bin/zvservicesweb")), u"");
}

TEST_F(ServiceNTTest, SansProfilNiLogin) {
  FService.reset(Creer<TServiceNTMorvane>());
  const TypeNomsServiceNT n = NomsServiceNTServiceWeb();
  FService->SetIdentifiant(n.Identifiant);
  FService->SetTitre(n.Titre);
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(*FService));
  // With empty parameters, the space before them and the one before "-svc" meet, hence two. The
  // line end in the searched text shows that no -LF follows.
  EXPECT_NE(FDossier.Lire("unites/SVCWEBZV80Service.service")
                .find("ExecStart=\"" + plat::ToUtf8(ProgrammeCourant()) + "\"  -svc\n"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(FDossier.Octets("identifiants")));
}

// Without a unit the state is ESN_NonInstalle whatever systemctl says; with one, its answer
// decides. "failed" counts as stopped, and an unknown word gives ESN_NonInstalle although the unit
// exists.
TEST_F(ServiceNTTest, EtatsSelonLeGestionnaire) {
  auto* s = CreerService();
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(*s), ESN_NonInstalle);
  ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(*s));
  struct {
    const char* Reponse;
    TypeEtatServiceNT Etat;
  } cas[] = {{"active", ESN_Lance},         {"inactive", ESN_Arrete},         {"failed", ESN_Arrete},
             {"activating", ESN_DemarrageEnCours}, {"deactivating", ESN_ArretEnCours}, {"bizarre", ESN_NonInstalle}};
  for (auto& c : cas) {
    FDossier.Ecrire("etat", std::string(c.Reponse) + "\n");
    EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(*s), c.Etat) << c.Reponse;
  }
  EXPECT_TRUE(TServiceControlManager::StopperServiceNT(s->Identifiant()));
  // Without systemctl the state is unknown.
  TServiceControlManager::DefinirCommandeSystemctl(FDossier.Chemin("pas-de-systemctl"));
  EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(*s), ESN_NonInstalle);
  EXPECT_FALSE(TServiceControlManager::StopperServiceNT(s->Identifiant()));
  // The presence of the unit and its removal do not depend on systemctl succeeding, unlike the
  // state and the stop above.
  EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(*s));
  EXPECT_TRUE(TServiceControlManager::DesinstallerServiceNT(*s));
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(*s));
  EXPECT_FALSE(std::filesystem::exists(FDossier.Octets("identifiants/SVCWEBZV80Service12.login")));
  // Nothing is left to remove, so a second removal reports failure.
  EXPECT_FALSE(TServiceControlManager::DesinstallerServiceNT(*s));
}

// C runs the right program but lacks the "Morvane - " title, and D has the title but runs another
// program, so only A and B may be found.
TEST_F(ServiceNTTest, RechercheDesServicesDuFabricant) {
  // A has its path in capitals and without quotes, B in quotes: the comparison with the program
  // ignores both differences.
  FDossier.Ecrire("unites/A.service", "[Unit]\nDescription=Morvane - Service Web ZV80 Paris\n[Service]\n"
                                      "ExecStart=/OPT/ZV/ZVSERVICESWEB -svc\n");
  FDossier.Ecrire("unites/B.service", "[Unit]\nDescription=Morvane - Service Web ZV80 Lyon\n[Service]\n"
                                      "ExecStart=\"/opt/zv/zvservicesweb\" -P Lyon -svc\n");
  FDossier.Ecrire("unites/C.service", "[Unit]\nDescription=Autre service\n[Service]\nExecStart=/opt/zv/zvservicesweb\n");
  FDossier.Ecrire("unites/D.service", "[Unit]\nDescription=Morvane - Serveur\n[Service]\nExecStart=/opt/autre -x\n");
  std::vector<Chaine> ids, titres;
  EXPECT_TRUE(TServiceControlManager::ChercherServicesMorvane(ids, titres, u"", u"/opt/zv/zvservicesweb"));
  EXPECT_EQ(ids, (std::vector<Chaine>{u"A", u"B"}));
  EXPECT_EQ(titres, (std::vector<Chaine>{u"Morvane - Service Web ZV80 Paris", u"Morvane - Service Web ZV80 Lyon"}));
  // Emptied here so that the next result does not depend on whether the search clears the lists or
  // appends to them.
  ids.clear();
  titres.clear();
  // An empty program sets no condition, as the empty title did above.
  EXPECT_TRUE(TServiceControlManager::ChercherServicesMorvane(ids, titres, u"Lyon", u""));
  EXPECT_EQ(ids, std::vector<Chaine>{u"B"});
  EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceMorvane());
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceMorvane(u"Nantes", u""));
  EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceMorvane(u"Serveur", u"/opt/autre"));
}

TEST_F(ServiceNTTest, SuppressionDeMasse) {
  int appels = 0;
  Chaine message;
  auto afficher = [&](const Chaine& ATitre, const Chaine& AMessage) {
    ++appels;
    EXPECT_EQ(ATitre, u"");
    message = AMessage;
  };
  // Finding nothing to remove is a success and shows no message.
  EXPECT_TRUE(TServiceControlManager::DesinstallerServicesMorvane(u"ZV80", afficher));
  EXPECT_EQ(appels, 0);
  FDossier.Ecrire("unites/A.service", "[Unit]\nDescription=Morvane - Service Web ZV80 Paris\n");
  FDossier.Ecrire("unites/B.service", "[Unit]\nDescription=Morvane - Service Web ZV80 Lyon\n");
  FDossier.Ecrire("unites/C.service", "[Unit]\nDescription=Morvane - Serveur\n");
  EXPECT_TRUE(TServiceControlManager::DesinstallerServicesMorvane(u"ZV80", afficher));
  EXPECT_EQ(appels, 1);
  // Both removals are reported in a single call, joined by "\r\n" with none after the last.
  EXPECT_EQ(message, plat::U("Le service Morvane - Service Web ZV80 Paris a été supprimé, il n'est plus enregistré "
                             "comme service systemd ...\r\nLe service Morvane - Service Web ZV80 Lyon a été supprimé, "
                             "il n'est plus enregistré comme service systemd ..."));
  // C stays because its title does not contain "ZV80".
  EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(u"C"));
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(u"A"));
}

TEST_F(ServiceNTTest, EtatRapporteAuGestionnaire) {
  const std::unique_ptr<TNotification> notification = OuvrirNotification();
  const int fd = notification->Fd;

  TServiceNTMorvane s;
  s.Demarrer();
  EXPECT_EQ(s.EtatRapporte(), ESN_DemarrageEnCours);
  char tampon[256] = {};
  // A local datagram is queued once its send returns, so MSG_DONTWAIT finds it, and a missing one
  // fails at once instead of blocking the test.
  ASSERT_GT(::recv(fd, tampon, sizeof tampon - 1, MSG_DONTWAIT), 0);
  EXPECT_STREQ(tampon, "STATUS=Démarrage");
  // Ready once it serves, once; then only its status.
  const auto recu = [&] {
    // Cleared first, or the end of a longer earlier message would remain behind a shorter one.
    std::memset(tampon, 0, sizeof tampon);
    return ::recv(fd, tampon, sizeof tampon - 1, MSG_DONTWAIT) > 0 ? std::string(tampon) : std::string();
  };
  s.SignalerStatut(u"Connexion au serveur de données");
  EXPECT_EQ(recu(), "STATUS=Connexion au serveur de données");
  s.SignalerPret();
  EXPECT_EQ(recu(), "READY=1\nSTATUS=En service");
  s.SignalerPret();
  EXPECT_EQ(recu(), "STATUS=En service");
  EXPECT_EQ(s.EtatRapporte(), ESN_Lance);
  // Code 2 must not stop the service.
  s.CtrlHandler(2);
  EXPECT_FALSE(s.ArretEnCours());
  s.Arreter();
  EXPECT_TRUE(s.ArretEnCours());
  EXPECT_EQ(s.EtatRapporte(), ESN_Arrete);
  std::memset(tampon, 0, sizeof tampon);
  ASSERT_GT(::recv(fd, tampon, sizeof tampon - 1, MSG_DONTWAIT), 0);
  EXPECT_STREQ(tampon, "STOPPING=1");
  s.Arreter();
  // A second stop sends nothing: the queue is empty and recv returns -1.
  EXPECT_LT(::recv(fd, tampon, sizeof tampon - 1, MSG_DONTWAIT), 0);
}

namespace {

// The service manager watches the service: its loop, while it turns, sends
// "WATCHDOG=1" at the interval asked for, and sends nothing while an item
// holds it; the pings stop with the service.
TEST_F(ServiceNTTest, LaBoucleEnvoieLesSignesDeVieTantQuElleTourne) {
  const std::unique_ptr<TNotification> notification = OuvrirNotification();
  const int fd = notification->Fd;
  // 150 ms: a ping every 50 ms.
  TVariableDEssai delai("WATCHDOG_USEC", "150000");
  // WATCHDOG_PID names the process the delay is meant for, here this one. Both variables are set
  // before Demarrer, after which the watch must be active.
  TVariableDEssai proprietaire("WATCHDOG_PID", std::to_string(::getpid()).c_str());
  const auto lire = [&] {
    std::vector<std::string> r;
    char tampon[256];
    ssize_t n;
    while ((n = ::recv(fd, tampon, sizeof tampon, MSG_DONTWAIT)) > 0) r.emplace_back(tampon, static_cast<size_t>(n));
    return r;
  };

  // Declared before the service, hence destroyed after it, since the service is given its address.
  plat::EventLoop boucle;
  TServiceNTMorvane s;
  s.Demarrer(&boucle);
  ASSERT_TRUE(s.SurveillanceActive());
  EXPECT_EQ(lire(), std::vector<std::string>{"STATUS=Démarrage"});
  int pings = 0;
  // Three pings take about 150 ms; the limit of 60 seconds only bounds a failing run on a slow
  // machine.
  EXPECT_TRUE(boucle.RunUntil(
      [&] {
        for (const std::string& m : lire()) {
          EXPECT_EQ(m, "WATCHDOG=1");
          ++pings;
        }
        return pings >= 3;
      },
      std::chrono::seconds(60)));

  // An item that holds the loop for several intervals: no sign of life.
  bool bloque = false;
  // The first lire() removes pings already queued, so the second sees only those sent during the
  // sleep. 400 ms cover eight intervals of 50 ms, and a ping sent from another thread would show
  // up here.
  boucle.Post([&] {
    lire();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(lire().empty());
    bloque = true;
  });
  EXPECT_TRUE(boucle.RunUntil([&] { return bloque; }, std::chrono::seconds(60)));
  // The loop turns again: so do the pings.
  pings = 0;
  EXPECT_TRUE(boucle.RunUntil(
      [&] {
        for (const std::string& m : lire()) pings += m == "WATCHDOG=1";
        return pings >= 1;
      },
      std::chrono::seconds(60)));

  s.Arreter();
  EXPECT_FALSE(s.SurveillanceActive());
  const std::vector<std::string> fin = lire();
  ASSERT_FALSE(fin.empty());
  // Pings may still be queued ahead of the stop, so only the last message is fixed: no ping may
  // follow it.
  EXPECT_EQ(fin.back(), "STOPPING=1");
}

// Without the manager's delay, nothing is watched.
TEST_F(ServiceNTTest, SansDelaiDuGestionnaireAucunSigneDeVie) {
  ::unsetenv("WATCHDOG_USEC");
  plat::EventLoop boucle;
  TServiceNTMorvane s;
  // A loop is given here too, so only the missing delay can explain that nothing is watched.
  s.Demarrer(&boucle);
  EXPECT_FALSE(s.SurveillanceActive());
  s.Arreter();
}

}  // namespace
