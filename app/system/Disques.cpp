/*
 * Finds the mount point that holds a path and derives a drive's state, kind and serial number from
 * it. A state query lists the root folder, turns the resulting system code into an EDiskStatus,
 * and takes its message from GMessagesEtats or, where that entry is empty, from strerror. Callers
 * pass either a path, which goes through PartieLecteur, or a drive that is used as given. The
 * message table is the one shared state, refilled at start-up by InitialiserMessages.
 */
#include "app/system/Disques.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "app/system/Fichiers.h"
#include "foundation/object/Ressources.h"
#include "app/runtime/NiveauUniteServices.h"
#include "platform/text/Format.h"

namespace {

ZV_RESSOURCE(RS_Inconnu, u"Le disque est dans un état indéterminé.");

// The single initialiser lands on entry 0, DS_UnKnown. The size follows the last enumerator, so a
// state added after DS_NetworkUnReachable needs a new bound here.
std::array<Chaine, DS_NetworkUnReachable + 1> GMessagesEtats{RS_Inconnu.Texte};

// At start-up, when the translations may answer for the resource text.
void InitialiserMessages() {
  for (auto& m : GMessagesEtats) m.clear();
  GMessagesEtats[DS_UnKnown] = LoadResString(RS_Inconnu);
}

ZV_UNITE(Disques, KNiveauUniteServices, &InitialiserMessages, nullptr);

std::string Octets(const Chaine& s) { return plat::ToUtf8(s); }

// The state of a drive from the system code of listing its root.
EDiskStatus EtatDuCode(int ACode) {
  switch (ACode) {
    case 0: return DS_DiskHasFiles;
    case ENODATA: return DS_DiskIsEmpty;
    case ENOENT:
    case ENOTDIR: return DS_PathNotFound;
    case ENOMEDIUM: return DS_NoDiskInDrive;
    case EACCES:
    case EPERM: return DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT: return DS_DiskIsFull;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ESTALE: return DS_NetworkUnReachable;
    case EIO:
    case EUCLEAN: return DS_DiskIsCorrupted;
    case EMEDIUMTYPE: return DS_DiskIsUnFormatted;
    case EROFS: return DS_DiskIsWriteProtected;
    default: return DS_UnKnown;
  }
}

// 0 when the folder lists at least one entry, ENODATA when it lists none,
// else the system's error.
int CodeListage(const Chaine& ADossier) {
  DIR* d = ::opendir(Octets(ADossier).c_str());
  if (!d) return errno;
  int code = ENODATA;
  // readdir returns null both at the end and on failure, and only errno tells them apart, so it
  // must be zero before the loop.
  errno = 0;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
      code = 0;
      break;
    }
  }
  // The error is kept in a local because closedir may change errno.
  if (code == ENODATA && errno != 0) code = errno;
  ::closedir(d);
  return code;
}

Chaine LecteurDe(const Chaine& ALecteurOuChemin, bool AEstUnLecteur) {
  return AEstUnLecteur ? ALecteurOuChemin : TDisqueInfos::PartieLecteur(ALecteurOuChemin);
}

}  // namespace

// Returns the entry itself, so writing through the reference changes what GetStatutDisque reports
// later. AEtat indexes the table directly and must be one of the enumerators.
Chaine& MessageEtatDisque(EDiskStatus AEtat) { return GMessagesEtats[AEtat]; }

TDisqueInfos::TDisqueInfos(const Chaine& ALecteurOuChemin) : FStrLecteur(PartieLecteur(ALecteurOuChemin)) {}

Chaine TDisqueInfos::PartieLecteur(const Chaine& AChemin) {
  if (AChemin.empty()) return {};
  Chaine p = TPath::GetFullPath(AChemin);
  struct stat st {};
  // Climbs to the nearest existing ancestor: when only /mnt/a exists, /mnt/a/absent/x becomes
  // /mnt/a/absent, then /mnt/a. The last successful stat leaves in st the device compared below.
  while (::stat(Octets(p).c_str(), &st) != 0) {
    if (p == u"/") return p;
    p = ExcludeTrailingPathDelimiter(ExtractFilePath(ExcludeTrailingPathDelimiter(p)));
    if (p.empty()) p = u"/";
  }
  // Climb while the parent is on the same file system.
  while (p != u"/") {
    Chaine parent = ExcludeTrailingPathDelimiter(ExtractFilePath(ExcludeTrailingPathDelimiter(p)));
    if (parent.empty()) parent = u"/";
    struct stat sp {};
    // A different device number means that the parent lies on another file system, so p is the
    // mount point.
    if (::stat(Octets(parent).c_str(), &sp) != 0 || sp.st_dev != st.st_dev) break;
    p = parent;
  }
  return IncludeTrailingPathDelimiter(p);
}

EDiskStatus TDisqueInfos::GetStatutDisque(const Chaine& ALecteurOuChemin, Chaine* AMessage, bool AEstUnLecteur) {
  const Chaine lecteur = LecteurDe(ALecteurOuChemin, AEstUnLecteur);
  // An empty drive counts as ENOENT without touching the file system, which gives DS_PathNotFound.
  const int code = lecteur.empty() ? ENOENT : CodeListage(lecteur);
  const EDiskStatus etat = EtatDuCode(code);
  // Only code 0 leaves the caller's text untouched. An empty folder carries ENODATA and so gets a
  // message, although LeDisqueEstPret accepts it.
  if (AMessage && code != 0) {
    const Chaine& propre = GMessagesEtats[etat];
    const Chaine texte = !propre.empty() ? propre : plat::FromUtf8(std::strerror(code));
    *AMessage = texte + plat::Format(u" (%s)", {IncludeTrailingPathDelimiter(lecteur)});
  }
  return etat;
}

int TDisqueInfos::GetTypeDisque(const Chaine& ALecteurOuChemin, bool AEstUnLecteur) {
  const Chaine lecteur = LecteurDe(ALecteurOuChemin, AEstUnLecteur);
  struct statfs sf {};
  if (lecteur.empty() || ::statfs(Octets(IncludeTrailingPathDelimiter(lecteur)).c_str(), &sf) != 0)
    return DRIVE_NO_ROOT_DIR;
  // f_type is signed and its width depends on the platform; the cast lets numbers with the top bit
  // set, such as 0xFF534D42, match their labels.
  switch (static_cast<uint32_t>(sf.f_type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x73757245:  // CODA
    case 0x5346414F:  // AFS
    case 0x01021997:  // 9P
    case 0x6B414653:  // AFS (kernel)
    case 0x47504653:  // GPFS
    case 0x0BD00BD0:  // Lustre
    case 0x00C36400:  // Ceph
      return DRIVE_REMOTE;
    case 0x9660:      // ISO 9660
    case 0x15013346:  // UDF
      return DRIVE_CDROM;
    default:
      return DRIVE_FIXED;
  }
}

bool TDisqueInfos::LeDisqueEstPret(const Chaine& ALecteurOuChemin, Chaine* AMessage, bool AEstUnLecteur) {
  switch (GetStatutDisque(ALecteurOuChemin, AMessage, AEstUnLecteur)) {
    case DS_Success:
    case DS_FileNotFound:
    case DS_DiskHasFiles:
    case DS_DiskIsEmpty:
    case DS_DiskIsFull: return true;
    default: return false;
  }
}

uint32_t TMVPartition::GetVolumeInformation(const Chaine& AChemin) {
  if (AChemin.empty() || TDisqueInfos::GetTypeDisque(AChemin) != DRIVE_FIXED) return 0;
  struct statvfs sv {};
  if (::statvfs(Octets(TDisqueInfos::PartieLecteur(AChemin)).c_str(), &sv) != 0) return 0;
  const uint64_t id = sv.f_fsid;
  // Folds both halves into 32 bits: 0x0000000100000002 gives 0x00000003. Two file systems can
  // therefore share a number.
  return static_cast<uint32_t>(id ^ (id >> 32));
}

bool TMVPartition::EstDisqueDistant(const Chaine& AChemin) {
  if (AChemin.empty()) return false;
  // Every kind but DRIVE_FIXED counts, so an optical disc answers true as well.
  return TDisqueInfos::GetTypeDisque(IncludeTrailingPathDelimiter(ExcludeTrailingPathDelimiter(AChemin))) !=
         DRIVE_FIXED;
}
