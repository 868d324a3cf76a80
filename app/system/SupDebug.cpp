#include "app/system/SupDebug.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/system/Fichiers.h"
#include "foundation/serial/Streams.h"

namespace {

// The log file over its descriptor, holding its exclusive lock until it is
// freed (the lock goes with the descriptor).
class TFluxFichierLog : public TFluxDescripteur {
 public:
  explicit TFluxFichierLog(const Chaine& ANomFichier) {
    FDescripteur = ::open(plat::ToUtf8(ANomFichier).c_str(), O_RDWR | O_CLOEXEC);
    if (FDescripteur >= 0 && ::flock(FDescripteur, LOCK_EX | LOCK_NB) != 0) {
      ::close(FDescripteur);
      FDescripteur = -1;
    }
    if (FDescripteur < 0) throw EFOpenError(u"Impossible d'ouvrir le fichier \"" + ANomFichier + u"\"");
  }
};

Chaine NomFichierProgramme() {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? Chaine() : plat::FromUtf8(p.string());
}

}  // namespace

Chaine NomFichierLog(const Chaine& ANomFichierBase) {
  const Chaine origine = ANomFichierBase.empty() ? NomFichierProgramme() : ANomFichierBase;
  return origine.empty() ? Chaine() : ChangeFileExt(origine, u".LOG");
}

TPossede<TBinaryFormatter> OuvrirFichierLog(const Chaine& ANomFichierBase) {
  const Chaine nom = NomFichierLog(ANomFichierBase);
  if (nom.empty()) return {};
  auto* flux = Creer<TFluxFichierLog>(nom);
  // Each report goes after the earlier ones: a shorter one never leaves
  // the end of a longer one behind it.
  flux->Seek(0, TSeekOrigin::soEnd);
  return TPossede<TBinaryFormatter>(Creer<TBinaryFormatter>(TEncoding::Utf8, true, flux, true));
}

void EcrireTexteLog(const Chaine& ATexte, const Chaine& ANomFichierBase) {
  if (ATexte.empty()) return;
  TPossede<TBinaryFormatter> f = OuvrirFichierLog(ANomFichierBase);
  if (!f) return;
  // Low byte first whatever the machine; one write for the whole text.
  std::string octets;
  octets.reserve(ATexte.size() * 2);
  for (char16_t c : ATexte) {
    octets.push_back(static_cast<char>(c & 0xFF));
    octets.push_back(static_cast<char>(c >> 8));
  }
  f->Write(octets.data(), static_cast<int>(octets.size()));
}
