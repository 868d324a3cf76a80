/*
 * Exercises the ordered associations through their public calls: default values that stand for
 * absence, key and value walks, slot reuse, ownership of object values, merging and deferred
 * removal by marks. The tests share no association; each creates its own and ends it with Free.
 * The count of destroyed objects is global, so the ownership test resets it first and then follows
 * it step by step.
 */
#include "foundation/containers/Association.h"

#include <gtest/gtest.h>

namespace {

int GLiberes = 0;
struct TSuivi : TObject {
  ~TSuivi() override { ++GLiberes; }
};

TEST(Association, DefaultValueRemovesTheKey) {
  auto* a = Creer<TAssociationCardinalCardinal>(0u, false);
  a->SetValeur(7, 70);
  EXPECT_EQ(a->GetValeur(7), 70u);
  a->SetValeur(7, 0);
  EXPECT_EQ(a->GetValeur(7), 0u);
  EXPECT_FALSE(a->CleEstPresente(7));
  EXPECT_EQ(a->IndexOf(7), -1);
  a->Free();
}

TEST(Association, ChercherCleGivesTheGreatestKeyNotAbove) {
  auto* a = Creer<TAssociationCardinalCardinal>(0u, false);
  // Inserted out of order on purpose: the search relies on the key index being sorted as 2, 4, 8,
  // not on the order of insertion.
  for (uint32_t k : {8u, 2u, 4u}) a->SetValeur(k, k * 10);
  const struct {
    uint32_t cherche;
    bool trouve;
    uint32_t cle;
  } cas[] = {{5, true, 4}, {1, false, 0}, {9, true, 8}, {4, true, 4}, {2, true, 2}};
  for (const auto& c : cas) {
    uint32_t k = 0;
    EXPECT_EQ(a->ChercherCle(c.cherche, k), c.trouve) << c.cherche;
    // The key is compared on success alone; for 1, below the smallest key 2, there is no key to
    // report.
    if (c.trouve) {
      EXPECT_EQ(k, c.cle) << c.cherche;
    }
  }
  a->Free();
}

TEST(Association, FreedSlotsAreReusedLastFreedFirst) {
  auto* a = Creer<TAssociationCardinalString>(u"", false);
  for (uint32_t k = 1; k <= 5; ++k) a->SetValeur(k, u"v");
  EXPECT_EQ(a->NombreAssocs(), 5);
  // Slots of keys 2, 3, 4 are 1, 2, 3, freed in that order.
  a->SetValeur(2, u"");
  a->SetValeur(3, u"");
  a->SetValeur(4, u"");
  // The three holes take keys 10, 11 and 12, so the slot count stays at 5 while the live keys go
  // from 2 back to 5.
  a->SetValeur(10, u"a");
  a->SetValeur(11, u"b");
  a->SetValeur(12, u"c");
  EXPECT_EQ(a->NombreAssocs(), 5);
  EXPECT_EQ(a->NombreCles(), 5);
  // The keys walk in order whatever their slots.
  std::vector<uint32_t> cles;
  uint32_t k;
  for (bool ok = a->PremiereCle(k); ok; ok = a->CleSuivante(k)) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<uint32_t>{1, 5, 10, 11, 12}));
  // No hole is left by now, so this couple needs a sixth slot.
  a->SetValeur(13, u"d");
  EXPECT_EQ(a->NombreAssocs(), 6);
  a->Free();
}

// Makes the slot of a key visible to the test: IndexOf gives its position in key order and
// EmplacementA the slot found there. The key must be present, since IndexOf gives -1 for an absent
// one.
struct TAssociationVisible : TAssociationCardinalCardinal {
  TAssociationVisible() : TAssociationCardinalCardinal(0, false) {}
  int32_t Emplacement(uint32_t k) const { return EmplacementA(IndexOf(k)); }
};

TEST(Association, HoleReuseOrderIsLastFreedFirst) {
  auto* a = Creer<TAssociationVisible>();
  for (uint32_t k = 1; k <= 4; ++k) a->SetValeur(k, k);
  a->SetValeur(2, 0);  // slot 1
  a->SetValeur(4, 0);  // slot 3
  a->SetValeur(20, 200);
  a->SetValeur(30, 300);
  // The holes were stacked as 1, then 3; key 20 takes the last one, 3, and key 30 takes 1.
  EXPECT_EQ(a->Emplacement(20), 3);
  EXPECT_EQ(a->Emplacement(30), 1);
  EXPECT_EQ(a->NombreAssocs(), 4);
  a->Free();
}

TEST(Association, KeyWalkRestartsAfterItsEnd) {
  auto* a = Creer<TAssociationCardinalCardinal>(0u, false);
  for (uint32_t k : {3u, 1u, 2u}) a->SetValeur(k, 1);
  EXPECT_EQ(a->NombreCles(), 3);
  uint32_t k = 0;
  std::vector<uint32_t> vus;
  for (bool ok = a->PremiereCle(k); ok; ok = a->CleSuivante(k)) vus.push_back(k);
  EXPECT_EQ(vus, (std::vector<uint32_t>{1, 2, 3}));
  // The previous call ended the walk by returning false; the next one starts again at the smallest
  // key instead of failing.
  ASSERT_TRUE(a->CleSuivante(k));
  EXPECT_EQ(k, 1u);
  a->Free();
}

TEST(Association, OwnedObjectsAreFreedOnRemovalNotOnReplacement) {
  GLiberes = 0;
  auto* a = Creer<TAssociationStringObject>(true, true);
  auto* o1 = Creer<TSuivi>();
  auto* o2 = Creer<TSuivi>();
  auto* o3 = Creer<TSuivi>();
  a->SetValeur(u"a", o1);
  a->SetValeur(u"a", o2);  // o1 stays the caller's
  EXPECT_EQ(GLiberes, 0);
  // Replacing o1 under the same key did not free it, so the test must do so itself or it would
  // leak.
  Liberer(o1);
  EXPECT_EQ(GLiberes, 1);
  a->SetValeur(u"a", nullptr);  // frees o2
  EXPECT_EQ(GLiberes, 2);
  a->SetValeur(u"b", o3);
  // Detaching takes the couple out without freeing its object, so the count stays at 2 and o3 can
  // be stored again below.
  EXPECT_TRUE(a->DetacherAssociation(u"b", o3));
  EXPECT_EQ(GLiberes, 2);
  // One object under two keys: freed with its last couple, and once by Vider.
  a->SetValeur(u"x", o3);
  a->SetValeur(u"y", o3);
  a->SetValeur(u"x", nullptr);
  EXPECT_EQ(GLiberes, 2);
  a->SetValeur(u"y", nullptr);
  EXPECT_EQ(GLiberes, 3);
  auto* o4 = Creer<TSuivi>();
  a->SetValeur(u"p", o4);
  a->SetValeur(u"q", o4);
  a->Vider();
  EXPECT_EQ(GLiberes, 4);
  a->SetValeur(u"z", Creer<TSuivi>());
  a->Free();  // freeing the association frees what it owns
  EXPECT_EQ(GLiberes, 5);
}

TEST(Association, ValueIndexWalksAndFindsKeys) {
  auto* a = Creer<TAssociationStringCardinal>(0u, true);
  a->SetValeur(u"b", 2);
  a->SetValeur(u"a", 9);
  a->SetValeur(u"c", 2);
  a->SetValeur(u"d", 5);
  Chaine k;
  // Two keys hold the value 2; the value index orders equal values by key, so "b" is reported
  // before "c".
  ASSERT_TRUE(a->ValeurEstPresente(2, k));
  EXPECT_EQ(k, u"b");
  std::vector<uint32_t> valeurs;
  uint32_t v;
  // The walk goes by distinct values: 2 is stored under two keys but comes out once.
  for (bool ok = a->PremiereValeur(v); ok; ok = a->ValeurSuivante(v)) valeurs.push_back(v);
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{2, 5, 9}));
  std::vector<Chaine> cles;
  for (bool ok = a->PremiereClePourValeur(2, k); ok; ok = a->CleSuivantePourValeur(2, k)) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<Chaine>{u"b", u"c"}));
  a->SetValeur(u"b", 7);  // moves in the value index
  std::vector<Chaine> ordre;
  // The callback returns false to let the walk go on. After the change the values in order are 2,
  // 5, 7 and 9, hence the keys c, d, b, a.
  a->ParcourirParValeurs([&](const Chaine& c, const uint32_t&, TObject*) { ordre.push_back(c); return false; }, nullptr);
  EXPECT_EQ(ordre, (std::vector<Chaine>{u"c", u"d", u"b", u"a"}));
  a->Free();
}

TEST(Association, MergeStopsAtAConflict) {
  auto* a = Creer<TAssociationCardinalCardinal>(0u, false);
  auto* s = Creer<TAssociationCardinalCardinal>(0u, false);
  auto* autre = Creer<TAssociationCardinalCardinal>(1u, false);
  a->SetValeur(3, 99);
  for (uint32_t k : {1u, 2u, 3u, 4u}) s->SetValeur(k, k);
  autre->SetValeur(8, 8);
  // The two associations differ in their default value, 0 against 1, so the merge is refused
  // before key 8 is copied.
  EXPECT_FALSE(a->Fusionner(*autre));
  EXPECT_FALSE(a->CleEstPresente(8));
  // Keys are taken in order and key 3 conflicts, 99 against 3. Keys 1 and 2, already merged, stay;
  // key 4 is not reached. A failed merge is therefore not undone.
  EXPECT_FALSE(a->Fusionner(*s));
  EXPECT_TRUE(a->CleEstPresente(1));
  EXPECT_TRUE(a->CleEstPresente(2));
  EXPECT_FALSE(a->CleEstPresente(4));
  a->Free();
  s->Free();
  autre->Free();
}

TEST(Association, MarksRemoveAfterTheWalk) {
  auto* a = Creer<TAssociationCardinalCardinal>(0u, false);
  // Even keys get 0, the default, so they store nothing: keys 1, 3 and 5 exist here, and keys 2
  // and 4 are added next.
  for (uint32_t k = 1; k <= 6; ++k) a->SetValeur(k, k % 2);
  a->SetValeur(2, 5);
  a->SetValeur(4, 8);
  a->ParcourirParCles(
      [&](const uint32_t& c, const uint32_t& v, TObject*) {
        // The couple is marked rather than removed, so the index being walked does not change
        // under the walk.
        if (v == 1) a->MarquerAssoc(c, v);
        return false;
      },
      nullptr);
  a->MarquerAssoc(4, 0);  // default: every couple of the key
  a->MarquerAssoc(6, 3);  // not present
  // Three odd keys and key 4 make four removals; the mark on the absent key 6 counts for nothing,
  // and key 2 remains.
  EXPECT_EQ(a->SupprimerAssocsMarquees(), 4);
  EXPECT_EQ(a->NombreCles(), 1);
  EXPECT_EQ(a->GetValeur(2), 5u);
  a->Free();
}

TEST(Association, AssignCopiesCouplesAndLibererValeursOnlyWhileEmpty) {
  auto* a = Creer<TAssociationCardinalObjet>(false, false);
  auto* b = Creer<TAssociationCardinalObjet>(false, false);
  TObject o;
  // The object lives on the stack, so neither association may own it; both are created without
  // ownership.
  a->SetValeur(1, &o);
  b->Assign(*a);
  EXPECT_EQ(b->GetValeur(1), &o);
  // Ignored while a couple is held: otherwise values stored as borrowed would suddenly be freed by
  // the association.
  a->SetLibererValeurs(true);
  EXPECT_FALSE(a->GetLibererValeurs());
  a->Vider();
  a->SetLibererValeurs(true);
  EXPECT_TRUE(a->GetLibererValeurs());
  a->Free();
  b->Free();
}

TEST(Association, SeveralValuesPerKey) {
  auto* a = Creer<TAssociation<uint32_t, uint32_t>>(0u, false, false, true, &ComparerCardinaux, &ComparerCardinaux);
  a->MarquerAssoc(0, 0);
  a->AnnulerMarques();
  // Each couple arrives through a temporary association and Fusionner, which here puts a new value
  // beside those the key already has.
  auto ajouter = [&](uint32_t k, uint32_t v) {
    auto* m = Creer<TAssociation<uint32_t, uint32_t>>(0u, false, false, true, &ComparerCardinaux, &ComparerCardinaux);
    m->SetValeur(k, v);
    a->Fusionner(*m);
    m->Free();
  };
  ajouter(1, 5);
  ajouter(1, 3);
  ajouter(2, 4);
  ajouter(1, 5);  // present: not added twice
  // Keys are counted, not couples: (1, 3), (1, 5) and (2, 4) make two keys.
  EXPECT_EQ(a->NombreCles(), 2);
  std::vector<uint32_t> v;
  uint32_t x;
  for (bool ok = a->PremiereValeurPourCle(1, x); ok; ok = a->ValeurSuivantePourCle(1, x)) v.push_back(x);
  EXPECT_EQ(v, (std::vector<uint32_t>{3, 5}));
  EXPECT_EQ(a->GetValeur(1), 3u);  // the key's first couple
  uint32_t k;
  ASSERT_TRUE(a->PremiereClePourValeur(4, k));
  EXPECT_EQ(k, 2u);
  EXPECT_FALSE(a->CleSuivantePourValeur(4, k));
  // The value 0 is the default, so the mark covers both (1, 3) and (1, 5) and leaves key 2.
  a->MarquerAssoc(1, 0);  // every couple of key 1
  EXPECT_EQ(a->SupprimerAssocsMarquees(), 2);
  EXPECT_EQ(a->NombreCles(), 1);
  a->Free();
}

TEST(Association, ClassesDefaultToTheRootClass) {
  auto* a = Creer<TAssociationClasseClasse>();
  EXPECT_EQ(a->GetValeur(&ClasseTObjetInterfacable), &ClasseTObject);
  a->SetValeur(&ClasseTObjetInterfacable, &ClasseTObjetTemporaire);
  EXPECT_EQ(a->GetValeur(&ClasseTObjetInterfacable), &ClasseTObjetTemporaire);
  // Storing the root class, which is the default here, removes the key just as 0 does for
  // cardinals.
  a->SetValeur(&ClasseTObjetInterfacable, &ClasseTObject);
  EXPECT_FALSE(a->CleEstPresente(&ClasseTObjetInterfacable));
  a->Free();
  auto* o = Creer<TAssociationObjetClasse>();
  TObject x;
  o->SetValeur(&x, &ClasseTObjetTemporaire);
  EXPECT_EQ(o->GetValeur(&x), &ClasseTObjetTemporaire);
  o->Free();
}

}  // namespace
