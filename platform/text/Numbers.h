// Numbers as text and back, in the forms the product's texts and files use.
//
// Every conversion here is independent of the locale: the decimal separator is
// always '.', the thousands separator (Number form) always ','. Integers read
// from text accept an optional sign and the hexadecimal forms "$FF", "0xFF"
// and "xFF"; leading spaces are skipped, nothing may follow the digits.
//
// Thread contract: free functions, safe for concurrent use.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/exception/Exception.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Text.h"

// A text did not convert to a value (a number, a date, a format argument).
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

namespace plat {

Chaine IntToStr(int64_t value);
Chaine UIntToStr(uint64_t value);

// Upper-case hexadecimal, zero-padded to at least `digits` digits. A negative
// 32-bit value shows its 32-bit two's complement, a negative 64-bit value its
// 64-bit one.
Chaine IntToHex(uint64_t value, int digits);
inline Chaine IntToHex(int32_t value, int digits) { return IntToHex(uint64_t{static_cast<uint32_t>(value)}, digits); }
inline Chaine IntToHex(uint32_t value, int digits) { return IntToHex(uint64_t{value}, digits); }
inline Chaine IntToHex(int64_t value, int digits) { return IntToHex(static_cast<uint64_t>(value), digits); }

// Decimal within the type's range; hexadecimal up to the type's full unsigned
// width (so "$FFFFFFFF" is -1 as a 32-bit value). StrToInt and StrToInt64
// raise EConvertError "'<s>' n'est pas une valeur entière correcte".
int32_t StrToInt(std::u16string_view s);
int64_t StrToInt64(std::u16string_view s);
bool TryStrToInt(std::u16string_view s, int32_t& value);
bool TryStrToInt64(std::u16string_view s, int64_t& value);
int32_t StrToIntDef(std::u16string_view s, int32_t defaultValue);
int64_t StrToInt64Def(std::u16string_view s, int64_t defaultValue);

// The float text forms:
//   General   shortest of fixed or scientific, `precision` significant digits,
//             trailing zeros removed; scientific when the rounded value has
//             more than `precision` digits before the point (so from 1E15 with
//             15 digits) or is below 1E-4; `digits` is the least number of
//             exponent digits, and the exponent shows '-' only.
//   Exponent  "d.ddd...E+ddd": `precision` digits in all, exponent always
//             signed with at least `digits` digits.
//   Fixed     `digits` decimals; scientific (Exponent form) when more than
//             `precision` digits stand before the point.
//   Number    as Fixed, with ',' between groups of three integer digits.
// Halfway cases round away from zero. Not-a-number is "NAN", infinities are
// "INF" and "-INF".
enum class FloatFormat { General, Exponent, Fixed, Number };
Chaine FloatToStrF(double value, FloatFormat format, int precision, int digits);

// General form with 15 significant digits: 0.00005 -> "5E-5", 1E15 -> "1E15",
// 123.456 -> "123.456".
Chaine FloatToStr(double value);

// [spaces][sign]digits[.digits][(E|e)[sign]digits][spaces], or the same with
// no digits before the point. A value too large raises (StrToFloat:
// EConvertError "'<s>' n'est pas une valeur en virgule flottante correcte");
// one too small reads as zero.
double StrToFloat(std::u16string_view s);
bool TryStrToFloat(std::u16string_view s, double& value);
double StrToFloatDef(std::u16string_view s, double defaultValue);

// The same forms with the settings' decimal and thousands separators in place
// of '.' and ',' (no thousands separator when it is 0). Reading accepts the
// settings' decimal separator only.
Chaine FloatToStrF(double value, FloatFormat format, int precision, int digits, const TFormatSettings& settings);
Chaine FloatToStr(double value, const TFormatSettings& settings);
bool TryStrToFloat(std::u16string_view s, double& value, const TFormatSettings& settings);
double StrToFloat(std::u16string_view s, const TFormatSettings& settings);

}  // namespace plat
