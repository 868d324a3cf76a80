/*
 * Checks what the half-board constraint reports for a one-slot teacher course on a grid of one day
 * and twenty slots. The fixture sets a window of slots 8 and 9; each test adjusts the settings or
 * adds cousins, builds an evaluation, then compares the elements reported at chosen starts or the
 * number of constraints applied.
 */
#include "engine/contraintes/SupDefContrainteDemiPension_.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseCoursEssai.h"
#include "engine/testing/DiagnosticsEssai.h"

namespace {

using G = TypeGenreRessource;
using Elements = std::vector<std::string>;
using TestZV::ElementsALaPlace;

struct DemiPension : ::testing::Test {
  TestZV::TBaseCoursEssai e{1, 20};
  const TypeDomaine Dix = TypeDomaine::Intervalle(1, 10);
  uint32_t P = e.Ressource(G::Professeur);
  uint32_t X = TestZV::CoursDeRessource(e, 1, P, Dix, Dix);
  // A reference into the base's own settings: a test changes them first, then calls Evaluation()
  // to see the effect.
  TParametresDemiPension& dp = *e.B.DemiPension();

  DemiPension() {
    dp.SetActivation(true);
    dp.SetDebut(8);
    dp.SetFin(10);
    dp.SetDureeService(2);
    dp.SetGenresRessources({ProfesseurEx});
  }
  void Cousin(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    e.RelationCours(e.CoursPlace(APlace, ADuree, ASemaines), P, ASemaines);
  }
  TPossede<TEvaluationCours> Evaluation() {
    return TestZV::EvaluationDesGenres(e, X, Dix, {TypeMetaContrainteCours::DemiPension});
  }
  std::string Reporte(const char* ASemaines) {
    return "DDemiPension " + std::to_string(P) + " " + ASemaines + " []";
  }
};

TEST_F(DemiPension, SeulLeCoursLaisseTropPeuDeService) {
  TPossede<TEvaluationCours> ev = Evaluation();
  // From 8 one window slot is left after the course, from 9 one before it: a run of 1, short of
  // the 2 required. Starts 6, 7, 10 and 11 leave the window whole.
  for (int32_t h : {8, 9}) EXPECT_EQ(ElementsALaPlace(*ev, {0, h}), Elements{Reporte("1,2,3,4,5,6,7,8,9,10")}) << h;
  for (int32_t h : {6, 7, 10, 11}) EXPECT_TRUE(ElementsALaPlace(*ev, {0, h}).empty()) << h;
}

TEST_F(DemiPension, UnCousinDansLaFenetreRaccourcitLeService) {
  dp.SetDureeService(1);
  EXPECT_TRUE(ElementsALaPlace(*Evaluation(), {0, 8}).empty());
  Cousin(9, 1, {2, 3});
  TPossede<TEvaluationCours> ev = Evaluation();
  // In weeks 2 and 3 the course takes slot 8 and the cousin slot 9, so no run of 1 remains; in the
  // other weeks slot 9 stays free.
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 8}), Elements{Reporte("2,3")});
}

TEST_F(DemiPension, UnCousinHorsDeLaFenetreNeComptePas) {
  dp.SetDureeService(1);
  Cousin(7, 1, {2, 3});
  Cousin(10, 1, {4});
  TPossede<TEvaluationCours> ev = Evaluation();
  for (int32_t h : {8, 9, 10}) EXPECT_TRUE(ElementsALaPlace(*ev, {0, h}).empty()) << h;
}

TEST_F(DemiPension, PasDeContrainte) {
  EXPECT_EQ(Evaluation()->NbContraintesAppliquees(), 1);
  dp.SetGenresRessources({ClasseEx, SalleEx});
  EXPECT_EQ(Evaluation()->NbContraintesAppliquees(), 0);
  dp.SetGenresRessources({ProfesseurEx});
  dp.SetActivation(false);
  EXPECT_EQ(Evaluation()->NbContraintesAppliquees(), 0);
  dp.SetActivation(true);
  dp.SetDebut(10);
  EXPECT_EQ(Evaluation()->NbContraintesAppliquees(), 0);
}

}  // namespace
