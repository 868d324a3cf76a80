/*
 * Checks the rounding, limits and refusals of the scaled divisions and the 32-bit range test, with
 * a table for the 32-bit division and single calls for the rest.
 */
#include "platform/math/Arithmetic.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(Arithmetic, MulDivRoundsHalvesAwayFromZeroAndAnswersMinusOneOutsideItsRange) {
  // Rows read a, b, c, expected. 7 / 3 = 2.33 goes down to 2 and 8 / 3 = 2.67 up to 3; a zero
  // divisor and a quotient of 4 × 10^18 both expect -1.
  const struct {
    int32_t a, b, c, expected;
  } cases[] = {
      {45, 18000, 36000, 23},   {-45, 18000, 36000, -23},  {45, -18000, 36000, -23}, {-45, 18000, -36000, 23},
      {44, 18000, 36000, 22},   {7, 1, 3, 2},              {8, 1, 3, 3},             {-8, 1, 3, -3},
      {1, 1, 0, -1},            {2000000000, 2000000000, 1, -1},
      {2000000000, 2000000000, 2000000000, 2000000000},
      {612000, 324000, 648000, 306000},
      {INT32_MIN, 1, 1, INT32_MIN},  {INT32_MIN, -1, 1, -1},  // 2^31 does not fit
  };
  for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
}

TEST(Arithmetic, MulDiv64KeepsTheWholeProductAndRefusesAZeroDivisorOrAQuotientBeyond64Bits) {
  int64_t r = 7;
  EXPECT_FALSE(MulDiv64(5, 5, 0, r));
  EXPECT_EQ(r, 7);
  EXPECT_TRUE(MulDiv64(INT64_MAX, INT64_MAX, INT64_MAX, r));
  EXPECT_EQ(r, INT64_MAX);
  // The exact quotient is -6148914691236517205.33: the remainder of 1 is under half of 3, so no
  // rounding step is added.
  EXPECT_TRUE(MulDiv64(-4294967296LL, 4294967296LL, 3, r));  // -2^64 / 3
  EXPECT_EQ(r, -6148914691236517205LL);
  EXPECT_FALSE(MulDiv64(INT64_MAX, 2, 1, r));
  EXPECT_TRUE(MulDiv64(3, 1, 2, r));
  EXPECT_EQ(r, 2);
  EXPECT_TRUE(MulDiv64(-3, 1, 2, r));
  EXPECT_EQ(r, -2);
}

TEST(Arithmetic, ThirtyTwoBitRangeIsThatOfASignedInteger) {
  EXPECT_TRUE(FitsInt32(INT32_MIN));
  EXPECT_TRUE(FitsInt32(INT32_MAX));
  EXPECT_FALSE(FitsInt32(int64_t{INT32_MAX} + 1));
  EXPECT_FALSE(FitsInt32(int64_t{INT32_MIN} - 1));
}

}  // namespace
}  // namespace plat
