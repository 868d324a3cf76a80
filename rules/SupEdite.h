// Editing a resource in courses: whether the connected user may touch a
// resource in a course, on which weeks a resource already sits in a
// course, on which weeks it is free for a course at the course's place
// (other courses, unavailabilities, room-group capacity), how a list of
// courses divides into courses where an assignment is fully or partly
// possible, and whether a removal leaves the course some resource.
//
// The free-weeks computation works on the current course and the current
// resource with an edit state of the unit: the exclusion list (course
// relations that are not conflicts, the relations being replaced), the
// requested weeks, the rooms asked of a room group and whether
// unavailabilities count. The state is set by DomaineCoursCourantSurRessources
// and the exclusion list put back as it was at its end; the operations are
// not re-entrant.
//
// Placed means `Etat` `Impose` or `Pose`. Cursors moved are restored.
// Missing courses or resources give false or the empty set; nothing
// raises. Every function acts on the base given, the working copy without.
//
// Thread contract: main thread, as the working copy; the edit state is
// process-wide.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TableInd.h"
#include "foundation/containers/TypesUtiles.h"

class TBaseXiZV;

// --- Edit rights (current resource in the current course) ---
//
// A resource other than a room: the course is not protected for the
// connected user. A room is modifiable when the room is not protected for
// him and either he has the right to the rooms of protected courses or the
// course is not protected; it is detachable when the course is not
// protected, or when the room is not protected and he has that right.

bool RessourceCouranteModifiableDansCoursCourant(TBaseXiZV* ABase = nullptr);
bool RessourceCouranteDetachableDuCoursCourant(TBaseXiZV* ABase = nullptr);
// The same by number (the current course, or the course given); false when
// an article is missing.
bool RessourceModifiableDansCoursCourant(uint32_t ANumeroRessource, TBaseXiZV* ABase = nullptr);
bool RessourceModifiableDansCours(uint32_t ANumeroRessource, uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);
bool RessourceDetachableDuCoursCourant(uint32_t ANumeroRessource, TBaseXiZV* ABase = nullptr);
// The names the course service asks by.
inline bool RessourceNonAjoutableAuCours(uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                         TBaseXiZV* ABase = nullptr) {
  return !RessourceModifiableDansCours(ANumeroRessource, ANumeroCours, ABase);
}
inline bool RessourceNonRetirableDuCours(uint32_t ANumeroRessource, TBaseXiZV* ABase = nullptr) {
  return !RessourceDetachableDuCoursCourant(ANumeroRessource, ABase);
}

// --- Weeks of a resource in a course ---

// Adds the weeks of the relations of the current course with the current
// resource that are not in the exclusion list; a room group of two or more
// rooms adds nothing.
void AjouterDomaineRessourceCouranteDansCoursCourant(TypeDomaine& ADomaine, TBaseXiZV* ABase = nullptr);
// From the empty set, the same over the resource and the resources
// associated with it (a class with the resources linked to it, a TD group
// or option with the classes above it and the resources linked to it, a
// group, a teacher or a room alone).
void DomaineRessourceDansCours(uint32_t ANumeroRessource, uint32_t ANumeroCours, TypeDomaine& ADomaine,
                               TBaseXiZV* ABase = nullptr);

// --- Free weeks ---

// The weeks of ADomaine on which the current resource (with the resources
// associated with it) is free for the current course, a parent course
// through each of its children. ANombreSalles is the number of rooms asked
// of a room group (0 when the current resource itself is the one being
// edited); ARelationExclue, when not 0, a course relation that is no
// conflict. For a course that is not placed only the weeks where the
// resources already sit in it are lost; for a placed one, also the weeks
// where a resource is busy (another placed course, not local, at an
// overlapping place; an unavailability when AAvecIndisponibilites) and the
// weeks a room group has no room left; the weeks of ADomaine outside the
// placed courses' weeks stay free.
void DomaineCoursCourantSurRessources(bool AAvecIndisponibilites, const TypeDomaine& ADomaine, uint32_t ANombreSalles,
                                      uint32_t ARelationExclue, TypeDomaine& ADomaineLibre,
                                      TBaseXiZV* ABase = nullptr);
// Divides the courses for an assignment of the current resource on ADomaine
// (in place of ARessourceRemplacee when not 0): ACoursTraites is emptied and
// refilled with the courses, those missing, refused by the edit rights
// (with AVerifierDroits) or not holding the replaced resource taken out;
// each course visited (a parent through its children) goes to ACoursComplets
// when the resource is free on every week concerned, to ACoursPartiels when
// on some, nowhere when on none or when it already sits there on them all.
// ACoursComplets and ACoursPartiels only receive insertions. ADomaineCommun
// is the intersection (AIntersection) or the union of the free weeks.
void AnalyserAffectationRessourceAuxCours(const TCardinalDynArray& ACours, uint32_t ARessourceRemplacee,
                                          const TypeDomaine& ADomaine, bool AIntersection, bool AAvecIndisponibilites,
                                          bool AVerifierDroits, TypeTableauIndices& ACoursTraites,
                                          TypeTableauIndices& ACoursComplets, TypeTableauIndices& ACoursPartiels,
                                          TypeDomaine& ADomaineCommun, TBaseXiZV* ABase = nullptr);

// The placed courses of each resource as the free-weeks computations read
// them (the relation, its course's places and the weeks the relation and
// the course share), gathered from the base on a resource's first use and
// kept while the object lives. For a pass that changes none of what they
// read (no course relation, no course's places, state, weeks, persistence
// or parentage), such as a verification without repair: a resource met
// again is not looked up again.
class TOccupationFigee {
 public:
  struct TypeCoursOccupe {
    uint32_t Relation;
    uint32_t Cours;
    uint64_t Debut;
    uint64_t Fin;  // the first place after the course
    TypeDomaine Domaine;
  };
  explicit TOccupationFigee(TBaseXiZV& ABase);
  // The relations of the resource whose course is placed (or imposed) on a
  // place, not local and not a parent, in the index's order.
  const std::vector<TypeCoursOccupe>& CoursOccupes(uint32_t ARessource);

 private:
  TBaseXiZV& B;
  uint32_t FNonPlace;
  std::unordered_map<uint32_t, std::vector<TypeCoursOccupe>> FParRessource;
};

// The same reading the placed courses of the resources from AOccupation
// when given.
void AnalyserAffectationRessourceAuxCours(const TCardinalDynArray& ACours, uint32_t ARessourceRemplacee,
                                          const TypeDomaine& ADomaine, bool AIntersection, bool AAvecIndisponibilites,
                                          bool AVerifierDroits, TypeTableauIndices& ACoursTraites,
                                          TypeTableauIndices& ACoursComplets, TypeTableauIndices& ACoursPartiels,
                                          TypeDomaine& ADomaineCommun, TBaseXiZV* ABase,
                                          TOccupationFigee* AOccupation);
// Whether taking the resource out of the course (on ADomaine, for a group)
// leaves the course some resource. A group: another resource that is not
// one of its members, or a member with weeks outside ADomaine. Another
// resource: true when it does not attend the course, else when the course
// has more than one effective resource. True for a missing course.
bool RetraitRessourceLaisseDesRessources(uint32_t ANumeroRessource, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                         TBaseXiZV* ABase = nullptr);
// The name the course service asks by.
inline bool RetraitRessourcePossibleSurDomaine(uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                               const TypeDomaine& ADomaine, TBaseXiZV* ABase = nullptr) {
  return RetraitRessourceLaisseDesRessources(ANumeroRessource, ANumeroCours, ADomaine, ABase);
}

// --- The edit state, as the room-group counts read it ---

// The course relation is in the exclusion list.
bool RelationExclueDeLEdition(uint32_t ANumeroRelation);
// Puts the relation into the exclusion list, or empties it.
void ExclureRelationDeLEdition(uint32_t ANumeroRelation);
void ViderRelationsExcluesDeLEdition();
