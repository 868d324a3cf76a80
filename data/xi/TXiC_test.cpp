/*
 * Exercises the local table with GoogleTest: direct creation, reading and modification, then
 * ordering by two indexes, then cursor access through the window pointer. The fixture gives each
 * test a fresh empty table, and its Creer builds a record and returns the article's number.
 * Numbers run from 1 in creation order, and the expected lists depend on it.
 */
#include "data/xi/TXiC.h"

#include <gtest/gtest.h>

#include "data/testing/ArticlesTest.h"
#include "data/xi/XiFunc.h"

namespace {

using namespace TestXi;

struct TableLocale : ::testing::Test {
  TPossede<TXiC<TypeElement>> t = TXiC<TypeElement>::Ouvrir();
  uint32_t Creer(int32_t ACle, int32_t AGroupe, const Chaine& ANom = u"") {
    return t->CreerArticle(Element(ACle, AGroupe, ANom));
  }
};

TEST_F(TableLocale, ArticlesCreesLusEtModifies) {
  const uint32_t a = Creer(5, 1, u"cinq");
  const uint32_t b = Creer(3, 2);
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  TypeElement e;
  t->Get(a, e);
  EXPECT_EQ(e.Nom, u"cinq");
  e.Cle = 7;
  EXPECT_TRUE(t->ModifierArticle(a, e));
  EXPECT_EQ(t->GetArticle(a)->FContenu.Cle, 7);
  EXPECT_THROW(t->Get(9, e), EExceptionArticleInexistant);
  EXPECT_FALSE(t->TryGet(9, e));
  EXPECT_EQ(e.Cle, 0);  // cleared
  EXPECT_TRUE(e.Nom.empty());
  EXPECT_FALSE(t->ModifierArticle(9, e));
  // No ident index: no comparison index until one is created.
  EXPECT_TRUE(t->Hooks().empty());
}

TEST_F(TableLocale, IndexParChampsEtParRoutine) {
  auto* parGroupeEtCle = t->CreerIndex(true, {u"Groupe", u"!Cle"}, 2);
  auto* parCle = t->CreerIndex(false, 3, [](const TypeElement& A, const TypeElement& B, int32_t) {
    return A.Cle < B.Cle ? -1 : A.Cle > B.Cle ? 1 : 0;
  });
  for (auto [c, g] : {std::pair{1, 2}, {4, 1}, {2, 1}, {3, 2}}) Creer(c, g);
  // Articles 1 to 4 hold the (key, group) pairs (1,2), (4,1), (2,1), (3,2). Group ascending, then
  // key descending, gives 2, 3, 4, 1.
  EXPECT_EQ(parGroupeEtCle->NumerosArticles(), (std::vector<uint32_t>{2, 3, 4, 1}));
  EXPECT_EQ(parCle->NumerosArticles(), (std::vector<uint32_t>{1, 3, 4, 2}));
  // Level 1 compares Groupe alone, so the mask's key 0 plays no part.
  EXPECT_EQ(parGroupeEtCle->TrouverNumeros(Element(0, 2), 1), (std::vector<uint32_t>{4, 1}));
  EXPECT_EQ(parGroupeEtCle->NombreArticlesEgaux(Element(0, 1), 1), 2u);
  TypeElement masque = Element(2, 1);
  EXPECT_EQ(parGroupeEtCle->TrouverArticle(masque), 3u);
  EXPECT_EQ(parGroupeEtCle->ToString(), u"TIndexComparaisonRTTI [Groupe, !Cle]");
  // A second article of a unique key is refused.
  EXPECT_EQ(Creer(4, 1), 0u);
}

TEST_F(TableLocale, AccesParLaFenetre) {
  auto* parCle = t->CreerIndex(true, {u"Cle"}, 2);
  (void)parCle;
  for (int c : {30, 10, 20}) Creer(c, 0);
  void* fenetre = t->PointeurFenetre();
  EXPECT_EQ(XiDeFenetre(fenetre), t.get());
  ASSERT_TRUE(XiAccederAuPremier(fenetre, 2));
  EXPECT_EQ(t->ArticleCourant.Cle, 10);
  ASSERT_TRUE(XiAvancer(fenetre, 2));
  EXPECT_EQ(t->ArticleCourant.Cle, 20);
  t->ArticleCourant.Cle = 25;
  EXPECT_TRUE(XiModifierArticleCourant(fenetre));
  t->ArticleCourant = Element(15);
  // The keys are now 10, 25 and 30: 15 is absent and the cursor lands on the next one, 25. The 2
  // returned is not that article's number, which is 3.
  EXPECT_EQ(XiChercherCourant(fenetre, 2), 2u);
  EXPECT_EQ(t->ArticleCourant.Cle, 25);
  t->ArticleCourant = Element(40);
  EXPECT_TRUE(XiCreerArticleCourant(fenetre));
  EXPECT_EQ(XiNombreArticles(fenetre), 4u);
  // Frees the table, so the fixture's owner must let go of it afterwards or it would be freed
  // twice.
  XiLibererTable(fenetre);
  EXPECT_EQ(fenetre, nullptr);
  (void)t.Detacher();  // freed through its window
}

}  // namespace
