/*
 * Checks the bit set functions on arrays of two words, so that word borders are crossed, and the
 * debug text on single words.
 */
#include "foundation/containers/LongSet.h"

#include <gtest/gtest.h>

namespace {
using M = TMethodesBitSet;

TEST(TMethodesBitSet, FillAcrossWordsAndEmptyRange) {
  BitSet a[2] = {~0u, ~0u};
  M::Fill(3, 40, a, 64);
  // Bits 3 to 31 fall in word 0, 29 of them, and bits 32 to 40 in word 1 as its bits 0 to 8: 29 +
  // 9 = 38.
  EXPECT_EQ(a[0], 0xFFFFFFF8u);
  EXPECT_EQ(a[1], 0x1FFu);
  EXPECT_EQ(M::BitCount(a, 64), 38);
  // A reversed range still clears the 38 bits set before.
  M::Fill(10, 9, a, 64);
  EXPECT_TRUE(M::IsEmpty(a, 64));
}

TEST(TMethodesBitSet, SingleBitInSecondWord) {
  BitSet a[2] = {0, 0};
  M::IncludeBit(33, a);
  EXPECT_EQ(a[1], 2u);
  EXPECT_TRUE(M::BitIsIncluded(33, a));
  EXPECT_EQ(M::FirstBit(a, 2), 33);
  EXPECT_EQ(M::LastBit(a, 2), 33);
  M::IncludeOrExcludeBit(false, 33, a);
  EXPECT_TRUE(M::IsEmpty(a, 64));
  // 0 here means no bit at all, the same answer as for a set holding bit 0 alone.
  EXPECT_EQ(M::FirstBit(a, 2), 0);
}

TEST(TMethodesBitSet, SetOperationsWordByWord) {
  BitSet a[2] = {0b1100, 1}, b[2] = {0b1010, 0}, r[2];
  M::DoUnionWith(a, b, r, 64);
  EXPECT_EQ(r[0], 0b1110u);
  M::DoIntersectionWith(a, b, r, 64);
  EXPECT_EQ(r[0], 0b1000u);
  M::SubstractWith(a, b, r, 64);
  EXPECT_EQ(r[0], 0b0100u);
  EXPECT_EQ(r[1], 1u);
  M::DoXORWith(a, b, a, 64);  // the result may be an argument
  EXPECT_EQ(a[0], 0b0110u);
  BitSet vide[2] = {0, 0};
  EXPECT_TRUE(M::IsSubsetOf(vide, b, 64));
  EXPECT_FALSE(M::IntersectWith(a, vide, 64));
  EXPECT_TRUE(M::IsEqualTo(b, b, 64));
}

TEST(TMethodesBitSet, TraceDebugWritesRuns) {
  struct {
    BitSet v;
    const char16_t* texte;
  } cas[] = {{0b100111, u"[0..2,5]"}, {0, u"[]"}, {0xC0000000u, u"[30..31]"}, {0x80, u"[7]"}};
  for (auto& c : cas) EXPECT_EQ(M::TraceDebug(c.v), c.texte);
}
}  // namespace
