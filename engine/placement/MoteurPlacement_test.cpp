/*
 * Runs the engine through the free functions of the rules, with an engine registered for the
 * length of each test. The first test checks that searches and placements reach it, the second
 * that each base keeps its own shared diagnostics, and the third that only the owner of the
 * registration can end it. Shared diagnostics exist between the creation and the release of a
 * base's work objects, so the second test follows that order.
 */
#include "engine/placement/MoteurPlacement.h"

#include <gtest/gtest.h>

#include "engine/placement/Diagnostics.h"
#include "engine/testing/SalleEssai.h"
#include "rules/SupObjetsTravailBase.h"

namespace {

// The rules reach the engine registered.
struct MoteurEnregistre : ::testing::Test, TestZV::TSalleEssai {
  TRef<IInterface> Moteur = EnregistrerMoteurPlacement();
  // Harmless after a test that has already removed the engine: the registry then holds none, the
  // pointers differ and nothing is done.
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
  // Place 1 is occupied, and the engine places without unplacing what is in the way, so the course
  // stays unwritten and the answer is false.
  EXPECT_FALSE(::PlacerCours(X, 1, Quatre, Quatre, r, &e.B));
  EXPECT_TRUE(::PlacerCours(X, 3, Quatre, Quatre, r, &e.B));
  EXPECT_EQ(r.NumeroCours, X);
  TypeCours x;
  ASSERT_TRUE(e.B.XiCours()->TryGet(X, x));
  EXPECT_EQ(x.Place, 3u);
  // In a week of six places, 6 is the unplaced value: the call succeeds by putting the course back
  // to the state to place.
  EXPECT_TRUE(::PlacerCours(X, 6, Quatre, Quatre, r, &e.B));
  ASSERT_TRUE(e.B.XiCours()->TryGet(X, x));
  EXPECT_EQ(x.Etat, APoser);
}

TEST_F(MoteurEnregistre, ChaqueBaseADesDiagnosticsPartagesQueSesRecherchesRemplissent) {
  // The second base has 50 places against 6, so diagnostics sized for or filled from the wrong
  // base would show.
  TestZV::TBaseCoursEssai autre{5, 10};
  CreerObjetsDeTravailBase(&e.B);
  CreerObjetsDeTravailBase(&autre.B);
  TDiagnostics* ici = DiagnosticsPartagesDe(e.B);
  TDiagnostics* labas = DiagnosticsPartagesDe(autre.B);
  ASSERT_NE(ici, nullptr);
  ASSERT_NE(labas, nullptr);
  EXPECT_EQ(ici->FNombrePlaces(), 6u);
  EXPECT_EQ(labas->FNombrePlaces(), 50u);

  // A search asked with diagnostics fills those of its own base only.
  TypeEvaluationPlacesCours ev;
  ASSERT_TRUE(::ChercherMeilleurePlaceCours(X, DomaineComplet, true, ev, &e.B));
  // The same pointer after the search shows that the shared object was filled in place and not
  // replaced; the rules may go on holding it.
  EXPECT_EQ(DiagnosticsPartagesDe(e.B), ici);
  EXPECT_EQ(ici->DiagnosticsCumulSurDomainePlaceParDomaine(0, Quatre), TypeDiagnostics{DOccupe});
  EXPECT_EQ(ici->DomaineBloquantCours(5, DDomainePotentiel), Quatre);
  EXPECT_EQ(ici->NombreDiagnosticsRessources(), 1u);
  for (uint32_t p = 0; p < 50; ++p)
    EXPECT_TRUE(labas->DiagnosticsCumulSurDomainePlaceParDomaine(p, DomaineComplet).EstVide()) << p;
  EXPECT_EQ(labas->NombreDiagnosticsRessources(), 0u);

  // Closing one base frees its own; the other's stay.
  LibererObjetsDeTravailBase(&e.B);
  EXPECT_EQ(DiagnosticsPartagesDe(e.B), nullptr);
  EXPECT_EQ(DiagnosticsPartagesDe(autre.B), labas);
  // Without them, a search still answers its causes.
  ASSERT_TRUE(::ChercherMeilleurePlaceCours(X, DomaineComplet, true, ev, &e.B));
  EXPECT_EQ(ev.DiagnosticsCumulSurDomainePlaceParDomaine(0, Quatre), TypeDiagnostics{DOccupe});
  LibererObjetsDeTravailBase(&autre.B);
  EXPECT_EQ(DiagnosticsPartagesDe(autre.B), nullptr);
}

TEST_F(MoteurEnregistre, SeulLeMoteurEnregistreEstRetire) {
  // A second owner finds one registered and registers none.
  TRef<IInterface> autre = EnregistrerMoteurPlacement();
  // The nil answer marks the second caller as no owner, so handing it back must leave the first
  // engine registered.
  EXPECT_FALSE(autre);
  RetirerMoteurPlacement(autre);
  EXPECT_TRUE(MoteurPlacementZV());
  RetirerMoteurPlacement(Moteur);
  EXPECT_FALSE(MoteurPlacementZV());
}

}  // namespace
