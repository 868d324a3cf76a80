// Text formatting with the format strings that the product's message texts
// and translation tables are written with.
//
// A format is literal text with specifiers of the form
//     %[index:][-][width][.precision]type
// index      argument position (from 0) for this specifier; the following
//            specifiers go on from the next position;
// -          left-align in the width (right-aligned otherwise);
// width      least number of characters, padded with spaces;
// precision  d, u, x: least number of digits, padded with zeros;
//            e, g: significant digits (default and most 15);
//            f, n: decimals (default 2);
//            s: most characters taken from the text;
// index, width and precision may be '*': the value is taken from the next
// argument, which must be an integer. "%%" is a percent sign.
// Types (either case): d signed decimal, u unsigned decimal, x hexadecimal
// (upper-case digits; a negative 32-bit integer shows as 32 bits), e
// scientific, f fixed, g general, n fixed with ',' between thousands, s text,
// p pointer (16 hexadecimal digits). d, u and x take integers, e f g n take
// floating values, s takes text, p takes pointers. A missing argument, an
// argument of another kind, or a malformed specifier raises EConvertError
// "Format '<format>' invalide ou incompatible avec l'argument". Numbers use
// '.' whatever the locale.
//
// Thread contract: free function, safe for concurrent use.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

namespace plat {

// One argument of Format: an integer, a floating value, a text (UTF-16, or
// UTF-8 for `std::string` and `const char*`) or a pointer. Built implicitly
// from the value; it copies texts, so it may outlive its source.
class FormatArg {
 public:
  enum class Kind { Signed, Unsigned, Float, Text, Pointer };

  FormatArg(int v) : FKind(Kind::Signed), FSigned(v), FNarrow(true) {}
  FormatArg(unsigned v) : FKind(Kind::Unsigned), FUnsigned(v), FNarrow(true) {}
  FormatArg(long v) : FKind(Kind::Signed), FSigned(v) {}
  FormatArg(unsigned long v) : FKind(Kind::Unsigned), FUnsigned(v) {}
  FormatArg(long long v) : FKind(Kind::Signed), FSigned(v) {}
  FormatArg(unsigned long long v) : FKind(Kind::Unsigned), FUnsigned(v) {}
  FormatArg(double v) : FKind(Kind::Float), FFloat(v) {}
  FormatArg(char16_t c) : FKind(Kind::Text), FText(1, c) {}
  FormatArg(const Chaine& s) : FKind(Kind::Text), FText(s) {}
  FormatArg(std::u16string_view s) : FKind(Kind::Text), FText(s) {}
  FormatArg(const char16_t* s) : FKind(Kind::Text), FText(s ? s : u"") {}
  FormatArg(const std::string& utf8) : FKind(Kind::Text), FText(FromUtf8(utf8)) {}
  FormatArg(const char* utf8) : FKind(Kind::Text), FText(FromUtf8(utf8 ? utf8 : "")) {}
  FormatArg(const void* p) : FKind(Kind::Pointer), FPointer(p) {}

  Kind GetKind() const { return FKind; }
  // True for values of 32 bits (hexadecimal and unsigned forms of negatives).
  bool IsNarrow() const { return FNarrow; }
  int64_t Signed() const { return FSigned; }
  uint64_t Unsigned() const { return FUnsigned; }
  double Float() const { return FFloat; }
  const Chaine& Text() const { return FText; }
  const void* Pointer() const { return FPointer; }

 private:
  Kind FKind;
  int64_t FSigned = 0;
  uint64_t FUnsigned = 0;
  double FFloat = 0;
  Chaine FText;
  const void* FPointer = nullptr;
  bool FNarrow = false;
};

Chaine Format(std::u16string_view fmt, std::initializer_list<FormatArg> args);

}  // namespace plat
