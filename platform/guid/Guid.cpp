/*
 * Converts GUIDs between their fields, 16 bytes and braced text, and draws new random ones. D1, D2
 * and D3 are stored low byte first while D4 keeps its order, and both byte conversions must agree
 * on this for a round trip.
 */
#include "platform/guid/Guid.h"

#include <stdexcept>

#include "platform/crypto/Crypto.h"

std::array<uint8_t, 16> TGUID::Octets() const {
  std::array<uint8_t, 16> o{};
  // D1 = 0x11223344 gives 44 33 22 11.
  o[0] = static_cast<uint8_t>(D1);
  o[1] = static_cast<uint8_t>(D1 >> 8);
  o[2] = static_cast<uint8_t>(D1 >> 16);
  o[3] = static_cast<uint8_t>(D1 >> 24);
  o[4] = static_cast<uint8_t>(D2);
  o[5] = static_cast<uint8_t>(D2 >> 8);
  o[6] = static_cast<uint8_t>(D3);
  o[7] = static_cast<uint8_t>(D3 >> 8);
  for (int i = 0; i < 8; ++i) o[8 + i] = D4[i];
  return o;
}

TGUID TGUID::DepuisOctets(const uint8_t* p) {
  TGUID g;
  // Each byte is widened to unsigned 32 bits first, as shifting a promoted int by 24 could reach
  // its sign bit.
  g.D1 = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
  g.D2 = static_cast<uint16_t>(p[4] | p[5] << 8);
  g.D3 = static_cast<uint16_t>(p[6] | p[7] << 8);
  for (int i = 0; i < 8; ++i) g.D4[i] = p[8 + i];
  return g;
}

namespace plat {

Chaine GuidToString(const TGUID& g) {
  static const char* digits = "0123456789ABCDEF";
  Chaine s;
  s.reserve(38);
  // Writes the n low hexadecimal digits, highest first, with leading zeros: put(0x2A, 4) gives
  // 002A.
  auto put = [&](uint32_t v, int n) {
    for (int i = n - 1; i >= 0; --i) s.push_back(static_cast<char16_t>(digits[(v >> (4 * i)) & 0xF]));
  };
  s.push_back(u'{');
  put(g.D1, 8);
  s.push_back(u'-');
  put(g.D2, 4);
  s.push_back(u'-');
  put(g.D3, 4);
  s.push_back(u'-');
  put(g.D4[0], 2);
  put(g.D4[1], 2);
  s.push_back(u'-');
  for (int i = 2; i < 8; ++i) put(g.D4[i], 2);
  s.push_back(u'}');
  return s;
}

std::optional<TGUID> StringToGuid(std::u16string_view s) {
  // 32 digits, four hyphens and two braces make 38.
  if (s.size() != 38) return std::nullopt;
  std::string a;
  for (char16_t c : s) {
    // Refused before narrowing, which would turn U+0141 into the letter A.
    if (c > 0x7F) return std::nullopt;
    a.push_back(static_cast<char>(c));
  }
  try {
    return TGUID::Parse(a);
  } catch (...) {
    // A text that does not parse is no GUID.
    return std::nullopt;
  }
}

TGUID NewGuid() {
  uint8_t b[16];
  RandomBytes(b, sizeof b);
  // Byte 7 is D3's high byte because D3 is stored low byte first; 0xC3 becomes 0x43, and the
  // text's third group starts with 4.
  b[7] = static_cast<uint8_t>((b[7] & 0x0F) | 0x40);  // version 4 (high nibble of D3)
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // variant
  return TGUID::DepuisOctets(b);
}

}  // namespace plat
