// How two resources relate and whether a course's group relations agree
// with its other resources.
//
// A group (`Groupe`) gathers classes, TD groups and options through
// resource relations whose first resource is the group; the resources in
// relation with a resource are the second resources of its relations, the
// resource itself excepted. A course that has a group among its resources
// must have exactly the group whose resources in relation are its other
// student resources (classes, TD groups, options), on the same weeks.
//
// B is busy during the courses of A when, for some course of A whose
// relation with A meets the course's weeks (weeks d), the course has a
// place and B's week grid filled on d holds a course on one of its places,
// or the course has no place and B attends it on a week of d.
//
// Every function acts on the base given, the working copy without; the
// repairs go through the course client functions (rules/SupOperationUtilisateur.h),
// so the data server and every client receive them. Cursors are put back.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

class TBaseXiZV;
class TNetBaseZV;

// The net base number 0 of the process's list of net bases, as the
// product's net base; nil when it is none.
TNetBaseZV* GetNetBaseZV();

// False when A does not exist; otherwise B is not busy during the courses
// of A. With AAvecMeres, when A and B have different mothers and B is
// free: B must also be free during the courses of A's mother (when A has
// another), then A during those of B's mother (when B has another).
bool RessourceLibrePendantCours(uint32_t ARessourceA, uint32_t ARessourceB, bool AAvecMeres,
                                TBaseXiZV* ABase = nullptr);
// False when B does not exist; otherwise no placed course of B (whatever
// its weeks) meets, on its places and on a week of its course weeks, an
// unavailability of A or, for a TD group or option, of A's class.
bool RessourceDisponiblePendantCours(uint32_t ARessourceA, uint32_t ARessourceB, TBaseXiZV* ABase = nullptr);

// The answers of `LienEntreRessources`.
enum : uint32_t {
  KLienPossible = 0,
  KLienSansElevesCommuns = 1,  // a teacher, a group or a room
  KLienAffiliation = 2,        // one is the other's class, or they share a group
  KLienCoursIncompatibles = 3,  // the courses of A keep B busy
  KLienMemeRessource = 4,      // the same resource twice, or a missing one
};
// How A and B relate: 4 when A = B or one is missing; 1 or 2 by their
// genres (A a teacher, a group or a room, or B one of those for a class or
// part A: 1; A the class of B, or B a class that is A's: 2); 2 when both
// are in relation with one group; 3 when B is busy during A's courses;
// else 0.
uint32_t LienEntreRessources(uint32_t ARessourceA, uint32_t ARessourceB, TBaseXiZV* ABase = nullptr);

// The answers of `CompatibiliteRessourceGroupe`.
enum : uint32_t {
  KGroupeCompatible = 0,
  KGroupeGenresIncompatibles = 1,
  KGroupeDejaPresente = 2,
  KGroupeNonLibre = 3,
  KGroupeNonDisponible = 4,
  KGroupeRessourceErronee = 5,
};
// Whether A may join the group G: 5 for a missing A or G, or A = G; 1 for
// an A that is no class or part, or a G that is no group; 2 when A, a
// class A is in relation with, or a part linked to A is already in
// relation with G; 3 when G is busy during A's courses (with mothers); 4
// when A is not available during G's courses; else 0.
uint32_t CompatibiliteRessourceGroupe(uint32_t ARessource, uint32_t AGroupe, TBaseXiZV* ABase = nullptr);
// False when the resource has exactly one part and at least one course.
bool GroupeSansCoursAPartieUnique(uint32_t ARessource, TBaseXiZV* ABase = nullptr);
// ATotal += the resource's head-count (rules/SupRessource.h).
void AjouterEffectifRessource(uint32_t ARessource, uint32_t& ATotal, TBaseXiZV* ABase = nullptr);
// The resources in relation with A and with B are the same.
bool MemesRessourcesLiees(uint32_t ARessourceA, uint32_t ARessourceB, TBaseXiZV* ABase = nullptr);
// The group (not a genre's empty resource) whose resources in relation are
// the course's classes, TD groups and options whose relations meet its
// potential weeks; true when there is one.
bool GroupeDesRessourcesDuCours(uint32_t ANumeroCours, uint32_t& AGroupe, TBaseXiZV* ABase = nullptr);
// 1 when the group relations of the current course (not a parent) disagree
// with its other relations, 0 otherwise. On its potential weeks: two
// groups or more, or groups and no class or part: each removed with
// AReparer; one group that is not the course's matching group: removed
// with AReparer; the matching group on weeks that some class or part
// relation misses: with AReparer its relation keeps, within the potential
// weeks, only the weeks every class and part relation has.
uint32_t ControlerDomainesRessourcesDuCoursCourant(bool AReparer, TBaseXiZV* ABase = nullptr);
// The same for a course number (0 for a missing course).
uint32_t ControlerDomainesRessourcesDuCours(uint32_t ANumeroCours, bool AReparer, TBaseXiZV* ABase = nullptr);
