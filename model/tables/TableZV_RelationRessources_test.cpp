/*
 * Checks relations between resources on a trial database: defaults, index order, lookup by pair
 * and conversion to extended references. The helper adds a relation with both genres copied from
 * the resources, and the tests compare index walks and queries with the numbers it returned. One
 * test stores a row directly, to get a first resource that does not exist.
 */
#include "model/tables/TableZV_RelationRessources.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/testing/BaseProduitEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;
using G = TypeGenreRessource;

// Relations from classes to their parts.
struct RelationsRessources : ::testing::Test {
  // Declared before `t`, whose initialiser reads `e.B`.
  TestZV::TBaseProduitEssai e;
  TXiRelationRessources* t = e.B->XiRelationRessources();
  uint32_t Relation(uint32_t A1, uint32_t A2, const std::function<void(TypeRelationRessources&)>& AChanger = {}) {
    return TestZV::NouvelArticle(*t, e.Ident, [&](TypeRelationRessources& r) {
      r.NumeroRessource1 = A1;
      r.GenreRessource1 = e.B->XiRessource()->GenreRessourceNumero(A1);
      r.NumeroRessource2 = A2;
      r.GenreRessource2 = e.B->XiRessource()->GenreRessourceNumero(A2);
      // Runs last, so a test can override what the helper has just filled in; an empty function is
      // skipped.
      if (AChanger) AChanger(r);
    });
  }
  // The numbers of an index, in its order.
  static Numeros Ordre(TXiRelationRessources::TIndex* AIndex) {
    Numeros r;
    // The iterator starts before the first entry, so Suivant has to succeed once before Numero is
    // read.
    for (auto it = AIndex->FromStart(); it.Suivant();) r.push_back(it.Numero());
    return r;
  }
};

TEST_F(RelationsRessources, UneNouvelleRelationVisibleExtraiteEtSansTri) {
  TypeRelationRessources r{};
  // These two are filled in so that the checks below can show that the record is really cleared.
  r.Obligatoire = true;
  r.NomRessource1 = u"6A";
  t->InitialiserArticle(r);
  EXPECT_TRUE(r.EstVisualisable);
  EXPECT_TRUE(r.EstExtrait);
  EXPECT_FALSE(r.Obligatoire);
  EXPECT_TRUE(r.NomRessource1.empty());
  for (int32_t v : {r.ValeurTriRessource, r.ValeurTriRessource2, r.ValeurTriRessource3, r.ValeurTriRessource4})
    EXPECT_EQ(v, -2147483647);
  // InitialiserArticle sets no genre here, so Professeur is simply what a cleared field reads as.
  EXPECT_EQ(r.GenreRessource1, G::Professeur);
  EXPECT_EQ(r.GenreRessource2, G::Professeur);
}

TEST_F(RelationsRessources, SansTriAvantUnPremierTriA0) {
  const uint32_t classe = e.Ressource(G::Classe, u"6A"), td1 = e.Ressource(G::TD, u"TD1"),
                 td2 = e.Ressource(G::TD, u"TD2");
  // Created first, with the higher part's name, its first sort value 0.
  const uint32_t triee = Relation(classe, td1, [](TypeRelationRessources& r) { r.ValeurTriRessource = 0; });
  const uint32_t neuve = Relation(classe, td2);
  const struct {
    int Numero;
    TXiRelationRessources::TIndex* Index;
  } indexes[] = {{4, t->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2},
                 {6, t->FIndexParGenre1TrisNom1Genre2EtNom2},
                 {8, t->FIndexParGenre1Genre2EtTris},
                 {9, t->FIndexParVisualisableGenre1TrisNom1Genre2EtNom2},
                 {10, t->FIndexParVisualisableGenre1Genre2EtTris}};
  // Flags and genres are equal in both rows, so the first sort value decides: -2147483647 for
  // `neuve` comes before 0 for `triee`, despite the later creation.
  for (const auto& i : indexes) EXPECT_EQ(Ordre(i.Index), (Numeros{neuve, triee})) << "index " << i.Numero;
  // By names alone, the first part's relation first.
  EXPECT_EQ(Ordre(t->FIndexParGenre1Nom1Genre2EtNom2), (Numeros{triee, neuve}));
  // One relation per pair in a direction.
  EXPECT_EQ(Relation(classe, td1), 0u);
  // The reverse direction has another key, (TD, td1, Classe, classe), and is accepted.
  EXPECT_NE(Relation(td1, classe), 0u);
  EXPECT_THROW(Relation(classe, 0), EExceptionReferencementInvalide);
}

TEST_F(RelationsRessources, LaRelationDeDeuxRessourcesSelonLeursGenres) {
  const uint32_t classe = e.Ressource(G::Classe, u"6A"), td = e.Ressource(G::TD, u"TD1");
  const uint32_t r = Relation(classe, td);
  EXPECT_EQ(t->NumeroArticleDeRessource1EtRessource2(classe, td), r);
  EXPECT_EQ(t->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(G::Classe, classe, G::TD, td), r);
  // The numbers are right but the first genre is not, and genre is part of the key: nothing is
  // found.
  EXPECT_EQ(t->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(G::TD, classe, G::TD, td), 0u);
  // An article read without referential check may name a first resource
  // that does not exist: it is looked for with the genre Salle.
  TypeRelationRessources orpheline{};
  t->InitialiserArticle(orpheline);
  // CreerArticle is called without the helper, so the identifier is advanced by hand to stay
  // distinct.
  orpheline.Ident = ++e.Ident;
  orpheline.GenreRessource1 = G::Salle;
  orpheline.NumeroRessource1 = 999;
  orpheline.GenreRessource2 = G::TD;
  orpheline.NumeroRessource2 = td;
  const uint32_t o = t->CreerArticle(orpheline);
  ASSERT_NE(o, 0u);
  EXPECT_EQ(t->NumeroArticleDeRessource1EtRessource2(999, td), o);
  EXPECT_EQ(t->NumerosArticlesDeRessource2Numero(td), (Numeros{r, o}));
  EXPECT_EQ(t->NumerosArticlesDeRessource1Numero(classe), (Numeros{r}));
  EXPECT_EQ(t->NumeroRessourceDeRelation(r), td);
  EXPECT_EQ(t->NumeroRessourceDeRelation(9999), 0u);
}

TEST_F(RelationsRessources, LesRessourcesEtenduesDesRelations) {
  const uint32_t c1 = e.Ressource(G::Classe, u"6A"), c2 = e.Ressource(G::Classe, u"6B"),
                 option = e.Ressource(G::Option, u"Latin"), td = e.Ressource(G::TD, u"TD1");
  // `option` is the second resource of two relations, and r4 points from a part to a class, so
  // that the result mixes both kinds of reference.
  const uint32_t r1 = Relation(c1, option), r2 = Relation(c2, option), r3 = Relation(c1, td), r4 = Relation(td, c2);
  const std::vector<TypeRessourceEx> attendues{{ClasseEx, c2}, {PartieEx, option}, {PartieEx, td}};
  // Six numbers give three references: r1 is repeated, r2 leads to `option` again and 9999 does
  // not exist. The class comes first, then the parts by number, whatever the order given.
  EXPECT_EQ(t->RelationsEnRessourceExs({r3, r1, r1, 9999, r2, r4}), attendues);
  EXPECT_TRUE(t->RelationsEnRessourceExs({}).empty());
}

}  // namespace
