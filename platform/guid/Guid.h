// 128-bit identifiers of interfaces, classes and objects.
//
// A `TGUID` holds its 16 bytes in memory order (D1 little-endian 32 bits,
// D2 and D3 little-endian 16 bits, then the 8 bytes of D4), compared byte for
// byte. Its text form is "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper
// case. Thread contract: plain value type; `NewGuid` is safe from any thread.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/text/Text.h"

struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  std::array<uint8_t, 8> D4{};

  // Parses "{8-4-4-4-12}" at compile time (used for interface constants).
  static constexpr TGUID Parse(std::string_view s);

  std::array<uint8_t, 16> Octets() const;  // memory order
  static TGUID DepuisOctets(const uint8_t* p);

  bool operator==(const TGUID& o) const = default;
  bool EstNul() const { return *this == TGUID{}; }
};

namespace plat {
// "{8-4-4-4-12}", upper case.
Chaine GuidToString(const TGUID& g);
// Accepts the form above (either case); nullopt otherwise.
std::optional<TGUID> StringToGuid(std::u16string_view s);
// A random (version 4) GUID from the system's secure random source.
TGUID NewGuid();
}  // namespace plat

// The hash of hashed containers keyed by GUID: both halves mixed.
struct HashGUID {
  size_t operator()(const TGUID& g) const noexcept {
    uint64_t a, b;
    auto o = g.Octets();
    std::memcpy(&a, o.data(), 8);
    std::memcpy(&b, o.data() + 8, 8);
    return static_cast<size_t>(a * 0x9E3779B97F4A7C15ull ^ b);
  }
};

constexpr TGUID TGUID::Parse(std::string_view s) {
  auto hex = [](char c) -> uint32_t {
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
    throw "invalid GUID digit";
  };
  if (s.size() != 38 || s[0] != '{' || s[37] != '}' || s[9] != '-' || s[14] != '-' || s[19] != '-' ||
      s[24] != '-')
    throw "invalid GUID form";
  auto num = [&](size_t from, size_t n) {
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) v = v * 16 + hex(s[from + i]);
    return v;
  };
  TGUID g;
  g.D1 = num(1, 8);
  g.D2 = static_cast<uint16_t>(num(10, 4));
  g.D3 = static_cast<uint16_t>(num(15, 4));
  g.D4[0] = static_cast<uint8_t>(num(20, 2));
  g.D4[1] = static_cast<uint8_t>(num(22, 2));
  for (size_t i = 0; i < 6; ++i) g.D4[2 + i] = static_cast<uint8_t>(num(25 + 2 * i, 2));
  return g;
}
