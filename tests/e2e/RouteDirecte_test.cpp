// The program's road on its client side, in one event loop as `--demo` runs
// it: the client state machine with the program's actions, the network data
// module over the links of the client component, pointed by the command
// line at our own data server over the demonstration base (direct road).
#include <gtest/gtest.h>

#include <optional>

#include "foundation/object/Possede.h"
#include "startup/ActionsMachineEtatServiceWeb.h"
#include "startup/ApplicationServiceWeb.h"
#include "startup/CopieDeTravailServiceWeb.h"
#include "startup/FicheNetClient.h"
#include "startup/ImplMachineEtatClient.h"
#include "startup/LiensClientComposant.h"
#include "app/system/LigneDeCommande.h"
#include "app/system/Registre.h"
#include "app/system/testing/DossierDEssai.h"
#include "app/translation/Traduction.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "net/commandes/CommandeModification.h"
#include "net/orders/ClassesRecevables.h"
#include "peers/BaseDemonstration.h"
#include "peers/ServeurDemonstration.h"
#include "platform/text/Encodings.h"
#include "programs/zvservicesweb/Demonstration.h"
#include "screens/EcrClientNouveau.h"
#include "ui/I_GestionSkin.h"
#include "users/ordres/OrdresBaseUtilisateurs.h"
#include "startup/UtilisateurConnecteClient.h"
#include "users/connexion/GestionUtilisateurConnecte.h"
#include "users/gestion/InstanciateurBaseUTI.h"
#include "users/gestion/LiensBaseUtilisateursClient.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "webservice/module/EcrSvcWPrincipal.h"
#include "webservice/services/SupSvcWImplementations.h"
#include "webservice/services/SupSvcWInterfaces.h"
#include "webservice/soap/PortTypeSoap.h"
#include "tests/e2e/testing/ServiceWebEssai.h"

// A port type of the tests that answers from the working copy through the
// web service's way onto it: the demonstration rooms, their count and the
// name of one by article number.
ZV_PORT_TYPE_SOAP(IZvSvcWEssaiSalles, ("EssaiSalles", "ZvSvcWEssai", "Essai"),
    (uint32_t, NombreSalles),
    (Chaine, NomSalle, (uint32_t, ANumero)))

class TSvcWEssaiSalles : public TInvokableClass, public IZvSvcWEssaiSalles {
 public:
  uint32_t NombreSalles() override { return Salles()->NombreArticles(); }
  Chaine NomSalle(uint32_t ANumero) override {
    TypeSalleDemonstration s{};
    if (!Salles()->TryGet(ANumero, s)) LeverErreurSvcW(u"SupSvcWImplementationsErreurServeur");
    return s.Nom.EnChaine();
  }

 private:
  static TXiSallesDemonstration* Salles() { return CopieChargeeSvcW().Table<TXiSallesDemonstration>(); }
};

namespace {

// The web service's way onto the working copy, as the program hands it to
// the module, for as long as it lives.
struct TCopieDefinie : TCopieDeTravailServiceWeb {
  TCopieDefinie() { DefinirCopieDeTravailSvcW(this); }
  ~TCopieDefinie() override { DefinirCopieDeTravailSvcW(nullptr); }
};

class RouteDirecte : public ::testing::Test, protected TestPairs::TServiceWebEssai {
 protected:
  TDossierDEssai dossier;
  plat::EventLoop boucle;
  std::unique_ptr<TDemonstrationServiceWeb> demo;
  TNetBaseDemonstration* base = nullptr;  // the client's working copy
  std::optional<TestPairs::TEnvironnementEssai> environnement;
  int demarrages = 0, arrets = 0;
  std::vector<std::string> messages;
  // The data server's journal, when a test listens to it.
  std::vector<std::string> journal;
  // The login outcomes the client component gave, when a test listens.
  std::vector<uint8_t> resultatsLogin;
  TypeAfficherMessageSkinne ancien;
  TypeAfficherMessageSkinneAvecDelai ancienAvecDelai;

  void SetUp() override {
    environnement.emplace(plat::ToUtf8(dossier.Chemin()));
    ancien = ProcAfficherMessageSkinne;
    ancienAvecDelai = ProcAfficherMessageSkinneAvecDelai;
    ProcAfficherMessageSkinne = [this](bool, const Chaine& m, const Chaine&, uint8_t, uint8_t, TControl*, int32_t,
                                       int32_t, int32_t, bool) {
      messages.push_back(plat::ToUtf8(m));
      return TModalResult(1);
    };
    ProcAfficherMessageSkinneAvecDelai = [this](const Chaine& m, const Chaine&, uint32_t, uint8_t, uint8_t, int32_t,
                                                bool) { messages.push_back(plat::ToUtf8(m)); };
    // The road over the data server's small base of rooms and subjects,
    // which the test's own SOAP port reads.
    demo = std::make_unique<TDemonstrationServiceWeb>(boucle,
                                                      TypeOptionsDemonstration{true, std::nullopt, false, {}, {}});
    Chaine erreur;
    ASSERT_TRUE(demo->Demarrer(erreur)) << plat::ToUtf8(erreur);
    ASSERT_NE(demo->PortTcp(), 0);
    // The command line of the program started with --demo.
    TCmdLine::DefinirParametres(demo->ParametresDirects({u"zvservicesweb", u"--demo"}));
    // The client's net base is at its write version before it reads.
    base = Creer<TNetBaseDemonstration>();
    base->SetVersion(base->GetVersionEcriture(), false);
    ProcCreerProduitNetClient = [this] {
      auto p = std::make_unique<TProduitNetClientServiceWeb>();
      p->NetBaseCourante = [this]() -> TNetBase* { return base; };
      return std::unique_ptr<IProduitNetClient>(std::move(p));
    };
    fiche.FDemarrerServeurHttp = [this] { ++demarrages; };
    fiche.FArreterServeurHttp = [this] { ++arrets; };
    Installer(dossier.Chemin("essai.Etats.traces"));
    ASSERT_NE(FicheNetClient, nullptr);
  }
  void TearDown() override {
    Desinstaller();
    demo.reset();
    Liberer(base);
    ProcAfficherMessageSkinne = ancien;
    ProcAfficherMessageSkinneAvecDelai = ancienAvecDelai;
    environnement.reset();
  }
  // Logs in as the launch does: the login held, sent as soon as the data
  // server is ready.
  void Lancer(const Chaine& ALogin, const Chaine& AMotDePasse) {
    demo->DonnerLogin(ALogin, AMotDePasse);
    SeConnecter();
  }
  // The machine turned as the program's idle passes turn it, until AFin
  // holds (at most ADelai).
  bool TournerJusqua(const std::function<bool()>& AFin,
                     std::chrono::milliseconds ADelai = std::chrono::milliseconds(20000)) {
    return TServiceWebEssai::TournerJusqua(boucle, AFin, ADelai);
  }
  std::string Messages() const {
    std::string r;
    for (const std::string& m : messages) r += m + " | ";
    return r;
  }
  TMvClient& Composant() { return FicheNetClient->ClientDonnees().Composant(); }
};

TEST_F(RouteDirecte, TheDemonstrationLoginReachesTheEditingStateWithTheServersBase) {
  Lancer(u"DEMO", u"DEMO");
  ASSERT_TRUE(TournerJusqua([&] { return EnEdition(); }))
      << "state " << static_cast<int>(machine->GetEtatCourant()) << " " << Messages();
  EXPECT_NE(Composant().IdentUtilisateur(), 0u);
  EXPECT_EQ(Composant().IdentProfilServeur(), KIdentProfilDemonstration);
  EXPECT_TRUE(base->EstChargee());
  TNetBaseDemonstration& serveur = *demo->Serveur()->Base();
  EXPECT_EQ(ContenuTable(base->NetSalles), ContenuTable(serveur.NetSalles));
  EXPECT_EQ(ContenuTable(base->NetMatieres), ContenuTable(serveur.NetMatieres));
  EXPECT_FALSE(ContenuTable(base->NetSalles).empty());
  EXPECT_EQ(demarrages, 1);
  // The credentials the SOAP clients send: the login and password as kept.
  EXPECT_EQ(FicheNetClient->AutorisationHttp(), "Basic REVNTzpERU1P");
}

TEST_F(RouteDirecte, TheWebServiceReadsTheWorkingCopyOnceLoadedAndHoldsThePushedChangesWhileItReads) {
  TCopieDefinie copie;
  const auto fauteSansBase = [] {
    try {
      CopieChargeeSvcW();
    } catch (const EErreurSvcW& e) {
      return plat::ToUtf8(e.Message());
    }
    return std::string("pas de faute");
  };
  EXPECT_EQ(fauteSansBase(), "Aucune base n'est chargée : le service web attend la base du serveur de données.");
  EXPECT_EQ(copie.Table<TXiSallesDemonstration>(), nullptr);

  Lancer(u"DEMO", u"DEMO");
  ASSERT_TRUE(TournerJusqua([&] { return EnEdition(); })) << Messages();
  ICopieDeTravailSvcW& chargee = CopieChargeeSvcW();
  ASSERT_EQ(chargee.Table<TXiSallesDemonstration>(), base->Salles);
  EXPECT_EQ(chargee.Table<TXiMatieresDemonstration>(), base->Matieres);
  EXPECT_EQ(base->Salles->NombreArticles(), 5u);

  // While the web service reads, the data link holds the pushed changes;
  // the last hold lets them be played.
  TCommunicationTcpClient* lien = Composant().SocketTcp();
  ASSERT_NE(lien, nullptr);
  EXPECT_FALSE(lien->GetMaJBaseVerrouillee());
  {
    TMisesAJourSuspenduesSvcW tenue(chargee);
    EXPECT_TRUE(lien->GetMaJBaseVerrouillee());
    {
      TMisesAJourSuspenduesSvcW autre(chargee);
      EXPECT_TRUE(lien->GetMaJBaseVerrouillee());
    }
    EXPECT_TRUE(lien->GetMaJBaseVerrouillee());
  }
  EXPECT_FALSE(lien->GetMaJBaseVerrouillee());
  // A hold that finds the link already held (a base transfer) leaves it so.
  lien->VerrouillerMaJBase();
  {
    TMisesAJourSuspenduesSvcW tenue(chargee);
  }
  EXPECT_TRUE(lien->GetMaJBaseVerrouillee());
  lien->DeverrouillerMaJBase(true);
}

TEST_F(RouteDirecte, APortTypeAnswersTheWorkingCopysRoomsBySoapAndTheFaultOfABaseNotLoadedBefore) {
  TCopieDefinie copie;
  const TestPairs::TPortTypeEssai port(PortTypeServi<IZvSvcWEssaiSalles, TSvcWEssaiSalles>(1, "TSvcWEssaiSalles"),
                                       "IZvSvcWEssaiSalles");
  const auto appeler = [&](std::string_view AOperation, const std::string& ACorps, std::string& AReponse) {
    return port.Appeler(AOperation, ACorps, AReponse);
  };
  std::string reponse;
  // No base yet: the fault of a base not loaded.
  EXPECT_FALSE(appeler("NombreSalles", "", reponse));
  EXPECT_NE(reponse.find("Aucune base n"), std::string::npos) << reponse;

  Lancer(u"DEMO", u"DEMO");
  ASSERT_TRUE(TournerJusqua([&] { return EnEdition(); })) << Messages();
  ASSERT_TRUE(appeler("NombreSalles", "", reponse)) << reponse;
  EXPECT_NE(reponse.find("<return>5</return>"), std::string::npos) << reponse;
  ASSERT_TRUE(appeler("NomSalle", "<ANumero>2</ANumero>", reponse)) << reponse;
  EXPECT_NE(reponse.find("<return>Salle 101</return>"), std::string::npos) << reponse;
}

TEST_F(RouteDirecte, OtherDemonstrationCredentialsAreGivenToTheServerToo) {
  Lancer(u"Essai", u"secret");
  ASSERT_TRUE(TournerJusqua([&] { return EnEdition(); }));
  EXPECT_NE(Composant().IdentUtilisateur(), 0u);
  EXPECT_EQ(FicheNetClient->AutorisationHttp(), "Basic RVNTQUk6U0VDUkVU");
}

// The web service logs in as the demonstration user its demonstration
// login names: the administrator of the profile has the administrator's
// right on the current server profile, the other user does not.
class UtilisateurDeDemonstration : public RouteDirecte, public ::testing::WithParamInterface<bool> {
 protected:
  // The client's user base and connected user as the program has them,
  // before any client component exists; the current server profile is the
  // data link's.
  void SetUp() override {
    gestion = TRef<TGestionBaseUtilisateurs>(Creer<TGestionBaseUtilisateurs>(
        TRef<TInstanciateurBaseUTI>(Creer<TInstanciateurBaseUTIZVClient>(modeCli)), Chaine()));
    gestion->CreerBase();
    EnregistrerGestionBaseUtilisateurs(gestion.get());
    InstallerLiensBaseUtilisateurs();
    DefinirContexteUtilisateurs({&NumeroProfilDuLienDonnees, nullptr});
    EnregistrerUtilisateurConnecte();
    RouteDirecte::SetUp();
  }
  void TearDown() override {
    RouteDirecte::TearDown();
    SupprimerUtilisateurConnecte();
    DefinirContexteUtilisateurs({});
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    gestion = nullptr;
    DesinstallerLiensBaseUtilisateurs();
  }
  TRef<TGestionBaseUtilisateurs> gestion;
};

TEST_P(UtilisateurDeDemonstration, AdministersTheCurrentProfileWhenItIsItsAdministrator) {
  const bool administrateur = GetParam();
  TRegistre r;
  r.SetRacine(Chaine(KCleServiceWeb));
  if (administrateur) r.EcrireUserClefStr(u"LoginDemonstration", u"Admin");
  const TypeUtilisateursDemoSvcW utilisateurs = LireUtilisateursDemoSvcW();
  ASSERT_EQ(utilisateurs.ServiceAdministrateur, administrateur);
  Lancer(utilisateurs.Service().Login, utilisateurs.Service().MotDePasse);
  ASSERT_TRUE(TournerJusqua([&] { return EnEdition(); })) << Messages();
  const TypeUtilisateursDemonstration& n = demo->Serveur()->UtilisateursDemonstration();
  TRef<IGestionUtilisateurConnecte> connecte = GetGestionUtilisateurConnecte();
  ASSERT_TRUE(connecte);
  // Both known by the time the base is edited: the web service serves
  // only once the user database is there.
  EXPECT_EQ(connecte->GetNumero(), administrateur ? n.Administrateur : n.Utilisateur);
  EXPECT_NE(NumeroProfilServeurCourant(), 0u);
  EXPECT_EQ(connecte->EstAdministrateurDuProfil(NumeroProfilServeurCourant()), administrateur);
  EXPECT_EQ(FicheNetClient->AutorisationHttp(), administrateur ? "Basic QURNSU46QURNSU4=" : "Basic REVNTzpERU1P");
}

INSTANTIATE_TEST_SUITE_P(AdministrateurOuNon, UtilisateurDeDemonstration, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& AInfo) {
                           return std::string(AInfo.param ? "Administrateur" : "NonAdministrateur");
                         });

// A refused login: a login the server does not know, or the demonstration
// login with a password that is not its own (the server's challenge does
// not open under it).
struct LoginRefuse {
  const char* Nom;
  const char16_t* Login;
  const char16_t* MotDePasse;
  uint8_t Resultat;
  // The end of the server's journal line for each attempt.
  const char* Journal;
  friend void PrintTo(const LoginRefuse& ACas, std::ostream* AFlux) { *AFlux << ACas.Nom; }
};

class LoginRefuseParLeServeur : public RouteDirecte, public ::testing::WithParamInterface<LoginRefuse> {};

TEST_P(LoginRefuseParLeServeur, IsTriedAFewTimesThenNoMoreAndLoadsNothing) {
  const LoginRefuse& cas = GetParam();
  demo->Serveur()->SurJournal = [this](const Chaine& l) { journal.push_back(plat::ToUtf8(l)); };
  Lancer(u"DEMO", u"DEMO");
  ConvertirChaineEnLoginCrypte(EcranClientNouveau->Login, cas.Login);
  ConvertirChaineEnMotDePasseCrypte(EcranClientNouveau->MotDePasse, cas.MotDePasse);
  // What the client component tells the module, as it tells it.
  TEvenementsLienClient& evenements = FicheNetClient->ClientDonnees().Evenements;
  evenements.SurReponseLogin = [this, module = evenements.SurReponseLogin](
                                   int32_t c, uint8_t g, uint32_t u, uint32_t p, TypeStatutConnection s, uint8_t r) {
    resultatsLogin.push_back(r);
    module(c, g, u, p, s, r);
  };
  const auto tentatives = [&] {
    return std::count_if(journal.begin(), journal.end(), [&](const std::string& l) {
      return l.starts_with("Client 1 : ") && l.ends_with(cas.Journal);
    });
  };
  ASSERT_TRUE(TournerJusqua([&] { return !fiche.FLoginAutomatique; }))
      << tentatives() << " state " << static_cast<int>(machine->GetEtatCourant()) << " " << Messages();
  // A while more: nothing is asked again.
  TournerJusqua([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(tentatives(), TFicheNetClient::KLoginsRefusesMax);
  EXPECT_EQ(resultatsLogin, std::vector<uint8_t>(TFicheNetClient::KLoginsRefusesMax, cas.Resultat));
  EXPECT_EQ(machine->GetEtatCourant(), EHC_EnCoursDeSaisieDuLogin);
  const std::string attendu = plat::ToUtf8(Traduction(u"ZvServeurPrincipalNouveauLoginIncorrect"));
  EXPECT_EQ(std::count(messages.begin(), messages.end(), attendu), TFicheNetClient::KLoginsRefusesMax);
  EXPECT_FALSE(base->EstChargee());
  EXPECT_FALSE(FicheNetClient->BaseRecue());
  EXPECT_EQ(Composant().IdentUtilisateur(), 0u);
  EXPECT_EQ(Composant().SocketTcp()->InfosFluxReception.GenreTrame, GenreTrameClaire);
  EXPECT_EQ(demarrages, 0);
  // The server never authenticated the client, and no password was written.
  const std::string motDePasse = plat::ToUtf8(cas.MotDePasse);
  for (const std::string& l : journal) {
    EXPECT_EQ(l.find("authentifi"), std::string::npos) << l;
    EXPECT_EQ(l.find(motDePasse), std::string::npos) << l;
  }
  for (const std::string& m : messages) EXPECT_EQ(m.find(motDePasse), std::string::npos) << m;
}

INSTANTIATE_TEST_SUITE_P(
    LoginInconnuOuMotDePasseIncorrect, LoginRefuseParLeServeur,
    ::testing::Values(LoginRefuse{"LoginInconnu", u"INCONNU", u"SECRET2", LoginInconnu, "login inconnu"},
                      LoginRefuse{"MotDePasseIncorrect", u"DEMO", u"MAUVAIS", MotDePasseIncorrect,
                                  "identifié"}),
    [](const ::testing::TestParamInfo<LoginRefuse>& AInfo) { return std::string(AInfo.param.Nom); });

// The server goes away with a plain close, or telling its clients first
// (CM_DECONNEXION).
class ServeurQuiPart : public RouteDirecte, public ::testing::WithParamInterface<TypeModeDeconnexionApplicatif> {};

TEST_P(ServeurQuiPart, TakesTheClientOutOfTheLoadedStateAndStopsTheWebService) {
  Lancer(u"DEMO", u"DEMO");
  ASSERT_TRUE(TournerJusqua([&] { return EnEdition(); }));
  demo->Serveur()->Serveur()->Arreter(GetParam());
  ASSERT_TRUE(TournerJusqua([&] { return !EnEdition() && arrets > 0; }))
      << "state " << static_cast<int>(machine->GetEtatCourant());
  EXPECT_FALSE(FicheNetClient->BaseRecue());
  EXPECT_FALSE(Composant().ActifTcp());
}

INSTANTIATE_TEST_SUITE_P(FermetureOuDeconnexion, ServeurQuiPart,
                         ::testing::Values(MDA_Aucun, MDA_ArretFonctionServeur));

}  // namespace
