// The web-service application wired together: the user database registered
// at start-up, and the client state machine, walked over answered fake
// links to the loaded base, starting the web-service module's HTTP server on
// an ephemeral loopback port, which answers; a disconnection stops it. The
// terminal says what happens.
#include "startup/ApplicationServiceWeb.h"
#include "startup/EchecsServiceWeb.h"

#include <arpa/inet.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "startup/ActionsMachineEtatServiceWeb.h"
#include "startup/FenetreSvcW.h"
#include "startup/FicheNetClient.h"
#include "startup/ServiceNTMorvane.h"
#include "startup/ServiceWebNT.h"
#include "startup/TerminalServiceWeb.h"
#include "startup/testing/LiensClientEssai.h"
#include "app/system/LigneDeCommande.h"
#include "app/system/Registre.h"
#include "app/system/testing/DossierDEssai.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "platform/crypto/Crypto.h"
#include "screens/EcrClientNouveau.h"
#include "ui/I_GestionSkin.h"
#include "ui/habillage/GestionSkin.h"
#include "startup/UtilisateurConnecteClient.h"
#include "startup/testing/UtilisateursEssai.h"
#include "users/activite/ControleurActiviteUtilisateur.h"
#include "users/gestion/TGestionBaseUtilisateurs.h"
#include "webservice/services/SupSvcWInterfaces.h"
#include "webservice/testing/EnveloppesSvcW.h"

namespace {

using namespace TestStartup;
using namespace std::chrono_literals;

struct TLigne {
  TypeLigneTerminal Genre;
  std::string Texte;
  bool operator==(const TLigne&) const = default;
};

// The application initialised and its windows created over two fake links,
// with a user base holding DUPONT (password "secret") in a group that may
// activate the web service on the profile "Lycée", and the module listening
// on an ephemeral loopback port.
class ApplicationServiceWebEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "ZV_REGISTRE_MACHINE"})
      FVariables.push_back(std::make_unique<TVariableDEssai>(v, plat::ToUtf8(FDossier.Chemin()).c_str()));
    DefinirDossiersRegistre(FDossier.Chemin("machine"), FDossier.Chemin("user"));
    TRegistre registre;
    registre.SetRacine(Chaine(KCleServiceWeb));
    registre.EcrireUserClefInt(u"PortIp", 0);
    GJournal = &FJournal;
    FAncienneSortie = DefinirSortieTerminal(
        [this](TypeLigneTerminal g, const Chaine& l) { FTerminal.push_back({g, plat::ToUtf8(l)}); });
    ProcAfficherMessageSkinne = [this](bool, const Chaine& m, const Chaine&, uint8_t, uint8_t, TControl*, int32_t,
                                       int32_t, int32_t, bool) {
      FMessages.push_back(plat::ToUtf8(m));
      return TModalResult(6);
    };
    ProcCreerLiensClient = [this](std::unique_ptr<ILienClient>& d, std::unique_ptr<ILienClient>& c) {
      auto donnees = std::make_unique<TLienEssai>();
      auto controleur = std::make_unique<TLienEssai>();
      FDonnees = donnees.get();
      FDonnees->nom = "donnees";
      controleur->nom = "controleur";
      d = std::move(donnees);
      c = std::move(controleur);
    };
    ProcCreerProduitNetClient = [] { return std::make_unique<TProduitEssai>(); };
    ProcTerminerSurEchec = [this](int32_t AStatut) { FStatutsDeFin.push_back(AStatut); };
    FApp = Creer<TApplicationServiceWeb>();
    FApp->Initialize();
    RemplirBaseUtilisateurs();
    FApp->CreerFenetresServiceWeb();
    ASSERT_NE(FicheNetClient, nullptr);
    ASSERT_NE(FicheSvcWPrincipal, nullptr);
    FicheSvcWPrincipal->ServeurHttp().Reglages().FAdresse = "127.0.0.1";
    FicheNetClient->ParametresCourants()->SetModeConnexion(MC_Serveur);
    ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, u"dupont");
    ConvertirChaineEnMotDePasseCrypte(EcranClientNouveau->MotDePasse, u"secret");
    FenetrePrincipaleSvcW->SetLoginAutomatique(true);
  }
  void TearDown() override {
    if (FFinaliser) {
      FApp->LibererFenetresServiceWeb();
      FApp->Finalize();
    }
    FApp->Free();
    ProcCreerLiensClient = nullptr;
    ProcCreerProduitNetClient = nullptr;
    ProcAfficherMessageSkinne = nullptr;
    ProcTerminerSurEchec = nullptr;
    DefinirSortieTerminal(std::move(FAncienneSortie));
    DefinirSecretsAffichables(std::nullopt);
    GJournal = nullptr;
    DefinirDossiersRegistre({}, {});
  }

  // The users of the registered user database, as the controller's would
  // have filled it.
  void RemplirBaseUtilisateurs() {
    TBaseXiUtilisateurs* base = GetGestionBaseUtilisateurs()->GetBaseXiUTI();
    ASSERT_NE(base, nullptr);
    FIdentProfil = AjouterUtilisateursEssai(base);
  }

  TImplMachineEtatClient_& Machine() { return dynamic_cast<TImplMachineEtatClient_&>(*GetMachineEtatClient()); }
  void Tourner() {
    for (int i = 0; i < 20 && !Machine().EtatsEnAttente().empty(); ++i) Machine().FaireSelonEtat();
  }

  // From the start of the connection to the login: the data server
  // connects and sends its host record.
  void JusquAuLogin() {
    Tourner();
    ASSERT_EQ(Machine().GetEtatCourant(), EHC_EnCoursDeConnexionAuServeur);
    FDonnees->Evenements.SurConnexionServeur(1, 2);
    TypeEnvoiHostServeur h;
    h.IdentProfilServeur = FIdentProfil;
    FDonnees->identProfil = FIdentProfil;
    FDonnees->Evenements.SurReceptionHostServeur(1, h);
    Tourner();
  }

  // From the start of the connection to the loaded base: then the data
  // server accepts the login and sends the base (in two steps of progress)
  // and the user information.
  void JusquALaBaseChargee() {
    JusquAuLogin();
    ASSERT_EQ(Machine().GetEtatCourant(), EHC_EnCoursDeLogin);
    FDonnees->Evenements.SurReponseLogin(1, 0, 3, FIdentProfil, AutoriseModif, 0);
    Tourner();
    ASSERT_EQ(Machine().GetEtatCourant(), EHC_EnCoursDeChargementBase);
    FDonnees->Evenements.SurProgressionStream(StreamBase, 1000, 2048);
    FDonnees->Evenements.SurProgressionStream(StreamBase, 2048, 2048);
    FDonnees->Evenements.SurLireStream(std::vector<uint8_t>(2048, 7), StreamBase, 0, 0);
    FDonnees->Evenements.SurLireStream({2}, StreamInfosUtilisateur, 0, 0);
    Tourner();
  }

  // Sends the request on a new loopback connection and answers what the
  // server wrote until it closed the connection, pumping the loop meanwhile.
  std::string Echanger(const std::string& ARequete) {
    plat::EventLoop& loop = FPlateforme.Loop();
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(FicheSvcWPrincipal->PortEcoute());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    EXPECT_EQ(send(fd, ARequete.data(), ARequete.size(), MSG_NOSIGNAL), static_cast<ssize_t>(ARequete.size()));
    fcntl(fd, F_SETFL, O_NONBLOCK);
    std::string recu;
    const auto limite = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < limite) {
      char tampon[8192];
      const ssize_t n = recv(fd, tampon, sizeof tampon, 0);
      if (n > 0) {
        recu.append(tampon, static_cast<size_t>(n));
      } else if (n == 0) {
        break;
      } else if (loop.HasPending()) {
        loop.HandleMessage();
      } else {
        std::this_thread::sleep_for(1ms);
      }
    }
    close(fd);
    return recu;
  }
  static bool PortOuvert(uint16_t APort) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ouvert = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ouvert;
  }

  TDossierDEssai FDossier;
  std::vector<std::unique_ptr<TVariableDEssai>> FVariables;
  plat::Application FPlateforme;
  TApplicationServiceWeb* FApp = nullptr;
  TLienEssai* FDonnees = nullptr;
  uint32_t FIdentProfil = 0;
  bool FFinaliser = true;
  std::vector<std::string> FJournal;
  std::vector<TLigne> FTerminal;
  std::vector<int32_t> FStatutsDeFin;
  std::vector<std::string> FMessages;
  TSortieTerminal FAncienneSortie;
};

// No window host: the message boxes keep to the journal; the test's own
// procedure, put there before, is kept and keeps its answers.
TEST_F(ApplicationServiceWebEssai, WithoutAWindowHostInitializeInstallsTheJournalProcedures) {
  ASSERT_TRUE(ProcAfficherMessageSkinne);
  EXPECT_EQ(ProcAfficherMessageSkinne.target<decltype(&AfficherMessageSkinneJournal)>(), nullptr);
  EXPECT_EQ(ProcAfficherMessageSkinne.target<decltype(&AfficherMessageSkinneParDefaut)>(), nullptr);
  ASSERT_TRUE(ProcAfficherMessageSkinneAvecDelai);
  EXPECT_NE(ProcAfficherMessageSkinneAvecDelai.target<decltype(&AfficherMessageSkinneAvecDelaiJournal)>(), nullptr);
  EXPECT_EQ(AfficherMessageSkinne(true, u"Bonjour", u"", 1, 3), 6);
  EXPECT_EQ(FMessages.back(), "Bonjour");
  ProcAfficherMessageSkinneAvecDelai = nullptr;
}

TEST_F(ApplicationServiceWebEssai, TheUserDatabaseIsRegisteredAtStartAndFreedAtTheEnd) {
  auto* gestion = dynamic_cast<TGestionBaseUtilisateurs*>(GetGestionBaseUtilisateurs().get());
  ASSERT_NE(gestion, nullptr);
  EXPECT_EQ(gestion->Instanciateur()->Mode(), modeCli);
  EXPECT_TRUE(gestion->GetNomFichier().empty());
  EXPECT_NE(gestion->NetBase(), nullptr);
  // The connected user is registered over it.
  TypeLoginCrypte login{};
  ConvertirChaineEnLoginCrypte(login, u"dupont");
  DefinirLoginUtilisateurConnecte(login);
  EXPECT_EQ(LoginUtilisateurConnecte(), u"DUPONT");
  // The users layer's messages are message boxes.
  AfficherMessageUTI(u"Fichier verrouillé");
  EXPECT_EQ(FMessages, std::vector<std::string>{"Fichier verrouillé"});
  FApp->LibererFenetresServiceWeb();
  FApp->Finalize();
  FFinaliser = false;
  EXPECT_FALSE(GetGestionBaseUtilisateurs());
  EXPECT_EQ(LoginUtilisateurConnecte(), u"");
  EXPECT_EQ(FicheSvcWPrincipal, nullptr);
  EXPECT_EQ(FenetrePrincipaleSvcW, nullptr);
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetDictionnaire().Nombre(), 0);
  FMessages.clear();
  AfficherMessageUTI(u"après la fin");
  EXPECT_TRUE(FMessages.empty());
}

// The skin manager is there from the start but reads nothing: a daemon
// never asks for a skin, and the first window that does loads it once.
TEST_F(ApplicationServiceWebEssai, TheSkinManagerIsRegisteredAtStartAndLoadsItsSkinOnFirstUse) {
  auto* gestion = dynamic_cast<TGestionSkinZV*>(GetGestionSkin().get());
  ASSERT_NE(gestion, nullptr);
  EXPECT_FALSE(gestion->Charge());
  EXPECT_EQ(gestion->NombreChargements(), 0);
  EXPECT_NE(gestion->GetSkinData(1), nullptr);
  EXPECT_NE(gestion->GetSkinData(0), nullptr);
  EXPECT_EQ(gestion->NombreChargements(), 1);
  FApp->LibererFenetresServiceWeb();
  FApp->Finalize();
  FFinaliser = false;
  EXPECT_FALSE(GetGestionSkin());
}

// The demonstration credentials reach the terminal alone: the journal is
// told that they are in force, and for which login.
TEST_F(ApplicationServiceWebEssai, TheDemonstrationCredentialsAreALineWithASecret) {
  DefinirSecretsAffichables(true);
  FicheSvcWPrincipal->SetIdentifiantsDemo(TypeIdentifiantsDemoSvcW{u"Traceur", u"Zq7Secret"});
  FicheSvcWPrincipal->SetAutreUtilisateurDemo(TypeIdentifiantsDemoSvcW{u"Chef", u"Ad8Chef"}, true);
  JusquALaBaseChargee();
  ASSERT_TRUE(FicheSvcWPrincipal->ServeurDemarre());
  ASSERT_GE(FTerminal.size(), 4u);
  EXPECT_EQ(std::vector<TLigne>(FTerminal.end() - 4, FTerminal.end()),
            (std::vector<TLigne>{{LT_Secrete, "Identifiants de démonstration : Traceur / Zq7Secret"},
                                 {LT_Journal, "Identifiants de démonstration en vigueur pour le login Traceur (le "
                                              "mot de passe n'est affiché que sur le terminal)"},
                                 {LT_Secrete, "Identifiants de démonstration de l'administrateur du profil : Chef / "
                                              "Ad8Chef"},
                                 {LT_Journal, "Identifiants de démonstration en vigueur pour le login Chef (le "
                                              "mot de passe n'est affiché que sur le terminal)"}}));
  for (const TLigne& l : FTerminal) {
    if (l.Genre != LT_Secrete) {
      EXPECT_EQ(l.Texte.find("Zq7Secret"), std::string::npos) << l.Texte;
      EXPECT_EQ(l.Texte.find("Ad8Chef"), std::string::npos) << l.Texte;
    }
  }
}

// Where nobody watches the output (a file, a pipe, the system journal, a
// service), no line holds the password: the credentials line names the
// login and the setting of the password.
TEST_F(ApplicationServiceWebEssai, WithoutATerminalNoLineHoldsThePassword) {
  DefinirSecretsAffichables(false);
  FicheSvcWPrincipal->SetIdentifiantsDemo(TypeIdentifiantsDemoSvcW{u"Traceur", u"Zq7Secret"});
  JusquALaBaseChargee();
  ASSERT_TRUE(FicheSvcWPrincipal->ServeurDemarre());
  ASSERT_FALSE(FTerminal.empty());
  EXPECT_EQ(FTerminal.back(), (TLigne{LT_Information, "Identifiants de démonstration : login Traceur, mot de passe du "
                                                      "réglage « MotDePasseDemonstration » (Software\\Morvane\\"
                                                      "Zentavio\\Service web)"}));
  for (const TLigne& l : FTerminal) {
    EXPECT_NE(l.Genre, LT_Secrete);
    EXPECT_EQ(l.Texte.find("Zq7Secret"), std::string::npos) << l.Texte;
  }
}

// After its delay without activity the web service's controller locks the
// main screen and stops.
// The login of the command line means the same in a terminal and under the
// service manager: "-L" and "-LF" give the data server the same login, the
// refusal names that login, and a credential file others may read leaves
// no login at all, said on the terminal, and nothing is sent.
TEST_F(ApplicationServiceWebEssai, TheCommandLineLoginIsTheSameInATerminalAndAsAService) {
  const Chaine valeur = CrypterLoginService(u"Martin", u"Zq7Secret");
  FDossier.Ecrire("prive.login", plat::ToUtf8(valeur) + "\n");
  ::chmod(FDossier.Octets("prive.login").c_str(), 0600);
  FDossier.Ecrire("ouvert.login", plat::ToUtf8(valeur) + "\n");
  ::chmod(FDossier.Octets("ouvert.login").c_str(), 0644);
  struct Cas {
    std::vector<Chaine> Ligne;
    const char* Envoye;  // nullptr: nothing is sent
  };
  const Cas cas[] = {
      {{u"-L", valeur}, "MARTIN"},
      {{u"-L", valeur, u"-svc"}, "MARTIN"},
      {{u"-LF", FDossier.Chemin("prive.login")}, "MARTIN"},
      {{u"-svc", u"-LF", FDossier.Chemin("prive.login")}, "MARTIN"},
      {{u"-LF", FDossier.Chemin("ouvert.login")}, nullptr},
      {{u"-svc", u"-LF", FDossier.Chemin("ouvert.login")}, nullptr},
  };
  for (const Cas& c : cas) {
    std::vector<Chaine> ligne{u"zvservicesweb"};
    ligne.insert(ligne.end(), c.Ligne.begin(), c.Ligne.end());
    SCOPED_TRACE(plat::ToUtf8(ligne.back()));
    TCmdLine::DefinirParametres(ligne);
    ServiceNTMorvane().RelireLigneDeCommande();
    // What an earlier run left in the main screen is replaced.
    ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, u"dupont");
    FTerminal.clear();
    FDonnees->loginsEnvoyes.clear();
    FApp->PrendreLoginDeLaLigneDeCommande();
    Machine().DemanderChangementEtat(EHC_DeconnecteDuControleur);
    JusquAuLogin();
    if (c.Envoye) {
      EXPECT_EQ(FDonnees->loginsEnvoyes, std::vector<std::string>{c.Envoye});
      EXPECT_TRUE(FTerminal.empty());
      // A refusal names the connected user's login: the one given, upper-cased.
      EXPECT_EQ(plat::ToUtf8(LoginUtilisateurConnecte()), c.Envoye);
    } else {
      EXPECT_TRUE(FDonnees->loginsEnvoyes.empty());
      EXPECT_EQ(ConvertirLoginCrypteEnChaine(EcranClientNouveau->Login), u"");
      EXPECT_FALSE(FenetrePrincipaleSvcW->LoginAutomatique());
      ASSERT_FALSE(FTerminal.empty());
      EXPECT_EQ(FTerminal[0].Genre, LT_Erreur);
      EXPECT_TRUE(FTerminal[0].Texte.starts_with("Fichier refusé : " + FDossier.Octets("ouvert.login") + " ("))
          << FTerminal[0].Texte;
      EXPECT_TRUE(FTerminal[0].Texte.ends_with("Aucun login n'est envoyé au serveur de données.")) << FTerminal[0].Texte;
    }
    FDonnees->Evenements.SurDeconnexionServeur(1, 2);
    Tourner();
  }
  TCmdLine::DefinirParametres({u"zvservicesweb"});
  ServiceNTMorvane().RelireLigneDeCommande();
}

TEST_F(ApplicationServiceWebEssai, TheInactivityControllerLocksTheMainScreenAndStops) {
  TRef<IControleurActiviteUtilisateur> c = GetControleurActiviteUtilisateur();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->DelaiInactivite(), 180u);
  ASSERT_NE(EcranClientNouveau, nullptr);
  EXPECT_FALSE(EcranClientNouveau->VerrouillageActif);
  c->Activer();
  EXPECT_TRUE(c->EstActif());
  auto* controleur = dynamic_cast<TControleurActiviteUtilisateur*>(c.get());
  ASSERT_NE(controleur, nullptr);
  controleur->SurMinuterie();
  EXPECT_TRUE(EcranClientNouveau->VerrouillageActif);
  EXPECT_FALSE(c->EstActif());
}

TEST_F(ApplicationServiceWebEssai, TheLoadedBaseStartsTheHttpServerAndADisconnectionStopsIt) {
  JusquALaBaseChargee();
  ASSERT_EQ(Machine().GetEtatCourant(), EHC_EnEdition);
  ASSERT_TRUE(FicheSvcWPrincipal->ServeurDemarre());
  const uint16_t port = FicheSvcWPrincipal->PortEcoute();
  ASSERT_NE(port, 0);
  const std::string p = std::to_string(port);
  EXPECT_EQ(FTerminal, (std::vector<TLigne>{
                           {LT_Information, "Connecté au serveur de données ; il prépare la base"},
                           {LT_Progression, "Chargement de la base : 1000 / 2048 octets reçus"},
                           {LT_Progression, "Chargement de la base : 2048 / 2048 octets reçus"},
                           {LT_Information, "Base chargée : 0 tables, 2048 octets lus"},
                           {LT_Information, "Service web : http://localhost:" + p + "/"},
                           {LT_Information, "WSDL : http://localhost:" + p + "/wsdl"},
                       }));

  const std::string wsdl = Echanger("GET /wsdl HTTP/1.1\r\nHost: 127.0.0.1:" + p + "\r\n\r\n");
  EXPECT_TRUE(wsdl.starts_with("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=UTF-8\r\n")) << wsdl.substr(0, 200);
  EXPECT_NE(wsdl.find("<wsoap:address location=\"http://127.0.0.1:" + p + "/Admin\" />"), std::string::npos);

  // The credentials of the user logged in to the data server are those the
  // clients must send.
  const std::string corps = TestSvcW::Enveloppe12("<zv:Version/>");
  auto post = [&](const std::string& AAutorisation) {
    return Echanger("POST /soap HTTP/1.1\r\nHost: localhost\r\nAuthorization: " + AAutorisation +
                    "\r\nSOAPAction: \"urn:ZvSvcW2010:IZvSvcWAdmin#Version\"\r\nContent-Length: " +
                    std::to_string(corps.size()) + "\r\n\r\n" + corps);
  };
  const std::string attendue = "Basic " + plat::Base64Encode("DUPONT:SECRET");
  EXPECT_EQ(FicheNetClient->AutorisationHttp(), attendue);
  const std::string version = post(attendue);
  EXPECT_TRUE(version.starts_with("HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml; charset=UTF-8\r\n"))
      << version;
  EXPECT_NE(version.find("<return>"), std::string::npos) << version;
  EXPECT_TRUE(post("Basic " + plat::Base64Encode("DUPONT:AUTRE")).starts_with("HTTP/1.1 403 Forbidden\r\n"));

  // The data server goes away: the service stops, its port stays: the
  // documents are served, a SOAP call is told to come back later.
  FTerminal.clear();
  FDonnees->Evenements.SurDeconnexionServeur(1, 2);
  EXPECT_FALSE(FicheSvcWPrincipal->ServeurDemarre());
  EXPECT_TRUE(PortOuvert(port));
  EXPECT_TRUE(Echanger("GET /wsdl HTTP/1.1\r\nHost: 127.0.0.1:" + p + "\r\n\r\n").starts_with("HTTP/1.1 200 OK\r\n"));
  const std::string attente = post(attendue);
  EXPECT_TRUE(attente.starts_with("HTTP/1.1 500 Internal Server Error\r\n")) << attente;
  EXPECT_NE(attente.find("\r\nRetry-After: 10\r\n"), std::string::npos) << attente;
  // Attended, the program says so and ends with a failure status.
  ASSERT_EQ(FTerminal.size(), 2u);
  EXPECT_EQ(FTerminal[0], (TLigne{LT_Information, "Service web arrêté"}));
  EXPECT_EQ(FTerminal[1].Genre, LT_Erreur);
  EXPECT_TRUE(FTerminal[1].Texte.starts_with("La connexion au serveur de données ")) << FTerminal[1].Texte;
  EXPECT_TRUE(FTerminal[1].Texte.ends_with(" est perdue. Arrêt du programme (statut 1).")) << FTerminal[1].Texte;
  EXPECT_EQ(FStatutsDeFin, std::vector<int32_t>{1});
  Tourner();
  EXPECT_NE(Machine().GetEtatCourant(), EHC_EnEdition);

  // The base loaded again (as a service's try does): the same port serves.
  Machine().DemanderChangementEtat(EHC_DeconnecteDuControleur);
  JusquALaBaseChargee();
  ASSERT_TRUE(FicheSvcWPrincipal->ServeurDemarre());
  EXPECT_EQ(FicheSvcWPrincipal->PortEcoute(), port);
  EXPECT_TRUE(post(attendue).starts_with("HTTP/1.1 200 OK\r\n"));
}

TEST_F(ApplicationServiceWebEssai, WithoutAClientComponentTheTerminalSaysTheProgramCannotConnect) {
  FApp->LibererFenetresServiceWeb();
  EXPECT_EQ(FicheSvcWPrincipal, nullptr);
  ProcCreerLiensClient = nullptr;
  FTerminal.clear();
  FApp->CreerFenetresServiceWeb();
  EXPECT_EQ(FicheNetClient, nullptr);
  EXPECT_NE(FicheSvcWPrincipal, nullptr);
  EXPECT_EQ(FTerminal, (std::vector<TLigne>{{LT_Erreur, "Le service web ne peut pas se connecter au serveur de "
                                                        "données : aucun composant client n'est installé."}}));
}

// A start that fails says why in one line, and nothing else is told.
TEST_F(ApplicationServiceWebEssai, AStartThatFailsSaysWhyInOneLine) {
  // A port another listener holds.
  const int occupant = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(occupant, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(listen(occupant, 1), 0);
  socklen_t taille = sizeof a;
  getsockname(occupant, reinterpret_cast<sockaddr*>(&a), &taille);
  const int portPris = ntohs(a.sin_port);

  struct {
    const char16_t* login;
    int32_t port;
    std::string prefixe;
  } cas[] = {
      {u"dupont", portPris, "Le service web ne peut pas écouter sur le port " + std::to_string(portPris) + " : "},
      {u"sansdroit", 0,
       "Le service web ne peut pas démarrer : l'utilisateur connecté n'a pas le droit d'activer le service web."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.prefixe);
    FTerminal.clear();
    ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, c.login);
    FicheSvcWPrincipal->Parametres().PortIp = c.port;
    Machine().DemanderChangementEtat(EHC_DeconnecteDuControleur);
    JusquALaBaseChargee();
    EXPECT_FALSE(FicheSvcWPrincipal->ServeurDemarre());
    std::vector<TLigne> erreurs;
    for (const TLigne& l : FTerminal)
      if (l.Genre != LT_Progression && !l.Texte.starts_with("Base chargée") &&
          !l.Texte.starts_with("Connecté au serveur"))
        erreurs.push_back(l);
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0].Genre, LT_Erreur);
    EXPECT_TRUE(erreurs[0].Texte.starts_with(c.prefixe)) << erreurs[0].Texte;
    if (c.port != 0) {
      EXPECT_NE(erreurs[0].Texte.find(". Choisissez un autre port"), std::string::npos) << erreurs[0].Texte;
    }
    EXPECT_TRUE(erreurs[0].Texte.ends_with("Arrêt du programme (statut 1).")) << erreurs[0].Texte;
    EXPECT_EQ(FStatutsDeFin, std::vector<int32_t>{1});
    FStatutsDeFin.clear();
    FDonnees->Evenements.SurDeconnexionServeur(1, 2);
    FStatutsDeFin.clear();
    Tourner();
  }
  close(occupant);
}

// What a temporary file holds, which is then closed.
std::string LireEtFermer(std::FILE* AFichier) {
  std::string texte(static_cast<size_t>(std::ftell(AFichier)), '\0');
  std::rewind(AFichier);
  EXPECT_EQ(std::fread(texte.data(), 1, texte.size(), AFichier), texte.size());
  std::fclose(AFichier);
  return texte;
}

// The standard output of the lines: a progress line rewritten in place on a
// terminal, left out elsewhere; the reason of a failure on the error output.
TEST(SortieTerminalFichiers, ProgressInPlaceOnlyOnATerminalAndFailuresOnTheErrorOutput) {
  struct {
    bool enPlace;
    std::string sortie;
  } cas[] = {
      {true, "\rChargement 1\x1b[K\rChargement 2\x1b[K\nBase chargée\nService web\nIdentifiants : A / B\n"},
      {false, "Base chargée\nService web\nIdentifiants : A / B\n"},
  };
  for (const auto& c : cas) {
    std::FILE* sortie = std::tmpfile();
    std::FILE* erreur = std::tmpfile();
    const TSortieTerminal ecrire = SortieTerminalFichiers(sortie, erreur, c.enPlace);
    ecrire(LT_Progression, u"Chargement 1");
    ecrire(LT_Progression, u"Chargement 2");
    ecrire(LT_Information, u"Base chargée");
    ecrire(LT_Erreur, u"Le port est pris");
    ecrire(LT_Information, u"Service web");
    // A line with a secret is for the terminal; what stands for it, for the
    // journal only.
    ecrire(LT_Secrete, u"Identifiants : A / B");
    ecrire(LT_Journal, u"Identifiants en vigueur pour A");
    EXPECT_EQ(LireEtFermer(sortie), c.sortie);
    EXPECT_EQ(LireEtFermer(erreur), "Le port est pris\n");
  }
}

// On the streams of the system journal each line starts with its priority:
// a failure "<3>", a failure tried again "<4>", information "<6>".
TEST(SortieTerminalFichiers, EachLineOfTheSystemJournalCarriesItsPriority) {
  std::FILE* sortie = std::tmpfile();
  std::FILE* erreur = std::tmpfile();
  TypeFichiersTerminal f;
  f.Sortie = sortie;
  f.Erreur = erreur;
  f.PrioritesSortie = true;
  f.PrioritesErreur = true;
  const TSortieTerminal ecrire = SortieTerminalFichiers(f);
  ecrire(LT_Progression, u"Chargement 1");
  ecrire(LT_Information, u"Base chargée");
  ecrire(LT_Avertissement, u"Le serveur est injoignable. Nouvel essai dans 1 s.");
  ecrire(LT_Erreur, u"Le port est pris. Arrêt du programme (statut 1).");
  ecrire(LT_Journal, u"pour le journal");
  EXPECT_EQ(LireEtFermer(sortie), "<6>Base chargée\n");
  EXPECT_EQ(LireEtFermer(erreur),
            "<4>Le serveur est injoignable. Nouvel essai dans 1 s.\n<3>Le port est pris. Arrêt du programme (statut 1).\n");
}

}  // namespace

namespace {

// The reading of the base, table by table: a line for a table at most every
// 0.5 s, none for a data that is no table, the count of the tables read.
TEST(SuiviLectureTables, ALineForATableAtMostEveryHalfSecond) {
  using namespace std::chrono_literals;
  TSuiviLectureTables suivi;
  suivi.Commencer({u"Cours", u"Eleve", u"Salle"});
  const std::chrono::steady_clock::time_point t0{};
  struct {
    const char16_t* Nom;
    std::chrono::milliseconds Temps;
    const char* Ligne;  // nullptr: none
  } cas[] = {
      {u"Cours", 0ms, "Lecture de la base : 1 / 3 tables"},
      {u"Eleve", 100ms, nullptr},
      {u"Parametres", 700ms, nullptr},
      {u"Salle", 499ms, nullptr},
      {u"Salle", 500ms, "Lecture de la base : 3 / 3 tables"},
  };
  for (const auto& c : cas) {
    const std::optional<Chaine> ligne = suivi.TableLue(c.Nom, t0 + c.Temps);
    SCOPED_TRACE(plat::ToUtf8(c.Nom));
    if (c.Ligne) {
      ASSERT_TRUE(ligne.has_value());
      EXPECT_EQ(plat::ToUtf8(*ligne), c.Ligne);
    } else {
      EXPECT_FALSE(ligne.has_value());
    }
  }
  // A new base starts over.
  suivi.Commencer({u"Cours"});
  EXPECT_EQ(suivi.TableLue(u"Cours", t0 + 510ms), std::optional<Chaine>(u"Lecture de la base : 1 / 1 tables"));
}

// Every login and password the main screen holds starts as the empty one
// as kept (scrambled): a zero record would read back as a login of noise.
TEST(EcranClientNouveau, EveryLoginStartsAsTheScrambledEmptyOne) {
  TEcranClientNouveau* ecran = Creer<TEcranClientNouveau>();
  TypeLoginCrypte connecte;
  ecran->GetLoginUtilisateurConnecte(connecte);
  const auto nul = [](const auto& ABuffer) {
    return std::all_of(ABuffer.FValeurCryptee.begin(), ABuffer.FValeurCryptee.end(), [](uint8_t o) { return o == 0; });
  };
  for (const TypeLoginCrypte* l : {&ecran->Login, &ecran->LoginEtendu, &connecte}) {
    EXPECT_FALSE(nul(*l));
    EXPECT_EQ(ConvertirLoginCrypteEnChaine(*l), u"");
  }
  EXPECT_FALSE(nul(ecran->MotDePasse));
  EXPECT_EQ(ConvertirMotDePasseCrypteEnChaine(ecran->MotDePasse), u"");
  ecran->Free();
}

}  // namespace
