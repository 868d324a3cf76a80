#include "data/verification/Verification.h"

#include <gtest/gtest.h>

#include "data/testing/BaseTest.h"

namespace {

using namespace TestXi;

// Reports every reference of the current article that points nowhere.
class TVerificationReferences : public TVerificationArticle {
 public:
  void VerifierArticle(TOptionsVerificationArticle*, TRef<IErreur>& AErreur) override {
    for (TReferencement* r : FXiObj->ReferencementsInvalides(FXiObj->PointeurFenetre()))
      AErreur = GenerationErreurStandard(u"Référence invalide " + r->ToString());
  }
};

class TVerificateurBaseTest : public TVerificateurBase {
 public:
  explicit TVerificateurBaseTest(TBaseXiTest* ABase) : TVerificateurBase(ABase), FBaseTest(ABase) {}

 protected:
  void DeclarerVerificateursTables() override {
    auto* v = Creer<TVerificateurTable>(FBaseXi, FBaseTest->Lieux);
    v->AjouterVerificationArticle(Creer<TVerificationReferences>());
    DeclarerVerificateurTable(v);
  }
  TBaseXiTest* FBaseTest;
};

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
    Liberer(verificateur);
    Liberer(base);
  }
  TBaseXiTest* base = Creer<TBaseXiTest>();
  TVerificateurBaseTest* verificateur = Creer<TVerificateurBaseTest>(base);
  uint32_t fr = 0, ys = 0;
};

TEST_F(Verification, UneReferencePendanteEstSignalee) {
  base->Lieux->AccederParNumero(1);
  TOptionsVerification options(OV_Globale, OptionVerification(OV_AvecMessage));
  TRef<IErreur> e;
  verificateur->Verifier(&options, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"TVerificateurBase.Verifier : Erreur de vérification");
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
  TOptionsVerification aucune(OV_Globale, OptionVerification(OV_ArretSurErreur));  // not among the verifier's options
  TRef<IErreur> e;
  verificateur->Verifier(&aucune, e);
  EXPECT_FALSE(e);
  verificateur->ActiverOptionsVerification(OV_Globale, OptionVerification(OV_ArretSurErreur));
  TOptionsVerification arret(OV_Globale, OptionVerification(OV_ArretSurErreur) | OptionVerification(OV_AvecMessage));
  verificateur->Verifier(&arret, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Fils()[0]->GetMessage(),
            u"Référence invalide TXiLieu : (null_ok) NumeroPays -> TXiPays (Table TXiLieu ArticleNumero 2)");
}

TEST(TChaineVerification, Textes) {
  EXPECT_EQ(TChaineVerification::StrModeVerification(OV_Partielle), u"OV_Partielle");
  EXPECT_EQ(TChaineVerification::StrModeVerification(5), u"Inconnu");
  EXPECT_EQ(TChaineVerification::StrOptionVerification(9), u"Inconnu");
  EXPECT_EQ(TChaineVerification::StrOptionsVerification(0x17), u"[OV_AvecCorrection..OV_AvecTrace,OV_InvocationManuelle]");
  EXPECT_EQ(TChaineVerification::StrOptionsVerification(OPTIONS_VERIFICATION_DEFAUT),
            u"[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]");
  EXPECT_EQ(TChaineVerification::StrOptionsVerification(0), u"[]");
}

}  // namespace
