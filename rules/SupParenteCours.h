// Parent and child courses on the current articles of the course table and
// of the parent-course relation table, and the access protection of a
// course (and of a room) for a user.
//
// A child course (`CoursFils`) belongs to one parent (`CoursPere`) through
// an article of `XiRelationParenteCours`; a course outside any family is
// `CoursSimple`. Placed means `Etat` `Impose` or `Pose`.
//
// Every function restores the cursors it moves, except those said to move
// the course table. Walks call their routine with the tables positioned on
// the visited article; a routine answers true to stop the walk, whose
// answer is then true. Missing relations or courses give false, 0 or the
// empty set; nothing raises.
//
// Every function acts on the base given, the working copy without.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/types/Type_Administre.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

// --- Navigation of families ---

// A child: moves the course table to its parent (the relation table then
// stands on their relation); false, both tables unmoved, when the relation
// is missing. A parent: true without moving. A simple course: false.
bool AccederCoursPereDuCoursCourant(TBaseXiZV* ABase = nullptr);
// Moves the course table to the first child of the current course; true
// when it has one (the relation cursor restored).
bool AccederPremierCoursFilsDuCoursCourant(TBaseXiZV* ABase = nullptr);
// The parent of a child (0 when its relation is missing); the course's own
// number for a parent or a simple course.
uint32_t NumeroCoursPereDuCoursCourant(TBaseXiZV* ABase = nullptr);
// Of the course that AccederCoursPereDuCoursCourant reaches (the course
// itself for a parent); empty or 0 for a simple course or a child without
// relation.
TypeDomaine DomaineCoursDuPere(TBaseXiZV* ABase = nullptr);
TypeDomaine DomainePotentielDuPere(TBaseXiZV* ABase = nullptr);
uint32_t NombreSemainesDuPere(TBaseXiZV* ABase = nullptr);

// The course itself first when AAvecPere, then each child in ascending
// number whose relation with it exists, the course table positioned on
// each; the course table goes back to the parent.
bool ParcourirCoursFilsDuCoursCourant(const TRoutineParcours& ARoutine, bool AAvecPere, TBaseXiZV* ABase = nullptr);
// A child only (false otherwise): the other children of its parent (and
// itself when AAvecLuiMeme) in the order of the index by parent, the
// relation and course tables positioned on each; both go back.
bool ParcourirCoursFreresDuCoursCourant(const TRoutineParcours& ARoutine, bool AAvecLuiMeme,
                                        TBaseXiZV* ABase = nullptr);
// The relations in which the current course is parent, then the one in
// which it is child, the relation table positioned on each.
bool ParcourirRelationsParenteDuCoursCourant(const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);

class TRelationParenteCours {
 public:
  // The relations in which the course is parent, then those in which it is
  // child.
  static TCardinalDynArray Liste(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);
};

uint32_t NombreFilsDuCoursCourant(TBaseXiZV* ABase = nullptr);
uint32_t NombreFilsPlacesDuCoursCourant(TBaseXiZV* ABase = nullptr);
uint32_t NombreFilsNonPlacesDuCoursCourant(TBaseXiZV* ABase = nullptr);
// Of the siblings of a child, itself excluded; 0 for a course that is no
// child.
uint32_t NombreSemainesDesCoursFreres(TBaseXiZV* ABase = nullptr);
// The union of the course weeks of the placed children (the course itself
// excluded); empty without children.
TypeDomaine DomainePlaceDuCoursCourant(TBaseXiZV* ABase = nullptr);
TypeDomaine DomainePlaceDuCours(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);
// The union of the course weeks of the placed siblings of a child, itself
// excluded.
TypeDomaine DomainePlaceDesCoursFreres(TBaseXiZV* ABase = nullptr);
TypeDomaine DomainePlaceDesCoursFreresDuCours(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);

// --- Access protection of courses ---
//
// A course whose `Protection` is `AccesProtege` may be changed only by the
// administered persons it admits: a user copy whose user administers the
// current server profile, its owner (`Proprietaire`), a person named by a
// protection of its family (`XiProtectionCours`, on the parent for a
// child), or, for a user copy, the copy of the user's group for the current
// server profile when a protection names it.

// The protection table holds (current course, AAdministre).
bool ProtectionCoursExiste(const TypeAdministre& AAdministre, TBaseXiZV* ABase = nullptr);
// For the copy of the user-database group ANoOriginal.
bool ProtectionGroupeExiste(uint32_t ANoOriginal, TBaseXiZV* ABase = nullptr);
// The current course admits AAdministre; the course and protection cursors
// are restored.
bool AccesCoursAutorise(const TypeAdministre& AAdministre, TBaseXiZV* ABase = nullptr);
// The name the placement engine knows the same test by.
inline bool AdministreAutorisePourCoursCourant(const TypeAdministre& AAdministre, TBaseXiZV* ABase = nullptr) {
  return AccesCoursAutorise(AAdministre, ABase);
}
// ANumeroUtilisateur is a user copy.
bool CoursCourantProtegePourUtilisateur(uint32_t ANumeroUtilisateur, TBaseXiZV* ABase = nullptr);
// False for a missing course; the course cursor restored.
bool CoursProtegePourUtilisateur(uint32_t ANumeroCours, uint32_t ANumeroUtilisateur, TBaseXiZV* ABase = nullptr);
// For the copy of the connected user.
bool CoursCourantProtegePourUtilisateurConnecte(TBaseXiZV* ABase = nullptr);
bool CoursProtegePourUtilisateurConnecte(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);

// --- Access protection of rooms ---
//
// The same rule, where only a room (genre `Salle`) with `AccesProtege` is
// protected, its grants are those of `XiProtectionRessource` and there is
// no family.

// The current resource admits AAdministre.
bool RessourceAccessiblePourLAdministre(const TypeAdministre& AAdministre, TBaseXiZV* ABase = nullptr);
bool RessourceCouranteProtegeePourUtilisateurConnecte(TBaseXiZV* ABase = nullptr);
// False for a missing resource; the resource cursor restored.
bool RessourceProtegeePourUtilisateurConnecte(uint32_t ANumeroRessource, TBaseXiZV* ABase = nullptr);
// The group copies (`Grp`) or user copies (`User`) that a protection of the
// resource names, each once, in the order of the protections' index by
// resource and person (ascending numbers); empty for a missing resource.
TCardinalDynArray NumerosProtectionsDeRessource(uint32_t ANumeroRessource, TypeGenreAdministre AGenreAdministre,
                                                TBaseXiZV* ABase = nullptr);
