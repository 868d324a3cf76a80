/*
 * Exercises two operations of the course service: replacing one resource by others over an array
 * of courses, and rebuilding a parent course's relations from those of its children. The tests
 * build courses, families and relations straight in the working base, call the service through the
 * fixture, then read the relation table back rather than trust the returned result. The
 * replacement tests also check the list of courses handed back. Relations are compared as ordered
 * lists of week sets, so a missing, surplus or misplaced relation fails a test as surely as a
 * wrong week.
 */
#include <gtest/gtest.h>

#include <vector>

#include "services/ImplServiceZV_Cours.h"
#include "services/testing/ServicesCoursEssai.h"

namespace {

using G = TypeGenreRessource;

// Both bounds are included: Semaines(5, 6) is weeks 5 and 6, and Semaines(1, 1) is week 1 alone.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) { return TypeDomaine::Intervalle(ADebut, AFin); }

// The course service over the working copy of the course tests.
class RemplacementRessources : public ::testing::Test {
 protected:
  // Service is initialised from this member, and members are initialised in the order they are
  // declared, so this one must stay first.
  EssaiServicesZV::TServicesCoursEssai E;
  TServiceCours* Service = E.S.Service<TServiceCours>();

  TBaseXiZV* B() const { return E.Base(); }
  // The weeks of each relation of the course with the resource, by rank.
  std::vector<TypeDomaine> Rangs(uint32_t ACours, uint32_t ARessource) const {
    // Relations are not merged: a room group linked twice gives two entries. An empty list
    // therefore means that no relation exists, which is not the same as a relation with no weeks.
    std::vector<TypeDomaine> d;
    for (uint32_t n : B()->XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource))
      d.push_back(B()->XiRelationCours()->GetArticle(n)->FContenu.DomaineRelation);
    return d;
  }
  // The service takes the destination list second and the old resource third, so the arguments are
  // reordered here. In these tests 0 as the old resource asks for a plain addition, and an empty
  // list of new ones for a plain removal.
  TRef<IResultat> Remplacer(const TCardinalDynArray& ACours, uint32_t AAncienne, const TCardinalDynArray& ANouvelles,
                            const TypeDomaine& ADomaine, TCardinalDynArray& ADest) {
    return Service->RemplacerRessourcesPourTableau(ACours, ADest, AAncienne, ANouvelles, ADomaine, false,
                                                   OOT_ContinuerSiErreur);
  }
};

TEST_F(RemplacementRessources, ANewResourceWithoutOldIsAddedToSimpleAndChildCoursesOnTheTreatedPotentialWeeks) {
  const uint32_t prof = E.Ressource(G::Professeur, u"Martin");
  const uint32_t nouveau = E.Ressource(G::Professeur, u"Durand");
  const uint32_t simple = E.Cours(Semaines(1, 20));
  E.Relation(simple, prof, Semaines(1, 20));
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines(1, 6), Semaines(7, 10)}, fils);
  // Children that differ, so that the compaction of the family keeps both.
  E.Base()->XiCours()->Get(fils[1], E.Tampon);
  E.Tampon.Duree = 3;
  E.Base()->XiCours()->ModifierCS(fils[1], E.Tampon);
  const uint32_t fils1 = fils[0], fils2 = fils[1];
  // The conditions give weeks 1 to 10 for the parent, 1 to 6 for fils1 and 7 to 10 for fils2, so
  // the parent starts as the union of its children.
  for (uint32_t c : {pere, fils1, fils2}) E.Relation(c, prof, Semaines(c == fils2 ? 7 : 1, c == fils1 ? 6 : 10));
  // The 99 put in beforehand shows that the list is replaced and not appended to.
  TCardinalDynArray dest{99};
  EXPECT_EQ(Remplacer({simple, fils1}, 0, {nouveau}, Semaines(5, 30), dest), nullptr);
  // Treated weeks within the potential weeks (the parent's for a child).
  EXPECT_EQ(Rangs(simple, nouveau), std::vector<TypeDomaine>{Semaines(5, 20)});
  // Of the treated weeks 5 to 30, this child takes 5 and 6, the part within its own weeks 1 to 6.
  // Its sibling was not in the array and must gain nothing.
  EXPECT_EQ(Rangs(fils1, nouveau), std::vector<TypeDomaine>{Semaines(5, 6)});
  EXPECT_TRUE(Rangs(fils2, nouveau).empty());
  // The parent follows its child.
  EXPECT_EQ(Rangs(pere, nouveau), std::vector<TypeDomaine>{Semaines(5, 6)});
  // With 0 as the old resource, the teacher already there keeps all his weeks.
  EXPECT_EQ(Rangs(simple, prof), std::vector<TypeDomaine>{Semaines(1, 20)});
  // The list is expected in increasing course number, so the test does not depend on which course
  // was numbered first.
  EXPECT_EQ(dest, (TCardinalDynArray{std::min(simple, fils1), std::max(simple, fils1)}));
}

TEST_F(RemplacementRessources, AnOldResourceWithoutNewIsRemovedButACourseLeftWithoutResourceKeepsIt) {
  const uint32_t prof = E.Ressource(G::Professeur, u"Martin");
  const uint32_t classe = E.Ressource(G::Classe, u"2nde A");
  const uint32_t avecClasse = E.Cours(Semaines(1, 10));
  E.Relation(avecClasse, prof, Semaines(1, 10));
  E.Relation(avecClasse, classe, Semaines(1, 10));
  const uint32_t seul = E.Cours(Semaines(1, 10));
  E.Relation(seul, prof, Semaines(1, 10));
  TCardinalDynArray dest;
  // No new resource is given and all weeks are treated, so avecClasse can lose the teacher because
  // the class remains, while seul has nothing else to keep.
  EXPECT_EQ(Remplacer({avecClasse, seul}, prof, {}, DomaineComplet, dest), nullptr);
  EXPECT_TRUE(Rangs(avecClasse, prof).empty());
  EXPECT_EQ(Rangs(avecClasse, classe), std::vector<TypeDomaine>{Semaines(1, 10)});
  EXPECT_EQ(Rangs(seul, prof), std::vector<TypeDomaine>{Semaines(1, 10)});
  // A course left unchanged is still listed, and the null result above shows that keeping the
  // teacher does not count as a failure.
  EXPECT_EQ(dest, (TCardinalDynArray{avecClasse, seul}));
}

TEST_F(RemplacementRessources, AParentAndACourseWithoutTheOldResourceAreSkippedAndTheOthersReplaced) {
  const uint32_t ancien = E.Ressource(G::Professeur, u"Martin");
  const uint32_t autre = E.Ressource(G::Professeur, u"Bernard");
  const uint32_t nouveau = E.Ressource(G::Professeur, u"Durand");
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines(1, 5), Semaines(6, 10)}, fils);
  const uint32_t fils1 = fils[0], fils2 = fils[1];
  // The family starts consistent: the parent's 1 to 10 is the union of 1 to 5 and 6 to 10.
  E.Relation(pere, ancien, Semaines(1, 10));
  E.Relation(fils1, ancien, Semaines(1, 5));
  E.Relation(fils2, ancien, Semaines(6, 10));
  const uint32_t sans = E.Cours(Semaines(1, 10));
  E.Relation(sans, autre, Semaines(1, 10));
  const uint32_t avec = E.Cours(Semaines(1, 10));
  E.Relation(avec, ancien, Semaines(1, 10));
  TCardinalDynArray dest;
  EXPECT_EQ(Remplacer({pere, sans, avec}, ancien, {nouveau}, DomaineComplet, dest), nullptr);
  // Naming the parent does not reach its children here, unlike
  // ModifierDomaineRessourceNumeroTableau, where a parent stands for its children. The number
  // printed on failure tells which course gained the resource.
  for (uint32_t c : {pere, fils1, fils2, sans}) EXPECT_TRUE(Rangs(c, nouveau).empty()) << c;
  EXPECT_EQ(Rangs(pere, ancien), std::vector<TypeDomaine>{Semaines(1, 10)});
  EXPECT_EQ(Rangs(sans, autre), std::vector<TypeDomaine>{Semaines(1, 10)});
  EXPECT_TRUE(Rangs(avec, ancien).empty());
  EXPECT_EQ(Rangs(avec, nouveau), std::vector<TypeDomaine>{Semaines(1, 10)});
  EXPECT_EQ(dest, (TCardinalDynArray{pere, sans, avec}));
}

TEST_F(RemplacementRessources, SeveralNewResourcesAreEachTreatedOverEveryCourse) {
  const uint32_t ancien = E.Ressource(G::Professeur, u"Martin");
  const uint32_t classe = E.Ressource(G::Classe, u"2nde A");
  const uint32_t n1 = E.Ressource(G::Professeur, u"Durand");
  const uint32_t n2 = E.Ressource(G::Professeur, u"Bernard");
  const uint32_t c1 = E.Cours(Semaines(1, 10));
  const uint32_t c2 = E.Cours(Semaines(11, 20));
  for (uint32_t c : {c1, c2}) {
    // Both relations cover the whole course: 1 to 10 for c1, 11 to 20 for c2. The class gives each
    // course a resource besides the teacher replaced.
    E.Relation(c, ancien, Semaines(c == c1 ? 1 : 11, c == c1 ? 10 : 20));
    E.Relation(c, classe, Semaines(c == c1 ? 1 : 11, c == c1 ? 10 : 20));
  }
  TCardinalDynArray dest;
  // The courses are passed as c2, c1 and expected back as c1, c2.
  EXPECT_EQ(Remplacer({c2, c1}, ancien, {n1, n2}, DomaineComplet, dest), nullptr);
  // The first new resource takes the old one's place; the second finds it
  // gone and leaves the courses as they are.
  EXPECT_EQ(Rangs(c1, n1), std::vector<TypeDomaine>{Semaines(1, 10)});
  EXPECT_EQ(Rangs(c2, n1), std::vector<TypeDomaine>{Semaines(11, 20)});
  EXPECT_TRUE(Rangs(c1, n2).empty());
  EXPECT_TRUE(Rangs(c1, ancien).empty());
  EXPECT_EQ(dest, (TCardinalDynArray{c1, c2}));
}

// The relations of the children with a room group of three rooms and those
// the parent held before, by rank; what the parent holds afterwards.
struct TypeCasRangs {
  // Becomes the end of the test's name, so it must be unique in the suite and made of characters
  // that googletest accepts there: letters, digits and underscores.
  const char* Nom;
  std::vector<TypeDomaine> Fils1, Fils2, PereAvant, PereApres;
};
// The parameter is added in a derived fixture, so the plain tests of the base fixture are not run
// once per case.
class RelationsDuPere : public RemplacementRessources, public ::testing::WithParamInterface<TypeCasRangs> {};

TEST_P(RelationsDuPere, HoldAsManyRanksAsTheChildWithMostEachTheUnionOfThatRank) {
  const TypeCasRangs& cas = GetParam();
  const uint32_t salles = E.Ressource(G::Salle, u"Amphis", 3);
  const uint32_t prof = E.Ressource(G::Professeur, u"Martin");
  TCardinalDynArray fils;
  const uint32_t pere = E.Famille({Semaines(1, 8), Semaines(10, 12)}, fils);
  const uint32_t fils1 = fils[0], fils2 = fils[1];
  for (const TypeDomaine& d : cas.Fils1) E.Relation(fils1, salles, d);
  for (const TypeDomaine& d : cas.Fils2) E.Relation(fils2, salles, d);
  // The parent's relations are written directly, with weeks that need not match the children's, so
  // the service has to correct both their weeks and their number.
  for (const TypeDomaine& d : cas.PereAvant) E.Relation(pere, salles, d);
  // A teacher of the second child alone.
  E.Relation(fils2, prof, Semaines(10, 12));
  // The cursor is put on a course other than the parent passed below, so a cursor left on the
  // parent would show in the last check.
  B()->XiCours()->AccederParNumero(fils2);
  EXPECT_EQ(Service->MAJRelationsCoursPourPereNumero(pere), nullptr);
  EXPECT_EQ(Rangs(pere, salles), cas.PereApres);
  // The parent had no relation with this teacher, and a single child has him: the relation must be
  // created from that child alone.
  EXPECT_EQ(Rangs(pere, prof), std::vector<TypeDomaine>{Semaines(10, 12)});
  // The course cursor is put back.
  EXPECT_EQ(B()->XiCours()->NumeroArticleCourant(), fils2);
}

// Relations are paired by position. In the first case, rank one joins 1 to 5 with 10 to 12, rank
// two is 6 to 8 alone since the second child has a single relation, and the parent's third
// relation must go. In the last case the parent starts with none and gets two, both from the first
// child.
INSTANTIATE_TEST_SUITE_P(
    Cas, RelationsDuPere,
    ::testing::Values(
        TypeCasRangs{"ARankGone", {Semaines(1, 5), Semaines(6, 8)}, {Semaines(10, 12)},
                     {Semaines(1, 1), Semaines(2, 2), Semaines(3, 3)},
                     {Semaines(1, 5) + Semaines(10, 12), Semaines(6, 8)}},
        // Two ranks gone in a row: the second is not left behind.
        TypeCasRangs{"TwoRanksGone", {Semaines(1, 5)}, {Semaines(10, 12)},
                     {Semaines(1, 1), Semaines(2, 2), Semaines(3, 3)}, {Semaines(1, 5) + Semaines(10, 12)}},
        TypeCasRangs{"RanksCreated", {Semaines(1, 5), Semaines(6, 8)}, {}, {}, {Semaines(1, 5), Semaines(6, 8)}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(RemplacementRessources, TheParentRelationsOfACourseThatIsNoParentAreRefused) {
  const uint32_t simple = E.Cours(Semaines(1, 10));
  // The lambda drops the returned result: the refusal is expected as a raised one, and its text is
  // compared.
  EXPECT_EQ(E.Message([&] { Service->MAJRelationsCoursPourPereNumero(simple); }), u"Contexte d'appel incorrect");
}

}  // namespace
