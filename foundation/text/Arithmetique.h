// Integer arithmetic that saturates, reals to integers with a tolerance,
// table-driven checksums and a few integer utilities.
//
// In the saturating operations the largest value of the width stands for
// plus infinity and its negation for minus infinity (+/-32767 on 16 bits,
// +/-2147483647 on 32 bits). Both are sticky: adding finite amounts to an
// infinite value leaves it infinite. A negative overflow stops one above minus
// infinity and is reported to the caller.
//
// Thread contract: free functions without state, safe for concurrent use.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/exception/Exception.h"
#include "platform/text/Text.h"

// Arithmetic errors: the floating-point conditions and integer division by
// zero.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};
class EInvalidOp : public EMathError {
 public:
  using EMathError::EMathError;
};
class EZeroDivide : public EMathError {
 public:
  using EMathError::EMathError;
};
class EOverflow : public EMathError {
 public:
  using EMathError::EMathError;
};
class EUnderflow : public EMathError {
 public:
  using EMathError::EMathError;
};
// The result of a conversion is not exact (precision) or denormal.
class EInexactResult : public EMathError {
 public:
  using EMathError::EMathError;
};
class EDivByZero : public Exception {
 public:
  using Exception::Exception;
};

enum TypeArrondi : uint8_t { ArrondiParDefaut = 0, ArrondiAuPlusProche = 1, ArrondiParExces = 2 };

namespace TMethodesMathematique {

inline constexpr int16_t PlusInfini16 = 32767;
inline constexpr int16_t MoinsInfini16 = -32767;
inline constexpr int32_t PlusInfini32 = 2147483647;
inline constexpr int32_t MoinsInfini32 = -2147483647;

// Saturating addition of AIncrement to AResultat. True when the result is
// minus infinity or a negative overflow was stopped one above it.
bool IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement);
bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement);
// The same, except that an infinite increment replaces even an infinite
// AResultat.
bool DebordeSurAjout(int16_t& AResultat, int16_t AIncrement);

// The product, or the infinity of its sign when it does not fit.
int32_t ProduitSansDebordement(int32_t AVal1, int32_t AVal2);
// AValeur x AMultiplicateur / AValeur100, truncated toward zero. Raises
// EZeroDivide when AValeur100 is 0.
int32_t PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100);
bool EstNombrePremier(uint32_t ANombre);

// Floor with a tolerance: a value a hair below an integer gives that integer.
// Beyond the 32-bit range: the infinity of its sign. Raises EInvalidOp for
// not-a-number.
int32_t PartieEntiere(double AReel);
int32_t ReelEnEntier(double AReel, TypeArrondi AArrondi);
// The 32-bit infinities become the real infinities.
double EntierEnReel(int32_t AEntier);

// The tolerant comparison: equal when |a - b| <= max(min(|a|, |b|) * 1e-12,
// 1e-12); a not-a-number operand compares as greater. -1, 0 or 1.
int ComparerReels(double a, double b);

// CRC-16/ARC (polynomial 0x8005 reflected, initial value 0, no final XOR).
uint16_t Crc16(const void* ABuffer, size_t ATaille);
// CRC-32 with the zlib polynomial, but initial value 0 and no final XOR.
uint32_t Crc32(const void* ABuffer, size_t ATaille);
// Over the text's UTF-16 units, low byte first.
uint32_t Crc32(const Chaine& AChaine);

// Number of bits set in the ATaille bytes at AEnsemble.
uint32_t CompterElements(const void* AEnsemble, size_t ATaille);

void Permuter(uint32_t& AVal1, uint32_t& AVal2);
void Permuter(int32_t& AVal1, int32_t& AVal2);

// The quotient rounded toward minus infinity for a negative numerator.
// Raises EDivByZero when ADenom is 0.
int32_t DivExact(int32_t ANum, int32_t ADenom);
void DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod);

}  // namespace TMethodesMathematique

// Extended reals to the smaller formats; a value that does not fit exactly
// raises the floating-point error of the condition met (EInvalidOp,
// EOverflow, EUnderflow, EInexactResult).
float ReelEnSingle(long double AReel);
double ReelEnDouble(long double AReel);
