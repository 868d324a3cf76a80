// The rules applied to one course of the base: the weeks it occupies,
// whether a new duration fits and how far a placed course can stretch
// within its day, the weeks a change touches as reported to the resources
// concerned, the courses between two dates, the counts of courses per
// state, the head count shown for a course and its mobility.
//
// Every function restores the cursors it moves. A missing course gives the
// empty set, code 15 or no effect; nothing raises. Every function acts on
// the base given, the working copy without.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TableInd.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/types/TypesCours.h"
#include "platform/time/DateTime.h"
#include "platform/text/Text.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

// --- Weeks of a course ---

// DomaineCours of a placed course (Impose, Pose), else DomainePotentiel;
// empty without current course.
TypeDomaine DomaineDuCoursCourant(TBaseXiZV* ABase = nullptr);
// Empty for a missing course.
TypeDomaine DomaineDuCours(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);

// --- Weeks touched by a change ---

// Mode 1: each relation's own weeks; 0: each relation's weeks within
// Domaine.
struct TypeDomaineAAppliquer {
  uint8_t Mode = 1;
  TypeDomaine Domaine;
};
// When forced or when the course is placed, and only while the published
// pages follow changes: the weeks of each relation of the course (each room
// of a group apart) are added to the modified weeks of the relation's
// resource and of the resources associated with it (its parts), one
// service call per resource; failures are ignored.
void AppliquerDomaineAuxRelationsDuCoursCourant(const TypeDomaineAAppliquer& ASpec, bool AForcer,
                                                TBaseXiZV* ABase = nullptr);
void AppliquerDomaineAuxRelationsDuCours(uint32_t ANumeroCours, const TypeDomaineAAppliquer& ASpec, bool AForcer,
                                         TBaseXiZV* ABase = nullptr);
// The same for one course relation.
void AppliquerDomaineALaRelationCourante(const TypeDomaineAAppliquer& ASpec, bool AForcer, TBaseXiZV* ABase = nullptr);
void AppliquerDomaineALaRelationCours(uint32_t ANumeroRelation, const TypeDomaineAAppliquer& ASpec, bool AForcer,
                                      TBaseXiZV* ABase = nullptr);
// Mode 1, not forced, for each course.
void SignalerDomainesModifiesDesCours(const TCardinalDynArray& ACours, TBaseXiZV* ABase = nullptr);

// --- Duration and span ---

// The first code that applies: 15 no course, 16 the connected user may not
// modify courses, 14 a duration of 0 or beyond the places of a day, 4 the
// course is protected for him, 2 the span (DureeMaximaleDuCoursCourant) is
// shorter, 1 only part of the course's weeks are concerned (always for a
// child), 0 otherwise.
uint8_t VerifierModificationDureeCours(uint32_t ANumeroCours, uint32_t ANouvelleDuree, bool AVersLeDebut,
                                       bool AAvecDiagnostic, const TypeDomaine& ADomaine, TBaseXiZV* ABase = nullptr);
// How far the placed current course (each child of a parent) can stretch
// within its day, before its start (AAvant) and after it (AApres), both
// counting its duration, and its longest duration; the engine evaluates
// the free places on the course weeks within ADomaine.
void MargesDuCoursCourant(uint32_t& AAvant, uint32_t& AApres, uint32_t& ADureeMax, bool ASansDiagnostic,
                          const TypeDomaine& ADomaine, TBaseXiZV* ABase = nullptr);
uint32_t DureeMaximaleDuCoursCourant(bool AVersLeDebut, bool ASansDiagnostic, const TypeDomaine& ADomaine,
                                     TBaseXiZV* ABase = nullptr);

// --- Counts and lists ---

// Courses that are not parents: visible, in domain and extracted; visible
// and in domain; visible; all.
struct TypeNombresCoursSaufPere {
  uint32_t VisiblesDansDomaineEtExtraits = 0;
  uint32_t VisiblesDansDomaine = 0;
  uint32_t Visibles = 0;
  uint32_t Tous = 0;
  bool operator==(const TypeNombresCoursSaufPere&) const = default;
};
// Counted by ranks of the index by visibility, domain, extraction, state
// and kinship.
void CompterCoursSaufPere(TypeNombresCoursSaufPere& ANombres, TBaseXiZV* ABase = nullptr);
// Each child replaced by its parent, in order (a parent once per child);
// with AEnEnsemble sorted without duplicates.
void ListeCoursPeresDesCours(const TCardinalDynArray& ACours, bool AEnEnsemble, TCardinalDynArray& AResultat,
                             TBaseXiZV* ABase = nullptr);

// Walk routines over the current course (they answer false).
TRoutineParcours AjouterCoursCourant(TypeTableauIndices& ATable, TBaseXiZV* ABase = nullptr);
TRoutineParcours AjouterCoursCourantNonTrie(TypeTableauIndices& ATable, TBaseXiZV* ABase = nullptr);
// Inserts the current course when it meets the dates (an unplaced simple
// course always).
TRoutineParcours AjouterCoursCourantSiEntreDates(TypeTableauIndices& ATable, TDateTime ADebut, TDateTime AFin,
                                                 TBaseXiZV* ABase = nullptr);
// A placed course: one of its days in its course weeks lies between the
// two dates (whole days, both included); an unplaced one: some working day
// of its potential weeks does. Never a parent.
bool CoursCourantEntreDates(TDateTime ADebut, TDateTime AFin, TBaseXiZV* ABase = nullptr);

// --- Tests on the current course ---
bool CoursCourantExtraitEtVisualisable(TBaseXiZV* ABase = nullptr);
bool CoursCourantImposeNonPere(TBaseXiZV* ABase = nullptr);
// True without NonEvaluable; otherwise no child of the family has another
// subject than the parent's (the course table left on the parent).
bool CoursFilsDeMemeMatiere(TBaseXiZV* ABase = nullptr);
bool CoursCourantDeMatiereCourante(TBaseXiZV* ABase = nullptr);
bool CoursCourantDeMatiereEtRessourceCourantes(TBaseXiZV* ABase = nullptr);
bool ExisteCoursDeMatiereEtRessource(uint32_t ANumeroMatiere, uint32_t ANumeroRessource, TBaseXiZV* ABase = nullptr);

// --- Head count ---

// The largest weekly total of the head counts of the course's students'
// resources (a group, or a class, TD group or option outside the groups
// met); false when none contributed.
bool EffectifCalculeCoursCourant(uint32_t& AEffectif, TBaseXiZV* ABase = nullptr);
// EffectifCours when not 0, else the computed head count, else "-".
void StrEffectifCoursCourant(Chaine& ATexte, TBaseXiZV* ABase = nullptr);

// --- Sites ---

// Without ASaufSiteSalle: the course's site when it has one, else every
// site its rooms use on ADomaine. With it: the course's own site, when it
// differs from the current room's.
void ListeSitesDuCoursCourant(TypeTableauIndices& ASites, const TypeDomaine& ADomaine, bool ASaufSiteSalle,
                              TBaseXiZV* ABase = nullptr);

// --- Fractionation and mobility ---

using TypeEnsembleMobiliteCours = TypeEnsemble<TypeMobiliteCours>;
bool CoursEstFractionnable(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);
// CoursMobile's ordinal, plus 1 for a Superposable course.
TypeMobiliteCours MobiliteCours(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);
// The mobilities the course may be switched to.
TypeEnsembleMobiliteCours VerifierFractionnementCours(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);
bool PeutModifierMobiliteCours(uint32_t ANumeroCours, bool AFractionnable, TypeMobiliteCours AMobilite,
                               TBaseXiZV* ABase = nullptr);
