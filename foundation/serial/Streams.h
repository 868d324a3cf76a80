// Byte streams: the abstract stream, the growable memory stream and the
// file stream, with their read and write errors.
//
// A stream moves bytes at its position; `Read` and `Write` answer how many
// bytes they moved (fewer than asked at the end of a stream or on a failure,
// never more). `ReadBuffer` and `WriteBuffer` raise `EReadError` "Erreur de
// lecture du flux" or `EWriteError` "Erreur d'écriture dans le flux" when
// fewer bytes moved. Positions and sizes are 64-bit.
//
// Thread contract: none; a stream is used by one thread at a time.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/object/TObject.h"

class EStreamError : public Exception {
 public:
  using Exception::Exception;
};
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

[[noreturn]] void ErreurLectureFlux();   // EReadError "Erreur de lecture du flux"
[[noreturn]] void ErreurEcritureFlux();  // EWriteError "Erreur d'écriture dans le flux"

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
 public:
  virtual int64_t Read(void* ABuffer, int64_t ACount) = 0;
  virtual int64_t Write(const void* ABuffer, int64_t ACount) = 0;
  // Moves the position (never before 0); answers the new position.
  virtual int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) = 0;

  virtual int64_t GetSize();
  virtual void SetSize(int64_t ANewSize) = 0;
  int64_t GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(int64_t APos) { Seek(APos, TSeekOrigin::soBeginning); }
  // Bytes between the position and the end (0 past the end).
  int64_t Restant();
  // The next ACount bytes where the stream holds them, the position moved
  // past them; nullptr, the position unchanged, when fewer remain or the
  // stream does not hold its bytes in memory (the base). The bytes stay
  // valid until the stream is next changed.
  virtual const uint8_t* LireEnPlace(int64_t ACount);

  void ReadBuffer(void* ABuffer, int64_t ACount);
  void WriteBuffer(const void* ABuffer, int64_t ACount);
  // Copies ACount bytes of ASource from its position (ACount 0: the whole
  // source from its start); answers the count copied, raising EReadError or
  // EWriteError on a short copy.
  int64_t CopyFrom(TStream* ASource, int64_t ACount);
};

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  // A stream over ATaille bytes that it reads where they lie, without a
  // copy: they must stay as they are for as long as it reads them. The first
  // change (a write, a new size, `Clear`, or a writable `Memory()`) copies
  // them into the stream's own memory first; `Octets()` copies them too.
  TMemoryStream(const uint8_t* AOctets, int64_t ATaille)
      : FVue(AOctets), FTailleVue(AOctets && ATaille > 0 ? ATaille : 0) {}
  TMemoryStream(const TMemoryStream&) = delete;
  TMemoryStream& operator=(const TMemoryStream&) = delete;

  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
  int64_t GetSize() override { return Taille(); }
  void SetSize(int64_t ANewSize) override;
  const uint8_t* LireEnPlace(int64_t ACount) override {
    if (ACount < 0 || ACount > Taille() - FPosition) return nullptr;
    const uint8_t* p = Debut() + FPosition;
    FPosition += ACount;
    return p;
  }

  // Empties the stream (size and position 0).
  void Clear();
  const uint8_t* Memory() const { return Debut(); }
  uint8_t* Memory() {
    Posseder();
    return reinterpret_cast<uint8_t*>(FDonnees.data());
  }
  // The whole content as bytes.
  const std::string& Octets() const {
    Posseder();
    return FDonnees;
  }
  // True while the stream reads bytes it does not own.
  bool EstVue() const { return FVue != nullptr; }
  void LoadFromStream(TStream* ASource);
  // For a reader that takes many values where they lie: the bytes from the
  // position to the end, and the position moved to APosition, a place
  // between Courant() and FinMemoire() (nothing written in between).
  const uint8_t* Courant() const { return Debut() + FPosition; }
  const uint8_t* FinMemoire() const { return Debut() + Taille(); }
  void PlacerA(const uint8_t* APosition) { FPosition = APosition - Debut(); }

 private:
  const uint8_t* Debut() const { return FVue ? FVue : reinterpret_cast<const uint8_t*>(FDonnees.data()); }
  int64_t Taille() const { return FVue ? FTailleVue : static_cast<int64_t>(FDonnees.size()); }
  // Copies borrowed bytes into the stream's own memory.
  void Posseder() const {
    if (!FVue) return;
    FDonnees.assign(reinterpret_cast<const char*>(FVue), static_cast<size_t>(FTailleVue));
    FVue = nullptr;
    FTailleVue = 0;
  }

  mutable std::string FDonnees;
  mutable const uint8_t* FVue = nullptr;
  mutable int64_t FTailleVue = 0;
  int64_t FPosition = 0;
};

// fmCreate truncates or creates; fmOpenRead opens for reading;
// fmOpenReadWrite opens for both. Raises EFOpenError when the file cannot be
// opened.
enum class TModeFichier { fmCreate, fmOpenRead, fmOpenReadWrite };

// A stream over an open file descriptor, which it owns and closes when it
// is freed. Reads and writes move every byte asked unless the file ends or
// fails (an interrupted call is made again); a seek that fails goes back to
// the start; a new size below the position moves the position to the end.
// Derived streams open the descriptor (and take their locks) in their
// constructors.
class TFluxDescripteur : public TStream {
 public:
  ~TFluxDescripteur() override;
  TFluxDescripteur(const TFluxDescripteur&) = delete;
  TFluxDescripteur& operator=(const TFluxDescripteur&) = delete;

  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
  int64_t GetSize() override;
  // Raises EWriteError when the file cannot take the size.
  void SetSize(int64_t ANewSize) override;

 protected:
  TFluxDescripteur() = default;
  int FDescripteur = -1;
};

class TFileStream : public TStream {
 public:
  TFileStream(const std::string& ANomFichier, TModeFichier AMode);
  ~TFileStream() override;

  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
  void SetSize(int64_t ANewSize) override;

 private:
  std::FILE* FFichier = nullptr;
};
