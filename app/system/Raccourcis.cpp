#include "app/system/Raccourcis.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "app/system/Fichiers.h"

namespace {

// A value of a desktop entry: one line, backslash escapes.
std::string Valeur(const Chaine& s) {
  std::string r;
  for (char c : plat::ToUtf8(s)) {
    switch (c) {
      case '\\': r += "\\\\"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '\t': r += "\\t"; break;
      default: r += c;
    }
  }
  return r;
}

// The program of an Exec line: quoted, with its reserved characters escaped.
// The string escapes of the file are undone before the quoting, so a
// backslash is written four times and a line break as an escape (a raw one
// would end the line and let the rest of the name stand as a new key).
std::string ProgrammeCite(const Chaine& s) {
  std::string r = "\"";
  for (char c : plat::ToUtf8(s)) {
    switch (c) {
      case '\\': r += "\\\\\\\\"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '\t': r += "\\t"; break;
      case '"': case '`': case '$': r += '\\'; r += c; break;
      case '%': r += "%%"; break;
      default: r += c;
    }
  }
  return r + "\"";
}

// The arguments as given, for the Exec line's own quoting rules: a '%' is
// written '%%' (field codes) and a backslash is escaped once for the file's
// string level, so that the Exec line reads the caller's text unchanged.
std::string Arguments(const Chaine& s) {
  std::string r;
  for (char c : plat::ToUtf8(s)) {
    if (c == '%' || c == '\\') r += c;
    if (c != '\n' && c != '\r') r += c;
  }
  return r;
}

}  // namespace

Chaine DossierRaccourcis(int AGenre) {
  switch (AGenre) {
    case RACCOURCI_BUREAU: return TDirectory::SpecialFolder(TDirectory::CSIDL_DESKTOPDIRECTORY);
    case RACCOURCI_MENU_DEMARRER: {
      const Chaine donnees = RepertoireDonneesUtilisateur();
      return donnees.empty() ? donnees : donnees + u"applications";
    }
    default: return {};
  }
}

TypeRetourCreationRaccourci CreerRaccourciWindows(const Chaine& ANom, const Chaine& ACible, const Chaine& AArguments,
                                                  const Chaine& AFichierIcone, const Chaine& ADescription,
                                                  const Chaine& ARepertoireTravail, int AGenre,
                                                  const Chaine& ASousRepertoire) {
  try {
    Chaine dossier = DossierRaccourcis(AGenre);
    if (dossier.empty()) return ECR_OK;
    dossier = IncludeTrailingPathDelimiter(dossier);
    if (!ASousRepertoire.empty()) dossier += IncludeTrailingPathDelimiter(ASousRepertoire);
    const Chaine fichier = dossier + ExtractFileName(ANom) + u".desktop";
    if (TFile::Exists(fichier)) return ECR_RaccourciDejaExistant;

    std::string contenu = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    contenu += "Name=" + Valeur(ExtractFileName(ANom)) + "\n";
    if (!ADescription.empty()) contenu += "Comment=" + Valeur(ADescription) + "\n";
    contenu += "Exec=" + ProgrammeCite(ACible);
    if (!AArguments.empty()) contenu += " " + Arguments(AArguments);
    contenu += "\n";
    if (!AFichierIcone.empty()) contenu += "Icon=" + Valeur(AFichierIcone) + "\n";
    if (!ARepertoireTravail.empty()) contenu += "Path=" + Valeur(ARepertoireTravail) + "\n";
    contenu += "Terminal=false\n";

    TDirectory::CreateDirectory(dossier);
    const int fd = ::open(plat::ToUtf8(fichier).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
    if (fd < 0) return TFile::Exists(fichier) ? ECR_RaccourciDejaExistant : ECR_EchecCreation;
    const bool ecrit = ::write(fd, contenu.data(), contenu.size()) == static_cast<ssize_t>(contenu.size());
    ::close(fd);
    if (!ecrit) {
      TFile::Delete(fichier);
      return ECR_EchecCreation;
    }
    return TFile::Exists(fichier) ? ECR_OK : ECR_EchecCreation;
  } catch (...) {
    // Any failure of the system is reported as its result code.
    return ECR_ErreurSysteme;
  }
}
