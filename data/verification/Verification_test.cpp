/*
 * Exercises the verifiers end to end on a small base seeded with two dangling references. A
 * fixture builds the base and one base verifier, whose table verifier holds a check that asks the
 * table for its invalid references. The tests read the resulting error chain: service, then base,
 * then one child per table in error, whose text joins the article messages. An error switches a
 * verifier off, so a test needing another run after one uses a fresh verifier. The user-input
 * predicate, the events manager and the service outlive a test, so those that touch them put them
 * back.
 */
#include "data/verification/Verification.h"

#include <gtest/gtest.h>

#include "data/testing/BaseTest.h"

namespace {

using namespace TestXi;

// Reports every reference of the current article that points nowhere.
class TVerificationReferences : public TVerificationArticle {
 public:
  using TVerificationArticle::TVerificationArticle;
  // AErreur stays empty when the list is. Each turn replaces it, so an article yields one error at
  // most, for the last reference listed.
  void VerifierArticle(TOptionsVerificationArticle*, TRef<IErreur>& AErreur) override {
    for (TReferencement* r : FXiObj->ReferencementsInvalides(FXiObj->PointeurFenetre()))
      AErreur = GenerationErreurStandard(u"Référence invalide " + r->ToString());
  }
};

class TVerificateurBaseTest : public TVerificateurBase {
 public:
  explicit TVerificateurBaseTest(TBaseXiTest* ABase) : TVerificateurBase(ABase), FBaseTest(ABase) {}

 protected:
  // Reads FBaseTest, so it can run only once construction is over. The check passes to the table
  // verifier, and that to the base verifier, which is why nothing here frees them.
  void DeclarerVerificateursTables() override {
    auto* v = Creer<TVerificateurTable>(FBaseXi, FBaseTest->Lieux);
    v->AjouterVerificationArticle(Creer<TVerificationReferences>());
    DeclarerVerificateurTable(v);
  }
  TBaseXiTest* FBaseTest;
};

// Resulting numbers: country 1 is France; places 1, 2 and 3 are Lyon, Ys and Brest. Ys names
// country 9 and Brest neighbour 7, neither of which exists; their other reference is 0, which
// counts as null and is accepted.
struct Verification : ::testing::Test {
  Verification() {
    fr = base->CreerPays(u"France");
    base->CreerLieu(u"Lyon", fr);
    // Places whose country or neighbour does not exist, stored without the
    // checks.
    TypeLieu l{base->Lieux->GetIdentValide(), u"Ys", 9, 0};
    ys = base->Lieux->CreerArticle_Untyped(&l);
    TypeLieu b{base->Lieux->GetIdentValide(), u"Brest", 0, 7};
    base->Lieux->CreerArticle_Untyped(&b);
  }
  ~Verification() override {
    // The verifier goes first because it keeps a plain pointer to the base.
    Liberer(verificateur);
    Liberer(base);
  }
  // Must stay declared before verificateur, whose initialiser uses it.
  TBaseXiTest* base = Creer<TBaseXiTest>();
  TVerificateurBaseTest* verificateur = Creer<TVerificateurBaseTest>(base);
  uint32_t fr = 0, ys = 0;
};

// The places' references are declared only by their record's attributes
// (data/testing/TablesTest.h): the verifier finds the dangling ones.
TEST_F(Verification, UneReferencePendanteEstSignalee) {
  // Puts the cursor on Lyon so that the final check can tell whether the walk over the three
  // places gave the position back.
  base->Lieux->AccederParNumero(1);
  TOptionsVerification options(OV_Globale, OptionVerification(OV_AvecMessage));
  TRef<IErreur> e;
  verificateur->Verifier(&options, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"TVerificateurBase.Verifier : Erreur de vérification");
  // One child for the one table in error, although two articles failed: their texts share its
  // message.
  ASSERT_EQ(e->NombreFils(), 1);
  EXPECT_EQ(e->Fils()[0]->GetMessage(),
            u"Référence invalide TXiLieu : (null_ok) NumeroPays -> TXiPays (Table TXiLieu ArticleNumero 2)\r\n"
            u"Référence invalide TXiLieu : (null_ok) NumeroVoisin -> TXiLieu (Table TXiLieu ArticleNumero 3)");
  EXPECT_EQ(base->Lieux->NumeroArticleCourant(), 1u);  // the current articles are restored
  // Switched off after an error: nothing until switched on again.
  EXPECT_FALSE(verificateur->GetVerificationActive());
  TRef<IErreur> deuxieme;
  verificateur->Verifier(&options, deuxieme);
  EXPECT_FALSE(deuxieme);
}

TEST_F(Verification, ArretSurErreurEtOptionsVides) {
  // The request is 2 and the verifier's options are 13: 2 & 13 = 0, so nothing runs and, with no
  // error found, the verifier stays active for the second half.
  TOptionsVerification aucune(OV_Globale, OptionVerification(OV_ArretSurErreur));  // not among the verifier's options
  TRef<IErreur> e;
  verificateur->Verifier(&aucune, e);
  EXPECT_FALSE(e);
  // The options become 13 | 2 = 15, so the next request, 10, passes whole. The walk then stops at
  // Ys and Brest goes unreported.
  verificateur->ActiverOptionsVerification(OV_Globale, OptionVerification(OV_ArretSurErreur));
  TOptionsVerification arret(OV_Globale, OptionVerification(OV_ArretSurErreur) | OptionVerification(OV_AvecMessage));
  verificateur->Verifier(&arret, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Fils()[0]->GetMessage(),
            u"Référence invalide TXiLieu : (null_ok) NumeroPays -> TXiPays (Table TXiLieu ArticleNumero 2)");
}

// Reports every article, whatever it holds.
class TVerificationToujours : public TVerificationArticle {
 public:
  using TVerificationArticle::TVerificationArticle;
  void VerifierArticle(TOptionsVerificationArticle*, TRef<IErreur>& AErreur) override {
    AErreur = GenerationErreurStandard(u"Toujours");
  }
};

// Built with true where TCustomVerifiable passes false: the references held on it decide its life,
// so the tests never free it.
class TIgnorerNumero : public TObjetInterfacable, public virtual IIgnorerVerificationArticle {
  ZV_INTERFACES(TObjetInterfacable, IIgnorerVerificationArticle)
 public:
  explicit TIgnorerNumero(uint32_t ANumero) : TObjetInterfacable(true), FNumero(ANumero) {}
  bool IgnorerVerificationArticle(uint32_t ANumero, const void*) override { return ANumero == FNumero; }
  uint32_t FNumero;
};

// A check on the countries and one on the places.
class TVerificateurDeuxTables : public TVerificateurBaseTest {
 public:
  using TVerificateurBaseTest::TVerificateurBaseTest;

 protected:
  // Countries are declared second, and TXiLieu sorts before TXiPays by name, yet the test below
  // expects the countries' error first.
  void DeclarerVerificateursTables() override {
    TVerificateurBaseTest::DeclarerVerificateursTables();
    auto* v = Creer<TVerificateurTable>(FBaseXi, FBaseTest->Pays);
    v->AjouterVerificationArticle(Creer<TVerificationToujours>());
    DeclarerVerificateurTable(v);
  }
};

TEST_F(Verification, UneVerificationDeFondCedeLaPlaceALUtilisateur) {
  struct TCas {
    TypeOptionsVerification options;
    bool entreeEnAttente;
    int tablesEnErreur;
  };
  const TypeOptionsVerification message = OptionVerification(OV_AvecMessage);
  const TCas cas[] = {
      {message, false, 2},
      {message, true, 1},  // stops after the first table
      {static_cast<TypeOptionsVerification>(message | OptionVerification(OV_InvocationManuelle)), true, 2},
      {static_cast<TypeOptionsVerification>(message | OptionVerification(OV_AvecCorrection)), true, 2},
  };
  for (const TCas& c : cas) {
    // A new verifier for each row, since every row ends in an error that switches it off.
    auto* v = Creer<TVerificateurDeuxTables>(base);
    // Manual invocation is not among the defaults: without this line the third row's 24 would be
    // cut to 24 & 13 = 8, a background verification.
    v->ActiverOptionsVerification(OV_Globale, OptionVerification(OV_InvocationManuelle));
    TVerificateurBase::DefinirEntreeUtilisateurEnAttente([&] { return c.entreeEnAttente; });
    TOptionsVerification options(OV_Globale, c.options);
    TRef<IErreur> e;
    v->Verifier(&options, e);
    ASSERT_TRUE(e);
    // The cast prints the options as a number; a uint8_t would come out as a character.
    EXPECT_EQ(e->NombreFils(), c.tablesEnErreur) << int(c.options) << c.entreeEnAttente;
    EXPECT_EQ(e->Fils()[0]->GetMessage(), u"Toujours (Table TXiPays ArticleNumero 1)");
    Liberer(v);
  }
  // The predicate is static and captures a row of this test by reference, so it must not remain
  // set.
  TVerificateurBase::DefinirEntreeUtilisateurEnAttente(nullptr);
}

TEST_F(Verification, LeFiltreLaisseDeCoteUnArticle) {
  auto* v = Creer<TVerificationReferences>(TRef<IIgnorerVerificationArticle>(Creer<TIgnorerNumero>(ys)));
  TOptionsVerification options(OV_Globale, OptionVerification(OV_AvecMessage));
  TRef<IErreur> e;
  // The call takes ownership of v, hence no Liberer. With no base verifier around it, the error
  // carries the article text directly: Ys (2) is skipped, Brest (3) remains.
  TVerificateurTable::VerifierUnitaire(base, base->Lieux, e, v, &options);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(),
            u"Référence invalide TXiLieu : (null_ok) NumeroVoisin -> TXiLieu (Table TXiLieu ArticleNumero 3)");
}

TEST_F(Verification, LeServiceVerifieLesVerifiablesDuThreadEtPublieLErreur) {
  if (!GestionnaireEvenementsServices()) InitialiserGestionnaireEvenementsServices();
  struct TAbonne {
    int appels = 0;
    Chaine message;
    void Sur(IVerifiable*, IErreur* AErreur) {
      ++appels;
      message = AErreur->GetMessage() + u" > " + AErreur->Fils()[0]->GetMessage();
    }
  } abonne;
  // The subscriber lives on the stack, so the same object and method pair must be removed before
  // the test ends.
  GestionnaireEvenementsServices()->Event<TErreurVerificationEvent>().Add(&abonne, &TAbonne::Sur);
  int changements = 0;
  verificateur->OnVerificationActiveChange = [&](IVerifiable* s) {
    EXPECT_EQ(s, static_cast<IVerifiable*>(verificateur));
    ++changements;
  };
  TSingletonVerifiables& s = TSingletonVerifiables::Instance();
  EXPECT_FALSE(s.Ajouter(TRef<IInterface>(Creer<TIgnorerNumero>(0u))));  // not verifiable
  // The service's reference does not keep the verifier alive: it has to be withdrawn before the
  // fixture frees it.
  EXPECT_TRUE(s.Ajouter(TRef<IInterface>(static_cast<IVerifiable*>(verificateur))));
  EXPECT_EQ(TSingletonVerifiables::GetModeVerification(), OV_Globale);
  EXPECT_EQ(TSingletonVerifiables::GetOptionsVerification(OV_Globale), OPTIONS_VERIFICATION_DEFAUT);
  // Runs with the service's mode and options, 13, correction included. The check inherits a
  // CorrigerArticle that changes nothing, so the errors are still reported.
  TRef<IErreur> e = s.Invoquer();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"TServiceVerifiables.Verifier");
  EXPECT_EQ(abonne.appels, 1);
  EXPECT_EQ(abonne.message, u"TServiceVerifiables.Verifier > TVerificateurBase.Verifier : Erreur de vérification");
  EXPECT_EQ(changements, 1);
  // Switched off: the next turn finds nothing.
  EXPECT_FALSE(s.Invoquer());
  EXPECT_EQ(abonne.appels, 1);
  // Options set on the service reach the calling thread's verifiables.
  TSingletonVerifiables::ActiverOptionsVerification(OV_Partielle, OptionVerification(OV_ArretSurErreur));
  // 13 | 2 = 15. Being switched off does not keep a verifier from receiving options.
  EXPECT_EQ(verificateur->GetOptionsVerification(OV_Partielle), OPTIONS_VERIFICATION_DEFAUT | 2);
  EXPECT_TRUE(s.Enlever(TRef<IInterface>(static_cast<IVerifiable*>(verificateur))));
  GestionnaireEvenementsServices()->Event<TErreurVerificationEvent>().Remove(&abonne, &TAbonne::Sur);
  s.Finaliser();
}

TEST_F(Verification, TraceDesOptions) {
  TCustomTraceur traceur;
  const Chaine t = verificateur->Tracer(false, &traceur);
  // Each level of ownership indents by two spaces: base verifier, table verifier, check.
  EXPECT_EQ(t, u"TVerificateurBaseTest\r\n"
               u"  VerificationActive = true\r\n"
               u"  Options [OV_Globale] = [OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]\r\n"
               u"  Options [OV_Partielle] = [OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]\r\n"
               u"  TVerificateurTable\r\n"
               u"    VerificationActive = true\r\n"
               u"    Options [OV_Globale] = [OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]\r\n"
               u"    Options [OV_Partielle] = [OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]\r\n"
               u"    TVerificationReferences\r\n"
               u"      VerificationActive = true\r\n"
               u"      Options [OV_Globale] = [OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]\r\n"
               u"      Options [OV_Partielle] = [OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]\r\n");
}

TEST(TChaineVerification, Textes) {
  EXPECT_EQ(TChaineVerification::StrModeVerification(OV_Partielle), u"OV_Partielle");
  EXPECT_EQ(TChaineVerification::StrModeVerification(5), u"Inconnu");
  EXPECT_EQ(TChaineVerification::StrOptionVerification(9), u"Inconnu");
  // 0x17 sets bits 0, 1, 2 and 4: neighbours fold into a first..last run, and the gap at bit 3
  // starts a new item.
  EXPECT_EQ(TChaineVerification::StrOptionsVerification(0x17), u"[OV_AvecCorrection..OV_AvecTrace,OV_InvocationManuelle]");
  // 13 sets bits 0, 2 and 3; two neighbours are enough to make a run.
  EXPECT_EQ(TChaineVerification::StrOptionsVerification(OPTIONS_VERIFICATION_DEFAUT),
            u"[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]");
  EXPECT_EQ(TChaineVerification::StrOptionsVerification(0), u"[]");
}

}  // namespace
