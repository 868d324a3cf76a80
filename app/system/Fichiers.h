// Files, folders and paths on this machine's file system.
//
// `TFile`, `TDirectory` and `TPath` are groups of class operations (no
// instances). Paths are texts with the platform's separator '/'. The file
// system compares names exactly; the masks of the listings (`*`, `?`) and
// `ExactFileCase` compare without regard to case, as the callers, written
// for a case-blind file system, expect. "*.*" and "*" match every name.
//
// None of these operations raises for a failure of the file system: they
// answer false, 0, an empty text, or (folder deletions) an error object.
//
// Thread contract: free functions; safe for concurrent use except
// `TDirectory` operations on the same folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "foundation/object/IResultat.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

using TListeNoms = std::vector<Chaine>;

inline constexpr char16_t PathDelim = u'/';

// Path texts, cut at the separator.
Chaine IncludeTrailingPathDelimiter(const Chaine& AChemin);
Chaine ExcludeTrailingPathDelimiter(const Chaine& AChemin);
// The folder part with its trailing delimiter ("" for a bare name).
Chaine ExtractFilePath(const Chaine& AChemin);
Chaine ExtractFileName(const Chaine& AChemin);
// The extension with its dot ("" when the name has none).
Chaine ExtractFileExt(const Chaine& AChemin);
Chaine ChangeFileExt(const Chaine& AChemin, const Chaine& AExtension);
// Writes the bytes as the whole new content of the file, with the given
// permission bits: into a file beside it first, then renamed over it, so
// that a reader sees the old content or the new one, never a part. False
// (the file as it was) when any step fails.
bool EcrireFichierEnEntier(const Chaine& AFichier, std::string_view AOctets, unsigned APermissions);
// Equal without regard to case (letters of Latin scripts).
bool MemeTexteSansCasse(const Chaine& A, const Chaine& B);
// The lower-case form used by those comparisons.
Chaine MinusculesSansCasse(const Chaine& ATexte);
// True when the name matches the mask (`*`, `?`, case ignored; "*.*" is all).
bool CorrespondAuMasque(const Chaine& ANom, const Chaine& AMasque);

// Moves a progress indication on by the given number of steps.
using TProgression = std::function<void(int APas)>;

namespace TFile {
bool Delete(const Chaine& AChemin);
// A file (anything but a folder) exists there.
bool Exists(const Chaine& AChemin);
// Both files read, with the same size and the same bytes.
bool SameFile(const Chaine& AChemin1, const Chaine& AChemin2);
// Local times of the first entry matching the path (which may end in a
// mask); 0 when none matches. The creation time is the file system's birth
// time where it keeps one, else the last-write time.
TDateTime CreationTime(const Chaine& AChemin);
TDateTime LastWriteTime(const Chaine& AChemin);
int64_t GetSize(const Chaine& AChemin);
// Replaces each of \ / : * ? " < > | and of the extra characters.
Chaine ReplaceIllegalChars(const Chaine& AChemin, char16_t ARemplacement, const Chaine& AAutresCaracteres = {});
// The folder part as a full path, then the name as the folder lists it
// (found without regard to case); empty when the name is empty or missing.
Chaine ExactFileCase(const Chaine& AChemin);
// The path itself when it has a folder part, else its full path in the
// current folder.
Chaine ExpandName(const Chaine& AChemin);
}  // namespace TFile

namespace TDirectory {
// Creates the folder and its missing parents; false for an empty path.
bool CreateDirectory(const Chaine& AChemin);
// The same, each folder it creates readable by its owner alone (mode 0700,
// as the XDG folders of a user are); folders already there are left as
// they are.
bool CreatePrivateDirectory(const Chaine& AChemin);
// Copies every file of the tree, never overwriting a file already there;
// sub-folders whose name begins with "." are skipped. The progress advances
// by one per file copied.
void CopyDirectory(const Chaine& ASource, const Chaine& ADestination, bool ACopierDossiersVides,
                   const TProgression& AProgression = {});
// Deletes the entries matching the filter (folders with their content);
// stops at the first failure. Nil when nothing failed. Links are deleted,
// never followed.
TRef<IErreur> DeleteContent(const Chaine& AChemin, const Chaine& AFiltre);
// Deletes the content when asked, then the folder (even after an error of
// the content). Nil when nothing failed.
TRef<IErreur> Delete(const Chaine& AChemin, bool ARecursif);
bool Exists(const Chaine& AChemin);
// Sub-folder names not beginning with ".", in name order.
TListeNoms GetDirectories(const Chaine& AChemin);
// Names matching the mask, in name order: the files, and also the folders
// not beginning with "." unless `AFichiersSeulement`.
TListeNoms GetFiles(const Chaine& AChemin, const Chaine& AMasque, bool AFichiersSeulement);
// Files (not folders) directly in the folder.
int FilesCount(const Chaine& AChemin);
// The files matching the filter, plus every file of the trees of the
// sub-folders matching it (names beginning with "." excepted).
int AllFilesCount(const Chaine& ADossier, const Chaine& AFiltre);

// The special folders this machine knows, by the shell's identifiers.
enum : int {
  CSIDL_DESKTOP = 0x00,
  CSIDL_PERSONAL = 0x05,
  CSIDL_DESKTOPDIRECTORY = 0x10,
  CSIDL_APPDATA = 0x1A,
  CSIDL_LOCAL_APPDATA = 0x1C,
  CSIDL_COMMON_APPDATA = 0x23,
  CSIDL_PROFILE = 0x28,
};
// The folder (without trailing delimiter); empty for an identifier this
// machine has no folder for, or when the environment does not give it.
Chaine SpecialFolder(int AIdentifiant);
}  // namespace TDirectory

namespace TPath {
// Separator of the entries of a list of paths.
inline constexpr char16_t PathSeparator = u':';
// The name alone when the folder is empty or the name is absolute; else the
// folder, a delimiter when it lacks one, and the name; made a full path when
// asked.
Chaine Make(const Chaine& ADossier, const Chaine& ANomFichier, bool AEtendre = false);
// The full path: made absolute from the current folder, "." and ".." resolved
// on the text.
Chaine GetFullPath(const Chaine& AChemin);
// A file or a folder exists there.
bool Exists(const Chaine& AChemin);
// %NAME% replaced by the variable's value; a variable that is not set stays
// as written.
Chaine SubstituerVariablesDEnvironnement(const Chaine& AChemin);
}  // namespace TPath

namespace TMVFactoryGUID {
// A new GUID in its braced text form.
Chaine CreateGUID();
}

// Folders of the program and of the user.

// (The folder of the program file and the system's temporary folder are
// those of the event journals: app/runtime/JournalEvenements.h.)
// The user's settings folder (XDG_CONFIG_HOME, else ~/.config) and data
// folder (XDG_DATA_HOME, else ~/.local/share), ending with a delimiter;
// empty when neither the variable nor HOME is set.
Chaine RepertoireConfigurationUtilisateur();
Chaine RepertoireDonneesUtilisateur();
