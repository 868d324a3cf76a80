/*
 * Moves bytes between a caller's buffer and memory, a file descriptor or a C stdio file, behind
 * the same Read, Write and Seek. A short transfer is only a smaller count at that level;
 * ReadBuffer, WriteBuffer and CopyFrom turn it into an exception. Reading and writing share one
 * position, so what was just written can be read only after moving back. The memory stream may
 * start as a view of borrowed bytes, which it copies before a write or a change of size.
 */
#include "foundation/serial/Streams.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

void ErreurLectureFlux() { throw EReadError(u"Erreur de lecture du flux"); }
void ErreurEcritureFlux() { throw EWriteError(u"Erreur d'écriture dans le flux"); }

// Measures by going to the end and coming back, so the position is the same afterwards. A stream
// that knows its size more directly overrides this.
int64_t TStream::GetSize() {
  const int64_t p = Seek(0, TSeekOrigin::soCurrent);
  const int64_t t = Seek(0, TSeekOrigin::soEnd);
  Seek(p, TSeekOrigin::soBeginning);
  return t;
}

int64_t TStream::Restant() { return std::max<int64_t>(0, GetSize() - GetPosition()); }

// A count of zero or less does nothing. On a short read the exception comes after the move: the
// buffer already holds the bytes that were there and the position has advanced.
void TStream::ReadBuffer(void* ABuffer, int64_t ACount) {
  if (ACount > 0 && Read(ABuffer, ACount) != ACount) ErreurLectureFlux();
}

void TStream::WriteBuffer(const void* ABuffer, int64_t ACount) {
  if (ACount > 0 && Write(ABuffer, ACount) != ACount) ErreurEcritureFlux();
}

int64_t TStream::CopyFrom(TStream* ASource, int64_t ACount) {
  // A count of 0 means the whole source, which is rewound first; this stream writes from wherever
  // it stands. With 150000 bytes the loop copies 65536, 65536 and 18928.
  if (ACount == 0) {
    ASource->SetPosition(0);
    ACount = ASource->GetSize();
  }
  char tampon[65536];
  int64_t reste = ACount;
  while (reste > 0) {
    const int64_t n = std::min<int64_t>(reste, sizeof tampon);
    ASource->ReadBuffer(tampon, n);
    WriteBuffer(tampon, n);
    reste -= n;
  }
  return ACount;
}

// ---------------------------------------------------------------------------

const uint8_t* TStream::LireEnPlace(int64_t) { return nullptr; }

int64_t TMemoryStream::Read(void* ABuffer, int64_t ACount) {
  const int64_t taille = GetSize();
  // The position may lie past the end, so this test also keeps the subtraction below positive.
  if (ACount <= 0 || FPosition >= taille) return 0;
  const int64_t n = std::min(ACount, taille - FPosition);
  std::memcpy(ABuffer, Debut() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TMemoryStream::Write(const void* ABuffer, int64_t ACount) {
  if (ACount <= 0) return 0;
  // Must come before FDonnees is touched: while the stream is a view, that string does not hold
  // the content.
  Posseder();
  const size_t fin = static_cast<size_t>(FPosition + ACount);
  if (FPosition == GetSize()) {
    FDonnees.append(static_cast<const char*>(ABuffer), static_cast<size_t>(ACount));
  } else {
    // Writing past the end fills the gap with zero bytes: with size 4 and position 6, two bytes
    // make the size 8, and bytes 4 and 5 are zero. Inside the content the bytes are overwritten,
    // and the size grows only if the write runs over the end.
    if (fin > FDonnees.size()) FDonnees.resize(fin);
    std::memcpy(FDonnees.data() + FPosition, ABuffer, static_cast<size_t>(ACount));
  }
  FPosition += ACount;
  return ACount;
}

// A target before the start becomes 0, but one past the end is kept; the size changes only when
// something is written there.
int64_t TMemoryStream::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
  int64_t base = 0;
  if (AOrigin == TSeekOrigin::soCurrent) base = FPosition;
  if (AOrigin == TSeekOrigin::soEnd) base = GetSize();
  FPosition = std::max<int64_t>(0, base + AOffset);
  return FPosition;
}

void TMemoryStream::SetSize(int64_t ANewSize) {
  Posseder();
  FDonnees.resize(static_cast<size_t>(std::max<int64_t>(0, ANewSize)));
  FPosition = std::min(FPosition, GetSize());
}

// Borrowed bytes are simply let go here, without being copied first.
void TMemoryStream::Clear() {
  FVue = nullptr;
  FTailleVue = 0;
  FDonnees.clear();
  FPosition = 0;
}

// The source must be another stream, since this one is emptied before anything is read. The count
// 0 asks for the whole source, wherever its position was.
void TMemoryStream::LoadFromStream(TStream* ASource) {
  Clear();
  CopyFrom(ASource, 0);
  FPosition = 0;
}

// ---------------------------------------------------------------------------

// --- TFluxDescripteur ---

TFluxDescripteur::~TFluxDescripteur() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

namespace {
// Calls AAppel (offset, count left) until ACount bytes moved, the file ends
// or fails; an interrupted call is made again. The bytes moved.
template <class F>
int64_t ToutTransferer(int64_t ACount, F&& AAppel) {
  int64_t total = 0;
  while (total < ACount) {
    const ssize_t n = AAppel(total, static_cast<size_t>(ACount - total));
    // Must be tested before the exit below, which would take an interrupted call for a failure.
    // The total is unchanged, so the same piece is asked for again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // A partial transfer goes on where it stopped: if 60 of 100 bytes moved, the next call gets
    // offset 60 and 40 left.
    total += n;
  }
  return total;
}
}  // namespace

int64_t TFluxDescripteur::Read(void* ABuffer, int64_t ACount) {
  auto* p = static_cast<char*>(ABuffer);
  return ToutTransferer(ACount, [&](int64_t ADebut, size_t ATaille) { return ::read(FDescripteur, p + ADebut, ATaille); });
}

int64_t TFluxDescripteur::Write(const void* ABuffer, int64_t ACount) {
  const auto* p = static_cast<const char*>(ABuffer);
  return ToutTransferer(ACount,
                        [&](int64_t ADebut, size_t ATaille) { return ::write(FDescripteur, p + ADebut, ATaille); });
}

int64_t TFluxDescripteur::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
  const int origine = AOrigin == TSeekOrigin::soBeginning ? SEEK_SET : AOrigin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
  off_t r = ::lseek(FDescripteur, AOffset, origine);
  if (r < 0) r = ::lseek(FDescripteur, 0, SEEK_SET);
  return r < 0 ? 0 : r;
}

// Asks the system for the size, so the position does not move. The answer is 0 when the call
// fails.
int64_t TFluxDescripteur::GetSize() {
  struct stat st;
  return ::fstat(FDescripteur, &st) == 0 ? st.st_size : 0;
}

void TFluxDescripteur::SetSize(int64_t ANewSize) {
  if (::ftruncate(FDescripteur, ANewSize) != 0) ErreurEcritureFlux();
  if (GetPosition() > ANewSize) Seek(ANewSize, TSeekOrigin::soBeginning);
}

// --- TFileStream ---

TFileStream::TFileStream(const std::string& ANomFichier, TModeFichier AMode) {
  // Only fmCreate makes a missing file, and it empties an existing one. The other two modes need
  // the file to exist.
  const char* mode = AMode == TModeFichier::fmCreate ? "w+b" : AMode == TModeFichier::fmOpenRead ? "rb" : "r+b";
  FFichier = std::fopen(ANomFichier.c_str(), mode);
  if (!FFichier) throw EFOpenError(u"Impossible d'ouvrir le fichier \"" + plat::FromUtf8(ANomFichier) + u"\"");
}

TFileStream::~TFileStream() {
  if (FFichier) std::fclose(FFichier);
}

int64_t TFileStream::Read(void* ABuffer, int64_t ACount) {
  if (ACount <= 0) return 0;
  return static_cast<int64_t>(std::fread(ABuffer, 1, static_cast<size_t>(ACount), FFichier));
}

// The bytes may stay in the stdio buffer for a while. In a file opened for both, C requires a
// flush or a move between a write and the next read; GetPosition counts as one, since it goes
// through Seek.
int64_t TFileStream::Write(const void* ABuffer, int64_t ACount) {
  if (ACount <= 0) return 0;
  return static_cast<int64_t>(std::fwrite(ABuffer, 1, static_cast<size_t>(ACount), FFichier));
}

int64_t TFileStream::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
  const int origine = AOrigin == TSeekOrigin::soBeginning ? SEEK_SET : AOrigin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
  fseeko(FFichier, static_cast<off_t>(AOffset), origine);  // a refused move leaves the position
  return static_cast<int64_t>(ftello(FFichier));
}

void TFileStream::SetSize(int64_t ANewSize) {
  // Buffered bytes must reach the file before it is cut. Written later, they could make it longer
  // again.
  std::fflush(FFichier);
  if (ftruncate(fileno(FFichier), static_cast<off_t>(ANewSize)) != 0) ErreurEcritureFlux();
  if (GetPosition() > ANewSize) Seek(ANewSize, TSeekOrigin::soBeginning);
}
