/*
 * Checks the service lists and single services by the trace they leave: the test services append
 * their names to one shared journal when their work runs, so the expected string shows both which
 * services ran and in what order. The fixture empties the process-wide lists and the journal
 * before each test. The tests hold raw pointers to the services they create, so where services are
 * registered, the lists are finalised first and Free comes afterwards; a list reference released
 * later would reach a freed object.
 */
#include "foundation/object/ServicesApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/object/ObjetTemporaire.h"

namespace {

std::string GJournal;

// An error result of the least kind, enough for the services' event.
class TErreurTest : public TObjetInterfacable, public virtual IErreur {
  ZV_INTERFACES(TObjetInterfacable, IErreur)
 public:
  TErreurTest() : TObjetInterfacable(true) {}
  Chaine GetMessage() override { return u"échec"; }
  bool GetEstUneErreur() override { return true; }
  bool GetEstAnnulation() override { return false; }
  int NombreFils() override { return 0; }
  IResultats Fils() override { return {}; }
  IResultats Descendants() override { return {}; }
  void DeclencherException() override { throw Exception(GetMessage()); }
  void Add(const TRef<IResultat>&) override {}
  void AddTo(const TRef<IResultat>&) override {}
  void AjouterAErreur(TRef<IErreur>&, const Chaine&) override {}
};

class TServiceTest : public TServiceObjets {
 public:
  // Leve raises out of the work while Erreur returns an error object, two failures that Invoquer
  // treats differently; Reentre calls Invoquer from inside its own work.
  enum Mode { Normal, Leve, Erreur, Reentre };
  TServiceTest(const char* nom, Mode m = Normal) : TServiceObjets(plat::FromUtf8(nom), true), FMode(m), FN(nom) {}
  int appels = 0;

 protected:
  TRef<IErreur> TraiterService() override {
    ++appels;
    GJournal += FN;
    switch (FMode) {
      case Leve:
        throw std::runtime_error("panne");
      case Erreur:
        return TRef<IErreur>(Creer<TErreurTest>());
      case Reentre:
        EXPECT_FALSE(Invoquer());  // the inner call does nothing
        break;
      default:
        break;
    }
    return nullptr;
  }

 private:
  Mode FMode;
  std::string FN;
};

using TSA = TServicesApplication;

struct ServicesFixture : ::testing::Test {
  void SetUp() override {
    TSA::Finaliser();
    GJournal.clear();
  }
  // Often a second call, which has to be harmless: tests that register services finalise the lists
  // before freeing them.
  void TearDown() override { TSA::Finaliser(); }
};

TEST_F(ServicesFixture, ServicesRunByPriorityAndOnlyWhenActive) {
  auto* a = Creer<TServiceTest>("a");
  auto* b = Creer<TServiceTest>("b");
  auto* c = Creer<TServiceTest>("c");
  auto* i = Creer<TServiceTest>("i");
  // Registered in the order a, b, c with priorities 3, 1, 2, so running by registration would give
  // "ab" where running by priority gives "ba"; c is inactive and adds nothing yet.
  TSA::Ajouter(TRef<IServiceMorvane>(a), TSA::S_Defaut, TSA::PS_3, true);
  TSA::Ajouter(TRef<IServiceMorvane>(b), TSA::S_Defaut, TSA::PS_1, true);
  TSA::Ajouter(TRef<IServiceMorvane>(c), TSA::S_Defaut, TSA::PS_2, false);
  TSA::Ajouter(TRef<IServiceMorvane>(i), TSA::S_OnIdle, TSA::PS_1, true);
  TSA::Invoquer(TSA::S_Defaut);
  EXPECT_EQ(GJournal, "ba");
  c->SetServiceActif(true);
  TSA::Invoquer(TSA::S_Defaut);
  // The journal is not cleared between turns: "ba" from the first, then b, c, a in priority order.
  EXPECT_EQ(GJournal, "babca");
  TSA::Invoquer(TSA::S_OnIdle);
  EXPECT_EQ(GJournal, "babcai");
  TSA::Arreter();
  TSA::Invoquer(TSA::S_Defaut);
  EXPECT_EQ(GJournal, "babcai");
  EXPECT_EQ(TSA::NombreServices(TSA::S_Defaut, TSA::PS_1), 1);
  TSA::Finaliser();
  for (auto* s : {a, b, c, i}) s->Free();
}

TEST_F(ServicesFixture, RegisteringAgainMovesTheServiceAndAnswersFalse) {
  auto* a = Creer<TServiceTest>("a");
  TRef<IServiceMorvane> r(a);
  EXPECT_TRUE(TSA::Ajouter(r, TSA::S_Defaut, TSA::PS_1, false));
  EXPECT_FALSE(TSA::Ajouter(r, TSA::S_Defaut, TSA::PS_3, false));
  // The second Ajouter moved the service instead of adding another entry: 0 at the old priority, 1
  // at the new one.
  EXPECT_EQ(TSA::NombreServices(TSA::S_Defaut, TSA::PS_1), 0);
  EXPECT_EQ(TSA::NombreServices(TSA::S_Defaut, TSA::PS_3), 1);
  TSA::Finaliser();
  EXPECT_FALSE(TSA::Enlever(r));  // not initialised: false
  // The local reference has to go before Free, or its release would touch the freed service.
  r = nullptr;
  a->Free();
}

TEST_F(ServicesFixture, InvokeOnceReentryAndFailures) {
  // Without this call the manager is nil outside the unit's lifetime, and the Event lookups below
  // would go through a null pointer.
  InitialiserGestionnaireEvenementsServices();
  struct TEcoute {
    int activations = 0, erreurs = 0;
    void Activation(IServiceMorvane*) { ++activations; }
    void Erreur(IServiceMorvane*, IErreur* e) {
      ++erreurs;
      EXPECT_EQ(e->GetMessage(), u"échec");
    }
  } ecoute;
  auto& evAct = GestionnaireEvenementsServices()->Event<TActivationServiceEvent>();
  auto& evErr = GestionnaireEvenementsServices()->Event<TErreurServiceEvent>();
  evAct.Add(&ecoute, &decltype(ecoute)::Activation);
  evErr.Add(&ecoute, &decltype(ecoute)::Erreur);

  auto* once = Creer<TServiceTest>("o");
  once->SetInvoquerUneSeuleFois(true);
  once->SetServiceActif(true);
  EXPECT_EQ(ecoute.activations, 1);
  once->Invoquer();
  EXPECT_FALSE(once->GetServiceActif());
  // Two events in all: one for switching on, one when the service switches itself off after its
  // single run.
  EXPECT_EQ(ecoute.activations, 2);

  auto* reentre = Creer<TServiceTest>("r", TServiceTest::Reentre);
  // Never activated, yet it runs: the active flag is looked at when the list is invoked, not by
  // the service's own Invoquer. A count of 2 would mean that the inner call had run the work
  // again.
  reentre->Invoquer();
  EXPECT_EQ(reentre->appels, 1);

  auto* erreur = Creer<TServiceTest>("e", TServiceTest::Erreur);
  EXPECT_TRUE(erreur->Invoquer());
  EXPECT_EQ(ecoute.erreurs, 1);

  // A work that raises lets the exception out and is not left marked as
  // running: the next invocation runs it again.
  auto* leve = Creer<TServiceTest>("l", TServiceTest::Leve);
  EXPECT_THROW(leve->Invoquer(), std::runtime_error);
  EXPECT_FALSE(leve->InvocationEnCours());
  EXPECT_THROW(leve->Invoquer(), std::runtime_error);
  EXPECT_EQ(leve->appels, 2);

  for (auto* s : {once, reentre, erreur, leve}) s->Free();
  FinaliserGestionnaireEvenementsServices();
}

TEST_F(ServicesFixture, AnExceptionStopsTheTurn) {
  auto* l = Creer<TServiceTest>("l", TServiceTest::Leve);
  auto* a = Creer<TServiceTest>("a");
  TSA::Ajouter(TRef<IServiceMorvane>(l), TSA::S_Defaut, TSA::PS_1, true);
  // Same kind and priority, with l first: the exception leaves Invoquer before a gets its turn, so
  // the journal stops at "l".
  TSA::Ajouter(TRef<IServiceMorvane>(a), TSA::S_Defaut, TSA::PS_1, true);
  EXPECT_THROW(TSA::Invoquer(TSA::S_Defaut), std::runtime_error);
  EXPECT_EQ(GJournal, "l");
  TSA::Finaliser();
  l->Free();
  a->Free();
}

class TServiceFinaliseur : public TServiceObjets {
 public:
  TServiceFinaliseur() : TServiceObjets(u"f", false) {}

 protected:
  TRef<IErreur> TraiterService() override {
    GJournal += "f";
    TServicesApplication::Finaliser();  // the lists go while they are walked
    return nullptr;
  }
};

TEST_F(ServicesFixture, AWorkThatFinalisesTheListsEndsTheTurnSafely) {
  auto* f = Creer<TServiceFinaliseur>();
  auto* a = Creer<TServiceTest>("a");
  TSA::Ajouter(TRef<IServiceMorvane>(f), TSA::S_Defaut, TSA::PS_1, true);
  TSA::Ajouter(TRef<IServiceMorvane>(a), TSA::S_Defaut, TSA::PS_1, true);
  TSA::Invoquer(TSA::S_Defaut);  // ASan would report the freed lists
  // a was active and next in the same list; it does not run because the lists went during f's
  // work.
  EXPECT_EQ(GJournal, "f");
  EXPECT_FALSE(TSA::Ajouter(nullptr, TSA::S_Defaut, TSA::PS_1, true));
  f->Free();
  a->Free();
}

TEST_F(ServicesFixture, ASingletonIsNotCreatedToBeSwitchedOff) {
  struct TSingletonTest : TSingletonServiceObjets {
    TServiceTest* service = nullptr;
    int creations = 0;
    TRef<IServiceMorvane> GetService(bool ACreer) override {
      if (!service && ACreer) {
        service = Creer<TServiceTest>("s");
        ++creations;
      }
      return TRef<IServiceMorvane>(service);
    }
    void Finaliser() override { LibererEtVider(service); }
  } singleton;
  singleton.SetServiceActif(false);
  // Switching off a service that does not exist leaves nothing to do, so none is created for it;
  // switching on, further down, creates it once.
  EXPECT_EQ(singleton.creations, 0);
  EXPECT_FALSE(singleton.Enlever(nullptr));
  EXPECT_EQ(singleton.Chercher(nullptr), -1);
  singleton.SetServiceActif(true);
  EXPECT_EQ(singleton.creations, 1);
  EXPECT_TRUE(singleton.GetServiceActif());
  EXPECT_EQ(singleton.GetNom(), u"s");
  singleton.Finaliser();
}

}  // namespace
