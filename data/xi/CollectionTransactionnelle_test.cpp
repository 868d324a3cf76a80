/*
 * Exercises a transactional list and a sorted set through their public calls, comparing contents,
 * capacity and counts of levels and backups with expected values. The list tests fill a list, open
 * levels with InitTrans, change it, then check what Rollback restores or Commit keeps. The last
 * test drives the list and a plain vector with the same random operations, keeping one copy of the
 * vector per open level as the expected result of a rollback.
 */
#include "data/xi/CollectionTransactionnelle.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Liste = TListe_Transactionnelle<uint32_t>;

// The tests call this before InitTrans, so these values belong to the state that a full rollback
// must restore.
void Remplir(Liste& l, std::initializer_list<uint32_t> v) {
  for (uint32_t x : v) l.Append(x);
}

TEST(CollectionTransactionnelle, InsertionsDeplacementsAffectationsPuisRollback) {
  Liste l;
  Remplir(l, {1, 2, 3, 4});
  l.InitTrans();
  l.Insert(1, 9);
  // MovePos takes the value out before placing it, so 3 is its final position: {1, 9, 2, 3, 4}
  // becomes {9, 2, 3, 1, 4}. The next three calls lead to {2, 7, 1, 4, 5}.
  l.MovePos(0, 3);
  l.Affecter(2, 7);
  l.Delete(0);
  l.Append(5);
  EXPECT_FALSE(l.IsEqual({1, 2, 3, 4}));
  l.Rollback();
  EXPECT_TRUE(l.IsEqual({1, 2, 3, 4}));
  EXPECT_EQ(l.NbTrans(), 0);
}

TEST(CollectionTransactionnelle, ReserverFaitDeLaPlaceSansToucherAuxValeurs) {
  Liste l;
  Remplir(l, {1, 2, 3});
  l.Reserver(100);
  EXPECT_EQ(l.Count(), 3);
  EXPECT_EQ(l.Capacite(), 103);
  l.Reserver(50);  // room enough already
  EXPECT_EQ(l.Capacite(), 103);
  // Appended at the end into the room: journaled inside a level as before.
  l.InitTrans();
  for (uint32_t v = 4; v <= 103; ++v) l.Append(v);
  EXPECT_EQ(l.Capacite(), 103);
  EXPECT_EQ(l[102], 103u);
  // The 104th value no longer fits the capacity of 103, so the rollback must also hold across a
  // growth of the array.
  l.Insert(0, 7);
  EXPECT_EQ(l.Count(), 104);
  l.Rollback();
  EXPECT_TRUE(l.IsEqual({1, 2, 3}));
}

TEST(CollectionTransactionnelle, ClearDansUnNiveauSauveLeTableauUneFois) {
  Liste l;
  Remplir(l, {1, 2, 3});
  l.InitTrans();
  l.Clear();
  EXPECT_EQ(l.NbBackups(), 1);
  l.Append(8);
  l.Append(9);
  l.Rollback();
  EXPECT_TRUE(l.IsEqual({1, 2, 3}));
}

TEST(CollectionTransactionnelle, DeuxNiveauxQuiVidentInterneValideExterneAnnule) {
  Liste l;
  Remplir(l, {1, 2, 3});
  l.InitTrans();
  l.Clear();
  l.Append(4);
  l.InitTrans();
  l.Clear();
  l.Append(5);
  EXPECT_EQ(l.NbBackups(), 2);
  l.Commit();
  // Committing the inner level drops its backup of {1, 2, 3}'s replacement {4}; the outer backup
  // stays, as it alone can bring back {1, 2, 3}.
  EXPECT_EQ(l.NbBackups(), 1);
  EXPECT_TRUE(l.IsEqual({5}));
  l.Rollback();
  EXPECT_TRUE(l.IsEqual({1, 2, 3}));
  EXPECT_EQ(l.NbBackups(), 0);
  EXPECT_EQ(l.NbTrans(), 0);
}

TEST(CollectionTransactionnelle, NiveauInterneAnnuleExterneGarde) {
  Liste l;
  Remplir(l, {1});
  l.InitTrans();
  l.Append(2);
  l.InitTrans();
  l.Append(3);
  l.Clear();
  // The inner level mixes a journaled append with a whole-array save: undoing Clear gives {1, 2,
  // 3}, then undoing the append gives {1, 2}.
  l.Rollback();
  EXPECT_TRUE(l.IsEqual({1, 2}));
  l.Commit();
  EXPECT_TRUE(l.IsEqual({1, 2}));
  EXPECT_EQ(l.NbTrans(), 0);
}

TEST(CollectionTransactionnelle, CroissanceEtGrow) {
  Liste l;
  l.Append(1);
  EXPECT_EQ(l.Capacite(), 20);
  for (uint32_t i = 0; i < 19; ++i) l.Append(i);
  // The first 20 values fill the initial capacity exactly; this 21st one forces the growth.
  l.Append(99);
  EXPECT_EQ(l.Capacite(), 31);
  // Grow sets the count, here cutting 21 values down to 5.
  l.Grow(5);
  EXPECT_EQ(l.Count(), 5);
}

TEST(EnsembleTransactionnel, AjoutRechercheRetrait) {
  TEnsemble_Transactionnel e;
  EXPECT_TRUE(e.Add(5));
  EXPECT_TRUE(e.Add(2));
  EXPECT_FALSE(e.Add(5));
  EXPECT_TRUE(e.IsEqual({2, 5}));
  EXPECT_EQ(e.Find(5), 1);
  EXPECT_LT(e.Find(3), 0);
  EXPECT_EQ(e.NombreInferieurs(4), 1);
  EXPECT_TRUE(e.Remove(2));
  EXPECT_FALSE(e.Remove(2));
  EXPECT_TRUE(e.IsEqual({5}));
}

TEST(EnsembleTransactionnel, AssignSorted) {
  TEnsemble_Transactionnel e;
  e.AssignSorted({1, 2, 2, 7});
  EXPECT_TRUE(e.IsEqual({1, 2, 7}));
  try {
    e.AssignSorted({3, 1});
    FAIL();
  } catch (const ERangeError& x) {
    EXPECT_EQ(x.Message(), u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
  }
  // The refused call leaves the set empty: the earlier {1, 2, 7} is not kept.
  EXPECT_EQ(e.Count(), 0);
}

// Insertions and deletions shift whichever side is shorter, the front one
// into the slots earlier deletions freed: every value stays at its position
// through levels committed and rolled back, whole-array saves, growth and
// the reserved room of a load, against a plain vector doing the same.
TEST(CollectionTransactionnelle, LesDecalagesParLAvantGardentChaqueValeurASaPlace) {
  std::mt19937 alea(12345);
  Liste l;
  std::vector<uint32_t> modele;
  std::vector<std::vector<uint32_t>> niveaux;  // the model at each open level
  const auto egaux = [&] {
    ASSERT_EQ(l.Count(), static_cast<int32_t>(modele.size()));
    ASSERT_TRUE(l.IsEqual(modele));
    for (int32_t i = 0; i < l.Count(); ++i) ASSERT_EQ(l[i], modele[static_cast<size_t>(i)]);
    if (!modele.empty()) {
      ASSERT_EQ(l.Donnees()[l.Count() - 1], modele.back());
    }
  };
  for (int pas = 0; pas < 20000; ++pas) {
    // A choice whose condition fails falls to the next branch that accepts it: with four levels
    // open, 88 to 91 commit instead of opening a fifth.
    const uint32_t choix = alea() % 100;
    const auto position = [&](size_t n) { return static_cast<int32_t>(n ? alea() % n : 0); };
    if (choix < 40) {
      const int32_t p = position(modele.size() + 1);
      l.Insert(p, static_cast<uint32_t>(pas));
      modele.insert(modele.begin() + p, static_cast<uint32_t>(pas));
    } else if (choix < 80 && !modele.empty()) {
      const int32_t p = position(modele.size());
      EXPECT_EQ(l.Delete(p), modele[static_cast<size_t>(p)]);
      modele.erase(modele.begin() + p);
    } else if (choix < 85 && !modele.empty()) {
      const int32_t a = position(modele.size()), b = position(modele.size());
      l.MovePos(a, b);
      const uint32_t v = modele[static_cast<size_t>(a)];
      modele.erase(modele.begin() + a);
      // After the erase, b is at most the new size, so inserting at the end stays valid.
      modele.insert(modele.begin() + b, v);
    } else if (choix < 88 && !modele.empty()) {
      const int32_t p = position(modele.size());
      l.Affecter(p, 7u);
      modele[static_cast<size_t>(p)] = 7u;
    } else if (choix < 92 && niveaux.size() < 4) {
      l.InitTrans();
      niveaux.push_back(modele);
    } else if (choix < 95 && !niveaux.empty()) {
      l.Commit();
      // Only the innermost copy goes; an outer rollback still returns to its own older copy.
      niveaux.pop_back();
    } else if (choix < 98 && !niveaux.empty()) {
      l.Rollback();
      modele = niveaux.back();
      niveaux.pop_back();
    } else if (choix < 99 && niveaux.empty()) {
      // A load's room at the end, written through the data.
      uint32_t* d = l.Allonger(3);
      for (int i = 0; i < 3; ++i) {
        // Count already includes the three new slots, so they start at Count - 3.
        d[l.Count() - 3 + i] = 1000000u + static_cast<uint32_t>(i);
        modele.push_back(1000000u + static_cast<uint32_t>(i));
      }
    } else if (modele.size() > 50 && !niveaux.empty()) {
      l.Clear();
      modele.clear();
    }
    egaux();
    // A failed ASSERT in the lambda leaves only the lambda, so the loop must stop here itself.
    if (HasFatalFailure()) return;
  }
  while (!niveaux.empty()) {
    l.Rollback();
    modele = niveaux.back();
    niveaux.pop_back();
    egaux();
  }
}

}  // namespace
