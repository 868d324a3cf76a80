// Frames of the client/server protocol: the order block, its zlib frame,
// the encrypted frame around it, and the frame reader over a reception
// buffer.
//
// Order block (little-endian): version (1 byte), 0, order number (4),
// connection ident (4, signed), exchange genre (1), payload size (4), payload.
// Plain frame: marker 1, kind 1 (0 is read as plain too), body length (4,
// signed, 0 to 209715200), the zlib stream of the order block. Encrypted
// frame: marker 1, kind 2, length, an envelope whose plaintext is a whole
// plain frame.
//
// Reading is hardened against a hostile peer: the body is inflated only up
// to the payload size the block announces (itself at most 200 MiB), and
// growing as output really comes, so a small body cannot make the reader
// allocate what it claims; a block shorter than its header or than its
// announced payload, or longer, is a protocol error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/transport/BufferDynamique.h"
#include "net/transport/CryptageClientServeur.h"
#include "net/transport/InfosEchange.h"
#include "platform/text/Text.h"

#include "platform/system/ReadBuffer.h"

struct z_stream_s;

inline constexpr uint32_t TailleMaxTrame = 209715200;  // 200 MiB
inline constexpr size_t TailleEnteteOrdre = 15;
inline constexpr size_t TailleEnteteTrame = 6;
inline constexpr uint8_t GenreTrameClaire = 1;
inline constexpr uint8_t GenreTrameCryptee = 2;

// The uncompressed order block (version 0 is written as 1).
std::vector<uint8_t> ConstruireBlocOrdre(const TypeInfosEchange& AInfos, uint32_t AOrdreId, const void* AParametre,
                                         size_t ATaille, uint8_t AVersion = 1);
// How a frame's order block goes into its zlib body: at zlib's default
// level, or stored (still a zlib stream any reader inflates, made at the
// cost of a copy), for a payload that is compressed already, such as the
// blocks of a stream, which the default level would spend its time on and
// not shrink.
enum class TypeCompressionTrame : uint8_t { Defaut, Stockee };
// The plain frame of an order; false (and nothing built) when compression
// fails or the block would exceed the frame limit.
bool ConstruireTrame(const TypeInfosEchange& AInfos, uint32_t AOrdreId, const void* AParametre, size_t ATaille,
                     uint8_t AVersion, std::vector<uint8_t>& ATrame,
                     TypeCompressionTrame ACompression = TypeCompressionTrame::Defaut);
// Inflates a whole zlib stream of at most ALimite bytes into ASortie;
// false when it holds more, is cut or is damaged.
bool DecompresserBorne(const uint8_t* AOctets, size_t ATaille, size_t ALimite, std::vector<uint8_t>& ASortie);
// The same into a buffer given back to the system as it is read.
bool DecompresserBorne(const uint8_t* AOctets, size_t ATaille, size_t ALimite, plat::ReadBuffer& ASortie);
// Inflates, as its pieces come, a zlib stream of at most ALimite bytes into
// a buffer of its own given back to the system as it is read: the pieces
// of a stream received block by block are inflated while the next ones are
// on their way. Whatever the cut, the same bytes give the same answer and
// the same bytes out as `DecompresserBorne` given them whole (bytes after
// the end of the stream are left, as there).
class TDecompresseurBorne {
 public:
  explicit TDecompresseurBorne(size_t ALimite);
  ~TDecompresseurBorne();
  TDecompresseurBorne(const TDecompresseurBorne&) = delete;
  TDecompresseurBorne& operator=(const TDecompresseurBorne&) = delete;

  // Inflates the next piece; nothing more once the stream is known to be
  // damaged, over the limit, or whole.
  void Ajouter(const uint8_t* AOctets, size_t ATaille);
  // Whether the pieces given so far hold one whole stream within the limit.
  bool Complet() const { return FFin && !FEchec; }
  plat::ReadBuffer& Sortie() { return FSortie; }

 private:
  size_t FLimite;
  std::unique_ptr<z_stream_s> FZ;
  plat::ReadBuffer FSortie;
  bool FFin = false;
  bool FEchec = false;
};
// The encrypted frame carrying a plain frame.
std::vector<uint8_t> CrypterTrame(const std::vector<uint8_t>& ATrameClaire, TClassCryptageClientServeur& ACrypteur,
                                  const Chaine& AClef);

// How a link reads: the frame kind it expects and the key of its envelopes.
// Plain frames stay accepted on an encrypted link unless refused.
struct TypeReglageReception {
  uint8_t GenreTrame = GenreTrameClaire;
  Chaine Clef;
  bool RefuserTramesEnClair = false;
  // The longest frame body accepted now (a server takes small frames only
  // from a client that has not logged in); never above `TailleMaxTrame`.
  uint32_t TailleMax = TailleMaxTrame;
};

struct TypeTrameRecue {
  uint32_t OrdreID = 0;
  TypeInfosEchange InfosEchange;
  uint8_t Version = 0;
  std::vector<uint8_t> Parametre;
};

enum class TypeLectureTrame {
  Rien,             // no whole frame yet: nothing consumed
  Trame,            // a frame was consumed (order 0 when it was dropped)
  ErreurProtocole,  // bad marker, kind, length or body: the buffer was cleared
  TropGrande,       // a body announced longer than the reading accepts: the buffer was cleared
};

// Reads one frame from the reception buffer (see the header comment).
TypeLectureTrame LireTrame(TBufferDynamique& ABuffer, const TypeReglageReception& AReglage,
                           TClassCryptageClientServeur& ACrypteur, TypeTrameRecue& ATrame);
