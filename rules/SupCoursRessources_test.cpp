/*
 * Runs the rules on courses and their resources against a base that each test fills with its own
 * records. The fixture's helper creates courses, resources and relations and returns their
 * numbers, and the tests pass those numbers to the rules with the base as last argument. Some
 * rules also read or move the current record of the relation or course table, so a test positions
 * that table before calling them. Expected values follow from overlapping week intervals.
 */
#include "rules/SupCoursRessources.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;
using TestRegles::NouvelArticle;
// Both bounds belong to the interval: Semaines(1, 4) holds weeks 1, 2, 3 and 4.
TypeDomaine Semaines(uint32_t ADe, uint32_t AA) { return TypeDomaine::Intervalle(ADe, AA); }

// GoogleTest builds a new fixture for each test, so numbers and current records do not carry over.
// The base must stay declared first, since the two members after it are initialised from it.
struct RessourcesDesCours : ::testing::Test {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  TXiRelationCours& relations = *e.B.XiRelationCours();

  uint32_t Memo(const Chaine& ATexte) {
    return NouvelArticle(*e.B.XiMemoCours(), e.E.Ident, [&](TypeMemoCours& m) { m.Texte = ATexte; });
  }
  // Two alike placed courses, then each changed.
  std::pair<uint32_t, uint32_t> DeuxCours(const std::function<void(TypeCours&)>& APremier,
                                          const std::function<void(TypeCours&)>& ASecond) {
    // A braced list is evaluated left to right, so the first course is also created first. Both
    // start on place 3 with duration 2, so the two callbacks alone make them differ.
    return {e.CoursPlace(3, 2, Semaines(1, 4), APremier), e.CoursPlace(3, 2, Semaines(1, 4), ASecond)};
  }
};

TEST_F(RessourcesDesCours, RelationsParRang) {
  const uint32_t salle = e.Ressource(G::Salle);
  const uint32_t c1 = e.Cours(), c2 = e.Cours();
  const uint32_t r11 = e.RelationCours(c1, salle, {1});
  const uint32_t r12 = e.RelationCours(c1, salle, {2});
  e.RelationCours(c2, salle, {3});
  const uint32_t r22 = e.RelationCours(c2, salle, {4});
  // The rank counts from 1 among the relations of one course with one resource: r11 is 1 and r12
  // is 2, so 3 and 0 find nothing.
  EXPECT_TRUE(AccederRelationCoursDeCoursEtRessource(c1, salle, 2, b));
  EXPECT_EQ(relations.NumeroArticleCourant(), r12);
  EXPECT_FALSE(AccederRelationCoursDeCoursEtRessource(c1, salle, 3, b));
  EXPECT_FALSE(AccederRelationCoursDeCoursEtRessource(c1, salle, 0, b));
  ASSERT_TRUE(relations.AccederParNumero(r12));
  EXPECT_EQ(RangRelationCoursCourante(b), 2u);
  EXPECT_EQ(RangRelationCours(r11, b), 1u);
  EXPECT_EQ(relations.NumeroArticleCourant(), r12);  // restored
  // The current relation r12 has rank 2 for its course, so the match in c2 is the second relation
  // there, r22, although their weeks differ (2 and 4).
  EXPECT_TRUE(AccederRelationCoursEquivalente(c2, b));
  EXPECT_EQ(relations.NumeroArticleCourant(), r22);
  // Here the resource comes before the course, the reverse of the lookup by rank. Both are plain
  // integers, so the compiler accepts a swap.
  EXPECT_EQ(PremiereRelationCoursDeRessourceEtCours(salle, c1, b), r11);
  EXPECT_EQ(NombreRelationsCoursDeCoursEtRessource(salle, c2, b), 2u);
  EXPECT_EQ(PremiereRelationCoursDeRessourceEtCours(salle, 99, b), 0u);
}

TEST_F(RessourcesDesCours, ComparaisonCritereParCritere) {
  struct Cas {
    const char* Nom;
    uint16_t Masque;
    std::function<void(TypeCours&)> Premier, Second;
    TypeEnsembleCompactabilite Attendu;
  };
  auto rien = [](TypeCours&) {};
  const uint32_t memoA = Memo(u"Salle Info"), memoB = Memo(u"sALLE iNFO"), memoC = Memo(u"autre");
  // The mask picks the criteria compared, and the whole resulting set must match. Identical
  // courses give nothing under 0x0FFF but NonIdentique under 0x7FFF, which adds the 0x1000 bit of
  // the week cases. Under that bit, weeks 4 to 12 meet 1 to 4 on week 4, while 10 to 12 do not.
  const Cas cas[] = {
      {"alike", 0x0FFF, rien, rien, {}},
      {"placed on common weeks", 0x7FFF, rien, rien, {NonIdentique}},
      {"memos differing in case", 0x0080, [&](TypeCours& c) { c.NumeroMemo = memoA; },
       [&](TypeCours& c) { c.NumeroMemo = memoB; }, {}},
      {"memos", 0x0080, [&](TypeCours& c) { c.NumeroMemo = memoA; }, [&](TypeCours& c) { c.NumeroMemo = memoC; },
       {NonCompactable}},
      {"durations and places", 0x7FFF, [](TypeCours& c) { c.Duree = 3; }, [](TypeCours& c) { c.Place = 9; },
       {NonCompactable, NonEvaluable}},
      {"durations not asked", 0x7FFE, [](TypeCours& c) { c.Duree = 3; }, rien, {NonIdentique}},
      {"protections", 0x0020, [](TypeCours& c) { c.Protection = AccesProtege; }, rien, {NonCompactable}},
      {"fractionations before states", 0x0500, [](TypeCours& c) { c.Fractionnement = Superposable; },
       [](TypeCours& c) { c.Etat = NonPlacable; }, {NonCompactable}},
      {"placed states alike", 0x0100, [](TypeCours& c) { c.Etat = Impose; }, rien, {}},
      {"waiting states alike", 0x0100, [](TypeCours& c) { c.Etat = EnEchec; }, [](TypeCours& c) { c.Etat = APoser; },
       {}},
      {"states", 0x0100, [](TypeCours& c) { c.Etat = NonPlacable; }, rien, {NonIdentique}},
      {"places of an unplaced second", 0x0800, rien,
       [](TypeCours& c) {
         // Once the second course is unplaced, its place 9 against the other's 3 no longer counts
         // as a difference.
         c.Etat = APoser;
         c.Place = 9;
       },
       {}},
      {"weeks apart", 0x1000, [](TypeCours& c) { c.DomaineCours = Semaines(10, 12); }, rien, {}},
      {"weeks met", 0x1000, [](TypeCours& c) { c.DomaineCours = Semaines(4, 12); }, rien, {NonIdentique}},
      {"resources of a course that is not mobile", 0x2000, rien, rien, {}},
  };
  for (const Cas& c : cas) {
    const auto [x, y] = DeuxCours(c.Premier, c.Second);
    // Only the first course gets a teacher, so the resources differ in every case; the last case
    // shows that this does not count while the courses are not mobile.
    e.RelationCours(x, e.Ressource(G::Professeur));
    EXPECT_EQ(ComparerCours(x, y, c.Masque, b), c.Attendu) << c.Nom;
  }
  EXPECT_EQ(ComparerCours(1, 999, 0x7FFF, b), TypeEnsembleCompactabilite());
}

TEST_F(RessourcesDesCours, ComparaisonDesRessources) {
  const uint32_t prof = e.Ressource(G::Professeur);
  const auto [x, y] = DeuxCours([](TypeCours&) {}, [](TypeCours& c) { c.CoursMobile = true; });
  e.RelationCours(x, prof, Semaines(1, 4));
  e.RelationCours(y, prof, Semaines(1, 4));
  EXPECT_EQ(ComparerCours(x, y, 0x2000, b), TypeEnsembleCompactabilite());
  const TypeEnsembleCompactabilite differentes{NonCompactable, NonEvaluable};
  // Tested even after an earlier difference.
  EXPECT_EQ(ComparerCours(x, y, 0x2200, b), (TypeEnsembleCompactabilite{NonCompactable}));
  const uint32_t salle = e.Ressource(G::Salle);
  e.RelationCours(x, salle, Semaines(1, 2));
  e.RelationCours(y, salle, Semaines(1, 3));
  // The room is held on weeks 1 to 2 by one course and 1 to 3 by the other. That adds
  // NonEvaluable, even under 0x2200, where the mobility difference was already found.
  EXPECT_EQ(ComparerCours(x, y, 0x2000, b), differentes);
  EXPECT_EQ(ComparerCours(x, y, 0x2200, b), differentes);
}

TEST_F(RessourcesDesCours, OccupationDUnGroupeDeSalles) {
  const uint32_t groupe = e.Ressource(G::Salle), s1 = e.Ressource(G::Salle), s2 = e.Ressource(G::Salle);
  e.RelationRessources(groupe, s1);
  e.RelationRessources(groupe, s2);
  const uint32_t c = e.Cours();
  e.RelationCours(c, s1, Semaines(1, 2));
  e.RelationCours(c, s2, Semaines(2, 3));
  e.RelationCours(c, e.Ressource(G::Salle), Semaines(1, 3));  // another room
  TypeOccupationHebdomadaire o;
  OccupationHebdomadaireSalleDansCours(groupe, c, o, b);
  // Index 0 is week 1. Both rooms of the group are used in week 2, hence 2 there, and the room
  // outside the group adds nothing.
  EXPECT_EQ(o[0], 1u);
  EXPECT_EQ(o[1], 2u);
  EXPECT_EQ(o[2], 1u);
  EXPECT_EQ(o[3], 0u);
  OccupationHebdomadaireSalleDansCours(s2, c, o, b);
  // The same array held 1 here after the first call, so the rule resets its output.
  EXPECT_EQ(o[0], 0u);
  EXPECT_EQ(o[1], 1u);
}

TEST_F(RessourcesDesCours, RessourcesIncompletes) {
  e.B.ParametresTemps()->SetDomaineVerrouillage(Semaines(5, 6));
  const uint32_t large = e.Cours([](TypeCours& c) { c.DomainePotentiel = Semaines(1, 4); });
  e.RelationCours(large, e.Ressource(G::Professeur), Semaines(1, 8));
  const uint32_t juste = e.Cours([](TypeCours& c) { c.DomainePotentiel = Semaines(1, 4); });
  e.RelationCours(juste, e.Ressource(G::Professeur), Semaines(1, 4));
  const uint32_t verrouille = e.Cours([](TypeCours& c) { c.DomainePotentiel = Semaines(1, 6); });
  e.RelationCours(verrouille, e.Ressource(G::Professeur), Semaines(1, 4));
  const uint32_t manque = e.Cours([](TypeCours& c) { c.DomainePotentiel = Semaines(1, 8); });
  e.RelationCours(manque, e.Ressource(G::Professeur), Semaines(1, 4));
  TCardinalDynArray liste;
  // With false, a mismatch either way lists the course: too many weeks (1 to 8 for 1 to 4) or too
  // few. With true, only missing weeks that are not locked count: 5 and 6 are locked, so only the
  // last course, lacking 7 and 8 too, remains.
  ListeCoursRessourcesIncompletes(false, liste, b);
  EXPECT_EQ(liste, (TCardinalDynArray{large, verrouille, manque}));
  ListeCoursRessourcesIncompletes(true, liste, b);
  EXPECT_EQ(liste, (TCardinalDynArray{manque}));
}

TEST_F(RessourcesDesCours, PresenceEtSemaines) {
  const uint32_t groupe = e.Ressource(G::Groupe), classe = e.Ressource(G::Classe), prof = e.Ressource(G::Professeur);
  e.RelationRessources(groupe, classe);
  const uint32_t c = e.CoursPlace(0, 1, Semaines(1, 10));
  e.RelationCours(c, groupe, Semaines(1, 2));
  e.RelationCours(c, classe, Semaines(5, 6));
  e.RelationCours(c, prof, Semaines(8, 12));
  // Presence on weeks 1 and 2 is not enough when the complete domain is asked.
  EXPECT_FALSE(RessourcePresenteDansCoursSurDomaine(groupe, c, DomaineComplet, false, b));
  EXPECT_TRUE(RessourcePresenteDansCoursSurDomaine(prof, c, {9}, false, b));
  EXPECT_FALSE(RessourcePresenteDansCoursSurDomaine(prof, c, {11}, false, b));  // outside the course weeks
  EXPECT_FALSE(RessourcePresenteDansCoursSurDomaine(prof, 999, DomaineComplet, false, b));
  TypeDomaine d;
  SemainesRessourceDansCours(groupe, c, true, false, false, d, b);
  EXPECT_EQ(d, Semaines(1, 2));
  SemainesRessourceDansCours(groupe, c, true, true, false, d, b);
  EXPECT_EQ(d, Semaines(1, 2) + Semaines(5, 6));
  SemainesRessourceDansCours(prof, c, true, true, true, d, b);
  // The teacher's weeks 11 and 12 drop out because the course ends in week 10.
  EXPECT_EQ(d, Semaines(8, 10));
  EXPECT_EQ(NombreRessourcesElevesDuCours(c, b), 1u);
  ASSERT_TRUE(e.B.XiCours()->AccederParNumero(c));
  EXPECT_EQ(NombreRessourcesEffectivesDuCoursCourant(b), 2u);
}

}  // namespace
