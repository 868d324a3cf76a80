// The rules that decide how the weeks of a course may change: the bounds
// of the changes allowed on the current course, the trial of a requested
// change (run by the course service before it changes each course of an
// array), and the adjustment of the potential weeks of the children of a
// mobile course.
//
// A course carries its course weeks (`DomaineCours`, where it takes place),
// its potential weeks (`DomainePotentiel`, where it may take place; they
// differ only for a mobile course) and `NombreSemaines`, the number of
// weekly meetings it must have. Every set operation keeps to weeks 1 to 52;
// the locked weeks are the time grid's `DomaineVerrouillage`. In
// consultation (`AutorisationEdition` 2) no week may change.
//
// Every function acts on the base given, the working copy without.
//
// Thread contract: main thread, as the working copy; the trial writes into
// the course table between its first and last step, and nothing else may
// run on the base meanwhile.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "rules/requetes/Requetes_Cours.h"

class TBaseXiZV;

struct TypeBornesDomainesCours {
  int32_t NombreCoursPotentielModifiable = 0;  // 0: the potential weeks may not change
  int32_t NombreCoursDomaineModifiable = 0;    // 0: the course weeks may not change
  int32_t NombreSemainesMini = 0;
  int32_t NombreSemainesMaxi = 0;  // also the most course weeks allowed
  TypeDomaine SemainesModifiablesPotentiel;
  TypeDomaine SemainesModifiablesCours;
};

// A change of one course's weeks: the arguments of the course service's
// `ModifierDomainesTableau` for one course. The trial reads the four week
// sets, `NouvNbSeances` and `EtatsOuLeVerrouillageEstActifEnMono`; the
// service reads the rest.
struct TypeModificationDomainesCours {
  TypeDomaine DPAAjouter;  // potential weeks to add
  TypeDomaine DPAEnlever;  // potential weeks to remove
  TypeDomaine DCAAjouter;  // course weeks to add
  TypeDomaine DCAEnlever;  // course weeks to remove
  bool RemplacementPeriode = false;
  int32_t NouvNbSeances = 0;  // 0 or less: unchanged
  bool OnForce = false;
  TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActifEnMono;  // the states in which a course counts as locked
  bool PlacementSurJourFerie = false;
  uint32_t PlaceFutur = 0;
  bool OnForcePlacementCours = false;
  bool DeplacementDomaineAEnleverVersDomaineAJouter = false;
  TypeDomaine PeriodeAffichage;
};

// The verdicts of the trial.
inline constexpr uint8_t KDomainesAcceptes = 0;          // the request changes the course
inline constexpr uint8_t KDomainesInchanges = 1;         // it changes nothing
inline constexpr uint8_t KDomainesRefuses = 2;           // protected or locked, weeks or count out of bounds
inline constexpr uint8_t KDomainesVides = 3;             // the course or potential weeks would be emptied
inline constexpr uint8_t KDomainesPotentielTropPetit = 4;  // too few potential weeks for the meetings
inline constexpr uint8_t KDomainesSeancesTropPeu = 5;    // fewer meetings than the weeks of a non-mobile course

// The bounds of the current course (all 0 and empty without one).
void CalculerBornesDomainesCoursCourant(TypeBornesDomainesCours& ABornes, TBaseXiZV* ABase = nullptr);
// The verdict of the request on the current course; AModification is left
// reduced to its effective changes, the course article as it was. 2
// without a current course.
uint8_t VerifierModificationDomainesCoursCourant(TypeModificationDomainesCours& AModification,
                                                 TBaseXiZV* ABase = nullptr);
// True (refused) when the trial of a copy of the block on the current
// course is not 0. No caller gives the mode a meaning; it is not read.
bool ControlerParametresModificationDomaines(const TypeModificationDomainesCours& ABloc, int32_t AMode,
                                             TBaseXiZV* ABase = nullptr);
// For a mobile course (a child stands for its parent): each child's
// potential weeks become the parent's minus those of the placed children,
// plus its own course weeks; a child that changes is written through the
// table's persistence. The course cursor is restored.
void AjusterDomainesFilsCoursMobile(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);

// --- The weeks a course shares with its children ---

// The record the computation of a course's weeks fills: seven values, then
// seven week sets, and nothing else.
struct TypeInfosDomainesCours {
  uint32_t Valeurs[7];
  TypeDomaine Domaines[7];
};

// AGenre 1: the course weeks (`DomaineCours`), 2: the potential weeks
// (`DomainePotentiel`) of the current course, as stored, then intersected,
// under the year's mask, with the same set of each of its children in turn;
// the walk stops at the first empty intersection, and the course table goes
// back to the course. Any other AGenre leaves ADomaine as it was and reads
// nothing.
void DomaineCommunCoursEtFils(int32_t AGenre, TypeDomaine& ADomaine, TBaseXiZV* ABase = nullptr);
// Every value 0 and every week set empty, filler bytes included.
void InitialiserInfosDomainesCours(TypeInfosDomainesCours& AInfos);
