/*
 * Checks the base table without a cursor: how article numbers are given out and reused, which
 * result code and refusing index or hook each operation leaves, and how nested transactions keep
 * or undo changes. Destroyed numbers become holes that later creations fill, while holes at the
 * top shrink the number space instead. Inside a transaction, the first change to an article saves
 * its former content and a destroyed article stays allocated, so that a rollback can bring both
 * back. An inner commit only hands its changes to the enclosing level, which can still undo them.
 */
#include "data/xi/TXi.h"

#include <gtest/gtest.h>

#include "data/testing/ArticlesTest.h"
#include "data/xi/IndexXi.h"

namespace {

using namespace TestXi;

// On a fresh table article i gets the key i * 10, so article 4 holds 40.
void CreerN(TXiElements& t, int n) {
  for (int i = 1; i <= n; ++i) t.Creer(i * 10);
}

TEST(TXi, TrousRepris) {
  TXiElements t;
  CreerN(t, 5);
  EXPECT_TRUE(t.DetruireArticle(2));
  EXPECT_TRUE(t.DetruireArticle(5));
  // Destroying 2 leaves a hole, but destroying 5, the highest number, lowers the maximum to 4. The
  // next creations therefore take 2 first, then 5.
  EXPECT_TRUE(t.TableauTrous().IsEqual({2}));
  EXPECT_EQ(t.NumeroMaximal(), 4u);
  EXPECT_EQ(t.Creer(99), 2u);
  EXPECT_EQ(t.Resultat(), RESULTAT_CREE);
  EXPECT_EQ(t.Creer(98), 5u);
}

TEST(TXi, EspaceDesNumerosApresSuppressionsDuHaut) {
  TXiElements t;
  CreerN(t, 5);
  t.DetruireArticle(2);
  t.DetruireArticle(5);
  t.DetruireArticle(4);
  EXPECT_EQ(t.NumeroMaximal(), 3u);
  t.DetruireArticle(3);
  // Once 3 goes, the hole at 2 is at the top and is absorbed too: the maximum falls from 3
  // straight to 1 and no hole remains.
  EXPECT_EQ(t.NumeroMaximal(), 1u);
  EXPECT_EQ(t.TableauTrous().Count(), 0);
  EXPECT_EQ(t.NumerosArticles(), (std::vector<uint32_t>{1}));
}

TEST(TXi, SansTrouLeNumeroSuitLeCompte) {
  TXiElements t;
  CreerN(t, 3);
  t.DetruireArticle(3);
  EXPECT_EQ(t.Creer(1), 3u);
}

TEST(TXi, CodesDeResultat) {
  TXiElements t;
  auto* index = Creer<TIndexComparaisonRTTI<TypeElement>>(&t, std::vector<Chaine>{u"Cle"}, 1, true);
  EXPECT_EQ(t.Creer(10), 1u);
  // The index refuses a second key 10. A refused creation answers 0, which is no article's number,
  // and leaves the count unchanged.
  EXPECT_EQ(t.Creer(10), 0u);
  EXPECT_EQ(t.Resultat(), RESULTAT_CREATION_REFUSEE);
  EXPECT_EQ(t.IndexErreur(), index);
  EXPECT_EQ(t.NombreArticles(), 1u);
  EXPECT_EQ(t.Creer(20), 2u);
  // Article 1 already has key 10, so the change is refused and article 2 keeps 20.
  EXPECT_FALSE(t.Modifier(2, 10));
  EXPECT_EQ(t.Resultat(), RESULTAT_MODIFICATION_REFUSEE);
  EXPECT_EQ(t.IndexErreur(), index);
  EXPECT_EQ(t.Contenu(2).Cle, 20);
  EXPECT_FALSE(t.Modifier(7, 1));
  EXPECT_EQ(t.Resultat(), RESULTAT_MODIFICATION_INEXISTANT);
  // A missing article is nobody's refusal, so the index left by the previous failure must be
  // cleared.
  EXPECT_EQ(t.IndexErreur(), nullptr);
  EXPECT_TRUE(t.Modifier(2, 30));
  EXPECT_EQ(t.Resultat(), RESULTAT_FAIT);
  EXPECT_FALSE(t.DetruireArticle(7));
  EXPECT_EQ(t.Resultat(), RESULTAT_SUPPRESSION_INEXISTANT);
  EXPECT_TRUE(t.DetruireArticle(2));
  EXPECT_EQ(t.Resultat(), RESULTAT_FAIT);
}

TEST(TXi, SuppressionRefuseeParUnHookSignaleeEnEchec) {
  TXiElements t;
  auto* h = Creer<THookEspion>();
  t.AjouterHook(h);
  t.Creer(1);
  h->RefuserSuppression = true;
  EXPECT_FALSE(t.DetruireArticle(1));
  EXPECT_EQ(t.Resultat(), RESULTAT_SUPPRESSION_REFUSEE);
  // `IndexErreur` names whoever refused, which can be a hook as well as an index.
  EXPECT_EQ(t.IndexErreur(), h);
  EXPECT_TRUE(t.Existe(1));
  EXPECT_EQ(t.NombreArticles(), 1u);
}

TEST(TXi, AccesParNumero) {
  TXiElements t;
  CreerN(t, 3);
  t.DetruireArticle(2);
  // Three ways to have no article: the null number, a number above the maximum, and a hole.
  EXPECT_EQ(t.GetArticle_(0), nullptr);
  EXPECT_EQ(t.GetArticle_(4), nullptr);
  EXPECT_EQ(t.GetArticle_(2), nullptr);
  // Number 0 passes as a null reference but never as an existing article.
  EXPECT_TRUE(t.ExisteOuNul(0));
  EXPECT_FALSE(t.Existe(0));
  TypeElement e = Element(5, 6, u"x");
  // A failed read clears the caller's record instead of leaving the old 5 and "x" in it.
  EXPECT_FALSE(t.GetContenuArticle_(2, &e));
  EXPECT_EQ(e.Cle, 0);
  EXPECT_EQ(e.Nom, u"");
  EXPECT_TRUE(t.GetContenuArticle_(3, &e));
  EXPECT_EQ(e.Cle, 30);
}

TEST(TXi, VerifierReference) {
  TXiElements t;
  CreerN(t, 1);
  EXPECT_NO_THROW(TXi::VerifierReference(&t, 1, false));
  // The last argument decides whether the null number is accepted.
  EXPECT_NO_THROW(TXi::VerifierReference(&t, 0, true));
  try {
    TXi::VerifierReference(&t, 2, false);
    FAIL();
  } catch (const EExceptionArticleInexistant& e) {
    // The message starts with the table's class name; without a table, as below, only the bare
    // text remains.
    EXPECT_EQ(e.Message(), u"TXiElements Article inexistant");
    EXPECT_EQ(e.FNumeroArticle, 2u);
  }
  try {
    TXi::VerifierReference(nullptr, 1, false);
    FAIL();
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(e.Message(), u"Article inexistant");
  }
}

TEST(TXi, HooksDansLOrdre) {
  TXiElements t;
  auto* h = Creer<THookEspion>();
  t.AjouterHook(h);
  t.Creer(1);
  t.Modifier(1, 2);
  t.DetruireArticle(1);
  t.Vider();
  // One letter per event, in call order. The last one shows that emptying notifies the hook even
  // when the table has no article left.
  EXPECT_EQ(h->Journal, u"CMSV");
  h->RefuserCreation = true;
  EXPECT_EQ(t.Creer(1), 0u);
  EXPECT_EQ(t.IndexErreur(), h);
}

TEST(TXi, ViderHorsTransactionRedemarreLAllocateur) {
  TXiElements t;
  CreerN(t, 30);
  EXPECT_EQ(t.NbElemsAllouesArticles(), 30);
  t.Vider();
  EXPECT_EQ(t.NombreArticles(), 0u);
  EXPECT_EQ(t.NbElemsAllouesArticles(), 0);
  // After 30 articles the next block is back to 10 elements, and numbering restarts at 1.
  EXPECT_EQ(t.NbElementsProchaineAllocArticles(), 10);
  EXPECT_EQ(t.Creer(1), 1u);
}

TEST(TXi, ArticlesGeres) {
  TXiElements t;
  // The text is long enough to need its own heap memory, so a content that was overwritten or
  // released without being finalised would show up as a leak.
  TypeElement e = Element(1, 0, u"un texte assez long pour sortir du tampon court");
  uint32_t n = t.CreerArticle_Untyped(&e);
  e.Nom = u"autre";
  t.ModifierArticle_Untyped(n, &e);
  EXPECT_EQ(t.Contenu(n).Nom, u"autre");
  void* b = t.AllouerBufferTmp(true);
  // Assigning a string needs a buffer whose fields are already initialised; the release takes the
  // same flag as the allocation.
  static_cast<TypeElement*>(b)->Nom = u"tampon alloué pour un essai de texte long";
  t.LibererBufferTmp(b, true);
}

TEST(TXi, DumpsDeDebug) {
  TXiElements t;
  t.Creer(7);
  std::vector<uint8_t> d = t.DebugNomsChamps();
  // Must stop the test when it fails: the bytes below would be out of range and `size() - 8` would
  // wrap around.
  ASSERT_GE(d.size(), 8u);
  EXPECT_EQ(d[0], 0xEF);
  EXPECT_EQ(d[3], 0xDE);
  // Bytes 4 and 5 give the length after the 8-byte header, low byte first.
  EXPECT_EQ(d.size() - 8, static_cast<size_t>(d[4] | d[5] << 8));
  EXPECT_TRUE(t.DebugArticles(nullptr, 1, 0).empty());
  EXPECT_FALSE(t.DebugArticles(nullptr, 1, 2).empty());
}

// --- Transactions ---

TEST(TXiTransaction, DeuxNiveauxCommitInterneRollbackExterne) {
  TXiElements t;
  t.Creer(1);
  t.InitTransaction();
  t.InitTransaction();
  EXPECT_EQ(t.InfosTransaction(), nullptr);  // lazy: nothing before a change
  t.Modifier(1, 2);
  // Closes the inner level only: the value 2 stays visible, yet the outer rollback still returns
  // to 1.
  t.Commit();
  EXPECT_EQ(t.Contenu(1).Cle, 2);
  t.Rollback();
  EXPECT_EQ(t.Contenu(1).Cle, 1);
  EXPECT_FALSE(t.EnTransaction());
}

TEST(TXiTransaction, DeuxNiveauxRollbackInterneCommitExterne) {
  TXiElements t;
  t.Creer(1);
  t.InitTransaction();
  t.InitTransaction();
  t.Modifier(1, 2);
  // Undoes the inner level and leaves the outer one open, which then has nothing to keep.
  t.Rollback();
  EXPECT_EQ(t.Contenu(1).Cle, 1);
  EXPECT_TRUE(t.EnTransaction());
  t.Commit();
  EXPECT_FALSE(t.EnTransaction());
  EXPECT_EQ(t.Contenu(1).Cle, 1);
}

// Article 1 goes from 1 to 2 in the outer level and to 3 in the inner one. The inner rollback
// returns to 2, not 1, and removes the article created there; the outer rollback returns to 1,
// even after a committed inner level destroyed the article.
TEST(TXiTransaction, NiveauxImbriquesOuvertsChacun) {
  TXiElements t;
  t.Creer(1);
  t.InitTransaction();
  t.Modifier(1, 2);
  t.InitTransaction();
  t.Modifier(1, 3);
  t.Creer(4);
  t.Rollback();
  EXPECT_EQ(t.Contenu(1).Cle, 2);
  EXPECT_EQ(t.NombreArticles(), 1u);
  t.InitTransaction();
  t.DetruireArticle(1);
  t.Commit();
  EXPECT_EQ(t.NombreArticles(), 0u);
  t.Rollback();
  EXPECT_EQ(t.NombreArticles(), 1u);
  EXPECT_EQ(t.Contenu(1).Cle, 1);
}

// Only the first change of a level saves the content. A second backup would hold 2, while the
// rollback must restore 1.
TEST(TXiTransaction, ModifieDeuxFoisUnSeulBackup) {
  TXiElements t;
  t.Creer(1);
  t.InitTransaction();
  t.Modifier(1, 2);
  t.Modifier(1, 3);
  EXPECT_EQ(t.InfosTransaction()->FBackupsARestaurerSurRollback.size(), 1u);
  EXPECT_TRUE(t.InfosTransaction()->Check());
  t.Rollback();
  EXPECT_EQ(t.Contenu(1).Cle, 1);
}

// Creation and destruction cancel out: neither list keeps the article, so commit and rollback end
// in the same state, with one article allocated.
TEST(TXiTransaction, CreeEtDetruitDansLaMemeTransaction) {
  for (bool valider : {true, false}) {
    TXiElements t;
    t.Creer(1);
    t.InitTransaction();
    uint32_t n = t.Creer(2);
    EXPECT_TRUE(t.DetruireArticle(n));
    EXPECT_TRUE(t.InfosTransaction()->FArticlesCreesEnLocal.empty());
    EXPECT_TRUE(t.InfosTransaction()->FArticlesADetruireSurCommit.empty());
    if (valider)
      t.Commit();
    else
      t.Rollback();
    EXPECT_FALSE(t.Existe(n));
    EXPECT_EQ(t.NombreArticles(), 1u);
    EXPECT_EQ(t.NbElemsAllouesArticles(), 1);
  }
}

TEST(TXiTransaction, SupprimeVivantJusquAuCommit) {
  TXiElements t;
  t.Creer(1);
  t.Creer(2);
  t.InitTransaction();
  t.DetruireArticle(1);
  // The destroyed article is still allocated, since a rollback may need it; the commit frees it.
  EXPECT_EQ(t.NbElemsAllouesArticles(), 2);
  t.Commit();
  EXPECT_EQ(t.NbElemsAllouesArticles(), 1);
  t.InitTransaction();
  t.DetruireArticle(2);
  t.Rollback();
  EXPECT_EQ(t.Contenu(2).Cle, 2);
  // The hole left by the committed destruction of 1 survives the later rollback, which only brings
  // back 2.
  EXPECT_TRUE(t.TableauTrous().IsEqual({1}));
}

TEST(TXiTransaction, CommitDeHautNiveauTampon) {
  TXiElements t;
  t.InitTransaction();
  uint32_t n = t.Creer(1);
  t.Commit();
  // Closing the outermost level marks the created article as validated and drops the transaction's
  // data.
  EXPECT_EQ(t.GetArticle_(n)->FTag, TAG_CREE_TRANSACTION_VALIDEE);
  EXPECT_EQ(t.InfosTransaction(), nullptr);
}

// Starts from articles 1, 3, 4, 5 with a hole at 2. Whatever the destruction, the reuse of 2, the
// emptying and the last creation did, the rollback must rebuild the articles, the holes and the
// count together.
TEST(TXiTransaction, RollbackRestaureTrousEtArticles) {
  TXiElements t;
  CreerN(t, 5);
  t.DetruireArticle(2);
  t.InitTransaction();
  t.DetruireArticle(4);
  t.Creer(9);  // takes 2
  t.Vider();
  t.Creer(8);
  t.Rollback();
  EXPECT_EQ(t.NumerosArticles(), (std::vector<uint32_t>{1, 3, 4, 5}));
  EXPECT_TRUE(t.TableauTrous().IsEqual({2}));
  EXPECT_EQ(t.Contenu(4).Cle, 40);
  EXPECT_EQ(t.NombreArticles(), 4u);
}

// Both levels are left open with work pending: article 1 has a saved content and a destruction,
// and article 2 a creation.
TEST(TXiTransaction, DestructionAnnuleLaTransactionOuverte) {
  auto* t = Creer<TXiElements>();
  t->Creer(1);
  t->InitTransaction();
  t->Modifier(1, 5);
  t->Creer(2);
  t->InitTransaction();
  t->DetruireArticle(1);
  Liberer(t);  // the sanitizers check that nothing leaks or is freed twice
}

TEST(TXiTransaction, PoigneeDeTransaction) {
  TXiElements t;
  t.Creer(1);
  TypeTransactionXi p{t.InitTransaction()};
  t.Modifier(1, 2);
  p.Rollback();
  // Ending the transaction through the handle detaches it from the table.
  EXPECT_EQ(p.FXi, nullptr);
  EXPECT_EQ(t.Contenu(1).Cle, 1);
}

}  // namespace
