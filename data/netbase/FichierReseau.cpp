/*
 * Opens one file of a base under advisory locks and puts a binary formatter over its stream. A
 * TFichierReseau made from a name goes through Ouvrir, which creates the file if asked, lets
 * TFluxFichierReseau open and lock it, retries on failure and empties it last. One made from a
 * stream only wraps it. Both keep the formatter in FDelegueFormatter, through which the stream and
 * the formatter interfaces are reached. The retry count and pause are shared by the whole process.
 */
#include "data/netbase/FichierReseau.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/text/Format.h"

namespace {

int GNombreTentatives = 50;
int GPauseMs = 100;

[[noreturn]] void ErreurCreation(const std::string& ANom) {
  std::error_code ec;
  // The message shows the absolute, normalised name: "x/../base.ztv" asked from /data reads
  // "/data/base.ztv". If the absolute form cannot be had, the name is shown as given.
  std::filesystem::path p = std::filesystem::absolute(ANom, ec);
  const std::string nom = ec ? ANom : p.lexically_normal().string();
  throw EFCreateError(plat::Format(u"Impossible de créer le fichier %s", {plat::FromUtf8(nom)}));
}

bool Existe(const std::string& ANom) {
  struct stat st;
  // lstat looks at a symbolic link itself, so a dangling link counts as existing; the later open
  // with O_NOFOLLOW then refuses it.
  return ::lstat(ANom.c_str(), &st) == 0;
}

bool CreerVide(const std::string& ANom) {
  const int fd = ::open(ANom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// One advisory lock on one byte of the file, held by the open file
// description (so also against other descriptors of this process).
bool Verrouiller(int AFd, off_t AOctet, short AGenre) {
  // Zeroing the structure matters: open-file-description locks require l_pid to be 0.
  struct flock v {};
  v.l_type = AGenre;
  v.l_whence = SEEK_SET;
  v.l_start = AOctet;
  v.l_len = 1;
  // F_OFD_SETLK returns at once when the lock is held elsewhere; the waiting is done by the loop
  // in Ouvrir.
  return ::fcntl(AFd, F_OFD_SETLK, &v) == 0;
}

}  // namespace

// --- TFluxFichierReseau ---

TFluxFichierReseau::TFluxFichierReseau(const std::string& ANomFichier, TypeModeOuvertureFichier AMode)
    : FNomFichier(ANomFichier) {
  // Writers open with O_RDWR because they take both kinds of lock: F_RDLCK needs a readable
  // descriptor and F_WRLCK a writable one.
  const bool ecriture = AMode == GOF_LectureEcriture || AMode == GOF_LectureEcritureExclusive;
  FDescripteur = ::open(ANomFichier.c_str(), (ecriture ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOFOLLOW);
  if (FDescripteur < 0) throw EFOpenError(plat::Format(u"Impossible d'ouvrir le fichier %s", {plat::FromUtf8(ANomFichier)}));
  bool ok = true;
  // For example, a second GOF_LectureEcriture opener shares byte 0 with the first but is refused
  // byte 1, while a GOF_LectureSeule opener never asks for byte 1 and gets in.
  switch (AMode) {
    case GOF_LectureSeule:
      ok = Verrouiller(FDescripteur, 0, F_RDLCK);
      break;
    case GOF_Aucun:
    case GOF_LectureSeuleExclusive:
      ok = Verrouiller(FDescripteur, 0, F_RDLCK) && Verrouiller(FDescripteur, 1, F_RDLCK);
      break;
    case GOF_LectureEcriture:
      ok = Verrouiller(FDescripteur, 0, F_RDLCK) && Verrouiller(FDescripteur, 1, F_WRLCK);
      break;
    case GOF_LectureEcritureExclusive:
      ok = Verrouiller(FDescripteur, 0, F_WRLCK) && Verrouiller(FDescripteur, 1, F_WRLCK);
      break;
  }
  // Closing also drops the lock on byte 0 when only byte 1 was refused. The base part is already
  // built and will be destroyed by the throw, so it must not find the closed descriptor's number.
  if (!ok) {
    ::close(FDescripteur);
    FDescripteur = -1;
    throw EFOpenError(plat::Format(u"Le fichier %s est utilisé par un autre processus", {plat::FromUtf8(ANomFichier)}));
  }
}

bool TFluxFichierReseau::Flush() { return ::fdatasync(FDescripteur) == 0; }

bool TFluxFichierReseau::HandleValide() const {
  struct stat st;
  return FDescripteur >= 0 && ::fstat(FDescripteur, &st) == 0;
}

// --- TFichierReseau ---

TBinaryFormatter* FormatterFichierBinaire(TStream* AStream, bool AOwnedStream, IInterface* AConteneur) {
  return Creer<TBinaryFormatter>(TEncoding::Utf8, true, AStream, AOwnedStream, AConteneur);
}

void TFichierReseau::DefinirAttenteOuverture(int ANombreTentatives, int APauseMs, int* AAncienNombre,
                                             int* AAnciennePause) {
  // The old values are handed out before the new ones are stored, so a caller can put them back
  // later. Fewer than one try becomes 1 and a negative pause becomes 0.
  if (AAncienNombre) *AAncienNombre = GNombreTentatives;
  if (AAnciennePause) *AAnciennePause = GPauseMs;
  GNombreTentatives = ANombreTentatives < 1 ? 1 : ANombreTentatives;
  GPauseMs = APauseMs < 0 ? 0 : APauseMs;
}

TFichierReseau::TFichierReseau(TStream* AStream, TFabriqueFormatterFichier AFormatterClass, bool AOwnedStream)
    : FFormatterClass(AFormatterClass ? AFormatterClass : &FormatterFichierBinaire) {
  FDelegueFormatter.Remplacer(FFormatterClass(AStream, AOwnedStream, AsIInterface()));
}

TFichierReseau::TFichierReseau(const std::string& AFileName, bool AAttendreOuverture, bool AEcraserFichier,
                               bool ACreerSiInexistant, TFabriqueFormatterFichier AFormatterClass,
                               TypeModeOuvertureFichier AModeOuverture)
    : FFormatterClass(AFormatterClass ? AFormatterClass : &FormatterFichierBinaire) {
  Ouvrir(AFileName, AAttendreOuverture, AEcraserFichier, ACreerSiInexistant, AModeOuverture);
}

TFichierReseau::TFichierReseau(TFichierReseau* AFichierReseau, TFabriqueFormatterFichier AFormatterClass,
                               bool AAttendreOuverture, bool AEcraserFichier, bool ACreerSiInexistant,
                               TypeModeOuvertureFichier AModeOuverture, const std::string& AFileName)
    : FFormatterClass(AFormatterClass ? AFormatterClass
                      : AFichierReseau ? AFichierReseau->FormatterClass()
                                       : &FormatterFichierBinaire) {
  // The target is opened first, so a refusal throws before the source is touched. An empty source
  // copies nothing and leaves the target as Ouvrir left it.
  Ouvrir(AFileName, AAttendreOuverture, AEcraserFichier, ACreerSiInexistant, AModeOuverture);
  TStream* source = AFichierReseau ? AFichierReseau->Stream() : nullptr;
  if (source && source->GetSize() > 0) {
    // The source handle stays in use, so its position is put back after the copy from the start.
    const int64_t position = source->GetPosition();
    source->SetPosition(0);
    Stream()->CopyFrom(source, source->GetSize());
    source->SetPosition(position);
  }
}

TFichierReseau::~TFichierReseau() = default;

// Steps: a missing file is created (only when asked); the file is opened in
// its mode under its delegate formatter, tried again (when waiting is asked)
// up to the bounded number of times with a pause; an existing file to be
// replaced is emptied only once it is open in its mode, under its locks, so
// that a file held by another is left as it was.
void TFichierReseau::Ouvrir(const std::string& AFileName, bool AAttendreOuverture, bool AEcraserFichier,
                            bool ACreerSiInexistant, TypeModeOuvertureFichier AModeOuverture) {
  bool cree = false;
  if (!Existe(AFileName)) {
    // The file must exist before the loop, since TFluxFichierReseau opens without O_CREAT.
    if (!ACreerSiInexistant || !CreerVide(AFileName)) ErreurCreation(AFileName);
    cree = true;
  }
  const int tentatives = AAttendreOuverture ? GNombreTentatives : 1;
  for (int essai = 1;; ++essai) {
    try {
      // The formatter is told to own the stream, so replacing or freeing it also ends the stream
      // and its locks.
      FDelegueFormatter.Remplacer(
          FFormatterClass(Creer<TFluxFichierReseau>(AFileName, AModeOuverture), true, AsIInterface()));
      break;
    } catch (...) {
      // Whatever kept the file from opening is tried again, then reported
      // as the file that cannot be created.
      if (essai >= tentatives) {
        // Only a file made by this call is removed; one that was there before stays.
        if (cree) ::unlink(AFileName.c_str());
        ErreurCreation(AFileName);
      }
    }
    // Reached only between two tries: with 50 tries and 100 ms, a file that stays held costs 49
    // pauses, about 4.9 s.
    std::this_thread::sleep_for(std::chrono::milliseconds(GPauseMs));
  }
  // A file just created is already empty. On failure the formatter is dropped first, which lets go
  // of the file before the throw.
  if (AEcraserFichier && !cree && ::truncate(AFileName.c_str(), 0) != 0) {
    FDelegueFormatter.Remplacer();
    ErreurCreation(AFileName);
  }
}

bool TFichierReseau::IsValidHandleFichier() const {
  auto* flux = dynamic_cast<TFluxFichierReseau*>(Stream());
  return flux && flux->HandleValide();
}

bool TFichierReseau::ChercherInterface(const TGUID& iid, void** obj) {
  if (TObjetInterfacable::ChercherInterface(iid, obj)) return true;
  // There is no delegate yet while the formatter factory runs inside a constructor.
  if (!FDelegueFormatter) return false;
  // The pointer is cast to the exact interface before it goes into the void*, as the caller reads
  // it back as that type. The reference is counted on the delegate, not on this handle.
  if (iid == IFormatter::IID) {
    *obj = static_cast<IFormatter*>(FDelegueFormatter.get());
    FDelegueFormatter->_AddRef();
    return true;
  }
  if (iid == IBinaryFormatter::IID) {
    *obj = static_cast<IBinaryFormatter*>(FDelegueFormatter.get());
    FDelegueFormatter->_AddRef();
    return true;
  }
  return false;
}

