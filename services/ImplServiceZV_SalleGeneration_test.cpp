#include <gtest/gtest.h>

#include "services/ImplServiceZV_Cours.h"
#include "services/ImplServiceZV_RelationRessources.h"
#include "services/ImplServiceZV_Salle.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using D = TypeDomaine;
using G = TypeGenreRessource;
using V = std::vector<std::string>;

// A small grid: 10 places a day; a room group of two rooms A and B (in
// that order of choice) and the courses that use it.
struct SallesDuGroupe : ::testing::Test {
  SallesDuGroupe() { E.Base()->ParametresTemps()->SetPlacesParJour(10); }

  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCours* Cours = E.S.Service<TServiceCours>();
  TServiceRelationRessources* RelationsRessources = E.S.Service<TServiceRelationRessources>();
  TServiceSalle* S = E.S.Service<TServiceSalle>();
  uint32_t Groupe = E.Ressource(G::Salle, u"Labos", 2);
  uint32_t A = Attachee(u"A"), B = Attachee(u"B");
  const uint32_t ParJour = 10;

  uint32_t Attachee(const Chaine& ANom) {
    const uint32_t n = E.Ressource(G::Salle, ANom);
    uint32_t r = 0;
    E.Ressources->CreerRelationRessources(Groupe, n, r, false);
    return n;
  }
  // A simple course placed at APlace for ADuree places on those weeks,
  // among the courses to spread (shown, extracted, in the domain) unless
  // AExtrait is false.
  uint32_t Place(const D& ASemaines, uint32_t APlace, uint32_t ADuree = 2, bool AExtrait = true) {
    return E.Cours(ASemaines, [&](TypeCours& c) {
      c.Etat = Pose;
      c.Place = APlace;
      c.Duree = ADuree;
      c.DansDomaine = c.EstVisualisable = true;
      c.EstExtrait = AExtrait;
    });
  }
  // The room becomes unavailable at that place on every week.
  void Indisponible(uint32_t ASalle, uint32_t APlace) {
    E.Ressources->AjouterDisponibilite(ASalle, APlace, APlace, D::Intervalle(1, 52), GRDisponibilite);
  }
  TRef<IResultat> Generer(const TCardinalDynArray& ASalles, const D& ADomaine = D::Intervalle(1, 52)) {
    return S->GenererSallesDuGroupe(Groupe, ASalles, ADomaine);
  }
  static std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
};

TEST_F(SallesDuGroupe, EachWeekOfTheGroupGetsAFreeRoomAndTheGroupGoes) {
  const uint32_t c = Place(D::Intervalle(1, 4), 0);
  E.Relation(c, Groupe, D::Intervalle(1, 4));
  EXPECT_EQ(Generer({A, B}), nullptr);
  EXPECT_EQ(E.Relations(c), V{N(A) + ":[1..4]"});  // equal scores: the first room
}

TEST_F(SallesDuGroupe, ACourseThatHasARoomInANeighbouringWeekKeepsIt) {
  const uint32_t c = Place(D::Intervalle(1, 4), 0);
  E.Relation(c, B, D::Intervalle(1, 2));
  E.Relation(c, Groupe, D::Intervalle(3, 4));
  EXPECT_EQ(Generer({A, B}), nullptr);
  EXPECT_EQ(E.Relations(c), V{N(B) + ":[1..4]"});
}

TEST_F(SallesDuGroupe, OfTwoFreeRoomsTheOneWhereTheCourseFollowsAnotherWins) {
  const uint32_t avant = Place(D::Intervalle(1, 4), 2);
  E.Relation(avant, B, D::Intervalle(1, 4));
  const uint32_t c = Place(D::Intervalle(1, 4), 4);
  E.Relation(c, Groupe, D::Intervalle(1, 4));
  EXPECT_EQ(Generer({A, B}), nullptr);
  EXPECT_EQ(E.Relations(c), V{N(B) + ":[1..4]"});
  // At the start of a day every room gets the same bonus: the first one.
  const uint32_t matin = Place(D::Intervalle(1, 4), ParJour);
  E.Relation(matin, Groupe, D::Intervalle(1, 4));
  EXPECT_EQ(Generer({A, B}), nullptr);
  EXPECT_EQ(E.Relations(matin), V{N(A) + ":[1..4]"});
}

TEST_F(SallesDuGroupe, AnUnavailablePlaceScoresLessThanAFreeOneAndLessThanTheBonusOfAFollowedCourse) {
  struct Cas {
    std::vector<uint32_t> IndisponiblesA, IndisponiblesB;
    bool AvantDansA;  // a course just before, in room A
    bool GagneA;
  } cas[] = {
      {{5}, {}, false, false},        // A loses 11 a week
      {{5}, {5, 6}, false, true},     // B loses 22 a week
      {{5, 6}, {}, true, true},       // the 400 of the course before outweigh 22
  };
  for (const Cas& x : cas) {
    const uint32_t jour = static_cast<uint32_t>(&x - cas) + 1;  // one day and two rooms per case
    const uint32_t salleA = Attachee(u"A" + plat::FromUtf8(std::to_string(jour)));
    const uint32_t salleB = Attachee(u"B" + plat::FromUtf8(std::to_string(jour)));
    const uint32_t p = jour * ParJour + 5;
    for (uint32_t i : x.IndisponiblesA) Indisponible(salleA, jour * ParJour + i);
    for (uint32_t i : x.IndisponiblesB) Indisponible(salleB, jour * ParJour + i);
    if (x.AvantDansA) E.Relation(Place(D::Intervalle(1, 4), p - 1, 1), salleA, D::Intervalle(1, 4));
    const uint32_t c = Place(D::Intervalle(1, 4), p);
    E.Relation(c, Groupe, D::Intervalle(1, 4));
    EXPECT_EQ(Generer({salleA, salleB}), nullptr);
    EXPECT_EQ(E.Relations(c), V{N(x.GagneA ? salleA : salleB) + ":[1..4]"}) << jour;
  }
}

TEST_F(SallesDuGroupe, ACourseThatLosesItsRoomGetsTheGroupBackAndIsSpreadInOneMorePass) {
  // Not among the courses to spread at first: only the extra pass reaches it.
  const uint32_t o = Place(D::Intervalle(1, 4), 2, 2, false);
  E.Relation(o, A, D::Intervalle(1, 4));
  Place(D::Intervalle(1, 4), 8, 1);  // another course to spread, without the group
  // The course has room A on week 5: A wins weeks 1 to 4 although o holds it
  // at its second place.
  const uint32_t c = Place(D::Intervalle(1, 5), 1);
  E.Relation(c, A, D{5});
  E.Relation(c, Groupe, D::Intervalle(1, 4));
  EXPECT_EQ(Generer({A, B}), nullptr);
  EXPECT_EQ(E.Relations(c), V{N(A) + ":[1..5]"});
  EXPECT_EQ(E.Relations(o), V{N(B) + ":[1..4]"});
  EXPECT_TRUE(E.LireCours(o).EstExtrait);
}

TEST_F(SallesDuGroupe, WithoutAFreeRoomTheSpreadingStopsWithTheRangeErrorAndEveryCourseStaysAsItWas) {
  const uint32_t premier = Place(D::Intervalle(1, 4), 0);
  E.Relation(premier, Groupe, D::Intervalle(1, 4));
  const uint32_t occupe = Place(D::Intervalle(1, 4), 3);
  E.Relation(occupe, A, D::Intervalle(1, 4));
  const uint32_t c = Place(D::Intervalle(1, 4), 3);
  E.Relation(c, Groupe, D::Intervalle(1, 4));
  const V avantPremier = E.Relations(premier), avantC = E.Relations(c), avantOccupe = E.Relations(occupe);
  EXPECT_EQ(EssaiServicesZV::TServicesCoursEssai::Message([&] { Generer({A}); }), u"Indice de liste hors limites (0)");
  EXPECT_EQ(E.Relations(premier), avantPremier);  // its room of the first pass undone
  EXPECT_EQ(E.Relations(c), avantC);
  EXPECT_EQ(E.Relations(occupe), avantOccupe);
}

TEST_F(SallesDuGroupe, MoreThan99ChosenRoomsAreRefusedBeforeAnyChange) {
  const uint32_t c = Place(D::Intervalle(1, 4), 0);
  E.Relation(c, Groupe, D::Intervalle(1, 4));
  TCardinalDynArray salles(100, B);
  salles[0] = A;
  EXPECT_EQ(EssaiServicesZV::TServicesCoursEssai::Message([&] { Generer(salles); }), u"Contexte d'appel incorrect");
  EXPECT_EQ(E.Relations(c), V{N(Groupe) + ":[1..4]"});
  salles.pop_back();
  EXPECT_EQ(Generer(salles), nullptr);
  EXPECT_EQ(E.Relations(c), V{N(A) + ":[1..4]"});
}

TEST_F(SallesDuGroupe, OnlyTheWeeksOfTheDomainAreSpread) {
  const uint32_t c = Place(D::Intervalle(1, 4), 0);
  E.Relation(c, Groupe, D::Intervalle(1, 4));
  EXPECT_EQ(Generer({A, B}, D::Intervalle(1, 2)), nullptr);
  EXPECT_EQ(E.Relations(c), (V{N(Groupe) + ":[3..4]", N(A) + ":[1..2]"}));
}

TEST_F(SallesDuGroupe, EachChildOfAFamilyGetsARoomAndItsParentFollows) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D::Intervalle(1, 2), D::Intervalle(3, 4)}, fils);
  for (uint32_t f : fils) {
    TypeCours c = E.LireCours(f);
    c.Etat = Pose;
    c.Place = f == fils[0] ? 0 : 4;  // two places: no compaction merges them
    c.DansDomaine = c.EstVisualisable = c.EstExtrait = true;
    E.Base()->XiCours()->ModifierCS(f, c);
    E.Relation(f, Groupe, c.DomaineCours);
  }
  E.Relation(pere, Groupe, D::Intervalle(1, 4));
  // Children are counted through their parent.
  TypeCours p = E.LireCours(pere);
  p.DansDomaine = true;
  E.Base()->XiCours()->ModifierCS(pere, p);
  EXPECT_EQ(Generer({A, B}), nullptr);
  for (uint32_t f : fils) EXPECT_EQ(E.Relations(f), V{N(A) + ":" + plat::ToUtf8(E.LireCours(f).DomaineCours.ToStringCourte())});
  EXPECT_EQ(E.Relations(pere), V{N(A) + ":[1..4]"});
}

TEST_F(SallesDuGroupe, ChildrenAtOnePlaceAreMergedByTheCompactionAndNoCourseKeepsTheGroup) {
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({D::Intervalle(1, 2), D::Intervalle(3, 4)}, fils);
  for (uint32_t n : {pere, fils[0], fils[1]}) {
    TypeCours c = E.LireCours(n);
    if (n != pere) {
      c.Etat = Pose;
      c.Place = 0;
      E.Relation(n, Groupe, c.DomaineCours);
    }
    c.DansDomaine = c.EstVisualisable = c.EstExtrait = true;
    E.Base()->XiCours()->ModifierCS(n, c);
  }
  E.Relation(pere, Groupe, D::Intervalle(1, 4));
  EXPECT_EQ(Generer({A, B}), nullptr);
  EXPECT_TRUE(E.Base()->XiRelationCours()->NumerosArticlesDeRessourceNumero(Groupe).empty());
  size_t avecA = 0;
  for (uint32_t n : E.Base()->XiCours()->NumerosArticles()) avecA += E.Relations(n) == V{N(A) + ":[1..4]"};
  EXPECT_GE(avecA, 1u);
  EXPECT_FALSE(E.Base()->XiCours()->Existe(fils[0]) && E.Base()->XiCours()->Existe(fils[1]));  // merged
}

TEST_F(SallesDuGroupe, ACourseThatLosesARoomGivesUpItsOtherRoomsOfTheGroupAndIsSpreadAnew) {
  const uint32_t autre = Attachee(u"C");
  const uint32_t o = Place(D::Intervalle(1, 8), 2, 2, false);
  E.Relation(o, A, D::Intervalle(1, 4));
  E.Relation(o, B, D::Intervalle(5, 8));
  Place(D::Intervalle(1, 4), 8, 1);
  const uint32_t c = Place(D::Intervalle(1, 5), 1);
  E.Relation(c, A, D{5});
  E.Relation(c, Groupe, D::Intervalle(1, 4));
  EXPECT_EQ(Generer({A, autre, B}), nullptr);
  EXPECT_EQ(E.Relations(c), V{N(A) + ":[1..5]"});
  // Its room B went back to the group with the weeks it lost: spread anew,
  // it gets the first free room on all its weeks.
  EXPECT_EQ(E.Relations(o), V{N(autre) + ":[1..8]"});
}

}  // namespace
