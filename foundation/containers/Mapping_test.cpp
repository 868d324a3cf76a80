/*
 * Checks mappings of several key and value types: walks in both directions, isolation between
 * copies, the value index, and lists as values. Tout drains an iterator into a vector, so that a
 * whole order is compared at once.
 */
#include "foundation/containers/Mapping.h"

#include <gtest/gtest.h>

namespace {

// The iterator is taken by value, so the caller's own does not advance; decay drops the const
// reference of GetCurrent to give a type the vector can hold.
template <class It>
auto Tout(It it) {
  std::vector<std::decay_t<decltype(it.GetCurrent())>> r;
  while (it.MoveNext()) r.push_back(it.GetCurrent());
  return r;
}

using V = std::vector<uint32_t>;

TEST(Mapping, WalksForwardAndBackward) {
  TMappingCardinalCardinal m;
  m.Initialiser(false);
  EXPECT_EQ(Tout(m.Clefs()), V{});
  EXPECT_EQ(Tout(m.Clefs(false, true)), V{});
  for (uint32_t k : {5u, 1u, 3u}) m.SetValeur(k, k * 10);
  EXPECT_EQ(Tout(m.Clefs()), (V{1, 3, 5}));
  EXPECT_EQ(Tout(m.Clefs(false, true)), (V{5, 3, 1}));
  EXPECT_EQ(Tout(m.Valeurs(false, true)), (V{50, 30, 10}));
  EXPECT_EQ(Tout(m.Clefs(true)), (V{1, 3, 5}));  // no value index: key order
}

TEST(Mapping, CopiesAndIteratorsAreUnaffectedByLaterWrites) {
  TMappingCardinalCardinal m;
  m.Initialiser(false);
  m.SetValeur(1, 10);
  m.SetValeur(2, 20);
  TMappingCardinalCardinal copie = m;
  auto it = m.Valeurs();
  // m, copie and it share one storage, so this write copies it; the next finds m's storage
  // private.
  m.SetValeur(1, 11);
  m.SetValeur(3, 30);
  EXPECT_EQ(copie.GetValeur(1), 10u);
  EXPECT_FALSE(copie.CleEstPresente(3));
  EXPECT_EQ(Tout(it), (V{10, 20}));
  EXPECT_EQ(Tout(m.Valeurs()), (V{11, 20, 30}));
  copie.SetValeur(2, 0);  // zero is a value like any other
  EXPECT_TRUE(copie.CleEstPresente(2));
  EXPECT_EQ(m.GetValeur(2), 20u);
}

TEST(Mapping, ValueIndexOrdersByValueThenKey) {
  TMappingIntegerInteger m;
  m.Initialiser(true);
  m.SetValeur(1, 5);
  m.SetValeur(2, -1);
  m.SetValeur(3, 5);
  m.SetValeur(4, 2);
  // Keys 1 to 4 hold 5, -1, 5 and 2: keys 1 and 3 tie at 5 and come in key order.
  EXPECT_EQ(Tout(m.Clefs(true)), (std::vector<int32_t>{2, 4, 1, 3}));
  m.SetValeur(1, -7);
  EXPECT_EQ(Tout(m.Clefs(true)), (std::vector<int32_t>{1, 2, 4, 3}));
  EXPECT_EQ(Tout(m.Clefs(true, true)), (std::vector<int32_t>{3, 4, 2, 1}));
  EXPECT_EQ(Tout(m.Valeurs(true)), (std::vector<int32_t>{-7, -1, 2, 5}));
}

TEST(Mapping, AbsentKeysReadAsZeroAndVidersKeepsStorage) {
  TMappingStringObject o;
  o.Initialiser(false);
  EXPECT_EQ(o.GetValeur(u"x"), nullptr);
  TMappingCardinalBoolean b;
  b.Initialiser(false);
  EXPECT_FALSE(b.GetValeur(4));
  b.SetValeur(4, true);
  EXPECT_TRUE(b.GetValeur(4));

  TMappingCardinalCardinal m;  // all zeros: empty, no value index
  m.SetValeur(9, 90);
  TMappingCardinalCardinal partage;
  m.Copier(true, partage);
  // partage holds the same storage, so m lets go of it instead of emptying it.
  m.Vider();
  EXPECT_EQ(m.NombreAssocs(), 0);
  m.SetValeur(1, 10);
  EXPECT_EQ(Tout(m.Clefs()), (V{1}));
  EXPECT_EQ(partage.GetValeur(9), 90u);  // the shared copy kept its couple
  TMappingCardinalCardinal prive;
  partage.Copier(false, prive);
  EXPECT_EQ(Tout(prive.Valeurs()), (V{90}));
}

TEST(Mapping, ListValuesGrowCopyOnWrite) {
  TMappingCardinalListeCardinal m;
  m.Initialiser(false);
  // The suffix matters: E is deduced from the argument, and Mapping.cpp instantiates this
  // mapping's addition for uint32_t only.
  m.AjouterAValeur(4, 7u);
  TMappingCardinalListeCardinal copie = m;
  m.AjouterAValeur(4, 9u);
  EXPECT_EQ(m.ValeurEnTableau(4), (V{7, 9}));
  EXPECT_EQ(copie.ValeurEnTableau(4), (V{7}));
  EXPECT_EQ(m.ValeurEnTableau(5), V{});
  auto it = m.IterateurValeur(5);
  EXPECT_FALSE(it.MoveNext());
  TMappingInt64ListeInteger n;
  n.AjouterAValeur(int64_t{1} << 40, -3);
  // The key exceeds 32 bits; cut to that width it would be 0.
  V vus;
  // The list behind this iterator is a temporary of IterateurValeur, so the iterator itself must
  // keep the elements alive.
  for (int32_t v : n.IterateurValeur(int64_t{1} << 40)) vus.push_back(static_cast<uint32_t>(-v));
  EXPECT_EQ(vus, (V{3}));
}

TEST(Mapping, ListsCompareByCountThenElements) {
  TMappingCardinalListeCardinal m;
  m.Initialiser(true);
  m.SetValeur(1, ListeCardinal{0, 0, 0});
  m.SetValeur(2, ListeCardinal{1, 3});
  m.SetValeur(3, ListeCardinal{1, 2});
  // Key 1 comes last in spite of its zeros, having three elements; {1, 2} then precedes {1, 3} on
  // the second element.
  EXPECT_EQ(Tout(m.Clefs(true)), (V{3, 2, 1}));
}

TEST(Mapping, WeekSetValuesReadEmptyWhenAbsent) {
  TMappingCardinalDomaine m;
  // Nothing has been inserted, so this read must work without any storage.
  EXPECT_EQ(m.GetValeur(8), DomaineVide);
  m.SetValeur(8, TypeDomaine{2});
  EXPECT_EQ(m.GetValeur(8), (TypeDomaine{2}));
  TMappingCardinalEnsembleCardinal e;
  e.SetValeur(1, EnsembleCardinal{5, 2});
  TMappingCardinalEnsembleCardinal f;
  e.Copier(false, f);
  EXPECT_EQ(f.GetValeur(1).Count(), 2);
}

}  // namespace
