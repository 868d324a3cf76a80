/*
 * Checks the place evaluator on a base of 2 days of 20 slots, with the half-day limit at slot 8.
 * Each test takes a new evaluator with every place free, may add courses or unavailabilities, then
 * reads the cells or the values back. Places run from 0 to 39 over both days, and the week arrays
 * count from 0, so index 2 holds week 3.
 */
#include "engine/cours/EvalRess.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseCoursEssai.h"

namespace {

struct EvalRess : ::testing::Test {
  TestZV::TBaseCoursEssai e{2, 20};
  EvalRess() { e.B.DemiPension()->SetPlaceDemiJournee(8); }
  TPossede<TEvalRess> Evaluateur() {
    TPossede<TEvalRess> r(Creer<TEvalRess>(e.B));
    r->Initialiser(TypeGenreRessource::Professeur);
    return r;
  }
  const TypePonderationsCalculateur& P = PonderationsCalculateurParDefaut;
};

TEST_F(EvalRess, SegmentsDuJour) {
  TPossede<TEvalRess> r = Evaluateur();
  EXPECT_EQ(r->Limites(), (std::vector<uint32_t>{0, 8, 20}));
  EXPECT_EQ(r->MaxTrou(), 12u);
  EXPECT_EQ(r->Nombre(), 40u);
  // Place 23 is slot 3 of the second day: as for place 3, slots 0 to 2 lie before it in its
  // segment and 4 to 7 after it.
  for (uint32_t place : {3u, 23u}) {
    EXPECT_EQ(r->Cellule(place).LibresAvant[0], 3) << place;
    EXPECT_EQ(r->Cellule(place).LibresApres[51], 4) << place;
  }
  EXPECT_EQ(r->Cellule(28).LibresApres[5], 11);
  // The limits belong to the evaluator, so each check after a change of settings builds a new one.
  e.B.DemiPension()->SetActivation(true);
  e.B.DemiPension()->SetDebut(8);
  e.B.DemiPension()->SetFin(10);
  EXPECT_EQ(Evaluateur()->Limites(), (std::vector<uint32_t>{0, 8, 10, 20}));
  EXPECT_EQ(Evaluateur()->MaxTrou(), 10u);
  e.B.DemiPension()->SetFin(8);  // not above the previous limit: dropped
  EXPECT_EQ(Evaluateur()->Limites(), (std::vector<uint32_t>{0, 8, 20}));
}

TEST_F(EvalRess, ValeursDUnJourLibre) {
  TPossede<TEvalRess> r = Evaluateur();
  EXPECT_EQ(r->ValeurDeLaPlace(0, 1, 2, P), -38);
  EXPECT_EQ(r->ValeurDeLaPlace(2, 1, 2, P), -43);
  EXPECT_EQ(r->ValeurDeLaPlace(7, 1, 2, P), -41);
  EXPECT_EQ(r->ValeurDeLaPlace(7, 1, 2, P), -41);  // remembered
  // The kept answer is keyed on place, duration and cell values, not on weights, so other weights
  // get an evaluator of their own.
  TypePonderationsCalculateur fort = P;
  fort[Regroupement] = 100000;
  EXPECT_EQ(Evaluateur()->ValeurDeLaPlace(2, 1, 2, fort), -32766);
  TypePonderationsCalculateur stupide = P;
  stupide[DemiHeureStupide] = 5;
  EXPECT_EQ(Evaluateur()->ValeurDeLaPlace(1, 1, 2, stupide), Evaluateur()->ValeurDeLaPlace(1, 1, 2, P) + 5);
}

TEST_F(EvalRess, UnCousinMarqueSaJournee) {
  TPossede<TEvalRess> r = Evaluateur();
  const TypeDomaine w{3};
  r->AjouterCousin(5, 2, w);
  auto cellule = [&](uint32_t p) -> const TypeCelluleEvalRess& { return r->Cellule(p); };
  EXPECT_EQ(cellule(4).LibresApres[2], 0);
  // Slots 3 and 4 are free before the course at 5; without it the count runs on to slot 7, the
  // segment's last.
  EXPECT_EQ(cellule(2).LibresApres[2], 2);
  EXPECT_EQ(cellule(7).LibresAvant[2], 0);
  EXPECT_EQ(cellule(2).LibresApres[3], 5);  // other weeks untouched
  for (uint32_t p : {5u, 6u}) {
    EXPECT_EQ(cellule(p).OccupeAvant, w) << p;
    EXPECT_EQ(cellule(p).OccupeApres, w) << p;
  }
  for (uint32_t p = 0; p < 5; ++p) {
    EXPECT_EQ(cellule(p).OccupeApres, w) << p;
    EXPECT_TRUE(cellule(p).OccupeAvant.EstVide()) << p;
    EXPECT_EQ(cellule(p).Ecart[2], 4 - p) << p;
  }
  for (uint32_t p = 7; p < 20; ++p) {
    EXPECT_EQ(cellule(p).OccupeAvant, w) << p;
    EXPECT_TRUE(cellule(p).OccupeApres.EstVide()) << p;
  }
  EXPECT_EQ(cellule(8).LibresAvant[2], 0);  // the next segment keeps its count
  EXPECT_EQ(cellule(9).LibresAvant[2], 1);
  EXPECT_TRUE(cellule(20).OccupeAvant.EstVide());  // the next day
  EXPECT_EQ(r->ValeurDeLaPlace(2, 3, 1, P), -26);
  EXPECT_EQ(r->ValeurDeLaPlace(4, 3, 1, P), -2);
  EXPECT_EQ(r->ValeurDeLaPlace(7, 3, 1, P), 0);
}

TEST_F(EvalRess, IndisponibiliteEtCousinHorsSemaine) {
  TPossede<TEvalRess> r = Evaluateur();
  r->AjouterCousin(15, 1, {1});
  EXPECT_EQ(r->Cellule(9).Ecart[0], 5);
  // The end place is included: 10 and 11 are both unavailable.
  r->AjouterIndisponibilite(10, 11, {1});
  EXPECT_EQ(r->Cellule(9).Ecart[0], 3);  // 5 less the 2 places
  EXPECT_EQ(r->Cellule(9).LibresApres[0], 0);
  EXPECT_EQ(r->Cellule(12).LibresAvant[0], 0);
  EXPECT_TRUE(r->Cellule(10).OccupeAvant.EstVide());  // an unavailability occupies nothing
  // A cousin placed beyond the grid marks nothing.
  TPossede<TEvalRess> vide = Evaluateur();
  vide->AjouterCousin(40, 2, {1});
  // Four slots from 39 run past the grid, so only place 39 is marked, and only in week 2.
  vide->AjouterCousin(39, 4, {2});
  EXPECT_EQ(vide->Cellule(39).OccupeAvant, (TypeDomaine{2}));
  EXPECT_EQ(vide->Cellule(38).LibresApres[0], 1);
}

}  // namespace
