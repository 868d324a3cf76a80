/*
 * Checks the two sorted lists and the pair lookup on a small base of two teachers and two
 * diplomas, passed explicitly to each call.
 */
#include "rules/SupRelationProfesseurDiplome.h"

#include <gtest/gtest.h>

#include "rules/testing/BaseReglesEssai.h"

namespace {

using G = TypeGenreRessource;

TEST(RelationProfesseurDiplome, ListsAreSortedAndThePairFound) {
  TestRegles::TBaseReglesEssai e;
  TBaseXiZV* b = &e.B;
  const uint32_t p1 = e.Ressource(G::Professeur, u"P1"), p2 = e.Ressource(G::Professeur, u"P2");
  const uint32_t d1 = e.Ressource(G::Classe, u"D1"), d2 = e.Ressource(G::Classe, u"D2");
  const auto relation = [&](uint32_t AProfesseur, uint32_t ADiplome) {
    return TestRegles::NouvelArticle(*e.B.XiRelationProfesseurDiplome(), e.E.Ident,
                                     [&](TypeRelationProfesseurDiplome& r) {
                                       r.NumeroProfesseur = AProfesseur;
                                       r.NumeroDiplome = ADiplome;
                                     });
  };
  // The relations are entered against the number order: d2 before d1 for p2, and p2 before p1 for
  // d2. Ascending lists therefore cannot come from the order of entry.
  relation(p2, d2);
  relation(p2, d1);
  const uint32_t p1d2 = relation(p1, d2);
  EXPECT_EQ(TRelationProfesseurDiplome::ListeDiplome(p2, b), (TCardinalDynArray{d1, d2}));
  EXPECT_EQ(TRelationProfesseurDiplome::ListeProfesseur(d2, b), (TCardinalDynArray{p1, p2}));
  // A teacher's number asked for as a diploma matches no relation and gives an empty list.
  EXPECT_EQ(TRelationProfesseurDiplome::ListeProfesseur(p1, b), TCardinalDynArray{});
  EXPECT_EQ(TRelationProfesseurDiplome::GetNumeroRelationProfesseurDiplome(p1, d2, b), p1d2);
  EXPECT_EQ(TRelationProfesseurDiplome::GetNumeroRelationProfesseurDiplome(p1, d1, b), 0u);
}

}  // namespace
