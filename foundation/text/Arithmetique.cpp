/*
 * Does saturating integer arithmetic, tolerant real-to-integer conversion, checksums and watched
 * narrowing of long double. The saturating additions settle infinite operands first, then leave
 * finite sums to one shared template that works in 64 bits. Roundings pass through PartieEntiere,
 * which takes its tolerance from ComparerReels. Checksums walk tables built at compile time, and
 * narrowing puts the caller's floating-point flags back before it raises anything.
 */
#include "foundation/text/Arithmetique.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <limits>

#include "foundation/object/Ressources.h"

namespace {

ZV_RESSOURCE(SInvalidOp, u"Opération en virgule flottante incorrecte");
ZV_RESSOURCE(SZeroDivide, u"Division par zéro en virgule flottante");
ZV_RESSOURCE(SOverflow, u"Dépassement de capacité en virgule flottante");
ZV_RESSOURCE(SUnderflow, u"Dépassement inférieur de capacité en virgule flottante");
ZV_RESSOURCE(SInexact, u"Résultat inexact en virgule flottante");
ZV_RESSOURCE(SDivByZero, u"Division par zéro");

// Steps for a finite R and a finite increment.
// The tests are made in 64 bits: the lowest value of the width (one below
// minus infinity) has no negation in its own width.
template <class T>
bool DebordeFini(T& R, T I) {
  constexpr int64_t MAX = std::numeric_limits<T>::max();
  const int64_t r = R, i = I;
  if (r >= 0) {
    if (i >= 0 && r > MAX - i)
      R = static_cast<T>(MAX);
    else
      R = static_cast<T>(r + i);
    return false;
  }
  // The test includes equality to catch a sum of exactly -MAX, which would otherwise read as minus
  // infinity. On 16 bits, -32000 - 1000 has 1000 >= -32000 + 32767 = 767, so R stops at -32766.
  if (i < 0 && -i >= r + MAX) {
    R = static_cast<T>(-MAX + 1);
    return true;
  }
  R = static_cast<T>(r + i);
  return false;
}

template <class T>
bool IncrementerSature(T& R, T I) {
  constexpr T MAX = std::numeric_limits<T>::max();
  // R is tested before I, so an infinite R outlives even the opposite infinity: 32767 plus -32767
  // stays 32767. Past these tests both operands are finite, as DebordeFini requires.
  if (R == MAX) return false;
  if (R == -MAX) return true;
  if (I == MAX || I == -MAX) {
    R = I;
    return I == -MAX;
  }
  return DebordeFini(R, I);
}

constexpr std::array<uint16_t, 256> TableCrc16() {
  std::array<uint16_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint16_t c = static_cast<uint16_t>(i);
    // Bits leave from the low end because the polynomial is reflected. Entry 0x80 shifts right
    // seven times to 1, and the eighth step gives 0xA001.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? static_cast<uint16_t>((c >> 1) ^ 0xA001) : static_cast<uint16_t>(c >> 1);
    t[i] = c;
  }
  return t;
}

constexpr std::array<uint32_t, 256> TableCrc32() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    t[i] = c;
  }
  return t;
}

constexpr auto GTableCrc16 = TableCrc16();
constexpr auto GTableCrc32 = TableCrc32();

uint32_t Crc32Suite(uint32_t crc, const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i) crc = GTableCrc32[(p[i] ^ crc) & 0xFF] ^ (crc >> 8);
  return crc;
}

// Converts under watch of the floating-point flags; the caller's flags are
// restored afterwards.
template <class T>
T ConvertirSurveille(long double x) {
  std::fexcept_t anciens;
  std::fegetexceptflag(&anciens, FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  // volatile keeps the conversion at run time and between the clearing and the reading of the
  // flags; folded or moved, it could leave no flag to test.
  volatile long double source = x;
  volatile T r = static_cast<T>(source);
  int leves = std::fetestexcept(FE_ALL_EXCEPT);
  std::fesetexceptflag(&anciens, FE_ALL_EXCEPT);
  if (leves & FE_INVALID) throw EInvalidOp(LoadResString(SInvalidOp));
  if (leves & FE_DIVBYZERO) throw EZeroDivide(LoadResString(SZeroDivide));
  if (leves & FE_OVERFLOW) throw EOverflow(LoadResString(SOverflow));
  if (leves & FE_UNDERFLOW) throw EUnderflow(LoadResString(SUnderflow));
  // Inexact is tested last because overflow and underflow normally raise it too: 1e300 to float
  // must report EOverflow, not EInexactResult.
  if (leves & FE_INEXACT) throw EInexactResult(LoadResString(SInexact));
  return r;
}

}  // namespace

namespace TMethodesMathematique {

bool IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement) {
  return IncrementerSature(AResultat, AIncrement);
}

bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement) {
  return IncrementerSature(AResultat, AIncrement);
}

bool DebordeSurAjout(int16_t& AResultat, int16_t AIncrement) {
  // Here the increment is tested first, the reverse of IncrementerSature: 32767 plus -32767
  // becomes -32767 and returns true.
  if (AIncrement == PlusInfini16 || AIncrement == MoinsInfini16) {
    AResultat = AIncrement;
    return AResultat == MoinsInfini16;
  }
  if (AResultat == PlusInfini16) return false;
  if (AResultat == MoinsInfini16) return true;
  return DebordeFini(AResultat, AIncrement);
}

int32_t ProduitSansDebordement(int32_t AVal1, int32_t AVal2) {
  if (AVal1 == 0) return 0;
  // Magnitudes are taken in 64 bits since the lowest int32_t has no 32-bit absolute value. The
  // zero test above protects the division by a1.
  int64_t a1 = std::abs(int64_t{AVal1});
  int64_t a2 = std::abs(int64_t{AVal2});
  if (a2 < PlusInfini32 / a1) return AVal1 * AVal2;
  return ((AVal1 < 0) != (AVal2 < 0)) ? MoinsInfini32 : PlusInfini32;
}

int32_t PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100) {
  if (AValeur100 == 0) throw EZeroDivide(LoadResString(SZeroDivide));
  long double r = static_cast<long double>(AValeur) * AMultiplicateur / AValeur100;
  return static_cast<int32_t>(static_cast<int64_t>(std::trunc(r)));
}

bool EstNombrePremier(uint32_t ANombre) {
  if (ANombre % 2 == 0) return ANombre == 2;
  if (ANombre == 1) return false;
  uint32_t limite = static_cast<uint32_t>(std::sqrt(static_cast<double>(ANombre)));
  // The bound is inclusive: 9 has root 3 and is caught by d = 3, while 3 has root 1 and skips the
  // loop.
  for (uint32_t d = 3; d <= limite; d += 2)
    if (ANombre % d == 0) return false;
  return true;
}

int ComparerReels(double a, double b) {
  // Settles equal infinities, whose difference would be not-a-number and fail the tolerance test.
  if (a == b) return 0;
  double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

int32_t PartieEntiere(double AReel) {
  // Not-a-number would slip past both range tests and reach the cast, which is undefined for it.
  if (std::isnan(AReel)) throw EInvalidOp(LoadResString(SInvalidOp));
  if (AReel > PlusInfini32) return PlusInfini32;
  if (AReel < MoinsInfini32) return MoinsInfini32;
  double f = std::floor(AReel);
  // For 2.9999999999999996, f is 2 and f + 1 is within tolerance of the input, so the answer is 3;
  // 2.99 stays 2.
  if (ComparerReels(f + 1, AReel) == 0) f += 1;
  return static_cast<int32_t>(f);
}

int32_t ReelEnEntier(double AReel, TypeArrondi AArrondi) {
  switch (AArrondi) {
    case ArrondiAuPlusProche:
      return PartieEntiere(AReel + 0.5);
    case ArrondiParExces:
      // The ceiling as a negated floor: -2.1 becomes 2.1, then 2, then -2. The negation cannot
      // overflow, as PartieEntiere never goes below -2147483647.
      return -PartieEntiere(-AReel);
    case ArrondiParDefaut:
    default:
      return PartieEntiere(AReel);
  }
}

double EntierEnReel(int32_t AEntier) {
  if (AEntier == MoinsInfini32) return -std::numeric_limits<double>::infinity();
  if (AEntier == PlusInfini32) return std::numeric_limits<double>::infinity();
  return AEntier;
}

uint16_t Crc16(const void* ABuffer, size_t ATaille) {
  auto p = static_cast<const uint8_t*>(ABuffer);
  uint16_t crc = 0;
  for (size_t i = 0; i < ATaille; ++i) crc = static_cast<uint16_t>(GTableCrc16[(p[i] ^ crc) & 0xFF] ^ (crc >> 8));
  return crc;
}

uint32_t Crc32(const void* ABuffer, size_t ATaille) {
  return Crc32Suite(0, static_cast<const uint8_t*>(ABuffer), ATaille);
}

uint32_t Crc32(const Chaine& AChaine) {
  uint32_t crc = 0;
  for (char16_t c : AChaine) {
    const uint8_t octets[2] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)};
    crc = Crc32Suite(crc, octets, 2);
  }
  return crc;
}

uint32_t CompterElements(const void* AEnsemble, size_t ATaille) {
  auto p = static_cast<const uint8_t*>(AEnsemble);
  uint32_t n = 0;
  for (size_t i = 0; i < ATaille; ++i) n += static_cast<uint32_t>(std::popcount(p[i]));
  return n;
}

void Permuter(uint32_t& AVal1, uint32_t& AVal2) { std::swap(AVal1, AVal2); }
void Permuter(int32_t& AVal1, int32_t& AVal2) { std::swap(AVal1, AVal2); }

void DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod) {
  if (ADenom == 0) throw EDivByZero(LoadResString(SDivByZero));
  // In 64 bits so that the one quotient beyond 32 bits (minimum / -1) wraps
  // instead of trapping.
  int64_t q = int64_t{ANum} / ADenom;
  int64_t r = int64_t{ANum} % ADenom;
  // C++ division truncates toward zero: -7 by 2 gives -3 rest -1, moved here to -4 rest 1. ADiv x
  // ADenom + AMod still equals ANum; -8 by 2 has no rest and stays -4.
  if (ANum < 0 && r != 0) {
    q -= 1;
    r += ADenom;
  }
  ADiv = static_cast<int32_t>(q);
  AMod = static_cast<int32_t>(r);
}

int32_t DivExact(int32_t ANum, int32_t ADenom) {
  int32_t d, m;
  DivModExact(ANum, ADenom, d, m);
  return d;
}

}  // namespace TMethodesMathematique

float ReelEnSingle(long double AReel) { return ConvertirSurveille<float>(AReel); }
double ReelEnDouble(long double AReel) { return ConvertirSurveille<double>(AReel); }
