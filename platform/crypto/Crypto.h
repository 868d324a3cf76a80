// Cryptographic primitives: MD5 digests, AES-128 in ECB mode one block at a
// time and in counter mode, standard Base64, and the system's secure random source.
//
// The work is done by OpenSSL's libcrypto; this header keeps it out of the
// rest of the system. Keys and block buffers held by the objects here are
// wiped when they are destroyed.
//
// Thread contract: the free functions are safe for concurrent use; a `Md5`
// or `Aes128Ecb` object belongs to one thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/exception/Exception.h"

namespace plat {

using Md5Digest = std::array<uint8_t, 16>;

// Raised when the cryptographic library itself fails (out of memory, no
// entropy); ordinary input never raises.
class CryptoError : public Exception {
 public:
  using Exception::Exception;
};

// An incremental MD5 digest (RFC 1321).
class Md5 {
 public:
  Md5();
  ~Md5();
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;

  void Update(const void* data, size_t size);
  void Update(std::string_view bytes) { Update(bytes.data(), bytes.size()); }
  // The digest of everything given so far; the object is then spent.
  Md5Digest Final();

  static Md5Digest Of(const void* data, size_t size);
  static Md5Digest Of(std::string_view bytes) { return Of(bytes.data(), bytes.size()); }

 private:
  struct State;
  std::unique_ptr<State> FState;
};

// AES-128 (Rijndael, 128-bit block and key) in ECB mode, without padding:
// each call enciphers or deciphers exactly one 16-byte block. `in` and `out`
// may be the same buffer.
class Aes128Ecb {
 public:
  static constexpr size_t BlockSize = 16;
  explicit Aes128Ecb(const uint8_t key[16]);
  ~Aes128Ecb();
  Aes128Ecb(const Aes128Ecb&) = delete;
  Aes128Ecb& operator=(const Aes128Ecb&) = delete;

  void EncryptBlock(const uint8_t in[16], uint8_t out[16]);
  void DecryptBlock(const uint8_t in[16], uint8_t out[16]);

 private:
  struct State;
  std::unique_ptr<State> FState;
};

// AES-128 in counter mode: XORs `size` bytes of `in` with the key stream
// that starts from the 16-byte counter `iv`, incremented as one 128-bit
// big-endian number per block (a final partial block uses the bytes it
// needs). The same call enciphers and deciphers; `in` and `out` may be the
// same buffer. The key schedule is wiped before returning.
void Aes128Ctr(const uint8_t key[16], const uint8_t iv[16], const uint8_t* in, uint8_t* out, size_t size);

// Standard Base64 with "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);
// False for any character outside the alphabet, a wrong length or misplaced
// padding; `out` is then empty.
bool Base64Decode(std::string_view text, std::string& out);

// Fills the buffer from the system's secure random source; raises
// CryptoError when the source cannot deliver.
void RandomBytes(void* buffer, size_t size);
// A number drawn uniformly from 0 .. bound-1 (bound at least 1), from the
// same source.
uint32_t RandomBelow(uint32_t bound);

// Overwrites a buffer with zeros in a way the compiler keeps.
void Wipe(void* buffer, size_t size);

}  // namespace plat
