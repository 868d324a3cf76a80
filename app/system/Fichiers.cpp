/*
 * Carries out path, file and folder operations with POSIX calls and std::filesystem, converting
 * texts to UTF-8 paths and back through Chemin and Texte. Folder operations work on the sorted
 * snapshot made by Entrees and use EntreeDossier to keep links from being entered as folders.
 * Masks and case-blind comparisons both go through MinusculesSansCasse. Date and size queries
 * first resolve their path with PremiereEntree, which is why they accept a mask. System failures
 * end as plain answers, except in deletions, which build IErreur objects.
 */
#include "app/system/Fichiers.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "foundation/object/Resultat.h"
#include "foundation/object/Ressources.h"
#include "foundation/object/TObjetInterfacable.h"
#include "platform/guid/Guid.h"
#include "platform/system/AtomicFile.h"
#include "platform/text/Format.h"
#include "platform/time/DateTimeChrono.h"

namespace fs = std::filesystem;

namespace {

// The numbered places follow the argument order in DeleteContent: folder, name, mode in
// hexadecimal, system message.
ZV_RESSOURCE(RS_SuppressionFichierImpossible, u"Impossible de supprimer le fichier \"%0:s/%1:s\" (ATTR=%2:x) : %3:s.");
ZV_RESSOURCE(RS_SuppressionDossierImpossible, u"Impossible de supprimer le dossier \"%s\" : %s.");

fs::path Chemin(const Chaine& s) { return fs::path(plat::ToUtf8(s)); }
Chaine Texte(const fs::path& p) { return plat::FromUtf8(p.string()); }

Chaine MessageSysteme(int ACode) { return plat::FromUtf8(std::strerror(ACode)); }

// The one place that makes error objects of this unit.
TRef<IErreur> CreerErreur(const Chaine& AMessage) { return TRef<IErreur>(Creer<TErreur>(AMessage)); }

// The first error becomes the result; a later one is added to it.
void AjouterErreur(TRef<IErreur>& AResultat, const TRef<IErreur>& AErreur) {
  if (!AErreur) return;
  if (AResultat)
    AResultat->Add(AErreur);
  else
    AResultat = AErreur;
}

// Follows links, unlike EntreeDossier: a link to a folder satisfies TDirectory::Exists.
bool EstDossier(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// Lists the entries of a folder, in name order; empty when it cannot be read.
std::vector<fs::directory_entry> Entrees(const fs::path& ADossier) {
  std::vector<fs::directory_entry> r;
  std::error_code ec;
  fs::directory_iterator it(ADossier, ec), fin;
  // The entries are copied out before any caller acts on them, so deleting or creating files
  // cannot disturb a running iterator. An error midway ends the loop and keeps what was read.
  for (; !ec && it != fin; it.increment(ec)) r.push_back(*it);
  // The order is that of the UTF-8 bytes, so "B" comes before "a".
  std::sort(r.begin(), r.end(), [](auto& a, auto& b) { return a.path().filename() < b.path().filename(); });
  return r;
}

// A real folder (a link to a folder is not one: it is never followed).
bool EntreeDossier(const fs::directory_entry& e) {
  std::error_code ec;
  return e.is_directory(ec) && !e.is_symlink(ec);
}

Chaine NomEntree(const fs::directory_entry& e) { return Texte(e.path().filename()); }

bool CommenceParPoint(const Chaine& ANom) { return !ANom.empty() && ANom[0] == u'.'; }

bool ContientMasque(const Chaine& s) { return s.find_first_of(u"*?") != Chaine::npos; }

// The first entry matching a path whose name may be a mask.
std::optional<fs::path> PremiereEntree(const Chaine& AChemin) {
  if (AChemin.empty()) return std::nullopt;
  const Chaine nom = ExtractFileName(AChemin);
  if (!ContientMasque(nom)) {
    std::error_code ec;
    // symlink_status does not follow links, so a broken link is still found; the stat or statx of
    // the caller then fails and the answer is 0.
    if (fs::exists(fs::symlink_status(Chemin(AChemin), ec))) return Chemin(AChemin);
    return std::nullopt;
  }
  Chaine dossier = ExtractFilePath(AChemin);
  for (auto& e : Entrees(Chemin(dossier.empty() ? Chaine(u".") : dossier)))
    if (CorrespondAuMasque(NomEntree(e), nom)) return e.path();
  return std::nullopt;
}

TDateTime DateLocale(const struct statx_timestamp& t) {
  using namespace std::chrono;
  system_clock::time_point tp{duration_cast<system_clock::duration>(seconds(t.tv_sec) + nanoseconds(t.tv_nsec))};
  return plat::TimePointToLocalDateTime(tp);
}

TDateTime DateDeFichier(const Chaine& AChemin, bool ACreation) {
  auto p = PremiereEntree(AChemin);
  if (!p) return TDateTime(0);
  struct statx sx {};
  if (statx(AT_FDCWD, p->c_str(), 0, STATX_BTIME | STATX_MTIME, &sx) != 0) return TDateTime(0);
  // The mask returned by statx tells which fields were really filled in; without the STATX_BTIME
  // bit the birth time must not be used.
  if (ACreation && (sx.stx_mask & STATX_BTIME)) return DateLocale(sx.stx_btime);
  return DateLocale(sx.stx_mtime);
}

// Maps one UTF-16 unit to one unit, so a text keeps its length. MemeTexteSansCasse relies on this
// when it compares sizes first.
char16_t Minuscule(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  // À (0xC0) becomes à (0xE0). 0xD7 is the multiplication sign, not a letter, and stays.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  // The lower case of Ÿ lies in Latin-1, outside the neighbour rule below.
  if (c == 0x178) return 0xFF;
  // Latin Extended-A: upper case at even positions in U+0100-U+0137 and
  // U+014A-U+0177, at odd positions in U+0139-U+0148 and U+0179-U+017E.
  const bool pair = (c % 2) == 0;
  // Œ (0x152) becomes œ (0x153). 0x130 is left out because its neighbour 0x131 is the dotless i, a
  // different letter.
  if (((c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177)) && pair)
    return static_cast<char16_t>(c + 1);
  // Here the parity is reversed: Ł (0x141) becomes ł (0x142).
  if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && !pair) return static_cast<char16_t>(c + 1);
  return c;
}

}  // namespace

bool EcrireFichierEnEntier(const Chaine& AFichier, std::string_view AOctets, unsigned APermissions) {
  return plat::WriteFileAtomically(plat::ToUtf8(AFichier), AOctets, APermissions);
}

// An empty text becomes "/", the root, so a caller for which empty means "no folder" must test
// before calling.
Chaine IncludeTrailingPathDelimiter(const Chaine& AChemin) {
  if (!AChemin.empty() && AChemin.back() == PathDelim) return AChemin;
  return AChemin + PathDelim;
}

Chaine ExcludeTrailingPathDelimiter(const Chaine& AChemin) {
  // The size test keeps the root "/" from becoming empty.
  if (AChemin.size() > 1 && AChemin.back() == PathDelim) return AChemin.substr(0, AChemin.size() - 1);
  return AChemin;
}

// A path that ends with the delimiter comes back whole. Climbing to the parent therefore needs
// ExcludeTrailingPathDelimiter first: "/a/b/" becomes "/a/b", then "/a/".
Chaine ExtractFilePath(const Chaine& AChemin) {
  const size_t p = AChemin.rfind(PathDelim);
  return p == Chaine::npos ? Chaine() : AChemin.substr(0, p + 1);
}

Chaine ExtractFileName(const Chaine& AChemin) {
  const size_t p = AChemin.rfind(PathDelim);
  return p == Chaine::npos ? AChemin : AChemin.substr(p + 1);
}

Chaine ExtractFileExt(const Chaine& AChemin) {
  // Searching the name alone keeps a dot in a folder from counting: "a.d/b" has no extension. The
  // last dot decides, so "a.tar.gz" gives ".gz" and ".profile" is all extension.
  const Chaine nom = ExtractFileName(AChemin);
  const size_t p = nom.rfind(u'.');
  return p == Chaine::npos ? Chaine() : nom.substr(p);
}

Chaine ChangeFileExt(const Chaine& AChemin, const Chaine& AExtension) {
  const Chaine ext = ExtractFileExt(AChemin);
  // "x/a.txt" with ".bak" keeps 7 - 4 = 3 characters and gives "x/a.bak"; without an extension the
  // new one is appended.
  return AChemin.substr(0, AChemin.size() - ext.size()) + AExtension;
}

Chaine MinusculesSansCasse(const Chaine& ATexte) {
  Chaine r = ATexte;
  for (auto& c : r) c = Minuscule(c);
  return r;
}

bool MemeTexteSansCasse(const Chaine& A, const Chaine& B) {
  return A.size() == B.size() && MinusculesSansCasse(A) == MinusculesSansCasse(B);
}

bool CorrespondAuMasque(const Chaine& ANom, const Chaine& AMasque) {
  // "*.*" is answered here because fnmatch would require a dot and refuse a name such as
  // "LISEZMOI".
  if (AMasque == u"*.*" || AMasque == u"*") return true;
  // FNM_NOESCAPE makes a backslash an ordinary character. Without FNM_PERIOD, "*" also matches a
  // leading dot.
  return fnmatch(plat::ToUtf8(MinusculesSansCasse(AMasque)).c_str(), plat::ToUtf8(MinusculesSansCasse(ANom)).c_str(),
                 FNM_NOESCAPE) == 0;
}

// TFile

bool TFile::Delete(const Chaine& AChemin) { return !AChemin.empty() && ::unlink(plat::ToUtf8(AChemin).c_str()) == 0; }

bool TFile::Exists(const Chaine& AChemin) {
  std::error_code ec;
  // status follows links: a link to a folder is refused as a folder, and a broken link counts as
  // absent.
  const auto s = fs::status(Chemin(AChemin), ec);
  return !AChemin.empty() && fs::exists(s) && !fs::is_directory(s);
}

bool TFile::SameFile(const Chaine& AChemin1, const Chaine& AChemin2) {
  std::ifstream a(Chemin(AChemin1), std::ios::binary), b(Chemin(AChemin2), std::ios::binary);
  if (!a || !b) return false;
  std::error_code e1, e2;
  // Different sizes settle the answer without reading. A failed file_size returns the same maximum
  // value for either file, so the error codes must be tested too.
  if (fs::file_size(Chemin(AChemin1), e1) != fs::file_size(Chemin(AChemin2), e2) || e1 || e2) return false;
  char ba[65536], bb[65536];
  while (a && b) {
    a.read(ba, sizeof ba);
    b.read(bb, sizeof bb);
    // The last block is usually short: 70000 bytes are read as 65536, then 4464. A file of exactly
    // 65536 bytes takes a second pass that reads 0 and sets the end-of-file state.
    if (a.gcount() != b.gcount() || std::memcmp(ba, bb, static_cast<size_t>(a.gcount())) != 0) return false;
  }
  // The loop also stops on a read error, which must not pass for equality; both streams must have
  // reached their end.
  return a.eof() && b.eof();
}

TDateTime TFile::CreationTime(const Chaine& AChemin) { return DateDeFichier(AChemin, true); }
TDateTime TFile::LastWriteTime(const Chaine& AChemin) { return DateDeFichier(AChemin, false); }

int64_t TFile::GetSize(const Chaine& AChemin) {
  auto p = PremiereEntree(AChemin);
  struct stat st {};
  // stat follows a link, so the size is that of its target. A folder gives 0.
  if (!p || ::stat(p->c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return 0;
  return st.st_size;
}

// The separators are replaced too, so this suits a name rather than a whole path: "a/b" with '_'
// becomes "a_b".
Chaine TFile::ReplaceIllegalChars(const Chaine& AChemin, char16_t ARemplacement, const Chaine& AAutresCaracteres) {
  static const Chaine KInterdits = u"\\/:*?\"<>|";
  Chaine r = AChemin;
  for (auto& c : r)
    if (KInterdits.find(c) != Chaine::npos || AAutresCaracteres.find(c) != Chaine::npos) c = ARemplacement;
  return r;
}

Chaine TFile::ExactFileCase(const Chaine& AChemin) {
  const Chaine nom = ExtractFileName(AChemin);
  if (nom.empty()) return {};
  const Chaine dossier = IncludeTrailingPathDelimiter(TPath::GetFullPath(
      ExtractFilePath(AChemin).empty() ? Chaine(u".") : ExtractFilePath(AChemin)));
  // The exact spelling is tried first: where "A.txt" and "a.txt" both exist, the caller gets the
  // one named. Only then does the first case-blind match in name order count.
  for (auto& e : Entrees(Chemin(dossier)))
    if (NomEntree(e) == nom) return dossier + nom;
  for (auto& e : Entrees(Chemin(dossier)))
    if (MemeTexteSansCasse(NomEntree(e), nom)) return dossier + NomEntree(e);
  return {};
}

Chaine TFile::ExpandName(const Chaine& AChemin) {
  if (!ExtractFilePath(AChemin).empty()) return AChemin;
  return TPath::GetFullPath(AChemin);
}

// TDirectory

bool TDirectory::CreateDirectory(const Chaine& AChemin) {
  if (AChemin.empty()) return false;
  std::error_code ec;
  // create_directories returns false for a folder that is already there, so the answer comes from
  // Exists instead.
  fs::create_directories(Chemin(AChemin), ec);
  return Exists(AChemin);
}

bool TDirectory::CreatePrivateDirectory(const Chaine& AChemin) {
  if (AChemin.empty()) return false;
  fs::path partiel;
  for (const fs::path& element : Chemin(AChemin)) {
    partiel /= element;
    // The root and the empty element left by a trailing delimiter need no mkdir: "/a/b/" yields
    // "/", "a", "b" and "".
    if (element.empty() || element == "/") continue;
    // mkdir's mode is masked by the umask, which never adds a permission.
    if (::mkdir(partiel.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // EEXIST is also what mkdir reports over a file, so this last test confirms that a folder is
  // there.
  return Exists(AChemin);
}

void TDirectory::CopyDirectory(const Chaine& ASource, const Chaine& ADestination, bool ACopierDossiersVides,
                               const TProgression& AProgression) {
  const Chaine destination = IncludeTrailingPathDelimiter(ADestination);
  for (auto& e : Entrees(Chemin(ASource))) {
    const Chaine nom = NomEntree(e);
    if (EntreeDossier(e)) {
      // The leading dot excludes folders only; a file such as ".profile" is copied.
      if (CommenceParPoint(nom)) continue;
      // Without this, a sub-folder appears only when the recursion meets a regular file in it and
      // creates its destination below.
      if (ACopierDossiersVides) CreateDirectory(destination + nom);
      CopyDirectory(Texte(e.path()), destination + nom, ACopierDossiersVides, AProgression);
      continue;
    }
    std::error_code ec;
    // The test follows links: a link to a file is copied as its content, while a link to a folder
    // is neither entered nor copied.
    if (!e.is_regular_file(ec)) continue;
    CreateDirectory(ADestination);
    fs::copy_file(e.path(), Chemin(destination + nom), fs::copy_options::skip_existing, ec);
    if (AProgression) AProgression(1);
  }
}

TRef<IErreur> TDirectory::DeleteContent(const Chaine& AChemin, const Chaine& AFiltre) {
  const Chaine dossier = ExcludeTrailingPathDelimiter(AChemin);
  for (auto& e : Entrees(Chemin(AChemin))) {
    const Chaine nom = NomEntree(e);
    if (!CorrespondAuMasque(nom, AFiltre)) continue;
    if (EntreeDossier(e)) {
      // The filter applies to this level only; a matching folder goes with everything in it.
      if (TRef<IErreur> err = Delete(Texte(e.path()), true)) return err;
      continue;
    }
    if (!TFile::Delete(Texte(e.path()))) {
      // errno is saved at once because lstat may overwrite it. lstat describes a link itself, not
      // its target.
      const int code = errno;
      struct stat st {};
      ::lstat(e.path().c_str(), &st);
      return CreerErreur(plat::Format(LoadResString(RS_SuppressionFichierImpossible),
                                      {dossier, nom, static_cast<unsigned>(st.st_mode), MessageSysteme(code)}));
    }
  }
  // An unreadable folder lists as empty and also ends here; in Delete, the rmdir that follows
  // fails if entries remain.
  return nullptr;
}

TRef<IErreur> TDirectory::Delete(const Chaine& AChemin, bool ARecursif) {
  TRef<IErreur> r;
  if (ARecursif) r = DeleteContent(AChemin, u"*.*");
  // rmdir removes only an empty folder, so a failure in the content usually brings a second error,
  // added to the first.
  if (::rmdir(plat::ToUtf8(AChemin).c_str()) != 0)
    AjouterErreur(r, CreerErreur(plat::Format(LoadResString(RS_SuppressionDossierImpossible),
                                              {AChemin, MessageSysteme(errno)})));
  return r;
}

bool TDirectory::Exists(const Chaine& AChemin) { return !AChemin.empty() && EstDossier(Chemin(AChemin)); }

TListeNoms TDirectory::GetDirectories(const Chaine& AChemin) {
  TListeNoms r;
  for (auto& e : Entrees(Chemin(AChemin)))
    if (EntreeDossier(e) && !CommenceParPoint(NomEntree(e))) r.push_back(NomEntree(e));
  return r;
}

TListeNoms TDirectory::GetFiles(const Chaine& AChemin, const Chaine& AMasque, bool AFichiersSeulement) {
  TListeNoms r;
  for (auto& e : Entrees(Chemin(AChemin))) {
    const Chaine nom = NomEntree(e);
    if (!CorrespondAuMasque(nom, AMasque)) continue;
    // A link to a folder counts as a file here, so it is listed even with AFichiersSeulement.
    if (EntreeDossier(e) && (AFichiersSeulement || CommenceParPoint(nom))) continue;
    r.push_back(nom);
  }
  return r;
}

int TDirectory::FilesCount(const Chaine& AChemin) {
  int n = 0;
  for (auto& e : Entrees(Chemin(AChemin)))
    if (!EntreeDossier(e)) ++n;
  return n;
}

int TDirectory::AllFilesCount(const Chaine& ADossier, const Chaine& AFiltre) {
  int n = 0;
  for (auto& e : Entrees(Chemin(ADossier))) {
    const Chaine nom = NomEntree(e);
    // The filter also decides which sub-folders are entered: "*.txt" counts a.txt but skips the
    // folder "docs", while "*" enters it. Below that level every name matches.
    if (!CorrespondAuMasque(nom, AFiltre)) continue;
    if (!EntreeDossier(e))
      ++n;
    else if (!CommenceParPoint(nom))
      n += AllFilesCount(Texte(e.path()), u"*.*");
  }
  return n;
}

namespace {
Chaine Variable(const char* ANom) {
  const char* v = std::getenv(ANom);
  return v ? plat::FromUtf8(v) : Chaine();
}
// The variable, else HOME followed by the fallback; empty without either.
// A relative folder in an XDG variable is invalid and ignored, as the XDG
// base directory rules require.
Chaine VariableOuMaison(const char* ANom, const char16_t* ASousDossier) {
  Chaine v = Variable(ANom);
  if (!v.empty() && v[0] == PathDelim) return v;
  const Chaine maison = Variable("HOME");
  return maison.empty() ? Chaine() : IncludeTrailingPathDelimiter(maison) + ASousDossier;
}
}  // namespace

Chaine TDirectory::SpecialFolder(int AIdentifiant) {
  Chaine r;
  switch (AIdentifiant) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY: r = VariableOuMaison("XDG_DESKTOP_DIR", u"Desktop"); break;
    case CSIDL_PERSONAL: r = VariableOuMaison("XDG_DOCUMENTS_DIR", u"Documents"); break;
    case CSIDL_APPDATA: r = VariableOuMaison("XDG_CONFIG_HOME", u".config"); break;
    case CSIDL_LOCAL_APPDATA: r = VariableOuMaison("XDG_DATA_HOME", u".local/share"); break;
    case CSIDL_COMMON_APPDATA: r = u"/var/lib"; break;
    case CSIDL_PROFILE: r = Variable("HOME"); break;
    default: break;
  }
  // An unknown identifier leaves an empty text, which passes through unchanged; a trailing
  // delimiter in HOME or an XDG variable is removed.
  return ExcludeTrailingPathDelimiter(r);
}

// TPath

Chaine TPath::Make(const Chaine& ADossier, const Chaine& ANomFichier, bool AEtendre) {
  Chaine r = (ADossier.empty() || (!ANomFichier.empty() && ANomFichier[0] == PathDelim))
                 ? ANomFichier
                 : IncludeTrailingPathDelimiter(ADossier) + ANomFichier;
  return AEtendre ? GetFullPath(r) : r;
}

Chaine TPath::GetFullPath(const Chaine& AChemin) {
  std::error_code ec;
  fs::path p = fs::absolute(Chemin(AChemin), ec);
  // When the current folder cannot be determined, the argument comes back as given.
  if (ec) return AChemin;
  // This works on the text alone, so the path need not exist and links are not resolved.
  Chaine r = Texte(p.lexically_normal());
  // "a/b/.." normalises to "a/": keep the trailing delimiter only when given.
  if (r.size() > 1 && r.back() == PathDelim && (AChemin.empty() || AChemin.back() != PathDelim)) r.pop_back();
  return r;
}

bool TPath::Exists(const Chaine& AChemin) {
  std::error_code ec;
  return !AChemin.empty() && fs::exists(Chemin(AChemin), ec);
}

Chaine TPath::SubstituerVariablesDEnvironnement(const Chaine& AChemin) {
  Chaine r;
  size_t i = 0;
  // With HOME set to "/u", "%HOME%/x" has its signs at 0 and 5, gives "/u", and goes on at 6 with
  // "/x". Inserted values are not searched again, since i moves through AChemin only.
  while (i < AChemin.size()) {
    const size_t debut = AChemin.find(u'%', i);
    const size_t fin = debut == Chaine::npos ? Chaine::npos : AChemin.find(u'%', debut + 1);
    if (fin == Chaine::npos) {
      r += AChemin.substr(i);
      break;
    }
    r += AChemin.substr(i, debut - i);
    const Chaine nom = AChemin.substr(debut + 1, fin - debut - 1);
    // "%%" holds an empty name and is handled as a variable that is not set.
    const char* v = nom.empty() ? nullptr : std::getenv(plat::ToUtf8(nom).c_str());
    if (v) {
      r += plat::FromUtf8(v);
      i = fin + 1;
    } else {
      // Not set: the text stays, and the closing sign may open the next name.
      r += AChemin.substr(debut, fin - debut);
      // With only B set, to "b", "%A%B%" first copies "%A", then restarts on the second sign,
      // reads "%B%" and gives "%Ab".
      i = fin;
    }
  }
  while (!r.empty() && r.back() == u'\0') r.pop_back();
  return r;
}

Chaine TMVFactoryGUID::CreateGUID() { return plat::GuidToString(plat::NewGuid()); }

// Folders of the program and of the user.

Chaine RepertoireConfigurationUtilisateur() {
  const Chaine r = VariableOuMaison("XDG_CONFIG_HOME", u".config");
  // An empty answer is returned as it is, because adding a delimiter would turn it into the root.
  return r.empty() ? r : IncludeTrailingPathDelimiter(r);
}

Chaine RepertoireDonneesUtilisateur() {
  const Chaine r = VariableOuMaison("XDG_DATA_HOME", u".local/share");
  return r.empty() ? r : IncludeTrailingPathDelimiter(r);
}
