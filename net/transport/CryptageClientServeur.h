// The encrypted envelope of the client/server protocol.
//
// An envelope carries its own initialisation vector, the MD5 digest of the
// plaintext and both sizes, so that the receiver needs only the key text:
//
//   offset 0   16 bytes  initialisation vector (four random 32-bit values)
//          16  16 bytes  MD5 of the plaintext (random when the digest is off)
//          32   4 bytes  total size of the envelope (little-endian)
//          36   4 bytes  plaintext size n (little-endian)
//          40  ...       encrypted region: the smallest multiple of 16
//                        strictly above n (n - n mod 16 + 16 bytes), holding
//                        the plaintext then what is left of 16 random bytes
//                        written at the region's end
//
// The cipher is AES-128 in counter mode (128-bit big-endian counter starting
// at the vector); its key is the MD5 of the key text's UTF-16LE bytes. Every
// random value (vector, tail, digest stand-in) comes from the system's
// secure random source.
//
// Calling order, as the links use it: set `FGenreCryptage`, `FClef` and
// `FAction`; `InitialiserFluxATraiter`; `DimensionDuFluxResultat`; size an
// output; `TraiterLeFlux`. `Crypter` and `Decrypter` do the same in one call.
//
// An envelope is opened only when its total size equals the bytes received,
// is at least 40 and its plaintext fits in its encrypted region; any other
// envelope is refused as a digest mismatch would be.
//
// Thread contract: one object per thread at a time.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/text/Text.h"

enum TypeGenreCryptage : uint8_t { Genre_Cryptage_Aucun = 0, Genre_Cryptage_AES = 1 };
enum TypeActionCryptage : uint8_t { Action_Cryptage = 0, Action_Decryptage = 1 };

class TClassCryptageClientServeur {
 public:
  static constexpr size_t TailleEntete = 40;
  // The envelope size of a plaintext of n bytes.
  static constexpr size_t TailleEnveloppe(size_t n) { return n - n % 16 + 56; }

  TClassCryptageClientServeur();
  ~TClassCryptageClientServeur();
  TClassCryptageClientServeur(const TClassCryptageClientServeur&) = delete;
  TClassCryptageClientServeur& operator=(const TClassCryptageClientServeur&) = delete;

  TypeGenreCryptage FGenreCryptage = Genre_Cryptage_AES;
  Chaine FClef;
  TypeActionCryptage FAction = Action_Cryptage;
  bool FIgnorerLeMD5DuFlux = false;
  uint32_t FLimitePourReallocationMemoire = 50;

  void InitialiserFluxATraiter(const void* AFlux, size_t ALongueur);
  // Building: the envelope's size. Opening: the plaintext size it announces,
  // 0 for an envelope that cannot be opened (see above).
  size_t DimensionDuFluxResultat() const;
  // Builds or opens into AFlux (DimensionDuFluxResultat bytes). True after
  // building; after opening, true when the digest matches (the output holds
  // the decrypted bytes either way), false for a refused envelope.
  bool TraiterLeFlux(void* AFlux);

  // One-call forms.
  std::vector<uint8_t> Crypter(const Chaine& AClef, const void* AClair, size_t ATaille);
  bool Decrypter(const Chaine& AClef, const void* AEnveloppe, size_t ATaille, std::vector<uint8_t>& AClair);
  // Whether these bytes are an envelope that can be opened at all (see
  // above): one that is and still does not open was built under another
  // key.
  static bool EnveloppeBienFormee(const void* AEnveloppe, size_t ATaille);

  // Total time spent in `TraiterLeFlux`.
  std::chrono::nanoseconds TempsUtilisation() const { return FTempsUtilisation; }
  // Current length of the work buffer and the count of smaller uses since it
  // was last sized (it is kept between uses, shrunk after 50 smaller ones).
  size_t LongueurFluxCryptageDecryptage() const { return FLongueurTravail; }

 private:
  bool EnveloppeValide() const;
  void PreparerTravail(size_t ABesoin);
  void Construire(uint8_t* AOut);
  bool Ouvrir(uint8_t* AOut);
  void Clef(uint8_t ACle[16]) const;

  const uint8_t* FluxATraiter = nullptr;
  size_t DimensionFluxATraiter = 0;
  std::vector<uint8_t> FluxCryptageDecryptage;
  size_t FLongueurTravail = 0;
  uint32_t CompteurFluxCryptageDecryptage = 0;
  std::chrono::nanoseconds FTempsUtilisation{0};
};
