/*
 * Converts integers and doubles to text and back. For output, FloatToStrF turns a double into a
 * Decimal of up to 18 digits, and one of the form functions rounds its own copy and lays it out in
 * ASCII. For input, the Try functions do the parsing, while the raising and default-value variants
 * wrap them. The overloads with settings only swap separators before or after the plain versions.
 */
#include "platform/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace plat {

namespace {

// For ASCII only: each char becomes one unit without decoding.
Chaine Widen(std::string_view s) { return Chaine(s.begin(), s.end()); }

// ---- integers -------------------------------------------------------------

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  // Callers compare the digit with their base, so 'A' to 'F' are refused in decimal numbers there.
  return -1;
}

// Reads an integer of `bits` (32 or 64) bits.
bool ParseInteger(std::u16string_view s, int bits, int64_t& out) {
  // Accepts leading spaces, one sign and a "$", "x" or "0x" prefix, in that order. Trailing spaces
  // fail as non-digits. `out` is written only on success.
  size_t i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  bool hex = false;
  if (i < s.size() && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    hex = true;
    i += 2;
  }
  // Catches empty text, a sign alone and a prefix alone.
  if (i == s.size()) return false;
  const uint64_t unsignedMax = bits == 32 ? 0xFFFFFFFFull : ~0ull;
  // Decimal stops at the signed range, 2147483647 or 2147483648 after '-' for 32 bits. Hexadecimal
  // may fill all the bits, so "$FFFFFFFF" is accepted and reads as -1.
  const uint64_t limit = hex ? unsignedMax : (unsignedMax >> 1) + (negative ? 1 : 0);
  const unsigned base = hex ? 16 : 10;
  uint64_t v = 0;
  for (; i < s.size(); ++i) {
    const int d = HexDigit(s[i]);
    if (d < 0 || static_cast<unsigned>(d) >= base) return false;
    // Tests for overflow before multiplying. With limit 2147483647 and v 214748364, digit 7 gives
    // 2147483640 / 10 = 214748364 and passes; digit 8 gives 214748363 and is refused.
    if (v > (limit - static_cast<unsigned>(d)) / base) return false;
    v = v * base + static_cast<unsigned>(d);
  }
  // Two's complement negation keeps the lowest value exact.
  if (negative) v = ~v + 1;
  // For 32 bits, cuts to the low half and then extends its sign.
  out = bits == 32 ? int64_t{static_cast<int32_t>(static_cast<uint32_t>(v))} : static_cast<int64_t>(v);
  return true;
}

[[noreturn]] void RaiseInteger(std::u16string_view s) {
  throw EConvertError(u"'" + Chaine(s) + u"' n'est pas une valeur entière correcte");
}

// ---- floats ---------------------------------------------------------------

// A finite value as 0.d1d2d3... x 10^exponent; `digits` holds no trailing
// zeros and is empty for zero.
struct Decimal {
  // May stay set when the digits round away to zero, so the layout code also checks `digits`
  // before writing '-'.
  bool negative = false;
  std::string digits;
  // 123.456 is "123456" with exponent 3; 0.00005 is "5" with exponent -4.
  int exponent = 0;
};

void TrimZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Gives zero a single form, with exponent 0, which the layout code relies on.
  if (d.digits.empty()) d.exponent = 0;
}

// The value's first 18 significant digits, correctly rounded.
Decimal ToDecimal(double value) {
  // At most 25 characters are needed: sign, digit, point, 17 decimals, 'e', sign and three
  // exponent digits.
  char buf[64];
  // 17 decimals after the leading digit make 18 significant digits. The value must be finite,
  // since the loops below look for an 'e'.
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
  const std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
  Decimal d;
  size_t i = 0;
  if (text[i] == '-') {
    d.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i)
    if (text[i] != '.') d.digits.push_back(text[i]);
  int e = 0;
  // from_chars accepts '-' but not '+', so a '+' is stepped over.
  std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(), e);
  // Scientific form has one digit before the point and Decimal has none: 1.23456e+02 becomes
  // exponent 3.
  d.exponent = e + 1;
  TrimZeros(d);
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundTo(Decimal& d, int keep) {
  // A negative `keep` means the last wanted place lies above the first digit by more than one, so
  // the value becomes zero. `keep` 0 goes on below, since the first digit can still round up: 0.5
  // to no decimals becomes 1.
  if (keep < 0 || d.digits.empty()) {
    if (keep < 0) d.digits.clear();
    TrimZeros(d);
    return;
  }
  if (static_cast<size_t>(keep) >= d.digits.size()) return;
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    // Carries through nines. 999.96 to one decimal keeps "9999", which turns to "0000"; the
    // inserted '1' and raised exponent then make it 1000.
    int k = keep - 1;
    while (k >= 0 && d.digits[static_cast<size_t>(k)] == '9') d.digits[static_cast<size_t>(k--)] = '0';
    if (k >= 0) {
      ++d.digits[static_cast<size_t>(k)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  TrimZeros(d);
}

// Positions outside the stored digits read as '0'. This restores trimmed zeros and fills the gap
// after the point: 0.05 has exponent -1, so its decimals are read from k = -1 and 0.
char DigitAt(const Decimal& d, int k) {
  return k >= 0 && static_cast<size_t>(k) < d.digits.size() ? d.digits[static_cast<size_t>(k)] : '0';
}

void AppendExponent(std::string& out, int e, int minDigits, bool plusSign) {
  out.push_back('E');
  if (e < 0) {
    out.push_back('-');
    e = -e;
  } else if (plusSign) {
    out.push_back('+');
  }
  std::string n = std::to_string(e);
  if (static_cast<int>(n.size()) < minDigits) n.insert(0, static_cast<size_t>(minDigits) - n.size(), '0');
  out += n;
}

// Writes exactly `precision` digits, zeros included: 1234.5 at 15 gives "1.23450000000000E+003".
std::string ExponentForm(Decimal d, int precision, int expDigits) {
  RoundTo(d, precision);
  std::string out = d.negative && !d.digits.empty() ? "-" : "";
  // Read after RoundTo, because a carry can raise the exponent.
  const int e = d.digits.empty() ? 0 : d.exponent - 1;
  out.push_back(DigitAt(d, 0));
  if (precision > 1) {
    out.push_back('.');
    for (int k = 1; k < precision; ++k) out.push_back(DigitAt(d, k));
  }
  AppendExponent(out, e, expDigits, true);
  return out;
}

std::string GeneralForm(Decimal d, int precision, int expDigits) {
  RoundTo(d, precision);
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  // Scientific form is chosen when the integer part has more digits than the precision or the
  // value is below 0.0001. So 0.0001 (exponent -3) stays plain, and 0.00005 (exponent -4) becomes
  // "5E-5" plus any exponent padding.
  if (d.exponent > precision || d.exponent < -3) {
    out.push_back(d.digits[0]);
    if (n > 1) out += "." + d.digits.substr(1);
    AppendExponent(out, d.exponent - 1, expDigits, false);
  } else if (d.exponent <= 0) {
    out += "0." + std::string(static_cast<size_t>(-d.exponent), '0') + d.digits;
  } else {
    // Trimmed zeros come back here: "12" with exponent 4 gives "1200".
    for (int k = 0; k < d.exponent; ++k) out.push_back(DigitAt(d, k));
    if (n > d.exponent) out += "." + d.digits.substr(static_cast<size_t>(d.exponent));
  }
  return out;
}

std::string FixedForm(Decimal d, int precision, int decimals, bool thousands) {
  // An integer part longer than the precision cannot be shown in full, so the scientific form is
  // used instead.
  if (d.exponent > precision) return ExponentForm(d, precision, 3);
  // Digits to keep are those before the point plus the decimals: 1234567.891 with 2 decimals keeps
  // 7 + 2 = 9.
  RoundTo(d, std::min(precision, d.exponent + decimals));
  // No sign on a value rounded to zero: -0.001 with 2 decimals gives "0.00".
  std::string out = d.negative && !d.digits.empty() ? "-" : "";
  if (d.exponent <= 0) {
    out.push_back('0');
  } else {
    for (int k = 0; k < d.exponent; ++k) {
      // A comma goes where the digits left are a multiple of three: for 1234567, before k = 1 (6
      // left) and k = 4 (3 left).
      if (thousands && k > 0 && (d.exponent - k) % 3 == 0) out.push_back(',');
      out.push_back(DigitAt(d, k));
    }
  }
  if (decimals > 0) {
    out.push_back('.');
    for (int k = 0; k < decimals; ++k) out.push_back(DigitAt(d, d.exponent + k));
  }
  return out;
}

[[noreturn]] void RaiseFloat(std::u16string_view s) {
  throw EConvertError(u"'" + Chaine(s) + u"' n'est pas une valeur en virgule flottante correcte");
}

}  // namespace

Chaine IntToStr(int64_t value) { return Widen(std::to_string(value)); }
Chaine UIntToStr(uint64_t value) { return Widen(std::to_string(value)); }

Chaine IntToHex(uint64_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  Chaine out;
  // The body runs at least once, so 0 gives "0".
  do {
    out.insert(out.begin(), static_cast<char16_t>(kDigits[value & 0xF]));
    value >>= 4;
  } while (value != 0);
  if (static_cast<int>(out.size()) < digits) out.insert(0, static_cast<size_t>(digits) - out.size(), u'0');
  return out;
}

bool TryStrToInt(std::u16string_view s, int32_t& value) {
  int64_t v = 0;
  // On failure `value` keeps what the caller had in it.
  if (!ParseInteger(s, 32, v)) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool TryStrToInt64(std::u16string_view s, int64_t& value) { return ParseInteger(s, 64, value); }

int32_t StrToInt(std::u16string_view s) {
  int32_t v = 0;
  if (!TryStrToInt(s, v)) RaiseInteger(s);
  return v;
}

int64_t StrToInt64(std::u16string_view s) {
  int64_t v = 0;
  if (!TryStrToInt64(s, v)) RaiseInteger(s);
  return v;
}

int32_t StrToIntDef(std::u16string_view s, int32_t defaultValue) {
  int32_t v = 0;
  // The default also covers numbers out of range, not just malformed text.
  return TryStrToInt(s, v) ? v : defaultValue;
}

int64_t StrToInt64Def(std::u16string_view s, int64_t defaultValue) {
  int64_t v = 0;
  return TryStrToInt64(s, v) ? v : defaultValue;
}

Chaine FloatToStrF(double value, FloatFormat format, int precision, int digits) {
  // Must come before ToDecimal, which cannot read the text of NaN or infinity.
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  // 18 is as many digits as ToDecimal supplies.
  precision = std::clamp(precision, 1, 18);
  digits = std::clamp(digits, 0, 18);
  const Decimal d = ToDecimal(value);
  switch (format) {
    case FloatFormat::General:
      return Widen(GeneralForm(d, precision, std::min(digits, 4)));
    case FloatFormat::Exponent:
      return Widen(ExponentForm(d, precision, std::min(digits, 4)));
    case FloatFormat::Fixed:
      return Widen(FixedForm(d, precision, digits, false));
    case FloatFormat::Number:
      return Widen(FixedForm(d, precision, digits, true));
  }
  return Widen(GeneralForm(d, precision, 0));
}

// 15 digits keep 0.1 as "0.1", but some doubles need 17 to read back exactly.
Chaine FloatToStr(double value) { return FloatToStrF(value, FloatFormat::General, 15, 0); }

bool TryStrToFloat(std::u16string_view s, double& value) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  std::string a;  // validated ASCII copy, without a leading '+'
  size_t i = b;
  if (i < e && (s[i] == u'+' || s[i] == u'-')) {
    if (s[i] == u'-') a.push_back('-');
    ++i;
  }
  int mantissaDigits = 0;
  // Matches Decimal's exponent: "123" gives 3 and "0.001" gives -2. It is used only when the
  // number is out of range.
  int magnitude = 0;  // decimal position of the first significant digit
  bool seenPoint = false, seenSignificant = false;
  for (; i < e && ((s[i] >= u'0' && s[i] <= u'9') || (s[i] == u'.' && !seenPoint)); ++i) {
    if (s[i] == u'.') {
      seenPoint = true;
    } else {
      ++mantissaDigits;
      if (s[i] != u'0') seenSignificant = true;
      if (!seenPoint && seenSignificant) ++magnitude;
      if (seenPoint && !seenSignificant) --magnitude;
    }
    a.push_back(static_cast<char>(s[i]));
  }
  // "5." and ".5" pass; a lone "." or sign does not.
  if (mantissaDigits == 0) return false;
  if (i < e && (s[i] == u'e' || s[i] == u'E')) {
    a.push_back('e');
    ++i;
    if (i < e && (s[i] == u'+' || s[i] == u'-')) a.push_back(static_cast<char>(s[i++]));
    size_t expDigits = 0;
    for (; i < e && s[i] >= u'0' && s[i] <= u'9'; ++i, ++expDigits) a.push_back(static_cast<char>(s[i]));
    if (expDigits == 0) return false;
  }
  // Anything left over, such as a second point or an inner space, makes the text invalid.
  if (i != e) return false;
  double v = 0;
  const auto r = std::from_chars(a.data(), a.data() + a.size(), v, std::chars_format::general);
  if (r.ptr != a.data() + a.size()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // Too small reads as zero; too large is refused.
    int exp10 = 0;
    const size_t ePos = a.find('e');
    if (ePos != std::string::npos) {
      const char* p = a.data() + ePos + 1;
      if (*p == '+') ++p;
      const auto er = std::from_chars(p, a.data() + a.size(), exp10);
      // from_chars leaves exp10 unchanged on overflow, so a large value of the right sign is put
      // in.
      if (er.ec == std::errc::result_out_of_range) exp10 = *p == '-' ? std::numeric_limits<int>::min() / 2
                                                                   : std::numeric_limits<int>::max() / 2;
    }
    // The sum tells the two directions apart: "1e400" gives 401 and is refused, "1e-400" gives
    // -399 and reads as zero.
    if (static_cast<int64_t>(exp10) + magnitude > 0) return false;
    v = a[0] == '-' ? -0.0 : 0.0;
  } else if (r.ec != std::errc()) {
    return false;
  }
  value = v;
  return true;
}

double StrToFloat(std::u16string_view s) {
  double v = 0;
  if (!TryStrToFloat(s, v)) RaiseFloat(s);
  return v;
}

double StrToFloatDef(std::u16string_view s, double defaultValue) {
  double v = 0;
  return TryStrToFloat(s, v) ? v : defaultValue;
}

Chaine FloatToStrF(double value, FloatFormat format, int precision, int digits, const TFormatSettings& settings) {
  Chaine text = FloatToStrF(value, format, precision, digits);
  Chaine out;
  out.reserve(text.size());
  // One pass over the plain text, so a '.' turned into ',' is not mistaken for a thousands
  // separator. A zero ThousandSeparator drops the commas.
  for (char16_t c : text) {
    if (c == u'.')
      out.push_back(settings.DecimalSeparator);
    else if (c != u',')
      out.push_back(c);
    else if (settings.ThousandSeparator != 0)
      out.push_back(settings.ThousandSeparator);
  }
  return out;
}

Chaine FloatToStr(double value, const TFormatSettings& settings) {
  return FloatToStrF(value, FloatFormat::General, 15, 0, settings);
}

bool TryStrToFloat(std::u16string_view s, double& value, const TFormatSettings& settings) {
  Chaine text(s);
  for (char16_t& c : text) {
    // The separator is tested first, so '.' is still accepted when it is the setting. Thousands
    // separators are not removed, and text holding them fails in the plain parser.
    if (c == settings.DecimalSeparator)
      c = u'.';
    else if (c == u'.')
      return false;
  }
  return TryStrToFloat(text, value);
}

double StrToFloat(std::u16string_view s, const TFormatSettings& settings) {
  double v = 0;
  // The message quotes the caller's text, with its own separators.
  if (!TryStrToFloat(s, v, settings)) RaiseFloat(s);
  return v;
}

}  // namespace plat
