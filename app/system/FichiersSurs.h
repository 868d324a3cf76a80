// Safe reading of the files the program trusts: options files, settings
// hives, the service's credential file, and their lock files; safe opening
// of the files it writes (lock files, the event journal).
//
// The program often runs unattended and as root, so a file it reads at
// start-up must neither stall it nor lead it through a link that another user
// planted. Every open here is done without following a link at the last part
// of the path and without blocking (O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC), the
// folder is opened first and the file is opened inside that open folder, and
// everything that is checked (a regular file, its owner, its modes, its size)
// is checked on the open descriptor, never by a second look-up of the path.
// Reading is bounded by a size cap (`TailleMaximaleFichiersLus`, 16 MiB
// unless set otherwise) and allocates no more than the cap.
//
// A file of ours that cannot be used is moved aside next to itself
// (`MettreDeCote`: "<file>.bak", one backup generation), never deleted.
// What was refused or moved aside, and why, goes to the files log
// (`JournaliserFichier`: standard error unless replaced).
//
// Thread contract: free functions, safe from any thread except the settings
// (cap and log), which are set at start-up or by tests.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/text/Text.h"

// What a reader accepts of a file and of its folder.
struct TypeReglesFichier {
  // Root may own the file besides the user (a machine-wide file installed
  // by the administrator); false: the user only. The folder may always be
  // root's.
  bool RootAdmis = true;
  // False for secrets: refused when the group or others may read it.
  bool LisibleParAutres = true;
  // The largest file accepted, in bytes; negative: `TailleMaximaleFichiersLus`.
  int64_t TailleMaximale = -1;
};

// How a reading ended.
enum TypeIssueLecture {
  ILF_Lu,          // the bytes are in `Octets`
  ILF_Absent,      // there is no file (nor folder) there
  ILF_Refuse,      // not to be trusted (a link, not a regular file, another
                   // owner, writable by others, its folder so): left as it is
  ILF_Illisible,   // a file of ours that cannot be read as it is (over the
                   // cap): the caller moves it aside
  ILF_Transitoire, // memory or the system failed for now: the file is
                   // untouched and may be read at a later start
};

// What tells one version of a file from another without reading it.
struct TypeIdentiteFichier {
  dev_t Peripherique = 0;
  ino_t Inode = 0;
  int64_t Taille = -1;
  int64_t ModifieNs = 0;
  int64_t ChangeNs = 0;
  bool operator==(const TypeIdentiteFichier&) const = default;
};

struct TypeLectureFichier {
  TypeIssueLecture Issue = ILF_Absent;
  std::string Octets;
  Chaine Raison;  // why it was not read (empty when read or absent)
  TypeIdentiteFichier Identite;
};

// Reads the whole file under the rules.
TypeLectureFichier LireFichierSur(const Chaine& AFichier, const TypeReglesFichier& ARegles);
// The identity of the file as it is now (checked as a reading would);
// ILF_Lu with `Identite` set and no bytes, or why it cannot be read.
TypeLectureFichier IdentiteFichierSure(const Chaine& AFichier, const TypeReglesFichier& ARegles);

// Opens for writing (creating it with APermissions when missing) a file of
// ours that the program writes: never through a link, never blocking (a
// FIFO planted there is opened without waiting, then refused), refused
// unless it is a regular file of the user with no other name. AAjout: every
// write goes to the end (a journal). The descriptor, or -1 with the reason.
int OuvrirEcritureSur(const Chaine& AFichier, unsigned APermissions, bool AAjout, Chaine& ARaison);
// A lock file of ours beside the files it guards, opened so.
inline int OuvrirVerrouSur(const Chaine& AFichier, unsigned APermissions, Chaine& ARaison) {
  return OuvrirEcritureSur(AFichier, APermissions, false, ARaison);
}

// Checks a folder that holds trusted files: a real folder (not a link),
// owned by the user (or root when allowed), writable by nobody else. False
// with the reason; ILF_Absent-like "missing" reports ENOENT in AAbsent.
bool DossierSur(const Chaine& ADossier, const TypeReglesFichier& ARegles, Chaine& ARaison, bool* AAbsent = nullptr);

// Moves the file aside to "<file>.bak" (replacing an older backup, never
// following a link); the backup's path, or empty with the reason.
Chaine MettreDeCote(const Chaine& AFichier, Chaine& ARaison);

// Reports a reading that did not end with ILF_Lu nor ILF_Absent, to AJournal
// (the files log when empty): a refused file and one not read for now are
// logged with the reason and left as they are; an unreadable one
// (ILF_Illisible, or any issue a caller found in the bytes read) is moved
// aside first, and the log says where to, or why it stayed.
void SignalerLecture(const Chaine& AFichier, TypeIssueLecture AIssue, const Chaine& ARaison,
                     const std::function<void(const Chaine&)>& AJournal = {});

// The size cap of the files read (default 16 MiB); a value of 0 or less
// puts the default back.
inline constexpr int64_t KTailleMaximaleFichiersLusParDefaut = 16 * 1024 * 1024;
int64_t TailleMaximaleFichiersLus();
void DefinirTailleMaximaleFichiersLus(int64_t ATaille);

// The files log: one line per refusal or move, with its reason.
using TJournalFichiers = std::function<void(const Chaine& ALigne)>;
void DefinirJournalFichiers(TJournalFichiers AJournal);
void JournaliserFichier(const Chaine& ALigne);
