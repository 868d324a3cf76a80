/*
 * Pins the behaviour of the arithmetic helpers case by case: saturation and its reported flag,
 * rounding with tolerance, checksums, division and narrowing conversions. The saturating additions
 * are checked twice, once for the returned flag and once for the value left in the variable. Each
 * test stands alone and shares no state with the others.
 */
#include "foundation/text/Arithmetique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace TMethodesMathematique;

namespace {

TEST(Arithmetique, AdditionSatureeSur16Bits) {
  struct Cas {
    int16_t r, i, attendu;
    bool deborde;
  };
  // Each row holds start, increment, expected value and expected flag. The flag is not simply
  // overflow: 32000 + 1000 saturates with false, while -32767 + 100 gives true because the result
  // is still minus infinity.
  const Cas cas[] = {
      {32000, 1000, 32767, false},  {-32000, -1000, -32766, true}, {32767, -5, 32767, false},
      {5, -32767, -32767, true},    {-32767, 100, -32767, true},   {5, 32767, 32767, false},
      {-5, 3, -2, false},           {100, -300, -200, false},      {32767, -32767, 32767, false},
  };
  for (const Cas& c : cas) {
    // A copy, since the addition changes its first argument in place.
    int16_t r = c.r;
    EXPECT_EQ(IncrementerSansDebordement(r, c.i), c.deborde) << c.r << " + " << c.i;
    EXPECT_EQ(r, c.attendu) << c.r << " + " << c.i;
  }
}

TEST(Arithmetique, AdditionSatureeSur32Bits) {
  int32_t r = 2147483000;
  EXPECT_FALSE(IncrementerSansDebordement(r, 1000));
  EXPECT_EQ(r, PlusInfini32);
  // The sum would be -2147484000, below the range, so the value stops one above minus infinity.
  r = -2147483000;
  EXPECT_TRUE(IncrementerSansDebordement(r, -1000));
  EXPECT_EQ(r, -2147483646);
  r = 7;
  EXPECT_FALSE(IncrementerSansDebordement(r, -10));
  EXPECT_EQ(r, -3);
  // The lowest 32-bit value, one below minus infinity, is a finite increment
  // that overflows any negative value.
  r = -1;
  EXPECT_TRUE(IncrementerSansDebordement(r, std::numeric_limits<int32_t>::min()));
  EXPECT_EQ(r, -2147483646);
  // From 0 the same increment fits, so it is stored as it is with no overflow reported.
  r = 0;
  EXPECT_FALSE(IncrementerSansDebordement(r, std::numeric_limits<int32_t>::min()));
  EXPECT_EQ(r, std::numeric_limits<int32_t>::min());
}

TEST(Arithmetique, DebordeSurAjoutRemplaceUnInfini) {
  int16_t r = PlusInfini16;
  EXPECT_TRUE(DebordeSurAjout(r, MoinsInfini16));
  EXPECT_EQ(r, MoinsInfini16);
  // The same operands through IncrementerSansDebordement keep the old infinity, which is the
  // difference between the two functions.
  r = PlusInfini16;
  EXPECT_FALSE(IncrementerSansDebordement(r, MoinsInfini16));
  EXPECT_EQ(r, PlusInfini16);
  r = -32000;
  EXPECT_TRUE(DebordeSurAjout(r, -1000));
  EXPECT_EQ(r, -32766);
  r = MoinsInfini16;
  EXPECT_TRUE(DebordeSurAjout(r, 10));
  EXPECT_EQ(r, MoinsInfini16);
}

TEST(Arithmetique, ProduitEtPourcentage) {
  EXPECT_EQ(ProduitSansDebordement(65536, 65536), 2147483647);
  EXPECT_EQ(ProduitSansDebordement(-65536, 65536), -2147483647);
  EXPECT_EQ(ProduitSansDebordement(0, 2147483647), 0);
  EXPECT_EQ(ProduitSansDebordement(-300, 7), -2100);
  EXPECT_EQ(PourcentageValeur(7, 50, 100), 3);
  EXPECT_EQ(PourcentageValeur(-7, 50, 100), -3);
  EXPECT_THROW(PourcentageValeur(1, 1, 0), EZeroDivide);
}

TEST(Arithmetique, NombresPremiers) {
  const uint32_t premiers[] = {2, 3, 5, 7, 11, 13, 97, 65537, 2147483647u};
  // 9, 25 and 49 are squares of primes, caught only if the bound itself is tried as a divisor.
  const uint32_t autres[] = {0, 1, 4, 9, 15, 25, 49, 65536, 4294967295u};
  for (uint32_t n : premiers) EXPECT_TRUE(EstNombrePremier(n)) << n;
  for (uint32_t n : autres) EXPECT_FALSE(EstNombrePremier(n)) << n;
}

TEST(Arithmetique, PartieEntiereEtArrondis) {
  EXPECT_EQ(PartieEntiere(-0.5), -1);
  // The nearest double below 3 lies well inside the tolerance and counts as 3; 2.99 does not.
  EXPECT_EQ(PartieEntiere(2.9999999999999996), 3);
  EXPECT_EQ(PartieEntiere(2.99), 2);
  EXPECT_EQ(PartieEntiere(3e10), PlusInfini32);
  EXPECT_EQ(PartieEntiere(-3e10), MoinsInfini32);
  EXPECT_THROW(PartieEntiere(std::nan("")), EInvalidOp);
  EXPECT_EQ(ReelEnEntier(2.5, ArrondiAuPlusProche), 3);
  EXPECT_EQ(ReelEnEntier(2.1, ArrondiParExces), 3);
  EXPECT_EQ(ReelEnEntier(2.9, ArrondiParDefaut), 2);
  EXPECT_EQ(ReelEnEntier(-2.1, ArrondiParExces), -2);
  EXPECT_EQ(EntierEnReel(MoinsInfini32), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(EntierEnReel(PlusInfini32), std::numeric_limits<double>::infinity());
  EXPECT_EQ(EntierEnReel(-12), -12.0);
}

TEST(Arithmetique, ComparaisonTolerante) {
  EXPECT_EQ(ComparerReels(1.0, 1.0 + 1e-13), 0);
  EXPECT_EQ(ComparerReels(1.0, 1.0 + 1e-9), -1);
  EXPECT_EQ(ComparerReels(2.0, 1.0), 1);
  // Not-a-number gives 1 on either side, so swapping the operands does not reverse the sign and
  // the comparison is no ordering for such values.
  EXPECT_EQ(ComparerReels(std::nan(""), 1.0), 1);
  EXPECT_EQ(ComparerReels(1.0, std::nan("")), 1);
  EXPECT_EQ(ComparerReels(HUGE_VAL, HUGE_VAL), 0);
}

TEST(Arithmetique, Sommes) {
  const char chiffres[] = "123456789";
  EXPECT_EQ(Crc16(chiffres, 9), 0xBB3D);
  EXPECT_EQ(Crc32(chiffres, 9), 0x2DFD2D88u);
  EXPECT_EQ(Crc16(chiffres, 0), 0);
  EXPECT_EQ(Crc32(chiffres, 0), 0u);
  // A text counts its UTF-16 units low byte first.
  const char octets[] = {'1', 0, '2', 0, '3', 0};
  EXPECT_EQ(Crc32(Chaine(u"123")), Crc32(octets, 6));
}

TEST(Arithmetique, UtilitairesEntiers) {
  const uint8_t bits[] = {0xFF, 0x01, 0x80};
  EXPECT_EQ(CompterElements(bits, 3), 10u);
  EXPECT_EQ(CompterElements(bits, 0), 0u);
  uint32_t a = 1, b = 2;
  Permuter(a, b);
  EXPECT_EQ(a, 2u);
  EXPECT_EQ(b, 1u);
  EXPECT_EQ(DivExact(-7, 2), -4);
  EXPECT_EQ(DivExact(7, 2), 3);
  EXPECT_EQ(DivExact(-8, 2), -4);
  int32_t d, m;
  DivModExact(-7, 2, d, m);
  EXPECT_EQ(d, -4);
  EXPECT_EQ(m, 1);
  DivModExact(7, 2, d, m);
  EXPECT_EQ(d, 3);
  EXPECT_EQ(m, 1);
  EXPECT_THROW(DivExact(1, 0), EDivByZero);
}

TEST(Arithmetique, ConversionsDePrecision) {
  EXPECT_EQ(ReelEnSingle(0.5L), 0.5f);
  // The argument is a double literal widened to long double, so it converts back exactly; 0.1L to
  // float has to be rounded and raises.
  EXPECT_EQ(ReelEnDouble(0.1), 0.1);
  EXPECT_THROW(ReelEnSingle(0.1L), EInexactResult);
  EXPECT_THROW(ReelEnSingle(1e300L), EOverflow);
  // Needs a long double with a wider exponent range than double; otherwise the literal would
  // already be zero.
  EXPECT_THROW(ReelEnDouble(1e-4000L), EUnderflow);
}

}  // namespace
