/*
 * Hashes a whole input in one call and keeps no state between calls. The bytes are copied, padded
 * to a multiple of 64 and run block by block through 64 rounds, each block's result being added to
 * the eight words of h, which end up as 64 hexadecimal digits.
 */
#include "ui/testing/Sha256.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::array<uint32_t, 64> K = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01,
    0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc,
    0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147,
    0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08,
    0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
    0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Rotates right. n must lie between 1 and 31, since a shift by 32 is undefined.
uint32_t Rot(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

std::string Sha256Hex(std::string_view ABytes) {
  std::array<uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::string m(ABytes);
  const uint64_t bits = static_cast<uint64_t>(ABytes.size()) * 8;
  // The 0x80 byte is added at every length, then zeros up to 56 modulo 64 leave room for the 8
  // length bytes: 3 bytes give 3 + 1 + 52 + 8 = 64, while 56 bytes need a second block and give
  // 128.
  m.push_back(static_cast<char>(0x80));
  while (m.size() % 64 != 56) m.push_back(0);
  for (int i = 7; i >= 0; --i) m.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  for (size_t bloc = 0; bloc < m.size(); bloc += 64) {
    std::array<uint32_t, 64> w{};
    // Words are read high byte first; the uint8_t cast keeps a byte above 0x7F from being
    // sign-extended over the bytes already shifted in.
    for (size_t i = 0; i < 16; ++i)
      for (size_t k = 0; k < 4; ++k) w[i] = w[i] << 8 | static_cast<uint8_t>(m[bloc + 4 * i + k]);
    for (size_t i = 16; i < 64; ++i) {
      const uint32_t s0 = Rot(w[i - 15], 7) ^ Rot(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const uint32_t s1 = Rot(w[i - 2], 17) ^ Rot(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::array<uint32_t, 8> v = h;
    for (size_t i = 0; i < 64; ++i) {
      const uint32_t S1 = Rot(v[4], 6) ^ Rot(v[4], 11) ^ Rot(v[4], 25), ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
      const uint32_t t1 = v[7] + S1 + ch + K[i] + w[i];
      const uint32_t S0 = Rot(v[0], 2) ^ Rot(v[0], 13) ^ Rot(v[0], 22), maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
      const uint32_t t2 = S0 + maj;
      // The new array is built from the old v before it is assigned, so no word is read after
      // being overwritten.
      v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (size_t i = 0; i < 8; ++i) h[i] += v[i];
  }
  std::string hex;
  char b[9];
  for (uint32_t x : h) {
    std::snprintf(b, sizeof b, "%08x", x);
    hex += b;
  }
  return hex;
}
