/*
 * Expands a format string in one left-to-right pass. Run copies literal text and hands each '%' to
 * Specifier, which parses the fields, takes the argument, has Convert turn it into text and then
 * pads it to the width. Two cursors carry the state: FPos in the format and FNext in the
 * arguments. Any failure throws, so a partial result is never returned.
 */
#include "platform/text/Format.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plat {

namespace {

// The message quotes the whole format, not the specifier at fault.
[[noreturn]] void RaiseFormat(std::u16string_view fmt) {
  throw EConvertError(u"Format '" + Chaine(fmt) + u"' invalide ou incompatible avec l'argument");
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Walks one format string, handing out its arguments in order.
class FormatWalker {
 public:
  // Both members refer to the caller's storage, so a walker must not outlive the call that made
  // it.
  FormatWalker(std::u16string_view fmt, std::initializer_list<FormatArg> args) : FFmt(fmt), FArgs(args) {}

  Chaine Run() {
    while (FPos < FFmt.size()) {
      const char16_t c = FFmt[FPos++];
      if (c != u'%') {
        FOut.push_back(c);
      } else if (FPos < FFmt.size() && FFmt[FPos] == u'%') {
        FOut.push_back(u'%');
        ++FPos;
      } else {
        Specifier();
      }
    }
    // Moves the result out, so a walker serves for a single Run.
    return std::move(FOut);
  }

 private:
  [[noreturn]] void Fail() const { RaiseFormat(FFmt); }

  const FormatArg& Take() {
    // Checked on taking, which also catches an explicit index past the end.
    if (FNext >= FArgs.size()) Fail();
    return FArgs.begin()[FNext++];
  }

  int64_t TakeInteger() {
    const FormatArg& a = Take();
    if (a.GetKind() == FormatArg::Kind::Signed) return a.Signed();
    if (a.GetKind() == FormatArg::Kind::Unsigned && a.Unsigned() <= INT32_MAX) return static_cast<int64_t>(a.Unsigned());
    Fail();
  }

  // A count written in the format, or '*' for one taken from the arguments.
  bool Number(int64_t& v) {
    if (FPos < FFmt.size() && FFmt[FPos] == u'*') {
      ++FPos;
      // A negative '*' counts as 0; unlike in C's printf, it does not switch to left alignment.
      v = std::max<int64_t>(TakeInteger(), 0);
      return true;
    }
    if (FPos >= FFmt.size() || !IsDigit(FFmt[FPos])) return false;
    v = 0;
    while (FPos < FFmt.size() && IsDigit(FFmt[FPos])) {
      v = v * 10 + (FFmt[FPos++] - u'0');
      // Tested after each digit, so v cannot overflow however long the number is.
      if (v > INT32_MAX) Fail();
    }
    return true;
  }

  bool LeftFlag() {
    if (FPos < FFmt.size() && FFmt[FPos] == u'-') {
      ++FPos;
      return true;
    }
    return false;
  }

  void Specifier() {
    bool left = LeftFlag();
    int64_t width = 0;
    // This number may be a width or an index; only a following ':' tells. In "%2:x" the 2 is read
    // as a width first, then moved to FNext.
    bool hasNumber = Number(width);
    if (FPos < FFmt.size() && FFmt[FPos] == u':') {
      if (!hasNumber) Fail();
      ++FPos;
      FNext = static_cast<size_t>(width);
      width = 0;
      // The '-' may stand on either side of the index: "%-0:4d" and "%0:-4d" are the same.
      left = LeftFlag() || left;
      hasNumber = Number(width);
    }
    if (!hasNumber) width = 0;
    // -1 means no precision was given, which differs from 0: "%f" shows 2 decimals, "%.0f" none.
    int64_t precision = -1;
    if (FPos < FFmt.size() && FFmt[FPos] == u'.') {
      ++FPos;
      if (!Number(precision)) precision = 0;
    }
    if (FPos >= FFmt.size()) Fail();
    char16_t type = FFmt[FPos++];
    if (type >= u'a' && type <= u'z') type = static_cast<char16_t>(type - u'a' + u'A');
    // The value is taken last, after any '*' width and precision, so "%-*.*s" reads width,
    // precision, text.
    Chaine text = Convert(type, Take(), precision);
    if (width > static_cast<int64_t>(text.size())) {
      const Chaine pad(static_cast<size_t>(width) - text.size(), u' ');
      text = left ? text + pad : pad + text;
    }
    FOut += text;
  }

  Chaine Convert(char16_t type, const FormatArg& a, int64_t precision) const {
    using K = FormatArg::Kind;
    const bool integer = a.GetKind() == K::Signed || a.GetKind() == K::Unsigned;
    // The value as the unsigned forms see it: 32-bit values stay 32 bits.
    const uint64_t bits = a.GetKind() == K::Unsigned ? a.Unsigned()
                          : a.IsNarrow()             ? uint64_t{static_cast<uint32_t>(a.Signed())}
                                                     : static_cast<uint64_t>(a.Signed());
    switch (type) {
      case u'D':
        if (!integer) Fail();
        if (a.GetKind() == K::Signed && a.Signed() < 0) {
          // Negating as unsigned avoids the overflow that the lowest int64_t would cause.
          const uint64_t magnitude = ~static_cast<uint64_t>(a.Signed()) + 1;
          // The sign stays outside the padding: -7 with precision 3 gives "-007".
          return u"-" + ZeroPad(UIntToStr(magnitude), precision);
        }
        return ZeroPad(UIntToStr(a.GetKind() == K::Signed ? static_cast<uint64_t>(a.Signed()) : a.Unsigned()),
                       precision);
      case u'U':
        if (!integer) Fail();
        return ZeroPad(UIntToStr(bits), precision);
      case u'X':
        if (!integer) Fail();
        return ZeroPad(IntToHex(bits, 0), precision);
      case u'E':
      case u'G':
        if (a.GetKind() != K::Float) Fail();
        // The final 3 is the least number of exponent digits, as in "5E-005".
        return FloatToStrF(a.Float(), type == u'E' ? FloatFormat::Exponent : FloatFormat::General,
                           precision < 0 || precision > 15 ? 15 : static_cast<int>(precision), 3);
      case u'F':
      case u'N':
        if (a.GetKind() != K::Float) Fail();
        return FloatToStrF(a.Float(), type == u'F' ? FloatFormat::Fixed : FloatFormat::Number, 18,
                           precision < 0 ? 2 : static_cast<int>(std::min<int64_t>(precision, 18)));
      case u'S':
        if (a.GetKind() != K::Text) Fail();
        // Counts UTF-16 units, not characters.
        if (precision >= 0 && static_cast<size_t>(precision) < a.Text().size())
          return a.Text().substr(0, static_cast<size_t>(precision));
        return a.Text();
      case u'P':
        if (a.GetKind() != K::Pointer) Fail();
        return IntToHex(uint64_t{reinterpret_cast<uintptr_t>(a.Pointer())}, 16);
      default:
        Fail();
    }
  }

  // Only lengthens: 0x12345 with precision 2 stays "12345".
  static Chaine ZeroPad(Chaine digits, int64_t precision) {
    if (precision > static_cast<int64_t>(digits.size()))
      digits.insert(0, static_cast<size_t>(precision) - digits.size(), u'0');
    return digits;
  }

  std::u16string_view FFmt;
  std::initializer_list<FormatArg> FArgs;
  size_t FPos = 0;
  size_t FNext = 0;
  Chaine FOut;
};

}  // namespace

Chaine Format(std::u16string_view fmt, std::initializer_list<FormatArg> args) {
  return FormatWalker(fmt, args).Run();
}

}  // namespace plat
