/*
 * Checks the relations between courses and resources, then two neighbouring tables: parent and
 * child courses, and incompatible subjects. The fixture holds a product base, and its helpers
 * create articles there and return their numbers, which the tests compare with the lists the
 * tables give back. Several tests create articles in another order than the expected one, so that
 * a list in mere creation order would fail.
 */
#include "model/tables/TableZV_RelationCours.h"

#include <gtest/gtest.h>

#include "model/tables/TableZV_RelationMatieres.h"
#include "model/tables/TableZV_RelationParenteCours.h"
#include "model/testing/BaseProduitEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;
using G = TypeGenreRessource;

const TypeListeGenreRessource KTousLesGenres{G::Professeur, G::Groupe, G::Classe, G::TD, G::Option, G::Salle};
const TypeDomaine KAnnee = TypeDomaine::Intervalle(1, 52);

// Courses, their resources and their kinship.
struct RelationsCours : ::testing::Test {
  TestZV::TBaseProduitEssai e;
  TXiRelationCours* t = e.B->XiRelationCours();
  TXiRelationParenteCours* parentes = e.B->XiRelationParenteCours();
  // A relation of the resource's own genre, over those weeks.
  uint32_t Relation(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines = KAnnee) {
    return TestZV::NouvelArticle(*t, e.Ident, [&](TypeRelationCours& r) {
      r.NumeroCours = ACours;
      r.NumeroRessource = ARessource;
      // Copied from the resource because the genre searches read the relation's own field and do
      // not look the resource up.
      r.Genre = e.B->XiRessource()->GenreRessourceNumero(ARessource);
      r.DomaineRelation = ASemaines;
    });
  }
  // Returns 0 when the child already has a parent, so a test that relies on the link must check
  // the result.
  uint32_t Parente(uint32_t APere, uint32_t AFils) {
    return TestZV::NouvelArticle(*parentes, e.Ident, [&](TypeRelationParenteCours& r) {
      r.NumeroCoursPere = APere;
      r.NumeroCoursFils = AFils;
    });
  }
};

TEST_F(RelationsCours, UneNouvelleRelationEstDeLaBase) {
  TypeRelationCours r{};
  // Both fields are given values other than the expected ones, so that the reset is visible.
  r.Persistance = epLocale;
  r.NumeroCours = 4;
  t->InitialiserArticle(r);
  EXPECT_EQ(r.Persistance, epBase);
  EXPECT_EQ(r.NumeroCours, 0u);
  // Neither side may be missing: resource 0 is refused here and the unknown course 99 on the next
  // line, both by an exception.
  EXPECT_THROW(Relation(e.Cours(), 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(99, e.Ressource(G::Salle, u"S1")), EExceptionReferencementInvalide);
}

TEST_F(RelationsCours, LesRelationsDuCoursParGenreEtSemaines) {
  const uint32_t cours = e.Cours(), autreCours = e.Cours();
  // P2 is created before P1 and has the lower number, so the expected lists, which follow numbers
  // and not names, put it first.
  const uint32_t salle = e.Ressource(G::Salle, u"S1"), prof2 = e.Ressource(G::Professeur, u"P2"),
                 classe = e.Ressource(G::Classe, u"6A"), prof1 = e.Ressource(G::Professeur, u"P1");
  // Created out of order: the room first, the teacher of the lower number last.
  const uint32_t rSalle = Relation(cours, salle, TypeDomaine{10});
  const uint32_t rProf1 = Relation(cours, prof1, TypeDomaine::Intervalle(1, 20));
  const uint32_t rClasse = Relation(cours, classe, TypeDomaine{30, 31});
  const uint32_t rProf2 = Relation(cours, prof2, TypeDomaine::Intervalle(15, 40));
  Relation(autreCours, salle);
  // For weeks 16 and 31, rProf1 (1 to 20) meets 16, rClasse (30 and 31) meets 31 and rProf2 (15 to
  // 40) meets both, while the room is out by its genre and its week 10. Week 52 meets nothing,
  // since the latest relation ends at week 40.
  const struct {
    const char* Cas;
    TypeListeGenreRessource Genres;
    TypeDomaine Semaines;
    Numeros Attendus;
  } cas[] = {
      {"aucun genre", {}, KAnnee, {}},
      {"aucune semaine", KTousLesGenres, DomaineVide, {}},
      {"tout", KTousLesGenres, KAnnee, {rProf2, rProf1, rClasse, rSalle}},
      {"professeurs", {G::Professeur}, KAnnee, {rProf2, rProf1}},
      {"semaine 10", KTousLesGenres, TypeDomaine{10}, {rProf1, rSalle}},
      {"semaines 16 et 31", {G::Professeur, G::Classe}, TypeDomaine{16, 31}, {rProf2, rProf1, rClasse}},
      {"semaine 52", KTousLesGenres, TypeDomaine{52}, {}},
  };
  for (const auto& c : cas) EXPECT_EQ(t->ListeRelationsDuCours(cours, c.Genres, c.Semaines), c.Attendus) << c.Cas;
  EXPECT_EQ(t->NumerosArticlesDeCoursNumero(cours), (Numeros{rProf2, rProf1, rClasse, rSalle}));
  EXPECT_EQ(t->NumerosArticlesDeCoursEtGenre(cours, G::Professeur), (Numeros{rProf2, rProf1}));
  EXPECT_EQ(t->NumerosArticlesDeCoursEtRessource(cours, salle), (Numeros{rSalle}));
  // The other course's relation to the same room is not counted.
  EXPECT_EQ(t->NombreRelationsDuCours(cours), 4);
}

TEST_F(RelationsCours, DesSemainesHorsDe1A52NeRencontrentAucuneSemaine) {
  const uint32_t cours = e.Cours(), salle = e.Ressource(G::Salle, u"S1");
  TypeDomaine horsAnnee;
  horsAnnee.Inclure(0);
  horsAnnee.Inclure(53);
  // The same room is tied to the same course three times, which the non-unique indexes allow; such
  // equals come back in creation order.
  const uint32_t vide = Relation(cours, salle, DomaineVide);
  const uint32_t dehors = Relation(cours, salle, horsAnnee);
  const uint32_t dedans = Relation(cours, salle, TypeDomaine{1});
  // Every relation counts, whatever its weeks...
  EXPECT_EQ(t->NombreRelationsDuCours(cours), 3);
  EXPECT_EQ(t->NumerosArticlesDeRessourceNumero(salle), (Numeros{vide, dehors, dedans}));
  // ... but only those with a week of 1 to 52 meet a week set, even one
  // holding week 0 or 53 itself.
  TypeDomaine tout = KAnnee;
  tout.Inclure(0);
  tout.Inclure(53);
  EXPECT_EQ(t->ListeRelationsDuCours(cours, KTousLesGenres, tout), (Numeros{dedans}));
  EXPECT_EQ(t->ListeRelationsDeRessource(salle, tout), (Numeros{dedans}));
  // Without a week set, weeks 1 to 52 are meant, so the empty relation and the one outside the
  // year stay out here too.
  EXPECT_EQ(t->ListeRelationsDeRessource(salle), (Numeros{dedans}));
  EXPECT_EQ(t->ListeRelationsDeRessource(salle, TypeDomaine{2}), Numeros{});
}

TEST_F(RelationsCours, LesCoursDUneRessourceSansLesPeres) {
  const uint32_t prof = e.Ressource(G::Professeur, u"P1");
  const uint32_t simple = e.Cours(), pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; }),
                 fils = e.Cours([](TypeCours& c) { c.ParenteCours = CoursFils; });
  // Created in the reverse of the expected order, so the list below can only owe its order to the
  // index.
  Relation(fils, prof);
  Relation(pere, prof);
  Relation(simple, prof, TypeDomaine{1});
  Relation(simple, prof, TypeDomaine{2});
  EXPECT_EQ(t->ListeCoursDeRessource(prof), (Numeros{simple, simple, fils}));
  // The three are the year-long relations of fils and pere and the second one of simple: parent
  // courses are left out of the list of courses, not of the list of relations.
  EXPECT_EQ(t->ListeRelationsDeRessource(prof, TypeDomaine{2}).size(), 3u);
  // A course that still has resources cannot go.
  EXPECT_THROW(e.B->XiCours()->DetruireCS(simple), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsCours, LesFilsEtLePere) {
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  const uint32_t f1 = e.Cours(), f2 = e.Cours(), f3 = e.Cours(), seul = e.Cours();
  // The third child is linked first, yet ListeFils must give the children in course order.
  ASSERT_NE(Parente(pere, f3), 0u);
  ASSERT_NE(Parente(pere, f1), 0u);
  ASSERT_NE(Parente(pere, f2), 0u);
  EXPECT_EQ(Parente(seul, f1), 0u);  // a child has one parent
  EXPECT_EQ(parentes->ListeFils(pere), (Numeros{f1, f2, f3}));
  EXPECT_EQ(parentes->NombreDeFils(pere), 3);
  EXPECT_EQ(parentes->NumeroDuPere(f2), pere);
  // A course without a parent answers 0, not an exception.
  EXPECT_EQ(parentes->NumeroDuPere(seul), 0u);
  EXPECT_EQ(parentes->ListeFils(seul), Numeros{});
  EXPECT_NE(parentes->NumeroArticleDeCoursFilsNumero(f3), 0u);
  EXPECT_EQ(parentes->NumerosArticlesDeCoursPereNumero(pere).size(), 3u);
}

TEST_F(RelationsCours, LesSemainesDesFreres) {
  const auto fils = [&](TypeEtatCours AEtat, bool AMobile, const TypeDomaine& ASemaines,
                        TypeGenreFractionnement AFractionnement = NonFractionnable) {
    return e.Cours([&](TypeCours& c) {
      c.ParenteCours = CoursFils;
      c.Etat = AEtat;
      c.CoursMobile = AMobile;
      c.DomaineCours = ASemaines;
      c.Fractionnement = AFractionnement;
    });
  };
  const uint32_t pere = e.Cours([](TypeCours& c) { c.ParenteCours = CoursPere; });
  // Each child gets a week of its own, so the weeks in a result tell exactly which siblings were
  // counted.
  const uint32_t moi = fils(APoser, true, TypeDomaine{1});
  const uint32_t pose = fils(Pose, true, TypeDomaine{2}), impose = fils(Impose, true, TypeDomaine{3}),
                 fixe = fils(APoser, false, TypeDomaine{4}), mobile = fils(APoser, true, TypeDomaine{5}),
                 superposable = fils(APoser, false, TypeDomaine{6}, Superposable);
  for (uint32_t f : {moi, pose, impose, fixe, mobile, superposable}) ASSERT_NE(Parente(pere, f), 0u);
  // A local copy of moi answers for moi.
  const uint32_t copie = e.Cours([&](TypeCours& c) {
    // The copy gets no parent link itself; its siblings can only be found through the number of
    // the course it copies.
    c.Persistance = epLocale;
    c.NumeroCoursCopie = moi;
  });
  // Week 1 is the course's own and is left out. Weeks 2 and 3 come from the siblings in state Pose
  // and Impose, 4 and 6 from the unplaced ones that are not mobile, and 5 is missing because its
  // course is both unplaced and mobile.
  const TypeDomaine freres = TypeDomaine{2, 3, 4, 6};  // the superposable sibling counts: it is not mobile
  EXPECT_EQ(parentes->DomaineCoursDesFreres(moi), freres);
  EXPECT_EQ(parentes->DomaineCoursDesFreres(copie), freres);
  EXPECT_EQ(parentes->DomaineCoursDesFreres(mobile), freres);  // moi is unplaced and mobile
  // The rule is not symmetrical: a Superposable course counts for its siblings but gets no weeks
  // from them.
  EXPECT_TRUE(parentes->DomaineCoursDesFreres(superposable).EstVide());
  // A parent course, like the unlinked course on the next line, has no siblings, and the answer is
  // an empty set.
  EXPECT_TRUE(parentes->DomaineCoursDesFreres(pere).EstVide());
  EXPECT_TRUE(parentes->DomaineCoursDesFreres(e.Cours()).EstVide());
  // An unknown course throws, unlike an unknown subject in the next test, which gives an empty
  // list.
  EXPECT_THROW(parentes->DomaineCoursDesFreres(999), EExceptionArticleInexistant);
}

TEST_F(RelationsCours, LesMatieresIncompatibles) {
  TXiRelationMatieres* paires = e.B->XiRelationMatieres();
  const auto paire = [&](uint32_t A1, uint32_t A2) {
    return TestZV::NouvelArticle(*paires, e.Ident, [&](TypeRelationMatieres& r) {
      r.NumeroMatiere1 = A1;
      r.NumeroMatiere2 = A2;
    });
  };
  // The number passed with the first two subjects is what separates them below: 0 for libre, 3 for
  // bornee.
  const uint32_t libre = e.Matiere(u"Sans maximum", 0), bornee = e.Matiere(u"Trois heures par jour", 3),
                 autre = e.Matiere(u"Autre"), avant = e.Matiere(u"Avant");
  for (auto [a, b] : std::initializer_list<std::pair<uint32_t, uint32_t>>{
           {libre, libre}, {libre, autre}, {bornee, bornee}, {bornee, autre}, {avant, libre}})
    ASSERT_NE(paire(a, b), 0u);
  EXPECT_EQ(paire(libre, autre), 0u);  // an ordered pair once
  // With a maximum of 0, the pair of the subject with itself is kept in the list.
  EXPECT_EQ(paires->MatieresIncompatibles(libre), (Numeros{libre, autre}));
  // With a maximum of 3, the pair of the subject with itself is left out, although it is stored.
  EXPECT_EQ(paires->MatieresIncompatibles(bornee), (Numeros{autre}));
  // Pairs where the subject is second are not followed.
  EXPECT_EQ(paires->MatieresIncompatibles(autre), Numeros{});
  EXPECT_EQ(paires->MatieresIncompatibles(999), Numeros{});
  EXPECT_EQ(paires->NumerosMatiere1sDeMatiere2Numero(libre), (Numeros{libre, avant}));
  // The plain search by first subject does not apply that rule, so bornee still appears among its
  // own partners.
  EXPECT_EQ(paires->NumerosMatiere2sDeMatiere1Numero(bornee), (Numeros{bornee, autre}));
}

}  // namespace
