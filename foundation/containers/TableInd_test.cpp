/*
 * Checks the record tables through their public functions: capacity steps, 1-based positions,
 * order, set operations and conversions. Each test builds its tables from literal lists, and
 * contents are compared as vectors.
 */
#include "foundation/containers/TableInd.h"

#include <gtest/gtest.h>

#include "foundation/containers/CustomArray.h"

namespace {

TCardinalDynArray Contenu(const TypeTableauIndices& T) {
  TCardinalDynArray a;
  TableauIndicesEnTableauCardinaux(T, a);
  return a;
}

// Frees the buffer at the end of the scope, as the record has no destructor. The list is stored as
// given, so it must be ascending where a test searches or intersects.
struct TTable {
  TypeTableauIndices T;
  explicit TTable(std::initializer_list<uint32_t> e) { InitialiserTableauIndicesDepuisTableau(T, std::span(e.begin(), e.size())); }
  ~TTable() { LibererTableauIndices(T); }
};

TEST(TableInd, InitialisedCapacityLeavesAFreeSlot) {
  TTable a{1, 2, 3, 4, 5}, b{};
  EXPECT_EQ(a.T.NombreMaxElements, 10u);
  EXPECT_EQ(b.T.NombreMaxElements, 5u);
}

TEST(TableInd, SortedInsertionSearchAndRemoval) {
  TTable t{};
  for (uint32_t v : {7u, 3u, 9u, 3u}) AjouterUnIndiceTableauIndices(v, t.T);
  EXPECT_EQ(Contenu(t.T), (TCardinalDynArray{3, 7, 9}));
  uint32_t p = 0;
  // Absent values still yield a place: 5 would go to position 2, and 10 past the end at 4.
  EXPECT_FALSE(TrouverIndiceTableauIndices(5, t.T, p));
  EXPECT_EQ(p, 2u);
  EXPECT_TRUE(TrouverIndiceTableauIndices(9, t.T, p));
  EXPECT_EQ(p, 3u);
  EXPECT_FALSE(TrouverIndiceTableauIndices(10, t.T, p));
  EXPECT_EQ(p, 4u);
  for (uint32_t v = 10; v < 13; ++v) AjouterUnIndiceTableauIndices(v, t.T);
  EXPECT_EQ(t.T.NombreMaxElements, 10u);
  SupprimerUnIndiceTableauIndices(12, t.T);  // count 5 = capacity - 5
  EXPECT_EQ(t.T.NombreMaxElements, 5u);
  EXPECT_EQ(IndiceTableauIndices(t.T, 5), 11u);
  EXPECT_FALSE(SupprimerUnIndiceTableauIndices(99, t.T));
}

TEST(TableInd, IntersectionAndComparison) {
  TTable a{1, 4, 6}, b{4, 5}, c{2};
  EXPECT_TRUE(IntersectionTableauIndices(a.T, b.T));
  EXPECT_EQ(Contenu(a.T), (TCardinalDynArray{4}));
  // Removing the last element at capacity 5 frees the buffer, so the next line converts a null
  // table of count 0.
  EXPECT_FALSE(IntersectionTableauIndices(a.T, c.T));
  EXPECT_EQ(Contenu(a.T), TCardinalDynArray{});
  TTable x{9}, y{1, 2}, z{1, 3};
  EXPECT_EQ(ComparerTableauxIndices(x.T, y.T), -1);
  EXPECT_EQ(ComparerTableauxIndices(z.T, y.T), 1);
  EXPECT_EQ(ComparerTableauxIndices(y.T, y.T), 0);
}

TEST(TableInd, CopySortAndConversions) {
  TTable a{5, 1, 4, 1, 3}, b{8};
  TrierTableauIndices(a.T);
  EXPECT_EQ(Contenu(a.T), (TCardinalDynArray{1, 1, 3, 4, 5}));
  CopierTableauIndices(a.T, b.T);
  // Changing the source after the copy shows that b has its own buffer.
  AjouterUnIndiceNonTrieTableauIndices(0, a.T);
  EXPECT_EQ(Contenu(b.T), (TCardinalDynArray{1, 1, 3, 4, 5}));
  TableauIndicesDepuisTableauCardinaux(b.T, {9, 2});
  EXPECT_EQ(Contenu(b.T), (TCardinalDynArray{9, 2}));
  // The table is now {1, 1, 3, 4, 5, 0}; the bisection reads positions 3, 5 and 4, so it does not
  // meet the trailing 0.
  EXPECT_TRUE(ContientIndiceTableauIndices(a.T, 4));
}

TEST(TableInd, ToAndFromArraysOfNumbers) {
  TTable t{9, 2, 9};
  auto* n = Creer<TArrayOfNumero>(false, true);
  TableauIndicesVersArrayOfNumero(t.T, *n);  // the array's rules: sorted, no duplicates
  EXPECT_EQ(n->GetItems(), (TCardinalDynArray{2, 9}));
  TableauIndicesDepuisArrayOfNumero(t.T, *n);
  EXPECT_EQ(Contenu(t.T), (TCardinalDynArray{2, 9}));
  n->Free();
}

}  // namespace
