// Drives: their kind, their serial number and whether they are ready.
//
// On this machine a drive is the mounted file system that holds a path: the
// "drive part" of a path is the mount point of its nearest existing folder.
// A drive is ready when its root folder can be listed; its kind follows the file system type (network file
// systems are remote, optical ones CD-ROM, every other one fixed).
//
// Thread contract: free functions; the table of state messages is written
// only at start-up.
#pragma once

#include <cstdint>

#include "foundation/object/TObject.h"
#include "platform/text/Text.h"

enum EDiskStatus {
  DS_UnKnown,
  DS_Success,
  DS_FileNotFound,
  DS_PathNotFound,
  DS_DriveIsInvalid,
  DS_DiskHasFiles,
  DS_DiskIsEmpty,
  DS_NoDiskInDrive,
  DS_DiskIsUnAccessible,
  DS_DiskIsFull,
  DS_DiskIsCorrupted,
  DS_DiskIsUnFormatted,
  DS_DiskIsWriteProtected,
  DS_NetworkUnReachable,
};

// The message of a state, empty except for `DS_UnKnown` ("Le disque est dans
// un état indéterminé."); an empty entry means the system's own message.
Chaine& MessageEtatDisque(EDiskStatus AEtat);

// The platform's kinds of drive.
enum : int {
  DRIVE_UNKNOWN = 0,
  DRIVE_NO_ROOT_DIR = 1,
  DRIVE_REMOVABLE = 2,
  DRIVE_FIXED = 3,
  DRIVE_REMOTE = 4,
  DRIVE_CDROM = 5,
  DRIVE_RAMDISK = 6,
};

class TDisqueInfos : public TObject {
 public:
  // Keeps the drive part of the argument.
  explicit TDisqueInfos(const Chaine& ALecteurOuChemin);
  const Chaine& Lecteur() const { return FStrLecteur; }

  // The drive part of a path: the mount point holding it, ending with a
  // delimiter.
  static Chaine PartieLecteur(const Chaine& AChemin);

  // The state of the drive; when a message is asked for and the drive is not
  // plainly readable, the state's message followed by " (drive)".
  static EDiskStatus GetStatutDisque(const Chaine& ALecteurOuChemin, Chaine* AMessage, bool AEstUnLecteur = false);
  EDiskStatus GetStatutDisque(Chaine* AMessage) const { return GetStatutDisque(FStrLecteur, AMessage, true); }
  static int GetTypeDisque(const Chaine& ALecteurOuChemin, bool AEstUnLecteur = false);
  int GetTypeDisque() const { return GetTypeDisque(FStrLecteur, true); }
  // True for the states in which the drive can be read and written.
  static bool LeDisqueEstPret(const Chaine& ALecteurOuChemin, Chaine* AMessage, bool AEstUnLecteur = false);
  bool LeDisqueEstPret(Chaine* AMessage) const { return LeDisqueEstPret(FStrLecteur, AMessage, true); }

 private:
  Chaine FStrLecteur;
};

namespace TMVPartition {
// The 32-bit serial number of the file system of a fixed drive; 0 for an
// empty path, another kind of drive or a failure.
uint32_t GetVolumeInformation(const Chaine& AChemin);
// False for an empty path; else true when the path's drive is not fixed.
bool EstDisqueDistant(const Chaine& AChemin);
}  // namespace TMVPartition
