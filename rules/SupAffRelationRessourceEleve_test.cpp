#include "rules/SupAffRelationRessourceEleve.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;

// A class C whose parts link by their students, its TD groups T1 and T2 and
// option O, another class D with its TD group U, a student of C, T1 and U.
struct LiensAffectationEleve : ::testing::Test {
  LiensAffectationEleve() {
    C = e.Ressource(G::Classe, [](TypeRessource& r) { r.LiensSelonEleves = true; });
    T1 = e.Partie(G::TD, C);
    T2 = e.Partie(G::TD, C);
    O = e.Partie(G::Option, C);
    D = e.Ressource(G::Classe, u"D");
    U = e.Partie(G::TD, D);
    Eleve = e.Eleve();
    for (uint32_t r : {C, T1, U}) e.EleveDe(Eleve, r);
  }
  TestRegles::TBaseReglesEssai e;
  uint32_t C = 0, T1 = 0, T2 = 0, O = 0, D = 0, U = 0, Eleve = 0;
};

TEST_F(LiensAffectationEleve, ATDGroupOfTheClassNeedsALinkWithTheStudentsOtherTDGroupsOnly) {
  e.B.XiRessource()->AccederParNumero(O);
  e.B.XiEleve()->AccederParNumero(0);
  TCardinalDynArray liens;
  EXPECT_TRUE(CalculerLiensAffectationEleve(Eleve, T2, liens, &e.B));
  // C is the class itself, U of another mother without the configuration.
  EXPECT_EQ(liens, TCardinalDynArray{T1});
  EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), O);  // cursors put back
  liens.clear();
  EXPECT_TRUE(CalculerLiensAffectationEleve(Eleve, O, liens, &e.B));  // an option: none
  EXPECT_TRUE(liens.empty());
  EXPECT_TRUE(CalculerLiensAffectationEleve(Eleve, D, liens, &e.B));  // a class of its own mother
  EXPECT_TRUE(liens.empty());
}

TEST_F(LiensAffectationEleve, ACourseInCommonMakesTheLinkImpossibleAndStopsTheWalk) {
  const uint32_t cours = e.Cours();
  e.RelationCours(cours, T1);
  e.RelationCours(cours, T2);
  TCardinalDynArray liens;
  EXPECT_FALSE(CalculerLiensAffectationEleve(Eleve, T2, liens, &e.B));
  EXPECT_EQ(liens, TCardinalDynArray{T1});
  EXPECT_FALSE(RessourcesSansCoursCommun(T1, T2, false, &e.B));
  EXPECT_TRUE(RessourcesSansCoursCommun(T1, U, false, &e.B));
}

TEST_F(LiensAffectationEleve, WithMothersTheOtherClassesCoursesCount) {
  const uint32_t cours = e.Cours();
  e.RelationCours(cours, D);
  e.RelationCours(cours, T1);
  EXPECT_TRUE(RessourcesSansCoursCommun(T1, U, false, &e.B));
  EXPECT_FALSE(RessourcesSansCoursCommun(T1, U, true, &e.B));   // U's mother D meets T1
  EXPECT_TRUE(RessourcesSansCoursCommun(T1, T2, true, &e.B));   // one mother: no more tests
}

TEST_F(LiensAffectationEleve, AGroupOverBothMakesTheLinkImpossible) {
  const uint32_t groupe = e.Ressource(G::Groupe, u"G");
  e.B.XiRessource()->AccederParNumero(T1);
  EXPECT_FALSE(LienImpossibleAvecRessourceCourante(T1, &e.B));  // itself
  EXPECT_FALSE(LienImpossibleAvecRessourceCourante(T2, &e.B));
  e.RelationRessources(groupe, T1);
  e.RelationRessources(groupe, T2);
  e.B.XiRessource()->AccederParNumero(T1);
  EXPECT_TRUE(LienImpossibleAvecRessourceCourante(T2, &e.B));
  EXPECT_EQ(e.B.XiRessource()->NumeroArticleCourant(), T2);
}

}  // namespace
