// The user operations on courses: their titles, the scope guard that tells
// the course table which operation is under way, the conversion of the
// data server's modification codes, the process-wide switch that suspends
// the compaction of courses, the work lists of the course service and the
// text of a course's memo.
//
// Thread contract: main thread, as the working copy; the compaction
// counter is a plain counter.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TableInd.h"
#include "foundation/object/TObjetInterfacable.h"
#include "model/types/TypesCours.h"
#include "platform/text/Text.h"

class TBaseXiZV;
class TXiCours;

// One user operation under way: it ends when the last reference goes.
struct INotifieurDebutFinOperationCours : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{E169C631-1A9B-4E7B-BAE5-E05E3F8DB8D4}");
  // The guard opened the operation (it is the outermost one).
  virtual bool EstPrimaire() = 0;
};

// Tells the course table at its creation that the operation starts and at
// its destruction that it ends; of nested guards only the outermost one
// (primary) opens and closes the operation. Owns nothing.
class TNotifieurDebutFinOperationCours : public TObjetInterfacable, public INotifieurDebutFinOperationCours {
  ZV_INTERFACES(TObjetInterfacable, INotifieurDebutFinOperationCours)
 public:
  TNotifieurDebutFinOperationCours(TypeOperationUtilisateur AOperation, TXiCours* AXiCours);
  ~TNotifieurDebutFinOperationCours() override;
  bool EstPrimaire() override { return FPrimaire; }

 private:
  bool FPrimaire = false;
  TXiCours* FXiCours;
  TypeOperationUtilisateur FOperation;
};

class TOperationUtilisateur {
 public:
  // The caller keeps the reference for the duration of the operation.
  static TRef<INotifieurDebutFinOperationCours> SetOperation(TypeOperationUtilisateur ATypeOperation,
                                                             TXiCours* AXiCours);
  // The same guard, for the service operations that carry out modification
  // commands.
  static TRef<INotifieurDebutFinOperationCours> SetOperationPourCM_(TypeOperationUtilisateur ATypeOperation,
                                                                    TXiCours* AXiCours);
  // The translated title; "SupTraitementInconnu"'s for a value of no
  // operation.
  static Chaine IntituleOperation(TypeOperationUtilisateur ATypeOperation);
  // The operation of a modification code received from the data server;
  // TO_OperationInconnu for a code of none.
  static TypeOperationUtilisateur Convertir(uint32_t AOrdreCM);
};

// The compaction switch: the placement engine and the course service
// bracket placements and repairs with the first two.
void SuspendreCompactage();
// Never below 0.
void ReprendreCompactage();
bool CompactageSuspendu();

// One change of one resource's weeks in a course, as the course service
// carries it.
struct TypeModificationDomaineRessource {
  TypeDomaine DomaineAAjouter;
  TypeDomaine DomaineAEnlever;
  bool CreerSiInexistante = false;     // create the relation when none exists
  bool AffecterPartiellement = false;  // accept that only part of the weeks can be given
  bool RemplacementRessource = false;  // the removal belongs to a replacement of the resource
  uint32_t NombreCoursTraites = 0;     // the courses reached
};

// The two number lists of the course service's work.
struct TypeListesDeTravail {
  TypeTableauIndices Premiere;
  TypeTableauIndices Seconde;
};

// Both records allocated together: the work record zero-filled, the lists
// initialised.
void AllouerListesDeTravail(TypeModificationDomaineRessource*& ATravail, TypeListesDeTravail*& AListes);
// Both lists cleared, both records freed, both references nil; a nil
// reference is skipped.
void LibererListesDeTravail(TypeModificationDomaineRessource*& ATravail, TypeListesDeTravail*& AListes);

// The memo of the current course (of the course ANumeroCours, the cursor
// restored): empty without memo. Modes: 0 as stored; 1 every line break
// ("\n\r", "\r\n", "\n", "\r", in that order) replaced by a space; 2 cut
// before the first CR or LF; 3 the first line.
void MemoCoursCourant(int32_t AMode, Chaine& ATexte, TBaseXiZV* ABase = nullptr);
void MemoDuCours(uint32_t ANumeroCours, int32_t AMode, Chaine& ATexte, TBaseXiZV* ABase = nullptr);
