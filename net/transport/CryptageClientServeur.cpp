/*
 * Builds and opens the protocol's envelopes. The one-call forms store the key and action, point
 * the object at the caller's bytes, size the output, then let TraiterLeFlux hand over to
 * Construire or Ouvrir. With AES, both pass the plaintext through one work buffer that outlives
 * the call and is wiped after each use. Opening checks the announced sizes first and the digest
 * last.
 */
#include "net/transport/CryptageClientServeur.h"

#include <cstring>

#include "platform/crypto/Crypto.h"

namespace {

// Each byte is widened before its shift: left as a promoted signed int, a top byte of 0x80 or more
// would reach the sign bit. Hex bytes 48 00 00 00 read as 72.
uint32_t LireU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void EcrireU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

TClassCryptageClientServeur::TClassCryptageClientServeur() = default;

TClassCryptageClientServeur::~TClassCryptageClientServeur() {
  // Goes by the vector's own size, because FLongueurTravail can be 0 while the buffer still
  // exists.
  if (!FluxCryptageDecryptage.empty()) plat::Wipe(FluxCryptageDecryptage.data(), FluxCryptageDecryptage.size());
}

// Only the pointer is kept, so the caller's bytes must stay alive and in place until TraiterLeFlux
// returns.
void TClassCryptageClientServeur::InitialiserFluxATraiter(const void* AFlux, size_t ALongueur) {
  FluxATraiter = static_cast<const uint8_t*>(AFlux);
  DimensionFluxATraiter = ALongueur;
}

bool TClassCryptageClientServeur::EnveloppeBienFormee(const void* AEnveloppe, size_t ATaille) {
  const auto* e = static_cast<const uint8_t*>(AEnveloppe);
  if (ATaille < TailleEntete || !e) return false;
  const uint32_t total = LireU32(e + 32);
  const uint32_t n = LireU32(e + 36);
  // The equality is tested first: total is then at least 40 and the subtraction cannot wrap. A
  // 72-byte envelope leaves room for n up to 32.
  return total == ATaille && n <= total - TailleEntete;
}

bool TClassCryptageClientServeur::EnveloppeValide() const {
  return EnveloppeBienFormee(FluxATraiter, DimensionFluxATraiter);
}

size_t TClassCryptageClientServeur::DimensionDuFluxResultat() const {
  if (FAction == Action_Cryptage) return TailleEnveloppe(DimensionFluxATraiter);
  return EnveloppeValide() ? LireU32(FluxATraiter + 36) : 0;
}

// Splits each character low byte first whatever the machine's byte order, so U+00E9 gives E9 00.
// The 16-byte digest is exactly an AES-128 key.
void TClassCryptageClientServeur::Clef(uint8_t ACle[16]) const {
  std::vector<uint8_t> octets;
  octets.reserve(FClef.size() * 2);
  for (char16_t c : FClef) {
    octets.push_back(static_cast<uint8_t>(c & 0xFF));
    octets.push_back(static_cast<uint8_t>(c >> 8));
  }
  const plat::Md5Digest d = plat::Md5::Of(octets.data(), octets.size());
  std::memcpy(ACle, d.data(), 16);
}

void TClassCryptageClientServeur::PreparerTravail(size_t ABesoin) {
  // Kept between uses so that a link alternating small and large frames does
  // not reallocate each time; shrunk after enough smaller uses.
  if (ABesoin < FLongueurTravail) {
    // Past the limit only the recorded length is dropped. The larger buffer remains for the
    // current use, and the next call resizes it.
    if (++CompteurFluxCryptageDecryptage > FLimitePourReallocationMemoire) FLongueurTravail = 0;
    return;
  }
  // A use of equal or greater size restarts the count, so only an unbroken run of smaller ones
  // leads to a shrink.
  CompteurFluxCryptageDecryptage = 0;
  // The size test matters when the length was dropped to 0 and the need is also 0, as for a bare
  // 40-byte envelope.
  if (ABesoin != FLongueurTravail || FluxCryptageDecryptage.size() != ABesoin) {
    if (!FluxCryptageDecryptage.empty()) plat::Wipe(FluxCryptageDecryptage.data(), FluxCryptageDecryptage.size());
    FluxCryptageDecryptage.assign(ABesoin, 0);
  }
  FLongueurTravail = ABesoin;
}

void TClassCryptageClientServeur::Construire(uint8_t* AOut) {
  const size_t n = DimensionFluxATraiter;
  const size_t total = TailleEnveloppe(n);
  const size_t region = total - TailleEntete;
  uint8_t queue[16];
  plat::RandomBytes(queue, sizeof queue);
  if (FIgnorerLeMD5DuFlux) {
    plat::RandomBytes(AOut + 16, 16);
  } else {
    const plat::Md5Digest d = plat::Md5::Of(FluxATraiter, n);
    std::memcpy(AOut + 16, d.data(), 16);
  }
  plat::RandomBytes(AOut, 16);
  EcrireU32(AOut + 32, static_cast<uint32_t>(total));
  EcrireU32(AOut + 36, static_cast<uint32_t>(n));
  uint8_t* dest = AOut + TailleEntete;
  if (FGenreCryptage != Genre_Cryptage_AES) {
    if (n) std::memcpy(dest, FluxATraiter, n);
    std::memset(dest + n, 0, region - n);
    return;
  }
  PreparerTravail(region);
  uint8_t* travail = FluxCryptageDecryptage.data();
  // The tail goes in before the plaintext, which then covers part of it. With n = 20 the region is
  // 32: random bytes fill 16 to 31, the plaintext takes 0 to 19, and 20 to 31 stay random.
  std::memcpy(travail + region - 16, queue, 16);
  if (n) std::memcpy(travail, FluxATraiter, n);
  uint8_t cle[16];
  Clef(cle);
  plat::Aes128Ctr(cle, AOut, travail, dest, region);
  plat::Wipe(cle, sizeof cle);
  plat::Wipe(queue, sizeof queue);
  plat::Wipe(travail, region);
}

bool TClassCryptageClientServeur::Ouvrir(uint8_t* AOut) {
  if (!EnveloppeValide()) return false;
  const size_t region = DimensionFluxATraiter - TailleEntete;
  const size_t n = LireU32(FluxATraiter + 36);
  const uint8_t* src = FluxATraiter + TailleEntete;
  if (FGenreCryptage != Genre_Cryptage_AES) {
    if (n) std::memcpy(AOut, src, n);
  } else {
    PreparerTravail(region);
    uint8_t* travail = FluxCryptageDecryptage.data();
    uint8_t cle[16];
    Clef(cle);
    // Counter mode is its own inverse, so the call that encrypts also decrypts. The result goes to
    // the work buffer because the region may be longer than the n bytes AOut holds.
    plat::Aes128Ctr(cle, FluxATraiter, src, travail, region);
    plat::Wipe(cle, sizeof cle);
    if (n) std::memcpy(AOut, travail, n);
    plat::Wipe(travail, region);
  }
  // An envelope built without a digest carries random bytes there, so the opening side needs this
  // flag set too.
  if (FIgnorerLeMD5DuFlux) return true;
  const plat::Md5Digest d = plat::Md5::Of(AOut, n);
  return std::memcmp(d.data(), FluxATraiter + 16, 16) == 0;
}

bool TClassCryptageClientServeur::TraiterLeFlux(void* AFlux) {
  const auto debut = std::chrono::steady_clock::now();
  auto* out = static_cast<uint8_t*>(AFlux);
  const bool r = FAction == Action_Cryptage ? (Construire(out), true) : Ouvrir(out);
  FTempsUtilisation += std::chrono::steady_clock::now() - debut;
  return r;
}

std::vector<uint8_t> TClassCryptageClientServeur::Crypter(const Chaine& AClef, const void* AClair, size_t ATaille) {
  FClef = AClef;
  FAction = Action_Cryptage;
  InitialiserFluxATraiter(AClair, ATaille);
  std::vector<uint8_t> r(DimensionDuFluxResultat());
  TraiterLeFlux(r.data());
  return r;
}

bool TClassCryptageClientServeur::Decrypter(const Chaine& AClef, const void* AEnveloppe, size_t ATaille,
                                            std::vector<uint8_t>& AClair) {
  FClef = AClef;
  FAction = Action_Decryptage;
  InitialiserFluxATraiter(AEnveloppe, ATaille);
  // AClair is overwritten before the envelope is decrypted, so it must not be the vector that
  // holds AEnveloppe.
  AClair.assign(DimensionDuFluxResultat(), 0);
  const bool ok = TraiterLeFlux(AClair.data());
  // Unlike TraiterLeFlux, this form leaves no decrypted bytes behind when the digest does not
  // match.
  if (!ok) AClair.clear();
  return ok;
}
