/*
 * Checks the course availability lookups on a trial base: a child course linked to its parent, and
 * a single course apart, get articles whose weeks and genres decide what is found.
 */
#include "model/tables/DisponibiliteCours.h"

#include <gtest/gtest.h>

#include "model/base/BaseXiZV.h"
#include "model/testing/BaseProduitEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;

struct DisponibilitesCours : ::testing::Test {
  TestZV::TBaseProduitEssai e;
  TXiDisponibiliteCours* c = e.B->XiDisponibiliteCours();
  TDisponibiliteCours lookups{c, e.B->XiRelationParenteCours()};
  uint32_t Cours(TypeParenteCours AParente) {
    return e.Cours([&](TypeCours& k) { k.ParenteCours = AParente; });
  }
  // Places 4 and 5 are fixed; the last test on Get reads the 5 back as PlaceFin.
  uint32_t ArticleCours(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines) {
    return c->CreerCS({++e.Ident, AGenre, ACours, 4, 5, ASemaines});
  }
};

TEST_F(DisponibilitesCours, UnFilsALesArticlesDeSonPere) {
  const uint32_t pere = Cours(CoursPere), fils = Cours(CoursFils), seul = Cours(CoursSimple);
  e.B->XiRelationParenteCours()->CreerCS({++e.Ident, pere, fils});
  const uint32_t indispo = ArticleCours(pere, GRDisponibilite, {3});
  const uint32_t voeu = ArticleCours(pere, GRVoeu, {3, 4});
  const uint32_t autre = ArticleCours(seul, GRVoeu, {5});
  // The wish comes first although it was created second, and both belong to the parent, not to
  // fils.
  EXPECT_EQ(lookups.ListeDisponibilitesCours(fils, {3}), (Numeros{voeu, indispo}));
  // Week 4 is in the wish alone.
  EXPECT_EQ(lookups.ListeDisponibilitesCours(pere, {4}), (Numeros{voeu}));
  EXPECT_EQ(lookups.ListeDisponibilitesCoursDuGenre(fils, GRDisponibilite, DomaineComplet), (Numeros{indispo}));
  EXPECT_EQ(lookups.ListeDisponibilitesCours(seul, {3, 4}), Numeros{});
  EXPECT_EQ(lookups.ListeDisponibilitesCours(seul, {5}), (Numeros{autre}));
  EXPECT_EQ(lookups.Get(indispo).PlaceFin, 5u);
  // No article bears number 999, so the record comes back zeroed.
  EXPECT_EQ(lookups.Get(999).NumeroArticle, 0u);
}

}  // namespace
