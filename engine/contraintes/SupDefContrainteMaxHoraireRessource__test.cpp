/*
 * Checks the daily and weekly hour maxima of a resource. The evaluated course lasts two slots and
 * the fixed ones sit in week 3, so diagnostics name that week. Most evaluations add superposition,
 * which reports overlaps separately from the count.
 */
#include "engine/contraintes/SupDefContrainteMaxHoraireRessource_.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseCoursEssai.h"
#include "engine/testing/DiagnosticsEssai.h"

namespace {

using G = TypeGenreRessource;
using Elements = std::vector<std::string>;
using TestZV::ElementsALaPlace;
using enum TypeMetaContrainteCours;

struct MaxHoraireRessource : ::testing::Test {
  TestZV::TBaseCoursEssai e{5, 10};
  const TypeDomaine Dix = TypeDomaine::Intervalle(1, 10);

  uint32_t CoursDe(uint32_t ARessource) { return TestZV::CoursDeRessource(e, 2, ARessource, Dix, Dix); }
  uint32_t Fixe(uint32_t ARessource, uint32_t APlace, uint32_t ADuree) {
    const uint32_t y = e.CoursPlace(APlace, ADuree, {3});
    e.RelationCours(y, ARessource, {3});
    return y;
  }
  // The kind after superposition, which makes the direct blockers.
  TPossede<TEvaluationCours> Evaluation(uint32_t ACours, TypeMetaContrainteCours AGenre) {
    return TestZV::EvaluationDesGenres(e, ACours, Dix, {Superposition, AGenre});
  }
};

TEST_F(MaxHoraireRessource, LeMaximumDuJourDUnProfesseur) {
  const uint32_t p = e.Ressource(G::Professeur, [](TypeRessource& r) { r.MaxHeuresJour = 6; });
  const uint32_t x = CoursDe(p);
  const uint32_t a = Fixe(p, 0, 3), b = Fixe(p, 5, 2);
  TPossede<TEvaluationCours> ev = Evaluation(x, MaxHoraireJourRessource);
  const std::string attendu = "DMaxHeureJourRessource " + std::to_string(p) + " 3 [" + std::to_string(a) + ":3 " +
                              std::to_string(b) + ":3]";
  // The fixed courses fill slots 0 to 2 and 5 to 6. With the evaluated course the day reaches 3 +
  // 2 + 2 = 7, beyond 6, at these starts, which overlap neither.
  for (int32_t h : {3, 7, 8}) EXPECT_EQ(ElementsALaPlace(*ev, {0, h}), Elements{attendu}) << h;
  // Where a course overlaps, superposition reports it and the count leaves it out.
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 4}), Elements{"DOccupe " + std::to_string(p) + " 3 [" + std::to_string(b) + ":3]"});
  for (int32_t h = 0; h < 9; ++h) EXPECT_TRUE(ElementsALaPlace(*ev, {1, h}).empty()) << h;
}

TEST_F(MaxHoraireRessource, LeMaximumDeLaSemaine) {
  const uint32_t p = e.Ressource(G::Professeur, [](TypeRessource& r) { r.MaxHeuresHebdo = 6; });
  const uint32_t x = CoursDe(p);
  // Place 15 is day 1, slot 5, so the two courses lie on different days and still add up: 7 slots
  // with the evaluated one, beyond 6.
  const uint32_t a = Fixe(p, 0, 3), b = Fixe(p, 15, 2);
  TPossede<TEvaluationCours> ev = Evaluation(x, MaxHoraireSemaineRessource);
  EXPECT_EQ(ElementsALaPlace(*ev, {3, 4}), Elements{"DMaxHeureHebdoRessource " + std::to_string(p) + " 3 [" +
                                                    std::to_string(a) + ":3 " + std::to_string(b) + ":3]"});
}

TEST_F(MaxHoraireRessource, SansMaximumOuHorsDesGenresPasDeContrainte) {
  const uint32_t sans = e.Ressource(G::Professeur);
  const uint32_t salle = e.Ressource(G::Salle, [](TypeRessource& r) { r.MaxHeuresJour = r.MaxHeuresHebdo = 1; });
  const uint32_t groupe = e.Ressource(G::Groupe, [](TypeRessource& r) { r.MaxHeuresJour = r.MaxHeuresHebdo = 1; });
  // The teacher has no maximum; the room and the group have one, but their genres are not handled.
  for (uint32_t r : {sans, salle, groupe}) {
    const uint32_t x = CoursDe(r);
    Fixe(r, 0, 3);
    for (TypeMetaContrainteCours k : {MaxHoraireJourRessource, MaxHoraireSemaineRessource})
      EXPECT_EQ(TestZV::EvaluationDesGenres(e, x, Dix, {k})->NbContraintesAppliquees(), 0) << r;
  }
}

TEST_F(MaxHoraireRessource, UneClasseNeCompteQueSesCours) {
  const uint32_t classe = e.Ressource(G::Classe, [](TypeRessource& r) { r.MaxHeuresJour = 4; });
  const uint32_t td = e.Partie(G::TD, classe);
  TypeRessource t;
  e.B.XiRessource()->Get(td, t);
  t.MaxHeuresJour = 4;
  e.B.XiRessource()->ModifierCS(td, t);
  Fixe(td, 0, 3);
  // The TD group's course does not count for the class, so superposition is the one constraint
  // applied.
  EXPECT_EQ(Evaluation(CoursDe(classe), MaxHoraireJourRessource)->NbContraintesAppliquees(), 1);
  const uint32_t c = Fixe(classe, 10, 3);
  TPossede<TEvaluationCours> ev = Evaluation(CoursDe(td), MaxHoraireJourRessource);
  // The TD group does count the class's course: 3 + 2 is 5, beyond 4. Its own fixed course is on
  // day 0 and plays no part.
  EXPECT_EQ(ElementsALaPlace(*ev, {1, 5}),
            Elements{"DMaxHeureJourRessource " + std::to_string(td) + " 3 [" + std::to_string(c) + ":3]"});
}

}  // namespace
