// The resources of a course and the comparison of two courses.
//
// A resource takes part in a course through course relations; one resource
// may appear several times in a course (several rooms of a kind), its
// relations then told apart by their rank, the order of their article
// numbers.
//
// Missing courses, resources or relations give false, 0 or the empty set;
// nothing raises; the cursors moved are restored unless a function says it
// positions a table. Every function acts on the base given, the working
// copy without.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/types/TypesCours.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

// Positions the relation table on the ARang-th (from 1) relation of the
// course with the resource; false for rank 0 or beyond their number.
bool AccederRelationCoursDeCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, uint32_t ARang,
                                            TBaseXiZV* ABase = nullptr);
// The rank of the current relation among those of its course and resource;
// 0 without current relation.
uint32_t RangRelationCoursCourante(TBaseXiZV* ABase = nullptr);
uint32_t RangRelationCours(uint32_t ANumeroRelation, TBaseXiZV* ABase = nullptr);
// Positions the relation table, in the course, on the relation of the
// current relation's resource and rank.
bool AccederRelationCoursEquivalente(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);
bool AccederRelationCoursEquivalenteDuCoursCourant(TBaseXiZV* ABase = nullptr);
// The first relation of the resource with the course, 0 when none.
uint32_t PremiereRelationCoursDeRessourceEtCours(uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                 TBaseXiZV* ABase = nullptr);
uint32_t NombreRelationsCoursDeCoursEtRessource(uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                TBaseXiZV* ABase = nullptr);
// False for a group, a missing resource or course, or no relation; else
// the first relation's weeks (within the course weeks of a course that is
// not mobile, within ADomaine, within the course weeks again with
// AAvecDomaineCours for a placed course) are not empty.
bool RessourcePresenteDansCoursSurDomaine(uint32_t ANumeroRessource, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                          bool AAvecDomaineCours, TBaseXiZV* ABase = nullptr);
// The walk routine of it over the current resource.
TRoutineParcours RessourceCourantePresenteDansCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                    bool AAvecDomaineCours, TBaseXiZV* ABase = nullptr);
// The weeks the resource attends the course, with the resources related to
// it and its linked parts when asked, within the course weeks
// (ADomaineDuCours) or its potential weeks.
void SemainesRessourceDansCours(uint32_t ANumeroRessource, uint32_t ANumeroCours, bool ADomaineDuCours,
                                bool AAvecRessourcesLiees, bool AAvecPartiesLiees, TypeDomaine& ADomaine,
                                TBaseXiZV* ABase = nullptr);
// Relations of classes, TD groups and options.
uint32_t NombreRessourcesElevesDuCours(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);
// Relations that are not groups (for a course that is not mobile, those
// meeting its course weeks).
uint32_t NombreRessourcesEffectivesDuCoursCourant(TBaseXiZV* ABase = nullptr);
// Week by week (index 0 is week 1), the room relations of the course on
// the room, or on a room of that room group.
using TypeOccupationHebdomadaire = std::array<uint32_t, 52>;
void OccupationHebdomadaireSalleDansCours(uint32_t ASalle, uint32_t ANumeroCours, TypeOccupationHebdomadaire& AOccupation,
                                          TBaseXiZV* ABase = nullptr);

// The criteria of ComparerCours, tested in this order.
enum : uint16_t {
  KComparerDuree = 0x0001,
  KComparerMatiere = 0x0002,
  KComparerTypologie = 0x0004,
  KComparerPonderation = 0x0008,
  KComparerPonderationT2 = 0x0010,
  KComparerProtection = 0x0020,
  KComparerProprietaire = 0x0040,
  KComparerMemo = 0x0080,
  KComparerSite = 0x4000,
  KComparerMobilite = 0x0200,
  KComparerFractionnement = 0x0400,
  KComparerEtat = 0x0100,
  KComparerPlace = 0x0800,
  KComparerDomaine = 0x1000,
  KComparerRessources = 0x2000,
};
// The set of the first difference found among the criteria of AMasque;
// then, for a mobile second course not yet NonEvaluable, the resources
// (NonCompactable and NonEvaluable when they differ). Empty for a missing
// course.
TypeEnsembleCompactabilite ComparerCours(uint32_t APremierCours, uint32_t ASecondCours, uint16_t AMasque,
                                         TBaseXiZV* ABase = nullptr);
// The courses (no parent) whose relations' weeks differ from their
// potential weeks (a mobile child's: its parent's); with AAvecVerrouillage
// only when a potential week they miss is not locked. Ascending.
void ListeCoursRessourcesIncompletes(bool AAvecVerrouillage, TCardinalDynArray& ACours, TBaseXiZV* ABase = nullptr);

// Walk routines: each resource of the current course whose relation meets
// ADomaine appended to AListe; the weeks of each availability entry
// overlapping [APlace, APlace + ADuree) removed from ADomaine.
TRoutineParcours AjouterRessourceCouranteDuCoursSurDomaine(TCardinalDynArray& AListe, const TypeDomaine& ADomaine,
                                                           TBaseXiZV* ABase = nullptr);
TRoutineParcours RetirerSemainesDisponibiliteCourante(TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                                      TBaseXiZV* ABase = nullptr);
