#include <gtest/gtest.h>

#include "services/ImplServiceZV_Cours.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using G = TypeGenreRessource;
using V = std::vector<std::string>;
using D = TypeDomaine;

struct PlacementDuCours : ::testing::Test {
  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCours* S = E.S.Service<TServiceCours>();
  static std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
};

// --- Relations shared between children ---

TEST_F(PlacementDuCours, ABrotherTakesTheUnionOfEquivalentRelationsAndTheResourcesItLacks) {
  TCardinalDynArray fils;
  E.Famille({D::Intervalle(1, 5), D::Intervalle(6, 10)}, fils);
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand"), salle = E.Ressource(G::Salle, u"B12");
  const uint32_t groupe = E.Ressource(G::Salle, u"Labos", 2);
  E.Relation(fils[0], prof, D::Intervalle(1, 5));
  E.Relation(fils[0], groupe, D{1});
  E.Relation(fils[0], groupe, D{2});
  E.Relation(fils[1], prof, D::Intervalle(6, 10));
  E.Relation(fils[1], groupe, D{7});
  E.Relation(fils[0], salle, D{3});
  S->FusionnerRelationsDansCoursFrere(fils[0], fils[1]);
  EXPECT_EQ(E.Relations(fils[1]), (V{N(prof) + ":[1..10]", N(salle) + ":[3]", N(groupe) + ":[1,7]",
                                     N(groupe) + ":[2]"}));
  EXPECT_EQ(E.Relations(fils[0]), (V{N(prof) + ":[1..5]", N(salle) + ":[3]", N(groupe) + ":[1]",
                                     N(groupe) + ":[2]"}));
}

TEST_F(PlacementDuCours, OnlyAChildThatIsNotMobileGivesItsRelations) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D::Intervalle(1, 5), D::Intervalle(6, 10)}, fils);
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  E.Relation(fils[0], prof, D::Intervalle(1, 5));
  TypeCours c = E.LireCours(fils[0]);
  c.CoursMobile = true;
  E.Base()->XiCours()->ModifierCS(fils[0], c);
  EXPECT_EQ(E.Message([&] { S->FusionnerRelationsDansCoursFrere(fils[0], fils[1]); }), u"Contexte d'appel incorrect");
  EXPECT_EQ(E.Message([&] { S->FusionnerRelationsDansCoursFrere(pere, fils[1]); }), u"Contexte d'appel incorrect");
  EXPECT_EQ(E.Relations(fils[1]), V{});
}

TEST_F(PlacementDuCours, SharingGivesEveryChildTheRelationsOfAllItsBrothers) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D{1}, D{2}, D{3}}, fils);
  const uint32_t a = E.Ressource(G::Professeur, u"A"), c = E.Ressource(G::Professeur, u"C");
  E.Relation(fils[0], a, D{1});
  E.Relation(fils[2], c, D{3});
  S->PartagerRelationsEntreFils(pere);
  for (uint32_t f : fils) EXPECT_EQ(E.Relations(f), (V{N(a) + ":[1]", N(c) + ":[3]"})) << f;
}

TEST_F(PlacementDuCours, RestrictingKeepsTheCourseWeeksOfPlacedChildrenAndThePotentialOnesOfOthers) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D::Intervalle(1, 5), D::Intervalle(6, 10)}, fils);
  const uint32_t prof = E.Ressource(G::Professeur, u"Durand");
  TypeCours c = E.LireCours(fils[0]);
  c.Etat = Pose;
  c.DomaineCours = D::Intervalle(1, 2);
  E.Base()->XiCours()->ModifierCS(fils[0], c);
  E.Relation(fils[0], prof, D::Intervalle(1, 10));
  E.Relation(fils[1], prof, D::Intervalle(1, 10));
  S->RestreindreRelationsDesFils(pere);
  EXPECT_EQ(E.Relations(fils[0]), V{N(prof) + ":[1..2]"});
  EXPECT_EQ(E.Relations(fils[1]), V{N(prof) + ":[6..10]"});
}

}  // namespace
