/*
 * Checks the cryptographic primitives against published vectors, and the random source by
 * properties that hold for any draw. Digests and ciphertexts are compared as hexadecimal text, so
 * a failure shows readable values. Ciphers and Base64 are also run backwards to recover their
 * input, and both AES modes are tried with one buffer as input and output.
 */
#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plat {
namespace {

// Writes two lower-case digits a byte, high half first, to match the case of the expected texts.
std::string Hex(const uint8_t* p, size_t n) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += d[p[i] >> 4];
    s += d[p[i] & 15];
  }
  return s;
}

TEST(Crypto, Md5MatchesRfc1321Vectors) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
  };
  for (const auto& c : cases) {
    auto d = Md5::Of(c.in);
    EXPECT_EQ(Hex(d.data(), d.size()), c.out);
  }
  // Splitting the input between updates must not change the digest.
  Md5 m;
  m.Update("mess");
  m.Update("age digest");
  auto d = m.Final();
  EXPECT_EQ(Hex(d.data(), d.size()), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Crypto, AesEcbMatchesFips197) {
  uint8_t key[16], pt[16], ct[16], back[16];
  for (int i = 0; i < 16; ++i) {
    key[i] = static_cast<uint8_t>(i);
    // Gives 00, 11, 22 up to ff; 15 * 0x11 is 255, so the cast loses nothing.
    pt[i] = static_cast<uint8_t>(i * 0x11);
  }
  Aes128Ecb aes(key);
  aes.EncryptBlock(pt, ct);
  EXPECT_EQ(Hex(ct, 16), "69c4e0d86a7b0430d8cdb78070b4c55a");
  aes.DecryptBlock(ct, back);
  EXPECT_EQ(Hex(back, 16), Hex(pt, 16));
  aes.EncryptBlock(pt, pt);  // in place
  EXPECT_EQ(Hex(pt, 16), "69c4e0d86a7b0430d8cdb78070b4c55a");
}

// Reads two digits at a time; a lone last digit would be ignored.
std::vector<uint8_t> Bytes(const std::string& hex) {
  std::vector<uint8_t> b;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) b.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return b;
}

TEST(Crypto, AesCtrMatchesSp800_38aAndCarriesTheCounter) {
  // NIST SP 800-38A, F.5.1: the counter's low byte goes from 0xff to 0x00
  // between the two blocks, carrying into the byte before it.
  const auto key = Bytes("2b7e151628aed2a6abf7158809cf4f3c");
  // The first block uses this counter ending in fe ff, the second one ending in ff 00.
  const auto iv = Bytes("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
  auto data = Bytes("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  // Copied because the next call overwrites data with its ciphertext; the copy serves the partial
  // block and the final comparison.
  const auto plain = data;
  Aes128Ctr(key.data(), iv.data(), data.data(), data.data(), data.size());
  EXPECT_EQ(Hex(data.data(), data.size()), "874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff");
  // A partial block uses the first bytes of the key stream.
  std::vector<uint8_t> part(5);
  Aes128Ctr(key.data(), iv.data(), plain.data(), part.data(), part.size());
  EXPECT_EQ(Hex(part.data(), part.size()), "874d6191b6");
  // Counter mode XORs with the same key stream both ways, so a second call from the same iv
  // restores the text.
  Aes128Ctr(key.data(), iv.data(), data.data(), data.data(), data.size());
  EXPECT_EQ(data, plain);
}

TEST(Crypto, Base64RoundTripsAndRejectsBadText) {
  const struct {
    // The last case gives its length explicitly, since its leading zero byte would otherwise end
    // the string.
    std::string bin, text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xff", 2), "AP8="}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(c.bin), c.text);
    std::string out;
    ASSERT_TRUE(Base64Decode(c.text, out)) << c.text;
    EXPECT_EQ(out, c.bin);
  }
  std::string out;
  // In order: a length that is no multiple of four, padding too early, a letter after padding, a
  // character outside the alphabet, and padding in front.
  for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9*", "=Zm9"}) EXPECT_FALSE(Base64Decode(bad, out)) << bad;
}

TEST(Crypto, RandomBelowStaysInRange) {
  for (int i = 0; i < 200; ++i) EXPECT_LT(RandomBelow(62), 62u);
  // A bound of 1 leaves 0 as the sole result.
  EXPECT_EQ(RandomBelow(1), 0u);
  uint8_t a[16] = {}, b[16] = {};
  RandomBytes(a, 16);
  RandomBytes(b, 16);
  // Two equal draws of 128 bits are practically impossible, and buffers left at zero would compare
  // equal and fail here.
  EXPECT_NE(Hex(a, 16), Hex(b, 16));
}

}  // namespace
}  // namespace plat
