#include "startup/ApplicationMorvane.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "startup/ApplicationServiceWeb.h"
#include "startup/FicheNetClient.h"
#include "startup/ImplMachineEtatClient.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/ServicesApplication.h"
#include "model/base/BaseXiZV.h"
#include "net/netbase/ListeNetBases.h"
#include "print/DefinitionImpressionZV.h"
#include "startup/ServiceNTMorvane.h"
#include "startup/ServiceWebNT.h"
#include "app/system/LigneDeCommande.h"
#include "screens/EcrClientNouveau.h"

namespace {

std::string GJournal;

struct IObjetApplicatif : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{0A0A0A0A-1111-2222-3333-444444444444}");
};
class TObjetApplicatif : public TObjetInterfacable, public IObjetApplicatif {
  ZV_INTERFACES(TObjetInterfacable, IObjetApplicatif)
 public:
  TObjetApplicatif() : TObjetInterfacable(true) {}
};

// The web-service application with each step of the sequence written down.
class TApplicationTest : public TApplicationServiceWeb {
 public:
  int32_t codeLigneDeCommande = 0;
  bool definitionsEnregistrees = false;
  bool informationVue = false;
  bool gestionnaireBullesVu = false;
  bool demandeVue = false;
  Chaine loginLu, motDePasseLu;
  bool leverAuLancement = false;
  int32_t TraiterLigneDeCommande() override {
    GJournal += "L";
    return codeLigneDeCommande;
  }
  void Initialize() override {
    TApplicationServiceWeb::Initialize();
    GJournal += "I";
    EnregistrerExtension<IObjetApplicatif>(Creer<TObjetApplicatif>());
  }
  void LancerApplication() override {
    TApplicationServiceWeb::LancerApplication();
    GJournal += "A";
    // Everything Initialize registers exists before the launch.
    gestionnaireBullesVu = HintManager() && HintManager()->DefautTypeHint == &TMVHintBulle::Classe &&
                           HintManager()->AssociationClasseHint.size() == 1 &&
                           HintManager()->AssociationClasseHint.begin()->second == &TMVHintArrondiBlanc::Classe &&
                           ApplicationUi().OnShowHint && !ApplicationUi().HintWindow();
    informationVue = InformationApplicationZV() && InformationApplication() &&
                     InformationApplicationZV()->GetIDNomComposant() == u"SERVICEWEB" &&
                     plat::Application::Instance()->Title() == InformationApplicationZV()->StrVersionZV(0, true, true, AR_Defaut);
    if (auto* g = dynamic_cast<TGestionInfosDynamiques*>(GetGestionInfosDynamiques().get())) {
      const TypeDemandeInfosDynamiques& d = g->DerniereDemande();
      demandeVue = d.Produit == u"ZENTAVIO" && d.Composant == u"SERVICEWEB" && d.IDLangue == u"FR" &&
                   d.PaysDistribution == u"FR" && !d.Vs && d.Version.NoVersion == VersionProduitZV().NoVersion;
    }
    definitionsEnregistrees = GetDefinitionImpressionZV() &&
                              GetExtension<IDefinitionImpression>().get() ==
                                  static_cast<IDefinitionImpression*>(GetDefinitionImpressionZV().get());
    if (leverAuLancement) throw Exception(u"échec du lancement");
    loginLu = ConvertirLoginCrypteEnChaine(EcranClientNouveau->Login);
    motDePasseLu = ConvertirMotDePasseCrypteEnChaine(EcranClientNouveau->MotDePasse);
    // Without a window, the run ends on a quit posted by the test.
    ApplicationPlateforme()->Loop().Post([] { plat::Application::Instance()->Terminate(); });
  }
  void Run() override {
    GJournal += "R";
    TApplicationServiceWeb::Run();
  }
  void Finalize() override {
    GJournal += "F";
    TSingletonDictionnaireExtensions::SupprimerExtension(IObjetApplicatif::IID);
    TApplicationServiceWeb::Finalize();
  }
};

struct ChaineFixture : ::testing::Test {
  plat::Application plateforme;
  TApplicationTest* app = nullptr;
  static void SetUpTestSuite() {
    // The single-instance lock of this test process, apart from any other.
    static char dossier[] = "/tmp/zvchaineXXXXXX";
    ASSERT_TRUE(mkdtemp(dossier));
    // Every per-user and machine-wide folder of the program under it.
    for (const char* v : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "ZV_REGISTRE_MACHINE"})
      setenv(v, dossier, 1);
  }
  void SetUp() override {
    GJournal.clear();
    app = Creer<TApplicationTest>();
  }
  void TearDown() override {
    app->Free();
    TServicesApplication::Finaliser();
  }
};

TEST_F(ChaineFixture, AHandledCommandLineSkipsEverythingElse) {
  app->codeLigneDeCommande = 1;
  app->Execute();
  EXPECT_EQ(GJournal, "L");
}

TEST_F(ChaineFixture, TheSequenceRunsInOrderAndFinalizeEmptiesTheRegistry) {
  bool ferme = false;
  struct T {
    bool* f;
    void Fermeture() { *f = true; }
  } t{&ferme};
  app->GetNotifFermetureApplication().Add(&t, &T::Fermeture);
  app->Execute();
  EXPECT_EQ(GJournal, "LIARF");
  EXPECT_TRUE(ferme);
  EXPECT_TRUE(app->definitionsEnregistrees);
  EXPECT_TRUE(app->informationVue);
  EXPECT_TRUE(app->gestionnaireBullesVu);
  EXPECT_EQ(app->HintManager(), nullptr);
  EXPECT_FALSE(ApplicationUi().OnShowHint);
  EXPECT_TRUE(app->demandeVue);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IObjetApplicatif::IID));
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetDictionnaire().Nombre(), 0);
  EXPECT_EQ(app->CompteurInitialisations(), 0);
}

TEST_F(ChaineFixture, AFailedLaunchStillRunsTheLoopOnceAndFinalizes) {
  app->leverAuLancement = true;
  app->Execute();  // never raises
  EXPECT_EQ(GJournal, "LIARF");
  EXPECT_TRUE(plateforme.Terminated());
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IObjetApplicatif::IID));
  // The windows created before the failure are freed, every registration
  // is gone.
  EXPECT_FALSE(EcranClientNouveau);
  EXPECT_FALSE(GetDefinitionImpressionZV());
  EXPECT_FALSE(InformationApplicationZV());
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetDictionnaire().Nombre(), 0);
  EXPECT_EQ(app->CompteurInitialisations(), 0);
}

class TServiceCompteur : public TServiceObjets {
 public:
  TServiceCompteur(const char* nom) : TServiceObjets(plat::FromUtf8(nom), false), FN(nom) {}

 protected:
  TRef<IErreur> TraiterService() override {
    GJournal += FN;
    return nullptr;
  }

 private:
  std::string FN;
};

TEST_F(ChaineFixture, TheLoopRunsDefaultServicesOnAnEmptyQueueAndIdleServicesFromIdle) {
  auto* defaut = Creer<TServiceCompteur>("d");
  auto* idle = Creer<TServiceCompteur>("i");
  TServicesApplication::Ajouter(TRef<IServiceMorvane>(defaut), TServicesApplication::S_Defaut,
                                TServicesApplication::PS_1, true);
  TServicesApplication::Ajouter(TRef<IServiceMorvane>(idle), TServicesApplication::S_OnIdle,
                                TServicesApplication::PS_1, true);
  int tours = 0;
  app->SetOnIdleProc([&](TObject*, bool& done) {
    GJournal += "p";
    // Two idle turns, then the program is asked to stop.
    if (++tours == 2) plat::Application::Instance()->Terminate();
    done = false;
  });
  app->Initialize();
  app->Run();
  // Each turn: default services (queue empty), then the idle handler and the
  // idle services; after the loop: default services once more.
  EXPECT_EQ(GJournal, "IRdpidpid");
  EXPECT_FALSE(defaut->GetServiceActif());  // the loop's end switches every service off
  app->SetOnIdleActif(false);
  bool done = true;
  app->TraiterIdle(app, done);
  EXPECT_EQ(GJournal, "IRdpidpid");
  app->Finalize();
  TServicesApplication::Finaliser();
  defaut->Free();
  idle->Free();
}

TEST_F(ChaineFixture, PerUserFoldersNameTheProgramItsVersionAndItsClass) {
  app->SetNom(u"zvservicesweb");
  Chaine dossier = plat::FromUtf8(std::getenv("XDG_DATA_HOME"));
  EXPECT_EQ(app->RepertoireUserApplicationData(),
            dossier + u"/Morvane/zvservicesweb-" + plat::FromUtf8(std::to_string(VersionProduitZV().NoVersion)) +
                u"-TApplicationServiceWeb/");
  EXPECT_EQ(app->RepertoireUserTemp().back(), u'/');
  // Without any base folder, the lone delimiter.
  std::string ancien = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::string ancienHome = home ? home : "";
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_EQ(app->RepertoireUserApplicationData(), u"/");
  setenv("XDG_DATA_HOME", ancien.c_str(), 1);
  if (!ancienHome.empty()) setenv("HOME", ancienHome.c_str(), 1);
}

TEST_F(ChaineFixture, OnlyTheOutermostInitializeAndFinalizeAct) {
  auto* w = Creer<TApplicationServiceWeb>();
  w->Initialize();
  const int enregistrees = TSingletonDictionnaireExtensions::GetDictionnaire().Nombre();
  EXPECT_GT(enregistrees, 0);
  EXPECT_NO_THROW(w->Initialize());  // a nested one only counts
  EXPECT_EQ(w->CompteurInitialisations(), 2);
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetDictionnaire().Nombre(), enregistrees);
  w->Finalize();  // the nested one: everything stays
  EXPECT_EQ(w->CompteurInitialisations(), 1);
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetDictionnaire().Nombre(), enregistrees);
  EXPECT_TRUE(InformationApplicationZV());
  w->Finalize();
  EXPECT_EQ(w->CompteurInitialisations(), 0);
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetDictionnaire().Nombre(), 0);
  w->Free();
}

TEST_F(ChaineFixture, FromStartToEndTheProductBaseFollowsTheNetBaseOfRank0) {
  EXPECT_FALSE(ListeNetBases().MajGlobalesTablesXi());
  auto* w = Creer<TApplicationServiceWeb>();
  w->Initialize();
  const TRef<IMajGlobalesTablesXi> maj = ListeNetBases().MajGlobalesTablesXi();
  ASSERT_TRUE(maj);
  // What the list tells its updater when it opens and frees a base.
  TBaseXiZV* b = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  EXPECT_EQ(BaseXiZV(), nullptr);
  maj->MettreAJourGlobales(0, b);
  EXPECT_EQ(BaseXiZV(), b);
  maj->MettreAJourGlobales(0, nullptr);
  EXPECT_EQ(BaseXiZV(), nullptr);
  Liberer(b);
  w->Finalize();
  EXPECT_FALSE(ListeNetBases().MajGlobalesTablesXi());
  w->Free();
}

TEST_F(ChaineFixture, TheStateMachineIsRegisteredAndTheMainScreenStartsIt) {
  auto* w = Creer<TApplicationServiceWeb>();
  w->Initialize();
  TRef<IMachineEtatClient> m = GetMachineEtatClient();
  ASSERT_TRUE(m);
  w->CreerFenetresServiceWeb();
  // No client component installed: no network data module.
  EXPECT_EQ(FicheNetClient, nullptr);
  auto* machine = dynamic_cast<TImplMachineEtatClient_*>(m.get());
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(machine->EtatsEnAttente(), (TypeSuiteEtatsClient{EHC_DeconnecteDuControleur}));
  // The idle handler: one turn per call; without parameters state 2 stops.
  w->SetOnIdleProc(nullptr);
  w->LancerApplication();
  bool done = true;
  w->OnIdleProc()(nullptr, done);
  EXPECT_FALSE(done);
  EXPECT_EQ(m->GetEtatCourant(), EHC_DeconnecteDuControleur);
  EXPECT_EQ(machine->EtatsEnAttente(), (TypeSuiteEtatsClient{EHC_SuspendreRechercheControleur}));
  w->LibererFenetresServiceWeb();
  w->Finalize();
  m = nullptr;
  EXPECT_FALSE(GetMachineEtatClient());
  w->Free();
}

TEST_F(ChaineFixture, TheNewsFeedIsToldOfTheConnectedUserOfTheMainScreen) {
  app->CreerFenetresServiceWeb();
  ASSERT_TRUE(EcranClientNouveau);
  TypeEnsCibleInfosDyn types = 0xFF;
  TypeLoginCrypte login{};
  app->TypeUtilisateursInfosDynamiques(types, login);
  EXPECT_EQ(types, 0);
  TypeLoginCrypte connecte{};
  ConvertirChaineEnLoginCrypte(connecte, u"martin");
  EcranClientNouveau->DefinirUtilisateurConnecte(7, connecte);
  app->TypeUtilisateursInfosDynamiques(types, login);
  EXPECT_EQ(types, EnsCible(CID_Tous));
  EXPECT_EQ(ConvertirLoginCrypteEnChaine(login), u"MARTIN");
  app->LibererFenetresServiceWeb();
  EXPECT_EQ(EcranClientNouveau, nullptr);
}

TEST_F(ChaineFixture, AsAServiceTheLoginComesFromTheCommandLine) {
  TCmdLine::DefinirParametres({u"zvservicesweb", u"-svc", u"-L", CrypterLoginService(u"ADMIN", u"pw")});
  ServiceNTMorvane().RelireLigneDeCommande();
  EXPECT_TRUE(app->EstLanceCommeServiceNT());
  EXPECT_EQ(app->IdentifiantServiceNT(), u"SVCWEBZV80Service");
  app->Execute();
  EXPECT_EQ(GJournal, "LIARF");
  EXPECT_EQ(app->loginLu, u"ADMIN");
  EXPECT_EQ(app->motDePasseLu, u"PW");
  EXPECT_EQ(app->DescriptionServiceNT(), u"");  // cleared by Finalize
  TCmdLine::DefinirParametres(std::vector<Chaine>{});
  ServiceNTMorvane().RelireLigneDeCommande();
}

TEST(TApplicationServiceWeb, ServiceLoginFromTheClearText) {
  struct {
    const char16_t* clair;
    const char16_t* login;
    const char16_t* motDePasse;
  } cas[] = {
      {u"5 ADMINpw", u"ADMIN", u"pw"},
      {u"x ADMINpw", u"", u"ADMINpw"},  // not a number: empty login, password after the blank
      {u"3 abc", u"abc", u""},
      {u"", u"", u""},
      {u"12 court", u"court", u""},
  };
  for (auto& c : cas) {
    Chaine login, mdp;
    TApplicationServiceWeb::AnalyserLoginServiceNT(c.clair, login, mdp);
    EXPECT_EQ(login, c.login) << plat::ToUtf8(c.clair);
    EXPECT_EQ(mdp, c.motDePasse) << plat::ToUtf8(c.clair);
  }
}

TEST(TInstanceApplicationMorvane, NoInstanceRaises) {
  ASSERT_FALSE(TInstanceApplicationMorvane::Existe());
  try {
    ApplicationMorvane();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Morvane : Application non initialisée");
  }
}

TEST(TInstanceApplicationMorvane, TheFirstDeclaredStaysAndCastsAreChecked) {
  auto* a = Creer<TApplicationServiceWeb>();
  auto* b = Creer<TApplicationMorvane>();
  a->DeclarerInstance();
  b->DeclarerInstance();
  EXPECT_EQ(&ApplicationMorvane(), a);
  EXPECT_EQ(&ApplicationZVBase(), a);
  EXPECT_EQ(ApplicationCommuneMorvane().NomCommercial(), u"Service Web ZENTAVIO");
  b->Free();
  TInstanceApplicationMorvane::Finaliser();
  EXPECT_FALSE(TInstanceApplicationMorvane::Existe());
  auto* c = Creer<TApplicationMorvane>();
  c->DeclarerInstance();
  EXPECT_THROW(ApplicationZV(), EInvalidCast);
  TInstanceApplicationMorvane::Finaliser();
}

}  // namespace
