// The registry: the program's settings, in a machine-wide hive and in the
// current user's hive (see RucheRegistre.h for the store itself).
//
// The machine-wide hive is the file "registre.reg" of the system folder
// (ZV_REGISTRE_MACHINE, else /etc/morvane); the user's is "registre.reg" of
// the folder "morvane" under the user's settings folder (XDG_CONFIG_HOME,
// else ~/.config). `DefinirDossiersRegistre` replaces both folders.
//
// `TRegistre` never raises: each operation first clears its error state, and
// a failure sets `WasError` and `ErrorMessage`; the caller decides.
//
// On top of it, the application's registry root (for example
// "Software\Morvane\ZENTAVIO\8.0\"), the session store ("Session" under the root, written
// in the machine's hive, read in the machine's then the user's), the list of
// remembered bases (most recent first, at most 20, no duplicates) and the
// number of them shown to the user.
//
// Thread contract: main thread only; the process-wide registry object is not
// locked.
#pragma once

#include <cstdint>

#include "app/system/RucheRegistre.h"
#include "app/system/Version.h"
#include "foundation/object/TObject.h"
#include "platform/text/Text.h"

// Replaces the folders of the two hives (process-wide); an empty text puts
// back the folder the environment gives.
void DefinirDossiersRegistre(const Chaine& ADossierMachine, const Chaine& ADossierUtilisateur);
// The files of the two hives.
Chaine FichierRegistreMachine();
Chaine FichierRegistreUtilisateur();

// The order in which a value is looked for in both hives: the value of the
// second hive wins when present.
enum TypeOrdreLectureClefs { OLC_MachineUser, OLC_UserMachine };

class TRegistre : public TObject {
 public:
  // The longest text a read accepts: 255 characters for the component form
  // that forms hold, 16,383 for the plain object.
  static constexpr int CapaciteComposant = 255;
  static constexpr int CapaciteObjet = 16383;

  explicit TRegistre(int ACapaciteLecture = CapaciteObjet);

  // The key path of the operations without a path argument.
  const Chaine& GetRacine() const { return FPath; }
  void SetRacine(const Chaine& ARacine) { FPath = ARacine; }
  bool WasError() const { return fWasError; }
  const Chaine& ErrorMessage() const { return fErrorMessage; }

  // The text value; empty when absent.
  Chaine LireMachineClef(const Chaine& AChemin, const Chaine& ANom);
  Chaine LireUserClef(const Chaine& AChemin, const Chaine& ANom);
  Chaine LireClef(const Chaine& AChemin, const Chaine& ANom) { return LireMachineClef(AChemin, ANom); }
  // Under `Racine`; the default when absent.
  Chaine LireMachineClefStr(const Chaine& ANom, const Chaine& ADefaut);
  Chaine LireUserClefStr(const Chaine& ANom, const Chaine& ADefaut);
  int32_t LireMachineClefInt(const Chaine& ANom, int32_t ADefaut);
  int32_t LireUserClefInt(const Chaine& ANom, int32_t ADefaut);

  // Writes a text value, creating the key.
  void EcrireMachineClef(const Chaine& AChemin, const Chaine& ANom, const Chaine& AValeur);
  void EcrireUserClef(const Chaine& AChemin, const Chaine& ANom, const Chaine& AValeur);
  void EcrireClef(const Chaine& AChemin, const Chaine& ANom, const Chaine& AValeur) {
    EcrireMachineClef(AChemin, ANom, AValeur);
  }
  // Under `Racine`.
  void EcrireMachineClefStr(const Chaine& ANom, const Chaine& AValeur);
  void EcrireUserClefStr(const Chaine& ANom, const Chaine& AValeur);
  void EcrireMachineClefInt(const Chaine& ANom, int32_t AValeur);
  void EcrireUserClefInt(const Chaine& ANom, int32_t AValeur);

  // Deletes the sub-key of that name under the path (or `Racine`).
  void DetruireMachineClef(const Chaine& AChemin, const Chaine& ANom);
  void DetruireUserClef(const Chaine& AChemin, const Chaine& ANom);
  void DetruireMachineClef(const Chaine& ANom) { DetruireMachineClef(FPath, ANom); }
  void DetruireUserClef(const Chaine& ANom) { DetruireUserClef(FPath, ANom); }

  // Both hives, in the order given.
  Chaine LireClefsStr(const Chaine& ANom, const Chaine& ADefaut, TypeOrdreLectureClefs AOrdre);
  int32_t LireClefsInt(const Chaine& ANom, int32_t ADefaut, TypeOrdreLectureClefs AOrdre);
  // The user's hive, then the machine's.
  void EcrireClefsStr(const Chaine& ANom, const Chaine& AValeur);
  void EcrireClefsInt(const Chaine& ANom, int32_t AValeur);
  void DetruireClefs(const Chaine& ANom);

 private:
  std::optional<TValeurRegistre> Lire(bool AMachine, const Chaine& AChemin, const Chaine& ANom);
  void Ecrire(bool AMachine, const Chaine& AChemin, const Chaine& ANom, const TValeurRegistre& AValeur);
  void Detruire(bool AMachine, const Chaine& AChemin, const Chaine& ANom);
  Chaine LireTexte(bool AMachine, const Chaine& AChemin, const Chaine& ANom, const Chaine& ADefaut);
  int32_t LireEntier(bool AMachine, const Chaine& AChemin, const Chaine& ANom, int32_t ADefaut);
  void Echec(Chaine AMessage);

  Chaine FPath;
  bool fWasError = false;
  Chaine fErrorMessage;
  int FCapaciteLecture;
};

// The application root and the session store (one process-wide registry
// object, from InitialiserRegistre to LibererRegistre).

// Creates the registry object, builds the root from the version's name and
// first two numbers, then `LireNombreBasesMemorisees(ANombreParDefaut)`.
void InitialiserRegistre(const TypeVersion& AVersion, int ANombreParDefaut);
void LibererRegistre();
// "Software\Morvane\ZENTAVIO\8.0\" (empty before InitialiserRegistre).
Chaine RacineRegistre();
// The process-wide registry object (nil before InitialiserRegistre).
TRegistre* RegistreApplication();

// Writes under root "Session" in the machine's hive (nothing before
// InitialiserRegistre).
void EcrireValeurSession(const Chaine& ANom, const Chaine& AValeur);
// The machine's value, else (when empty) the user's; empty when the last
// read failed.
Chaine LireValeurSession(const Chaine& ANom);
// Entry "Base <n>" of the remembered bases.
Chaine LireBaseMemorisee(int ANumero);
// Puts the file first in the remembered bases: the entries move down one
// place up to the first gap, the first older copy of the name (compared
// without regard to case) or the 20th entry, which drops out.
void MemoriserBase(const Chaine& ANomFichier);
inline constexpr int NombreMaximalBasesMemorisees = 20;

// "NombreBasesMemorisees" of the session, else half the default; written
// back in both cases.
void LireNombreBasesMemorisees(int ANombreParDefaut);
void EcrireNombreBasesMemorisees();
int NombreBasesMemorisees();

// The last base file remembered, or a pattern ("<folder>*<extension>") to
// look for one when it is not found; empty instead of a pattern when asked.
Chaine NomFichierDerniereBase(const Chaine& AExtension, const Chaine& ADossier, bool AVideSiNonTrouve);
