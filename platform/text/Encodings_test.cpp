/*
 * Pins the code page, UTF-16 and byte-order-mark functions to literal bytes, mostly through tables
 * that pair a byte string with the expected text. The raw conversions come first, then mark
 * detection, then DecodeText and EncodeText, which combine the two.
 */
#include "platform/text/Encodings.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

struct AnsiCase {
  std::string bytes;
  Chaine text;
};

TEST(Encodings, AnsiMapsBothWays) {
  // The row with a NUL passes explicit lengths, because building a string from a bare literal
  // stops at the first NUL.
  const AnsiCase cases[] = {
      {"abc", u"abc"},
      {"\xE9t\xE9", u"été"},
      {"\x80", u"€"},
      {"\x8C\x9C\x9F", u"ŒœŸ"},
      {"\x85\x96\x97", u"…–—"},
      {"\x91\x92\x93\x94", u"‘’“”"},
      {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
      {"\xA0\xFF", u"\u00A0ÿ"},
      {std::string("\0z", 2), Chaine(u"\0z", 2)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromAnsi(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(ToAnsi(c.text), c.bytes) << c.bytes;
  }
}

TEST(Encodings, EveryByteRoundTrips) {
  std::string all;
  // The counter is an int because a char could not reach 256 and the loop would never end.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const Chaine text = FromAnsi(all);
  // A fatal check: unless each byte gave exactly one unit, the round trip below would prove
  // little.
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(ToAnsi(text), all);
}

TEST(Encodings, UnmappableCharactersBecomeQuestionMarks) {
  const struct {
    Chaine text;
    std::string bytes;
  } cases[] = {
      {u"a\u0080b", "a?b"},         // C1 control without a byte of its own
      {u"\u4E2D\u6587", "??"},      // CJK
      {u"x\U0001F600y", "x?y"},     // a surrogate pair is one character
      {Chaine(u"\xD800z", 2), "?z"},  // lone surrogate
      {u"Ā", "?"},
  };
  // One direction only, since '?' cannot decode back to the lost character.
  for (const auto& c : cases) EXPECT_EQ(ToAnsi(c.text), c.bytes);
}

TEST(Encodings, Utf16BothByteOrders) {
  const Chaine text = u"A\u00E9\u20AC\U0001F600";
  // Ten bytes: two each for A, é and €, four for U+1F600, whose surrogates are D83D and DE00. The
  // explicit length keeps the zero bytes.
  const std::string le("A\0\xE9\0\xAC\x20\x3D\xD8\x00\xDE", 10);
  const std::string be("\0A\0\xE9\x20\xAC\xD8\x3D\xDE\x00", 10);
  EXPECT_EQ(ToUtf16LE(text), le);
  EXPECT_EQ(ToUtf16BE(text), be);
  EXPECT_EQ(FromUtf16LE(le), text);
  EXPECT_EQ(FromUtf16BE(be), text);
}

TEST(Encodings, Utf16OddTrailingByteIsReplaced) {
  // 41 00 decodes to A and the lone 42 becomes U+FFFD; in the big-endian case the lone byte is 00.
  EXPECT_EQ(FromUtf16LE(std::string("A\0B", 3)), u"A\uFFFD");
  EXPECT_EQ(FromUtf16BE(std::string("\0A\0", 3)), u"A\uFFFD");
  EXPECT_EQ(FromUtf16LE(""), u"");
}

TEST(Encodings, DetectBom) {
  const struct {
    std::string bytes;
    TextEncoding encoding;
    size_t length;
  } cases[] = {
      {"\xEF\xBB\xBFx", TextEncoding::Utf8, 3},
      {"\xFF\xFEx\0", TextEncoding::Utf16LE, 2},
      {"\xFE\xFF\0x", TextEncoding::Utf16BE, 2},
      {"\xEF\xBB", TextEncoding::Ansi, 0},
      {"\xFF", TextEncoding::Ansi, 0},
      {"plain", TextEncoding::Ansi, 0},
      {"", TextEncoding::Ansi, 0},
  };
  for (const auto& c : cases) {
    // 99 matches no expected length, so the rows without a mark prove that 0 is really written.
    size_t n = 99;
    EXPECT_EQ(DetectBom(c.bytes, &n), c.encoding) << c.bytes;
    EXPECT_EQ(n, c.length) << c.bytes;
  }
  EXPECT_EQ(DetectBom("\xEF\xBB\xBF", nullptr), TextEncoding::Utf8);
}

TEST(Encodings, DecodeTextStripsBomOrUsesFallback) {
  // The rows with a mark name a different fallback, which shows that the mark wins. In the last
  // row E9 starts a UTF-8 sequence that never finishes, hence U+FFFD.
  const struct {
    std::string bytes;
    TextEncoding fallback;
    Chaine text;
    TextEncoding used;
  } cases[] = {
      {"\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", TextEncoding::Ansi, u"été", TextEncoding::Utf8},
      {std::string("\xFF\xFE\xE9\0t\0", 6), TextEncoding::Utf8, u"ét", TextEncoding::Utf16LE},
      {std::string("\xFE\xFF\0\xE9\0t", 6), TextEncoding::Utf8, u"ét", TextEncoding::Utf16BE},
      {"\xE9t\xE9", TextEncoding::Ansi, u"été", TextEncoding::Ansi},
      {"\xC3\xA9", TextEncoding::Utf8, u"é", TextEncoding::Utf8},
      {"\xE9", TextEncoding::Utf8, u"\uFFFD", TextEncoding::Utf8},
  };
  for (const auto& c : cases) {
    TextEncoding used = TextEncoding::Ansi;
    EXPECT_EQ(DecodeText(c.bytes, c.fallback, &used), c.text);
    EXPECT_EQ(used, c.used);
  }
  EXPECT_EQ(DecodeText("abc"), u"abc");
}

TEST(Encodings, EncodeText) {
  const struct {
    TextEncoding encoding;
    bool bom;
    std::string bytes;
  } cases[] = {
      {TextEncoding::Ansi, false, "\xE9\x80"},
      {TextEncoding::Ansi, true, "\xE9\x80"},
      {TextEncoding::Utf8, false, "\xC3\xA9\xE2\x82\xAC"},
      {TextEncoding::Utf8, true, "\xEF\xBB\xBF\xC3\xA9\xE2\x82\xAC"},
      {TextEncoding::Utf16LE, true, std::string("\xFF\xFE\xE9\0\xAC\x20", 6)},
      {TextEncoding::Utf16BE, false, std::string("\0\xE9\x20\xAC", 4)},
  };
  for (const auto& c : cases) {
    const std::string bytes = EncodeText(u"é€", c.encoding, c.bom);
    EXPECT_EQ(bytes, c.bytes);
    // The encoding doubles as the fallback, so this holds with a mark, which is stripped, and
    // without one.
    EXPECT_EQ(DecodeText(bytes, c.encoding), u"é€");
  }
}

}  // namespace
}  // namespace plat
