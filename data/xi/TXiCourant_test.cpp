/*
 * Checks the cursor operations of a table over three articles, both on the table itself and
 * through the procedural calls that know it by its window alone. The fixture creates the keys 30,
 * 10, 20, so article numbers and ranks by key differ, and a test that confused them would fail.
 * Searches take their key from the window, and moves write the article reached back into it, so
 * the tests assign `ArticleCourant` before a call and read it after.
 */
#include "data/xi/TXiCourant.h"

#include <gtest/gtest.h>

#include "app/runtime/OptionsWrappers.h"
#include "data/testing/ArticlesTest.h"
#include "data/xi/TXiClientServeur.h"
#include "data/xi/XiFunc.h"

namespace {

using namespace TestXi;

// A cursor table of elements with an index on Cle (number 2).
class TXiCurseur : public TXiClientServeur<TypeElement> {
 public:
  TXiCurseur() : TXiClientServeur<TypeElement>(true, 0) { ParCle = CreerIndex(true, {u"Cle"}, 2); }
  // The content goes through the window, so the article just created is also the current one
  // afterwards.
  void Creer(int32_t ACle) {
    ArticleCourant = Element(ACle);
    CreerArticleCourant();
  }
  TIndexComparaisonRTTI<TypeElement>* ParCle;
};

// Article 1 holds 30, article 2 holds 10 and article 3 holds 20; by key the ranks 1, 2, 3 give the
// articles 2, 3, 1.
struct Curseur : ::testing::Test {
  Curseur() {
    for (int k : {30, 10, 20}) t.Creer(k);
  }
  TXiCurseur t;
};

TEST_F(Curseur, ChercherCourantCodes) {
  struct Cas {
    int32_t Cle;
    uint32_t Rang;
    int32_t Resultat;
    uint32_t Numero;
  };
  // Key 15 has no article: the search stops at 20, rank 2, article 3, with code 2 because the keys
  // differ. Key 99 is past the end, so the rank is the count plus one, 4, and nothing is current.
  for (Cas c : {Cas{20, 2, 1, 3}, Cas{15, 2, 2, 3}, Cas{5, 1, 2, 2}, Cas{99, 4, 0, 0}}) {
    t.ArticleCourant = Element(c.Cle);
    EXPECT_EQ(t.ChercherCourant(t.ParCle), c.Rang) << c.Cle;
    EXPECT_EQ(t.Resultat(), c.Resultat) << c.Cle;
    EXPECT_EQ(XiResultat(), c.Resultat) << c.Cle;
    EXPECT_EQ(t.NumeroArticleCourant(), c.Numero) << c.Cle;
  }
  EXPECT_EQ(t.ArticleCourant.Cle, 0);  // the last search reached nothing
}

TEST_F(Curseur, RangsHorsLimites) {
  t.AccederParNumero(1);
  EXPECT_FALSE(t.AccederParRang(t.ParCle, 0));
  EXPECT_EQ(t.Resultat(), 0);
  EXPECT_EQ(t.ArticleCourant.Cle, 0);
  EXPECT_FALSE(t.AccederParRang(t.ParCle, 4));
  EXPECT_EQ(t.NumeroArticleCourant(), 0u);
}

TEST_F(Curseur, AvancerReculer) {
  ASSERT_TRUE(t.AccederAuPremier(t.ParCle));
  EXPECT_EQ(t.ArticleCourant.Cle, 10);
  EXPECT_TRUE(t.Avancer(t.ParCle));
  EXPECT_EQ(t.ArticleCourant.Cle, 20);
  // Rank depends on the index: the article with key 20 is second by key but third by creation.
  EXPECT_EQ(t.RangArticleCourant(t.IndexCreation_()), 3u);
  EXPECT_TRUE(t.AccederAuDernier(t.ParCle));
  EXPECT_EQ(t.ArticleCourant.Cle, 30);
  t.AccederAuPremier(t.ParCle);
  // Going back from rank 1 asks for rank 0, which clears the current article; that is why the next
  // call starts again from the end.
  EXPECT_FALSE(t.Reculer(t.ParCle));
  EXPECT_TRUE(t.Reculer(t.ParCle));  // no current article: the last rank
  EXPECT_EQ(t.ArticleCourant.Cle, 30);
}

TEST_F(Curseur, PileDeSauvegarde) {
  EXPECT_FALSE(t.RestaurerCourant());
  t.AccederParNumero(2);
  t.SauverCourant();
  t.AccederParNumero(1);
  EXPECT_TRUE(t.RestaurerCourant());
  EXPECT_EQ(t.NumeroArticleCourant(), 2u);
  t.SauverCourant();
  t.DetruireArticle(2);
  // True only says that an entry was popped. Its article 2 is gone, so the access itself reaches
  // nothing and the result is 0.
  EXPECT_TRUE(t.RestaurerCourant());
  EXPECT_EQ(t.Resultat(), 0);
}

TEST_F(Curseur, CreerModifierDetruireCourant) {
  t.ArticleCourant = Element(40, 0, u"nouveau");
  EXPECT_TRUE(t.CreerArticleCourant());
  EXPECT_EQ(t.NumeroArticleCourant(), 4u);
  EXPECT_EQ(t.ArticleCourant.Nom, u"nouveau");
  t.ArticleCourant.Cle = 41;
  EXPECT_TRUE(t.ModifierArticleCourant());
  EXPECT_EQ(t.GetArticle(4)->FContenu.Cle, 41);
  t.ArticleCourant.Cle = 99;
  t.RollbackCourant();
  EXPECT_EQ(t.ArticleCourant.Cle, 41);
  TypeElement e = Element(42);
  // Writing by number to the article that is current also refreshes the window.
  t.ModifierArticle_Untyped(4, &e);
  EXPECT_EQ(t.ArticleCourant.Cle, 42);
  EXPECT_TRUE(t.DetruireArticleCourant());
  EXPECT_EQ(t.NumeroArticleCourant(), 0u);
  EXPECT_EQ(t.ArticleCourant.Cle, 0);
}

TEST_F(Curseur, NonModifieSousOption) {
  t.AccederParNumero(1);
  t.ArticleCourant.Cle = 77;
  // With the option off the answer is true even though the window holds 77 and the article 30.
  EXPECT_TRUE(t.NonModifie());
  OptionsLibrairies.VerifXiModifie = true;
  EXPECT_FALSE(t.NonModifie());
  t.RollbackCourant();
  EXPECT_TRUE(t.NonModifie());
  // The option outlives the fixture, so it must be put back for the tests that follow.
  OptionsLibrairies.VerifXiModifie = false;
}

TEST_F(Curseur, ParcoursQuiDetruitLeSuivant) {
  std::vector<int32_t> vus;
  bool arret = t.ParcourirCourant(
      t.ParCle,
      [&](void*) {
        vus.push_back(t.ArticleCourant.Cle);
        if (t.ArticleCourant.Cle == 10) t.DetruireArticle(3);  // the 20
        return false;
      },
      true);
  EXPECT_FALSE(arret);
  // The numbers 2, 3, 1 are collected before the first action; article 3 no longer exists when its
  // turn comes and is skipped without ending the walk.
  EXPECT_EQ(vus, (std::vector<int32_t>{10, 30}));
  int32_t compte = 0;
  TAppelRoutine compteur(&ParcoursCompter);
  // The filter reads the window, so an article must be made current before it is filtered. Of the
  // remaining keys 30 and 10, only 30 passes.
  t.ParcourirCourant(t.IndexCreation_(), compteur.ProcedureParcoursObjet(), false,
                     [&](void*) { return t.ArticleCourant.Cle > 10; }, nullptr, &compte);
  EXPECT_EQ(compte, 1);
}

TEST_F(Curseur, RollbackRechargeLaFenetre) {
  t.AccederParNumero(1);
  t.InitTransaction();
  t.ArticleCourant.Cle = 31;
  t.ModifierArticleCourant();
  t.Rollback();
  EXPECT_EQ(t.ArticleCourant.Cle, 30);
  t.Vider();
  EXPECT_EQ(t.NumeroArticleCourant(), 0u);
}

TEST_F(Curseur, AccesProcedural) {
  void* f = t.PointeurFenetre();
  EXPECT_EQ(XiDeFenetre(f), &t);
  EXPECT_EQ(XiNombreArticles(f), 3u);
  EXPECT_EQ(XiNombreArticles(nullptr), 0u);
  EXPECT_TRUE(XiAccederAuPremier(f, 2));
  EXPECT_EQ(static_cast<TypeElement*>(f)->Cle, 10);
  EXPECT_TRUE(XiAvancer(f, 2));
  EXPECT_EQ(XiNumArticleCourant(f), 3u);
  XiSauverCourant(nullptr);
  EXPECT_FALSE(XiRestaurerCourant(nullptr));
  // Writing through the raw pointer changes the search key: 25 leads to 30 at rank 3, with code 2.
  static_cast<TypeElement*>(f)->Cle = 25;
  EXPECT_EQ(XiChercherCourant(f, 2), 3u);
  EXPECT_EQ(XiResultat(), 2);
  XiFixerResultat(7);
  EXPECT_EQ(XiResultat(), 7);
  void* g = Creer<TXiCurseur>()->PointeurFenetre();
  XiLibererTable(g);
  EXPECT_EQ(g, nullptr);
  // The first release set the variable to nil, so a second one does nothing.
  XiLibererTable(g);
}

}  // namespace
