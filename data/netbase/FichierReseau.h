// The handle on one physical file of a base.
//
// A handle opens (or creates, or replaces) a file in one of the opening
// modes of a base and presents it as a formatter (it answers IFormatter and
// IBinaryFormatter through its delegate formatter, which owns the file's
// stream).
//
// Sharing between processes: the modes say what the opener does and what
// it lets others do. On this system they are advisory locks (open-file
// description locks, fcntl F_OFD_SETLK) on two bytes of the file, taken at
// opening and held until the handle is freed: byte 0 is shared by every
// opener and taken alone by the exclusive mode; byte 1 is taken
// alone by a writer and shared by the openers that let nobody write. Only
// programs that take the same locks are kept out; a program that opens the
// file without them is not.
//
//   mode                          access       others may
//   GOF_Aucun                     read         read
//   GOF_LectureSeule              read         read and write
//   GOF_LectureEcriture           read, write  read
//   GOF_LectureEcritureExclusive  read, write  nothing
//   GOF_LectureSeuleExclusive     read         read
//
// Replacing an existing file empties it once it is open under its locks:
// a file held by another is left as it was.
//
// Waiting for a file held by another: the opening is tried again a bounded
// number of times with a pause between tries (`DefinirAttenteOuverture`),
// then the failure is raised.
//
// Thread contract: one handle, one thread.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"

enum TypeModeOuvertureFichier : uint8_t {
  GOF_Aucun,
  GOF_LectureSeule,
  GOF_LectureEcriture,
  GOF_LectureEcritureExclusive,
  GOF_LectureSeuleExclusive,
};

// Every refusal to create or open a file: "Impossible de créer le fichier %s".
class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// A file stream over a descriptor, holding the locks of its opening mode.
// Raises EFOpenError when the file cannot be opened or is held by another
// in a way the mode does not allow.
class TFluxFichierReseau : public TFluxDescripteur {
 public:
  TFluxFichierReseau(const std::string& ANomFichier, TypeModeOuvertureFichier AMode);

  // Pushes the written bytes to the disk; false on failure.
  bool Flush();
  // The descriptor still answers a request for the file's times.
  bool HandleValide() const;
  const std::string& NomFichier() const { return FNomFichier; }

 private:
  std::string FNomFichier;
};

// The binary formatter class a handle builds over its stream.
using TFabriqueFormatterFichier = TBinaryFormatter* (*)(TStream* AStream, bool AOwnedStream, IInterface* AConteneur);
// A TBinaryFormatter in UTF-8 with exceptions.
TBinaryFormatter* FormatterFichierBinaire(TStream* AStream, bool AOwnedStream, IInterface* AConteneur);

class TFichierReseau : public TObjetInterfacable {
 public:
  // Over an existing stream (owned by the delegate when AOwnedStream).
  TFichierReseau(TStream* AStream, TFabriqueFormatterFichier AFormatterClass, bool AOwnedStream);
  // Opens the file; see the steps in the source. Raises EFCreateError.
  TFichierReseau(const std::string& AFileName, bool AAttendreOuverture, bool AEcraserFichier, bool ACreerSiInexistant,
                 TFabriqueFormatterFichier AFormatterClass, TypeModeOuvertureFichier AModeOuverture);
  // Opens AFileName as above (with the given handle's formatter class when
  // AFormatterClass is nil), then copies the given handle's whole stream
  // into it when that stream is not empty.
  TFichierReseau(TFichierReseau* AFichierReseau, TFabriqueFormatterFichier AFormatterClass, bool AAttendreOuverture,
                 bool AEcraserFichier, bool ACreerSiInexistant, TypeModeOuvertureFichier AModeOuverture,
                 const std::string& AFileName);
  ~TFichierReseau() override;

  TBinaryFormatter* Formatter() const { return FDelegueFormatter.get(); }
  TStream* Stream() const { return FDelegueFormatter ? FDelegueFormatter->GetStream() : nullptr; }
  TFabriqueFormatterFichier FormatterClass() const { return FFormatterClass; }
  // The stream is a file stream whose descriptor still answers.
  bool IsValidHandleFichier() const;

  // How many times and how long apart a held file is tried (50 times,
  // 100 ms apart by default); answers the previous values.
  static void DefinirAttenteOuverture(int ANombreTentatives, int APauseMs, int* AAncienNombre = nullptr,
                                      int* AAnciennePause = nullptr);

 protected:
  bool ChercherInterface(const TGUID& iid, void** obj) override;

 private:
  void Ouvrir(const std::string& AFileName, bool AAttendreOuverture, bool AEcraserFichier, bool ACreerSiInexistant,
              TypeModeOuvertureFichier AModeOuverture);

  TPossede<TBinaryFormatter> FDelegueFormatter;
  TFabriqueFormatterFichier FFormatterClass;
};

