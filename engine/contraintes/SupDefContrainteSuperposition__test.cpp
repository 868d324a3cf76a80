/*
 * Verifies which starts overlapping courses block, which symptom they give, and when a room group
 * runs out of rooms. A two-slot course X is evaluated on a grid of one day and ten slots against
 * courses already placed, and the diagnostics are compared as text. The peak-occupation fixture
 * extends the first one by linking X to a group of two rooms. Courses must be added before the
 * evaluation that is meant to see them.
 */
#include "engine/contraintes/SupDefContrainteSuperposition_.h"

#include <gtest/gtest.h>

#include "engine/testing/BaseCoursEssai.h"
#include "engine/testing/DiagnosticsEssai.h"

namespace {

using G = TypeGenreRessource;
using Elements = std::vector<std::string>;
using TestZV::ElementsALaPlace;

struct Superposition : ::testing::Test {
  TestZV::TBaseCoursEssai e{1, 10};
  const TypeDomaine Dix = TypeDomaine::Intervalle(1, 10);
  uint32_t P = e.Ressource(G::Professeur);
  uint32_t X = TestZV::CoursDeRessource(e, 2, P, Dix, Dix);

  uint32_t Cousin(const std::function<void(TypeCours&)>& AChanger = {}) {
    // The cousin fills slots 3 and 4 in weeks 2 and 3, fewer weeks than the ten evaluated, so the
    // expected elements also prove that the weeks are narrowed. AChanger adjusts the course, for
    // instance its state.
    const uint32_t y = e.CoursPlace(3, 2, {2, 3}, AChanger);
    e.RelationCours(y, P, {2, 3});
    return y;
  }
  TPossede<TEvaluationCours> Evaluation(TypeMetaContrainteCours AGenre = TypeMetaContrainteCours::Superposition) {
    return TestZV::EvaluationDesGenres(e, X, Dix, {AGenre});
  }
  std::string Attendu(const char* ASymptome, uint32_t ACousin) {
    return std::string(ASymptome) + " " + std::to_string(P) + " 2,3 [" + std::to_string(ACousin) + ":2,3]";
  }
};

TEST_F(Superposition, UnCousinBloqueLesDepartsQuiLeChevauchent) {
  const uint32_t y = Cousin();
  TPossede<TEvaluationCours> ev = Evaluation();
  // X lasts two slots: starting at 2 it meets the cousin on slot 3, and starting at 4 it meets it
  // on slot 4. Starts 1 and 5 just touch it.
  for (int32_t h : {2, 3, 4}) EXPECT_EQ(ElementsALaPlace(*ev, {0, h}), Elements{Attendu("DOccupe", y)}) << h;
  for (int32_t h : {0, 1, 5, 8}) EXPECT_TRUE(ElementsALaPlace(*ev, {0, h}).empty()) << h;
  // The same conflict must also reach the context's direct blockers, with the weeks limited to the
  // cousin's.
  const TypeNumerosEtDomaines directs = ev->GetGenantsDirects({0, 3}, Dix);
  ASSERT_EQ(directs.size(), 1u);
  EXPECT_EQ(directs[0].Numero, y);
  EXPECT_EQ(directs[0].Domaine, (TypeDomaine{2, 3}));
  EXPECT_TRUE(ev->GetGenantsDirects({0, 5}, Dix).empty());
}

TEST_F(Superposition, LeSymptomeSuitLeCousin) {
  const uint32_t impose = Cousin([](TypeCours& c) { c.Etat = Impose; });
  TPossede<TEvaluationCours> ev = Evaluation();
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 3}), Elements{Attendu("DOccupeVerrouille", impose)});
}

TEST_F(Superposition, UnCousinProtegeContreLUtilisateurConnecte) {
  // The cousin needs an owner other than the connected user for its protection to count against
  // that user. The number is incremented first so that the record gets a new one.
  const uint32_t autre = e.B.XiCopieUtilisateur()->CreerCS({++e.E.Ident, 6, u"Autre", 0});
  const uint32_t protege = Cousin([&](TypeCours& c) {
    c.Protection = AccesProtege;
    c.Proprietaire = autre;
  });
  TPossede<TEvaluationCours> ev = Evaluation();
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 4}), Elements{Attendu("DOccupeProtege", protege)});
}

TEST_F(Superposition, UnCousinHorsDeLaGrilleNeBloqueRien) {
  // The grid has places 0 to 9, so place 30 lies outside it and the cousin must be ignored rather
  // than mapped onto some slot.
  const uint32_t y = e.CoursPlace(30, 2, {2, 3});
  e.RelationCours(y, P, {2, 3});
  TPossede<TEvaluationCours> ev = Evaluation();
  for (int32_t h = 0; h < 9; ++h) EXPECT_TRUE(ElementsALaPlace(*ev, {0, h}).empty()) << h;
}

// Linking X to the group makes the group one of its evaluated resources, and X itself then uses
// one of the two rooms in weeks 1 to 10.
struct PicOccupation : Superposition {
  uint32_t S1 = e.Ressource(G::Salle), S2 = e.Ressource(G::Salle);
  uint32_t Groupe = e.GroupeDeSalles({S1, S2});
  uint32_t RG = e.RelationCours(X, Groupe, Dix);

  // The fixed course is linked to the group and not to P, so it takes up a room without occupying
  // the teacher.
  void Fixe(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
    e.RelationCours(e.CoursPlace(APlace, ADuree, ASemaines), Groupe, ASemaines);
  }
  std::string Sature(const char* ASemaines) {
    return "DGroupeSature " + std::to_string(Groupe) + " " + ASemaines + " []";
  }
};

TEST_F(PicOccupation, LeGroupeSatureAuDelaDeSesSalles) {
  // One fixed course plus X makes 2, exactly the number of rooms, so no start is reported.
  Fixe(3, 1, TypeDomaine::Intervalle(1, 5));
  {
    TPossede<TEvaluationCours> ev = Evaluation(TypeMetaContrainteCours::PicOccupation);
    for (int32_t h = 0; h < 9; ++h) EXPECT_TRUE(ElementsALaPlace(*ev, {0, h}).empty()) << h;
  }
  // Weeks 3 to 5 are shared by both fixed courses, which makes 3 with X. The other weeks stay at 2
  // or less, so they must not appear.
  Fixe(3, 1, TypeDomaine::Intervalle(3, 8));
  TPossede<TEvaluationCours> ev = Evaluation(TypeMetaContrainteCours::PicOccupation);
  // The first slot saturated, the second free; then the other way round.
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 3}), Elements{Sature("3,4,5")});
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 2}), Elements{Sature("3,4,5")});
  // Starting at 4, X covers slots 4 and 5, which no fixed course uses.
  EXPECT_TRUE(ElementsALaPlace(*ev, {0, 4}).empty());
}

TEST_F(PicOccupation, DeuxCreneauxSaturesSurLesMemesSemainesDonnentUnElement) {
  Fixe(3, 2, TypeDomaine::Intervalle(1, 5));
  Fixe(3, 2, TypeDomaine::Intervalle(3, 8));
  TPossede<TEvaluationCours> ev = Evaluation(TypeMetaContrainteCours::PicOccupation);
  // Both slots of X are saturated in the same weeks and must merge into one element. At start 4
  // only the first slot is saturated, and slot 5 closes the element.
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 3}), Elements{Sature("3,4,5")});
  EXPECT_EQ(ElementsALaPlace(*ev, {0, 4}), Elements{Sature("3,4,5")});
}

TEST_F(PicOccupation, UneContrainteParRessourceDeSaCategorie) {
  // The teacher takes one course at a time, the group several.
  EXPECT_EQ(Evaluation()->NbContraintesAppliquees(), 1);
  EXPECT_EQ(Evaluation(TypeMetaContrainteCours::PicOccupation)->NbContraintesAppliquees(), 1);
}

TEST_F(Superposition, PasDePicSansGroupeDeSalles) {
  // X is linked here to the teacher alone, and a teacher is not a room group.
  EXPECT_EQ(Evaluation(TypeMetaContrainteCours::PicOccupation)->NbContraintesAppliquees(), 0);
}

}  // namespace
