/*
 * Checks parsing, formatting, generation and hashing of GUIDs around one sample whose digit pairs
 * all differ, so a swapped or misplaced byte shows. The sample is parsed, compared field by field
 * and as memory bytes, then sent through the text functions both ways. Fresh random GUIDs take the
 * same round trip.
 */
#include "platform/guid/Guid.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

// Being constexpr, a malformed literal would reach a throw in Parse and stop the build.
constexpr TGUID kSample = TGUID::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}");

TEST(Guid, ParseFillsFieldsAndMemoryOrder) {
  EXPECT_EQ(kSample.D1, 0x00112233u);
  EXPECT_EQ(kSample.D2, 0x4455u);
  EXPECT_EQ(kSample.D3, 0x6677u);
  // D1, D2 and D3 are stored low byte first (0x00112233 gives 33 22 11 00), while D4 keeps the
  // order of the text.
  const std::array<uint8_t, 16> octets = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                          0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
  EXPECT_EQ(kSample.Octets(), octets);
  EXPECT_EQ(TGUID::DepuisOctets(octets.data()), kSample);
}

TEST(Guid, TextFormIsUpperCase) {
  EXPECT_EQ(GuidToString(kSample), u"{00112233-4455-6677-8899-AABBCCDDEEFF}");
  EXPECT_EQ(GuidToString(TGUID{}), u"{00000000-0000-0000-0000-000000000000}");
}

TEST(Guid, StringToGuid) {
  const struct {
    Chaine text;
    std::optional<TGUID> guid;
  } cases[] = {
      {u"{00112233-4455-6677-8899-AABBCCDDEEFF}", kSample},
      {u"{00112233-4455-6677-8899-aabbccddeeff}", kSample},
      {u"00112233-4455-6677-8899-AABBCCDDEEFF", std::nullopt},
      {u"{00112233-4455-6677-8899-AABBCCDDEEF}", std::nullopt},
      {u"{00112233-4455-6677-8899-AABBCCDDEEFG}", std::nullopt},
      {u"{00112233+4455-6677-8899-AABBCCDDEEFF}", std::nullopt},
      {u"{00112233-4455-6677-8899-AABBCCDDEE\u00C9F}", std::nullopt},
      {u"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(StringToGuid(c.text), c.guid) << ToUtf8(c.text);
}

TEST(Guid, NewGuidIsVersion4AndRoundTrips) {
  const TGUID a = NewGuid();
  const TGUID b = NewGuid();
  EXPECT_NE(a, b);
  for (const TGUID& g : {a, b}) {
    // The top four bits of D3 hold the version; the top two bits of D4[0] must be 10, so that byte
    // lies between 0x80 and 0xBF.
    EXPECT_EQ(g.D3 >> 12, 4);
    EXPECT_EQ(g.D4[0] & 0xC0, 0x80);
    EXPECT_FALSE(g.EstNul());
    EXPECT_EQ(StringToGuid(GuidToString(g)), g);
  }
}

TEST(Guid, HashFollowsEquality) {
  HashGUID h;
  EXPECT_EQ(h(kSample), h(TGUID::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}")));
  EXPECT_TRUE(TGUID{}.EstNul());
}

}  // namespace
}  // namespace plat
