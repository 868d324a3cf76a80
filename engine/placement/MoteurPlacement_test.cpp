#include "engine/placement/MoteurPlacement.h"

#include <gtest/gtest.h>

#include "engine/testing/SalleEssai.h"

namespace {

// The rules reach the engine registered.
struct MoteurEnregistre : ::testing::Test, TestZV::TSalleEssai {
  TRef<IInterface> Moteur = EnregistrerMoteurPlacement();
  ~MoteurEnregistre() override { RetirerMoteurPlacement(Moteur); }
};

TEST_F(MoteurEnregistre, LesReglesChercherEtPlacentParLeMoteur) {
  TypeEvaluationPlacesCours ev;
  ASSERT_TRUE(::ChercherMeilleurePlaceCours(X, DomaineComplet, true, ev, &e.B));
  for (uint32_t p = 0; p < 6; ++p) EXPECT_EQ(ev.DomaineImpossible(p), p >= 2 && p <= 4 ? DomaineVide : Quatre) << p;
  EXPECT_EQ(ev.DiagnosticsCumulSurDomainePlaceParDomaine(0, Quatre), TypeDiagnostics{DOccupe});
  EXPECT_EQ(ev.DiagnosticsCumulSurDomainePlaceParDomaine(5, Quatre), TypeDiagnostics{DHorsGrille});
  EXPECT_FALSE(::ChercherMeilleurePlaceCours(987654, DomaineComplet, false, ev, &e.B));

  TypeResultatPlacementCours r;
  EXPECT_FALSE(::PlacerCours(X, 1, Quatre, Quatre, r, &e.B));
  EXPECT_TRUE(::PlacerCours(X, 3, Quatre, Quatre, r, &e.B));
  EXPECT_EQ(r.NumeroCours, X);
  TypeCours x;
  ASSERT_TRUE(e.B.XiCours()->TryGet(X, x));
  EXPECT_EQ(x.Place, 3u);
  EXPECT_TRUE(::PlacerCours(X, 6, Quatre, Quatre, r, &e.B));
  ASSERT_TRUE(e.B.XiCours()->TryGet(X, x));
  EXPECT_EQ(x.Etat, APoser);
}

TEST_F(MoteurEnregistre, SeulLeMoteurEnregistreEstRetire) {
  // A second owner finds one registered and registers none.
  TRef<IInterface> autre = EnregistrerMoteurPlacement();
  EXPECT_FALSE(autre);
  RetirerMoteurPlacement(autre);
  EXPECT_TRUE(MoteurPlacementZV());
  RetirerMoteurPlacement(Moteur);
  EXPECT_FALSE(MoteurPlacementZV());
}

}  // namespace
