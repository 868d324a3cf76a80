#include "platform/text/Text.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(Text, Utf8RoundTrips) {
  const struct {
    Chaine text;
    std::string utf8;
  } cases[] = {
      {u"", ""},
      {u"abc", "abc"},
      {u"été", "\xC3\xA9t\xC3\xA9"},
      {u"\u20AC", "\xE2\x82\xAC"},
      {u"\u07FF\u0800", "\xDF\xBF\xE0\xA0\x80"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},    // surrogate pair <-> 4 bytes
      {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {Chaine(u"a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(c.text), c.utf8);
    EXPECT_EQ(FromUtf8(c.utf8), c.text);
  }
  EXPECT_EQ(FromUtf8("\xF0\x9F\x98\x80").size(), 2u);
}

TEST(Text, InvalidUtf8DecodesToReplacementCharacter) {
  const struct {
    std::string utf8;
    Chaine text;
  } cases[] = {
      {"\xFF", u"\uFFFD"},
      {"a\x80z", u"a\uFFFDz"},
      {"\xC3", u"\uFFFD"},              // truncated sequence
      {"\xC3z", u"\uFFFDz"},
      {"\xC0\xAF", u"\uFFFD"},          // overlong form
      {"\xC1\xBFz", u"\uFFFDz"},        // overlong form
      {"\xDF\xBF\xC2\x80", u"\u07FF\u0080"},  // the last and first two-byte forms
      {"\xC3\xC3\xA9", u"\uFFFD\u00E9"},  // a lead byte without its continuation
      {"\xE0\x80\xAF", u"\uFFFD"},      // overlong form
      {"\xED\xA0\x80", u"\uFFFD"},      // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD"},  // beyond U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.text) << c.utf8;
}

// ASCII runs are decoded eight bytes at a time: runs of every length
// around that, with other characters and bad bytes before, inside and after.
TEST(Text, Utf8AsciiRunsAroundOtherCharacters) {
  const struct {
    std::string utf8;
    Chaine text;
  } cases[] = {
      {"abcdefg", u"abcdefg"},
      {"abcdefgh", u"abcdefgh"},
      {"abcdefghi", u"abcdefghi"},
      {"abcdefghijklmnopq", u"abcdefghijklmnopq"},
      {"Math\xC3\xA9matiques 3e", u"Mathématiques 3e"},
      {"abcdefgh\xC3\xA9ijklmnop\xE2\x82\xAC", u"abcdefghéijklmnop\u20AC"},
      {"\xC3\xA9" "abcdefgh", u"éabcdefgh"},
      {"abcdefg\xC3\xA9", u"abcdefgé"},
      {"abcdefg\xC3", u"abcdefg\uFFFD"},
      {"abcdefgh\x80zyxwvuts\xFF", u"abcdefgh\uFFFDzyxwvuts\uFFFD"},
      {"abcdefgh\xF0\x9F\x98\x80" "abcdefgh", u"abcdefgh\U0001F600abcdefgh"},
      {std::string("abc\0defghij", 11), Chaine(u"abc\0defghij", 11)},
      // Around the sixteen-byte runs.
      {"abcdefghijklmno", u"abcdefghijklmno"},
      {"abcdefghijklmnop", u"abcdefghijklmnop"},
      {"abcdefghijklmnopqrstuvwxyz01234", u"abcdefghijklmnopqrstuvwxyz01234"},
      {"abcdefghijklmnopqrstuvwxyz012345", u"abcdefghijklmnopqrstuvwxyz012345"},
      {"abcdefghijklmnopqrstuvwxyz0123456", u"abcdefghijklmnopqrstuvwxyz0123456"},
      {"abcdefghijklmno\xC3\xA9" "abcdefghijklmnop", u"abcdefghijklmnoéabcdefghijklmnop"},
      {"abcdefghijklmnop\xC3\xA9", u"abcdefghijklmnopé"},
      {"\xE2\x82\xAC" "abcdefghijklmnop\xF0\x9F\x98\x80", u"\u20ACabcdefghijklmnop\U0001F600"},
      {"abcdefghijklmn\xF0\x9F\x98\x80" "abcdefghijklmnopq", u"abcdefghijklmn\U0001F600abcdefghijklmnopq"},
      {"abcdefghijklmnopqrs\x80\xC3", u"abcdefghijklmnopqrs\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.text) << c.utf8;
  // Longer than the stack buffer: decoded in place in the target.
  std::string longUtf8;
  Chaine longTexte;
  for (int i = 0; i < 40; ++i) {
    longUtf8 += "abcdefghijk\xC3\xA9" "0123456789abcdefg";
    longTexte += u"abcdefghijké0123456789abcdefg";
  }
  longUtf8 += "\xF0\x9F\x98\x80";
  longTexte += u"\U0001F600";
  EXPECT_EQ(FromUtf8(longUtf8), longTexte);
}

TEST(Text, Utf8DecodedIntoRoomOfItsByteCount) {
  // Every case uses no more units than bytes; the room after them is left
  // as it was.
  for (std::string utf8 : {"", "abc", "Math\xC3\xA9matiques 3e", "abcdefghijklmnopq\xF0\x9F\x98\x80", "\xFF\xFE"}) {
    std::u16string room(utf8.size() + 4, u'#');
    const size_t n = FromUtf8Dans(utf8, room.data());
    EXPECT_EQ(room.substr(0, n), FromUtf8(utf8)) << utf8;
    EXPECT_EQ(room.substr(utf8.size()), u"####") << utf8;
  }
}

TEST(Text, Utf8DecodedIntoKeptStorage) {
  Chaine out(u"a text longer than the short-string buffer");
  const size_t capacity = out.capacity();
  FromUtf8("\xC3\xA9t\xC3\xA9", out);
  EXPECT_EQ(out, u"été");
  EXPECT_EQ(out.capacity(), capacity);
  FromUtf8("", out);
  EXPECT_EQ(out, u"");
  FromUtf8("abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz", out);
  EXPECT_EQ(out, u"abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz");
}

TEST(Text, UnpairedSurrogatesEncodeAsReplacementCharacter) {
  EXPECT_EQ(ToUtf8(Chaine(u"\xD800", 1)), "\xEF\xBF\xBD");
  EXPECT_EQ(ToUtf8(Chaine(u"\xDC00x", 2)), "\xEF\xBF\xBDx");
  EXPECT_EQ(ToUtf8(Chaine(u"\xD800\xD800\xDC00", 3)), "\xEF\xBF\xBD\xF0\x90\x80\x80");
}

}  // namespace
}  // namespace plat
