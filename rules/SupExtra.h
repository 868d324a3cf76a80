// The extraction: the subset of courses, resources, students, partitions
// and resource relations the user works on, kept consistent across parents
// and children, related resources and partitions.
//
// The extracted flags are changed locally in the working copy (no service
// call): they belong to this user's view.
//
// Thread contract: main thread, as the working copy; the set of courses
// changed by orders is process-wide.
#pragma once

#include <cstdint>

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/TypesUtiles.h"

class TBaseXiZV;
class TParametresUtilisateur;
class TStream;
struct IBinaryFormatter;
struct TypeVersion;

// The current course: nothing when it already has that value and AForcer
// is false. A child stands for its parent; a parent's children all take the
// value. The course cursor is restored.
void ModifierExtractionCoursCourant(bool AExtrait, bool AForcer, TBaseXiZV* ABase = nullptr);
// The current resource (its mother, when extracting): its relation with
// itself and, when it is shown unfolded (always when un-extracting), each
// relation of its related resources; a room's relation to another
// resource extracts that resource's own relation first; a class's
// relation to a resource that is no class extracts the class's
// partitions. The resource cursor is restored.
void ModifierExtractionRessourceCourante(bool AExtrait, TBaseXiZV* ABase = nullptr);
// Each partition's EstExtrait (and EstDeployee, when extracting).
void ModifierExtractionPartitions(const TCardinalDynArray& APartitions, bool AExtrait, TBaseXiZV* ABase = nullptr);

// The subject, curriculum or module added to (or removed from) the user's
// set of extracted ones (rules/parametres/ParametresUtilisateur.h).
void SetMatiereExtraite(uint32_t ANumero, bool AExtrait);
void SetCursusExtrait(uint32_t ANumero, bool AExtrait);
void SetModuleExtrait(uint32_t ANumero, bool AExtrait);

// A child course: extracted exactly when its parent exists and is both
// visible and extracted.
void ModifierExtractionCoursFils(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);

// The courses changed by the data server's orders, whose extraction and
// visibility are computed again once the orders are applied.
void AjouterCoursModifieParOrdre(uint32_t ANumeroCours);
const EnsembleCardinal& CoursModifiesParOrdre();
void ViderCoursModifiesParOrdre();
// Each course still present, in increasing number: unless it is a child
// whose parent is in the set too, its family is extracted (forced) exactly
// when the course or one of its children is extracted and visible; then
// its visibility is computed again. The course cursor is restored; the set
// is emptied whatever happens.
void TraiterCoursModifiesParOrdre(TBaseXiZV* ABase = nullptr);

// The per-user state of the working copy at its defaults, as a new user's
// settings show it. Each resource relation's EstExtrait follows its two
// genres and the settings' AvecComposantes: a TD or option under a group
// or a class, AvecComposantes of that group or class (false under anything
// else); a room with itself, true, or AvecComposantes[Salle] when the room
// is in a room group; a room under another room, AvecComposantes[Salle];
// a class under a group, AvecComposantes[Groupe]; any other pair, true.
// Then the partitions follow the classes shown unfolded, and every course
// is in the domain and extracted, every programme unfolded.
void InitialiserEtatUtilisateur(const TParametresUtilisateur& AParametres, TBaseXiZV* ABase = nullptr);

// Whether the resource is shown unfolded (without partitions), applied to
// its relations with the resources it leads to (its own relation with
// itself kept); for a class, its partitions follow. The cursors restored.
void AppliquerDeploiementRessource(uint32_t ARessource, TBaseXiZV* ABase = nullptr);

// The extraction section of the user's settings data: the resource
// relations (ident, EstExtrait), the courses (ident, extracted and not a
// child, families as one byte), the students and the booking requests
// (ident, EstExtrait), the programmes (ident, EstDeploye), each a count
// then its articles. Reading applies the flags found by ident (a course's
// through its family's extraction); every course, student, request and
// programme not listed is extracted (unfolded), a course with no families.
// Every record of a kind is read before any is applied. Once the relations
// are applied, each resource heading a TD or option relation, a group
// heading a class, or a room with itself gets its unfolded state applied
// to its relations (AppliquerDeploiementRessource); at the end the
// partitions follow the classes shown unfolded.
void EcrireExtraction(IBinaryFormatter* AFormatter, TBaseXiZV* ABase = nullptr);
void LireExtraction(IBinaryFormatter* AFormatter, TBaseXiZV* ABase = nullptr);

// The extraction section of the older settings layout (5.0.0 to below
// 8.0.0), from the raw stream: blocks of subjects, resource relations,
// courses, students, modules and curricula, then, from 6.0.99, booking
// requests and programmes; each a count (below 6.0.99 a second, ignored
// Cardinal), an element size that must be 8, then per element the ident, a
// flag byte (for courses a families byte after it) and padding. The
// elements are applied from 6.0.99 only, as the current layout applies
// them; the subjects, modules and curricula flagged, or not listed, make up
// the user's sets of extracted ones. Relations not listed keep their flag;
// in older data, every subject, course, student, module and curriculum
// comes out extracted. A block of another element size ends the reading
// there (its articles and the later ones count as not listed); data ending
// inside a block moves the stream to the block's end.
void LireAncienneExtraction(TStream* AStream, const TypeVersion& AVersion, TParametresUtilisateur& AParametres,
                            TBaseXiZV* ABase = nullptr);
