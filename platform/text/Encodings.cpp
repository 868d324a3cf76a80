/*
 * Converts between UTF-16 strings and bytes in a single-byte code page, UTF-8 or UTF-16 of either
 * byte order. DecodeText and EncodeText choose the converter by TextEncoding, and DetectBom tells
 * the decoding side which byte order mark the bytes begin with. The single-byte conversions share
 * one table, indexed when decoding and searched when encoding, so that both directions agree. What
 * the converters written here can't represent is replaced, not reported: '?' for a character
 * without a byte, U+FFFD for an odd last byte.
 */
#include "platform/text/Encodings.h"

#include <array>
#include <cstdint>

namespace plat {

namespace {

// Code points of bytes 0x80-0x9F; the undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives -1 when no byte stands for c. U+20AC is at index 0 of the table and gives 0x80, while
// U+0080 is in neither the direct ranges nor the table and gives -1.
int AnsiByte(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::string ToUtf16(std::u16string_view s, bool bigEndian) {
  std::string out;
  out.reserve(s.size() * 2);
  for (char16_t c : s) {
    // Splitting by value keeps the output independent of the machine's own byte order.
    const char lo = static_cast<char>(c & 0xFF);
    const char hi = static_cast<char>(c >> 8);
    out.push_back(bigEndian ? hi : lo);
    out.push_back(bigEndian ? lo : hi);
  }
  return out;
}

Chaine FromUtf16(std::string_view bytes, bool bigEndian) {
  Chaine out;
  out.reserve(bytes.size() / 2 + 1);
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<uint8_t>(bytes[i]);
    const auto b = static_cast<uint8_t>(bytes[i + 1]);
    out.push_back(static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a)));
  }
  // Three bytes give one unit, then U+FFFD for the byte left without a partner.
  if (i < bytes.size()) out.push_back(u'\uFFFD');
  return out;
}

}  // namespace

std::string ToAnsi(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const int b = AnsiByte(s[i]);
    if (b >= 0) {
      out.push_back(static_cast<char>(b));
      continue;
    }
    // A surrogate pair is one character and gives one '?'. A lone surrogate gives one too, without
    // swallowing the unit after it.
    if (IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) ++i;
    out.push_back('?');
  }
  return out;
}

Chaine FromAnsi(std::string_view s) {
  Chaine out;
  out.reserve(s.size());
  for (char ch : s) {
    // Where char is signed, bytes from 0x80 up are negative; the cast makes them usable in the
    // comparison and as an index.
    const auto b = static_cast<uint8_t>(ch);
    out.push_back(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : static_cast<char16_t>(b));
  }
  return out;
}

std::string ToUtf16LE(std::u16string_view s) { return ToUtf16(s, false); }
std::string ToUtf16BE(std::u16string_view s) { return ToUtf16(s, true); }
Chaine FromUtf16LE(std::string_view bytes) { return FromUtf16(bytes, false); }
Chaine FromUtf16BE(std::string_view bytes) { return FromUtf16(bytes, true); }

TextEncoding DetectBom(std::string_view bytes, size_t* bomLength) {
  TextEncoding e = TextEncoding::Ansi;
  size_t n = 0;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    e = TextEncoding::Utf8;
    n = 3;
  } else if (bytes.starts_with("\xFF\xFE")) {
    e = TextEncoding::Utf16LE;
    n = 2;
  } else if (bytes.starts_with("\xFE\xFF")) {
    e = TextEncoding::Utf16BE;
    n = 2;
  }
  if (bomLength) *bomLength = n;
  return e;
}

Chaine DecodeText(std::string_view bytes, TextEncoding fallback, TextEncoding* detected) {
  size_t bom = 0;
  TextEncoding e = DetectBom(bytes, &bom);
  // The length, not the encoding, tells that no mark was found, since DetectBom answers Ansi in
  // that case. A mark that is present wins over the fallback.
  if (bom == 0) e = fallback;
  if (detected) *detected = e;
  // Without this the mark would be decoded as part of the text.
  bytes.remove_prefix(bom);
  switch (e) {
    case TextEncoding::Ansi:
      return FromAnsi(bytes);
    case TextEncoding::Utf8:
      return FromUtf8(bytes);
    case TextEncoding::Utf16LE:
      return FromUtf16LE(bytes);
    case TextEncoding::Utf16BE:
      return FromUtf16BE(bytes);
  }
  return FromUtf8(bytes);
}

std::string EncodeText(std::u16string_view s, TextEncoding encoding, bool withBom) {
  switch (encoding) {
    case TextEncoding::Ansi:
      // This code page has no byte order mark, so withBom has no effect here.
      return ToAnsi(s);
    case TextEncoding::Utf8:
      return (withBom ? std::string("\xEF\xBB\xBF") : std::string()) + ToUtf8(s);
    case TextEncoding::Utf16LE:
      return (withBom ? std::string("\xFF\xFE") : std::string()) + ToUtf16LE(s);
    case TextEncoding::Utf16BE:
      return (withBom ? std::string("\xFE\xFF") : std::string()) + ToUtf16BE(s);
  }
  return ToUtf8(s);
}

}  // namespace plat
