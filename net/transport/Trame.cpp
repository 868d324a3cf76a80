/*
 * Builds and reads the link's frames: a short header (version, kind, body length) followed by a
 * zlib stream holding one order block, or by an encrypted whole clear frame. Sending goes from
 * ConstruireBlocOrdre through compression to ConstruireTrame, then CrypterTrame when wanted.
 * LireTrame goes the other way, and each announced size is checked against a limit before memory
 * is spent on it. An incomplete frame leaves the buffer as it was, a protocol error empties it,
 * and a frame set aside is consumed and comes out as order 0.
 */
#include "net/transport/Trame.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "platform/system/ReadBuffer.h"

namespace {

void EcrireU32(uint8_t* p, uint32_t v) {
  // Shifts give little-endian bytes on any machine: 0x0102 is written 02 01 00 00.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t LireU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The bytes an inflate writes into: a vector, or a buffer given back as it
// is read.
size_t Taille(const std::vector<uint8_t>& AOut) { return AOut.size(); }
uint8_t* Octets(std::vector<uint8_t>& AOut) { return AOut.data(); }
bool Redimensionner(std::vector<uint8_t>& AOut, size_t ATaille) {
  AOut.resize(ATaille);
  return true;
}
size_t Taille(const plat::ReadBuffer& AOut) { return AOut.Size(); }
uint8_t* Octets(plat::ReadBuffer& AOut) { return AOut.Data(); }
bool Redimensionner(plat::ReadBuffer& AOut, size_t ATaille) { return AOut.Resize(ATaille); }

// Inflates a zlib stream, never producing more than ALimite bytes (false
// when the stream holds more, is cut or is corrupt). The output grows as
// data really comes out. With ASuite, the bytes given are a piece of the
// stream: running out of them before its end is waiting for the next
// piece (true), not a cut.
template <class TSortie>
bool Inflate(z_stream& z, TSortie& AOut, size_t ALimite, bool& AFin, bool ASuite = false) {
  constexpr size_t kPas = 64 * 1024;
  AFin = false;
  // Starts from what AOut already holds, so a second call with a higher limit continues the same
  // stream. LireCorps relies on this to read the header, then the payload.
  while (Taille(AOut) < ALimite) {
    const size_t avant = Taille(AOut);
    const size_t n = std::min(kPas, ALimite - avant);
    if (!Redimensionner(AOut, avant + n)) return false;
    z.next_out = Octets(AOut) + avant;
    z.avail_out = static_cast<uInt>(n);
    const int rc = inflate(&z, Z_NO_FLUSH);
    // Gives back the room inflate did not fill, so that the size counts real bytes only.
    Redimensionner(AOut, avant + n - z.avail_out);
    if (rc == Z_STREAM_END) {
      AFin = true;
      return true;
    }
    // Output room must be left over: with a full output, zlib may still hold data from input it
    // has already taken, and the loop goes round again. Z_BUF_ERROR then only means that nothing
    // was left to do.
    if (ASuite && z.avail_in == 0 && z.avail_out != 0 && (rc == Z_OK || rc == Z_BUF_ERROR)) return true;
    if (rc != Z_OK) return false;
    if (z.avail_in == 0 && z.avail_out != 0) return false;  // cut short
  }
  // The limit was reached before the stream's end: this is a success with AFin false, and the
  // caller decides what it means.
  return true;
}

template <class TSortie>
bool DecompresserBorneDans(const uint8_t* AOctets, size_t ATaille, size_t ALimite, TSortie& ASortie) {
  // Zeroed because inflateInit reads the allocator fields, where null selects zlib's own.
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(AOctets);
  z.avail_in = static_cast<uInt>(ATaille);
  bool fin = false;
  // One byte past the limit tells a stream that holds more.
  const bool ok = Inflate(z, ASortie, ALimite + 1, fin) && fin && Taille(ASortie) <= ALimite;
  inflateEnd(&z);
  return ok;
}

// Decompresses the order block of a body and fills the frame from it.
bool LireCorps(const uint8_t* ACorps, size_t ALongueur, TypeTrameRecue& ATrame) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(ACorps);
  z.avail_in = static_cast<uInt>(ALongueur);
  std::vector<uint8_t> bloc;
  bool fin = false;
  // The first pass stops at the order header, so the payload's size is known and bounded before
  // any payload is decompressed.
  bool ok = Inflate(z, bloc, TailleEnteteOrdre, fin) && bloc.size() == TailleEnteteOrdre;
  uint32_t taille = 0;
  if (ok) {
    taille = LireU32(bloc.data() + 11);
    ok = taille <= TailleMaxTrame;
  }
  // Skipped when the stream has already ended; if a payload was announced all the same, the size
  // comparison below refuses the block.
  if (ok && !fin) ok = Inflate(z, bloc, TailleEnteteOrdre + size_t{taille}, fin);
  if (ok && !fin) {
    // The announced payload is there: the stream must end now.
    uint8_t reste;
    // Offers room for one byte: a stream that is really over ends without using it, while one
    // holding more data fills it and is refused.
    z.next_out = &reste;
    z.avail_out = 1;
    ok = inflate(&z, Z_NO_FLUSH) == Z_STREAM_END && z.avail_out == 1;
  }
  inflateEnd(&z);
  // Demands the exact size: 10 bytes announced and 4 delivered is a failure. ATrame is not touched
  // before this point, so a refused body leaves it as it was.
  if (!ok || bloc.size() != TailleEnteteOrdre + size_t{taille}) return false;
  ATrame.Version = bloc[0];
  ATrame.OrdreID = LireU32(bloc.data() + 2);
  ATrame.InfosEchange.IdentConnexion = static_cast<int32_t>(LireU32(bloc.data() + 6));
  ATrame.InfosEchange.Genre = static_cast<TypeGenreEchange>(bloc[10]);
  ATrame.Parametre.assign(bloc.begin() + TailleEnteteOrdre, bloc.end());
  return true;
}

TypeLectureTrame ErreurProtocole(TBufferDynamique& ABuffer) {
  // Once a header or body is wrong, the start of the next frame cannot be found, so everything
  // goes.
  ABuffer.Clear();
  return TypeLectureTrame::ErreurProtocole;
}

TypeLectureTrame Attendre(TBufferDynamique& ABuffer) {
  // Pairs with the Sauver at the start of LireTrame: the next call reads the frame again from its
  // first byte.
  ABuffer.Restaurer();
  return TypeLectureTrame::Rien;
}

// The frame was consumed but is not to be read: order 0, no payload.
TypeLectureTrame Ecartee(TypeTrameRecue& ATrame) {
  ATrame = TypeTrameRecue{};
  return TypeLectureTrame::Trame;
}

}  // namespace

bool DecompresserBorne(const uint8_t* AOctets, size_t ATaille, size_t ALimite, std::vector<uint8_t>& ASortie) {
  return DecompresserBorneDans(AOctets, ATaille, ALimite, ASortie);
}

bool DecompresserBorne(const uint8_t* AOctets, size_t ATaille, size_t ALimite, plat::ReadBuffer& ASortie) {
  return DecompresserBorneDans(AOctets, ATaille, ALimite, ASortie);
}

// The stream is on the heap because zlib's state points back to it, so its address must not
// change.
TDecompresseurBorne::TDecompresseurBorne(size_t ALimite) : FLimite(ALimite), FZ(std::make_unique<z_stream>()) {
  FEchec = inflateInit(FZ.get()) != Z_OK;
}

TDecompresseurBorne::~TDecompresseurBorne() { inflateEnd(FZ.get()); }

void TDecompresseurBorne::Ajouter(const uint8_t* AOctets, size_t ATaille) {
  // Failure and end are both final: later pieces are ignored.
  if (FEchec || FFin || ATaille == 0) return;
  z_stream& z = *FZ;
  z.next_in = const_cast<Bytef*>(AOctets);
  z.avail_in = static_cast<uInt>(ATaille);
  // One byte past the limit tells a stream that holds more.
  FEchec = !Inflate(z, FSortie, FLimite + 1, FFin, true) || FSortie.Size() > FLimite;
  // The bytes belong to the caller and may be gone after this call.
  z.next_in = nullptr;
  z.avail_in = 0;
}

std::vector<uint8_t> ConstruireBlocOrdre(const TypeInfosEchange& AInfos, uint32_t AOrdreId, const void* AParametre,
                                         size_t ATaille, uint8_t AVersion) {
  std::vector<uint8_t> b(TailleEnteteOrdre + ATaille);
  // Version 0 is never sent; it becomes 1.
  b[0] = AVersion == 0 ? 1 : AVersion;
  b[1] = 0;
  EcrireU32(&b[2], AOrdreId);
  EcrireU32(&b[6], static_cast<uint32_t>(AInfos.IdentConnexion));
  b[10] = AInfos.Genre;
  EcrireU32(&b[11], static_cast<uint32_t>(ATaille));
  // An empty payload may come with a null pointer, which memcpy must not be given.
  if (ATaille) std::memcpy(&b[TailleEnteteOrdre], AParametre, ATaille);
  return b;
}

namespace {

// One deflate state per thread and level, reset for each frame: the same
// zlib stream as compress2 at that level, without setting up the state's
// buffers again for every frame.
class TCompresseurTrame {
 public:
  explicit TCompresseurTrame(int ANiveau) { FPret = deflateInit(&FZ, ANiveau) == Z_OK; }
  ~TCompresseurTrame() {
    if (FPret) deflateEnd(&FZ);
  }
  // zlib's state points back to FZ, so a copy would not work and both objects would free the same
  // state.
  TCompresseurTrame(const TCompresseurTrame&) = delete;
  TCompresseurTrame& operator=(const TCompresseurTrame&) = delete;
  bool Comprimer(const uint8_t* AClair, size_t ATaille, uint8_t* ASortie, uLongf& ATailleSortie) {
    // Also sets total_out back to zero, which the size returned below depends on.
    if (!FPret || deflateReset(&FZ) != Z_OK) return false;
    FZ.next_in = const_cast<Bytef*>(AClair);
    FZ.avail_in = static_cast<uInt>(ATaille);
    FZ.next_out = ASortie;
    FZ.avail_out = static_cast<uInt>(ATailleSortie);
    // One call must finish the stream; false means that the output room was too small.
    const bool fini = deflate(&FZ, Z_FINISH) == Z_STREAM_END;
    ATailleSortie = FZ.total_out;
    FZ.next_in = nullptr;
    FZ.next_out = nullptr;
    return fini;
  }

 private:
  z_stream FZ{};
  bool FPret = false;
};

bool Comprimer(int ANiveau, const uint8_t* AClair, size_t ATaille, uint8_t* ASortie, uLongf& ATailleSortie) {
  // The level is fixed when a state is created, hence one state for each. Being thread_local, they
  // need no lock.
  if (ANiveau == Z_NO_COMPRESSION) {
    thread_local TCompresseurTrame stockee(Z_NO_COMPRESSION);
    return stockee.Comprimer(AClair, ATaille, ASortie, ATailleSortie);
  }
  thread_local TCompresseurTrame defaut(Z_DEFAULT_COMPRESSION);
  return defaut.Comprimer(AClair, ATaille, ASortie, ATailleSortie);
}

}  // namespace

bool ConstruireTrame(const TypeInfosEchange& AInfos, uint32_t AOrdreId, const void* AParametre, size_t ATaille,
                     uint8_t AVersion, std::vector<uint8_t>& ATrame, TypeCompressionTrame ACompression) {
  ATrame.clear();
  // Comes before the block is built, and also keeps the size within the 32 bits it is written in.
  if (ATaille > TailleMaxTrame) return false;
  const std::vector<uint8_t> bloc = ConstruireBlocOrdre(AInfos, AOrdreId, AParametre, ATaille, AVersion);
  // The worst-case size, so that a single deflate call is enough. The body is compressed straight
  // behind the room kept for the frame header.
  uLongf taille = compressBound(static_cast<uLong>(bloc.size()));
  std::vector<uint8_t> t(TailleEnteteTrame + taille);
  const int niveau = ACompression == TypeCompressionTrame::Stockee ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION;
  // `taille` goes in as the capacity and comes out as the bytes written. It is checked again
  // because data that does not compress comes out slightly larger than it went in.
  if (!Comprimer(niveau, bloc.data(), bloc.size(), t.data() + TailleEnteteTrame, taille) || taille > TailleMaxTrame)
    return false;
  t.resize(TailleEnteteTrame + taille);
  t[0] = 1;
  t[1] = GenreTrameClaire;
  EcrireU32(&t[2], static_cast<uint32_t>(taille));
  ATrame = std::move(t);
  return true;
}

std::vector<uint8_t> CrypterTrame(const std::vector<uint8_t>& ATrameClaire, TClassCryptageClientServeur& ACrypteur,
                                  const Chaine& AClef) {
  // The clear frame is encrypted with its own header, whose length LireTrame needs to find the
  // inner body.
  const std::vector<uint8_t> e = ACrypteur.Crypter(AClef, ATrameClaire.data(), ATrameClaire.size());
  std::vector<uint8_t> t(TailleEnteteTrame + e.size());
  t[0] = 1;
  t[1] = GenreTrameCryptee;
  EcrireU32(&t[2], static_cast<uint32_t>(e.size()));
  std::memcpy(&t[TailleEnteteTrame], e.data(), e.size());
  return t;
}

TypeLectureTrame LireTrame(TBufferDynamique& ABuffer, const TypeReglageReception& AReglage,
                           TClassCryptageClientServeur& ACrypteur, TypeTrameRecue& ATrame) {
  ABuffer.Sauver();
  uint8_t entete[TailleEnteteTrame];
  // The header is read in steps, so a wrong version or kind is refused at once instead of waiting
  // for more bytes.
  if (!ABuffer.Get(entete, 1)) return Attendre(ABuffer);
  if (entete[0] != 1) return ErreurProtocole(ABuffer);
  if (!ABuffer.Get(entete + 1, 1)) return Attendre(ABuffer);
  const uint8_t genre = entete[1];
  if (genre > GenreTrameCryptee) return ErreurProtocole(ABuffer);
  if (!ABuffer.Get(entete + 2, 4)) return Attendre(ABuffer);
  const int32_t longueur = static_cast<int32_t>(LireU32(entete + 2));
  if (longueur < 0) return ErreurProtocole(ABuffer);
  // The smaller limit wins, and the test precedes both the wait for the body and its allocation.
  if (static_cast<uint32_t>(longueur) > std::min(TailleMaxTrame, AReglage.TailleMax)) {
    // Called for its clearing only; the result returned is the more precise one.
    ErreurProtocole(ABuffer);
    return TypeLectureTrame::TropGrande;
  }
  if (ABuffer.Size() < static_cast<size_t>(longueur)) return Attendre(ABuffer);
  std::vector<uint8_t> corps(static_cast<size_t>(longueur));
  ABuffer.Get(corps.data(), corps.size());

  if (genre != GenreTrameCryptee) {
    // Set aside rather than treated as an error: the frame is consumed and the ones behind it can
    // still be read.
    if (AReglage.GenreTrame == GenreTrameCryptee && AReglage.RefuserTramesEnClair) {
      ABuffer.ReInitSauvegarde();
      return Ecartee(ATrame);
    }
    if (!LireCorps(corps.data(), corps.size(), ATrame)) return ErreurProtocole(ABuffer);
    ABuffer.ReInitSauvegarde();
    return TypeLectureTrame::Trame;
  }

  // An encrypted frame counts as received once its body is complete.
  ABuffer.ReInitSauvegarde();
  if (AReglage.GenreTrame != GenreTrameCryptee) return Ecartee(ATrame);
  std::vector<uint8_t> clair;
  // A body that does not decrypt costs this frame only, and the link goes on.
  if (!ACrypteur.Decrypter(AReglage.Clef, corps.data(), corps.size(), clair)) return Ecartee(ATrame);
  if (clair.size() < TailleEnteteTrame) return Ecartee(ATrame);
  const int32_t interne = static_cast<int32_t>(LireU32(clair.data() + 2));
  // The subtraction cannot wrap, as the size was checked just above. Bytes after the inner body
  // are ignored.
  if (interne < 0 || static_cast<size_t>(interne) > clair.size() - TailleEnteteTrame) return Ecartee(ATrame);
  // Here the decrypted lengths agree but the content does not, which counts as a protocol error
  // and empties the buffer.
  if (!LireCorps(clair.data() + TailleEnteteTrame, static_cast<size_t>(interne), ATrame)) return ErreurProtocole(ABuffer);
  return TypeLectureTrame::Trame;
}
