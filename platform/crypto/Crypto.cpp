#include "platform/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <string.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/system/LazyLibrary.h"

namespace plat {

namespace {
[[noreturn]] void Echec(const char* what) { throw CryptoError(FromUtf8(std::string("libcrypto: ") + what)); }

// libcrypto is opened on the first digest, cipher or Base64 text: the
// program's start needs none of them. Its functions are resolved together,
// once; a library that cannot be opened raises CryptoError at that first use.
struct Fonctions {
#define ZV_CRYPTO_FONCTIONS(X)                                                                              \
  X(EVP_MD_fetch) X(EVP_MD_CTX_new) X(EVP_MD_CTX_free) X(EVP_DigestInit_ex) X(EVP_DigestUpdate)              \
  X(EVP_DigestFinal_ex) X(EVP_CIPHER_fetch) X(EVP_CIPHER_CTX_new) X(EVP_CIPHER_CTX_free) X(EVP_CipherInit_ex) \
  X(EVP_CIPHER_CTX_set_padding) X(EVP_CipherUpdate) X(EVP_EncryptInit_ex) X(EVP_EncryptUpdate)               \
  X(EVP_EncodeBlock) X(EVP_DecodeBlock)
#define ZV_CHAMP(f) decltype(&::f) f;
  ZV_CRYPTO_FONCTIONS(ZV_CHAMP)
#undef ZV_CHAMP
};

const Fonctions& Crypto() {
  static const Fonctions f = [] {
    static LazyLibrary bibliotheque("libcrypto.so." ZV_NOM_SYMBOLE(OPENSSL_SHLIB_VERSION));
    Fonctions r{};
    try {
#define ZV_RESOUDRE(f) r.f = bibliotheque.Function<decltype(&::f)>(ZV_NOM_SYMBOLE(f));
      ZV_CRYPTO_FONCTIONS(ZV_RESOUDRE)
#undef ZV_RESOUDRE
    } catch (const LibraryError& e) {
      throw CryptoError(e.Message());
    }
    return r;
  }();
  return f;
}

// The algorithms, fetched from libcrypto's providers once for the process
// (naming them at each use fetches them again every time), and held for the
// process's life.
const EVP_MD* AlgorithmeMd5() {
  static EVP_MD* const md = Crypto().EVP_MD_fetch(nullptr, "MD5", nullptr);
  return md;
}
const EVP_CIPHER* AlgorithmeAes128Ecb() {
  static EVP_CIPHER* const c = Crypto().EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
  return c;
}
const EVP_CIPHER* AlgorithmeAes128Ctr() {
  static EVP_CIPHER* const c = Crypto().EVP_CIPHER_fetch(nullptr, "AES-128-CTR", nullptr);
  return c;
}
}  // namespace

struct Md5::State {
  EVP_MD_CTX* Ctx = nullptr;
  bool Finished = false;
};

Md5::Md5() : FState(std::make_unique<State>()) {
  FState->Ctx = Crypto().EVP_MD_CTX_new();
  if (!FState->Ctx || Crypto().EVP_DigestInit_ex(FState->Ctx, AlgorithmeMd5(), nullptr) != 1) Echec("MD5 init");
}

Md5::~Md5() {
  if (FState && FState->Ctx) Crypto().EVP_MD_CTX_free(FState->Ctx);
}

void Md5::Update(const void* data, size_t size) {
  if (FState->Finished) Echec("MD5 update after final");
  if (size && Crypto().EVP_DigestUpdate(FState->Ctx, data, size) != 1) Echec("MD5 update");
}

Md5Digest Md5::Final() {
  if (FState->Finished) Echec("MD5 final twice");
  Md5Digest d{};
  unsigned n = 0;
  if (Crypto().EVP_DigestFinal_ex(FState->Ctx, d.data(), &n) != 1 || n != d.size()) Echec("MD5 final");
  FState->Finished = true;
  return d;
}

Md5Digest Md5::Of(const void* data, size_t size) {
  Md5 m;
  m.Update(data, size);
  return m.Final();
}

struct Aes128Ecb::State {
  EVP_CIPHER_CTX* Enc = nullptr;
  EVP_CIPHER_CTX* Dec = nullptr;
};

namespace {
EVP_CIPHER_CTX* NouveauContexte(const uint8_t key[16], bool encrypt) {
  EVP_CIPHER_CTX* c = Crypto().EVP_CIPHER_CTX_new();
  if (!c) Echec("AES context");
  if (Crypto().EVP_CipherInit_ex(c, AlgorithmeAes128Ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1) {
    Crypto().EVP_CIPHER_CTX_free(c);
    Echec("AES init");
  }
  Crypto().EVP_CIPHER_CTX_set_padding(c, 0);
  return c;
}

void UnBloc(EVP_CIPHER_CTX* c, const uint8_t in[16], uint8_t out[16]) {
  uint8_t tmp[16];
  int n = 0;
  if (Crypto().EVP_CipherUpdate(c, tmp, &n, in, 16) != 1 || n != 16) Echec("AES block");
  std::memcpy(out, tmp, 16);
  Wipe(tmp, sizeof tmp);
}
}  // namespace

Aes128Ecb::Aes128Ecb(const uint8_t key[16]) : FState(std::make_unique<State>()) {
  FState->Enc = NouveauContexte(key, true);
  try {
    FState->Dec = NouveauContexte(key, false);
  } catch (...) {
    // The first context is freed (a handle of the library); the error goes on.
    Crypto().EVP_CIPHER_CTX_free(FState->Enc);
    throw;
  }
}

Aes128Ecb::~Aes128Ecb() {
  // Freeing a context cleanses its key schedule.
  if (FState) {
    Crypto().EVP_CIPHER_CTX_free(FState->Enc);
    Crypto().EVP_CIPHER_CTX_free(FState->Dec);
  }
}

void Aes128Ecb::EncryptBlock(const uint8_t in[16], uint8_t out[16]) { UnBloc(FState->Enc, in, out); }
void Aes128Ecb::DecryptBlock(const uint8_t in[16], uint8_t out[16]) { UnBloc(FState->Dec, in, out); }

void Aes128Ctr(const uint8_t key[16], const uint8_t iv[16], const uint8_t* in, uint8_t* out, size_t size) {
  EVP_CIPHER_CTX* c = Crypto().EVP_CIPHER_CTX_new();
  if (!c) Echec("AES-CTR context");
  bool ok = Crypto().EVP_EncryptInit_ex(c, AlgorithmeAes128Ctr(), nullptr, key, iv) == 1;
  // EVP takes int lengths: the data goes through in slices.
  constexpr size_t kSlice = size_t{1} << 30;
  for (size_t done = 0; ok && done < size;) {
    const size_t n = std::min(kSlice, size - done);
    int got = 0;
    ok = Crypto().EVP_EncryptUpdate(c, out + done, &got, in + done, static_cast<int>(n)) == 1 && static_cast<size_t>(got) == n;
    done += n;
  }
  // Freeing the context cleanses its key schedule.
  Crypto().EVP_CIPHER_CTX_free(c);
  if (!ok) Echec("AES-CTR");
}

std::string Base64Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = Crypto().EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

bool Base64Decode(std::string_view text, std::string& out) {
  out.clear();
  if (text.size() % 4 != 0) return false;
  size_t pad = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    if (c == '=') {
      if (i + 2 < text.size()) return false;  // padding only in the last two places
      ++pad;
    } else if (!alpha || pad) {
      return false;
    }
  }
  if (text.empty()) return true;
  std::string buf(3 * (text.size() / 4), '\0');
  int n = Crypto().EVP_DecodeBlock(reinterpret_cast<unsigned char*>(buf.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0 || static_cast<size_t>(n) < pad) return false;
  buf.resize(static_cast<size_t>(n) - pad);
  out = std::move(buf);
  return true;
}

void RandomBytes(void* buffer, size_t size) {
  // The kernel's generator: as strong as libcrypto's, which would first
  // build and seed its own at a cost that weighs on the program's start.
  auto* p = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    const ssize_t n = getrandom(p, size, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      Echec("random source");
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
}

uint32_t RandomBelow(uint32_t bound) {
  if (bound <= 1) return 0;
  // Rejection sampling keeps the draw uniform.
  const uint32_t limite = UINT32_MAX - UINT32_MAX % bound;
  for (;;) {
    uint32_t v;
    RandomBytes(&v, sizeof v);
    if (v < limite) return v % bound;
  }
}

// glibc's explicit_bzero: a clearing the compiler may not leave out, as
// OPENSSL_cleanse is, without opening libcrypto for it.
void Wipe(void* buffer, size_t size) { explicit_bzero(buffer, size); }

}  // namespace plat
