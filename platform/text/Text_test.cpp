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
      {"\xE0\x80\xAF", u"\uFFFD"},      // overlong form
      {"\xED\xA0\x80", u"\uFFFD"},      // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD"},  // beyond U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.text) << c.utf8;
}

TEST(Text, UnpairedSurrogatesEncodeAsReplacementCharacter) {
  EXPECT_EQ(ToUtf8(Chaine(u"\xD800", 1)), "\xEF\xBF\xBD");
  EXPECT_EQ(ToUtf8(Chaine(u"\xDC00x", 2)), "\xEF\xBF\xBDx");
  EXPECT_EQ(ToUtf8(Chaine(u"\xD800\xD800\xDC00", 3)), "\xEF\xBF\xBD\xF0\x90\x80\x80");
}

}  // namespace
}  // namespace plat
