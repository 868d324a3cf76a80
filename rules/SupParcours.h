// The walks over courses and resources of the working copy, a few counts
// built the same way, and the collecting routines used with them.
//
// A walk positions the tables on each article it visits (the routine reads
// the current course or resource), calls the routine until it answers
// true, answers the routine's last answer, and puts the tables it moved
// back on their former articles. A room group (a room of more than one
// room) may have its relation with a course split over consecutive
// relation articles (same course, same resource).
//
// Every function acts on the base given, the working copy without.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "data/xi/IndexXi.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/containers/TableInd.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/types/GenresZV.h"
#include "rules/RoutineParcours.h"

class TBaseXiZV;

// The options of the selection of the courses of a resource.
struct TypeSelectionCoursDeRessource {
  // Each relation of a room group apart, not merged with the consecutive
  // relations of the same course.
  bool SansFusionGroupe = false;
  TypeDomaine Domaine;
  // Every relation whatever the weeks.
  bool IgnorerDomaine = false;
  // Also the relations without any week.
  bool AvecRelationsSansSemaine = false;
};

// The courses of the current resource: for each of its course relations
// (a room group's consecutive relations merged unless SansFusionGroupe), the
// relation is kept when IgnorerDomaine, when its weeks meet Domaine, or,
// with AvecRelationsSansSemaine, when it has no week; the course must exist
// and, unless IgnorerDomaine or the relation was kept for having no week,
// its potential weeks must meet Domaine and the relation's weeks. Nothing
// with an empty Domaine and neither option. The course table stands on
// each course.
bool ParcourirCoursDeLaRessourceCourante(const TRoutineParcours& ARoutine, const TypeSelectionCoursDeRessource& ASelection,
                                         TBaseXiZV* ABase = nullptr);
// The courses of each existing resource of the list (no option).
bool ParcourirCoursDesRessources(const TCardinalDynArray& ARessources, const TypeDomaine& ADomaine,
                                 const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
// The same selection as numbers, once per kept relation in relation order;
// with ASeulementPlaces only placed courses. Empty for a missing resource.
void ListeCoursDeRessource(uint32_t ANumeroRessource, const TypeSelectionCoursDeRessource& ASelection,
                           TCardinalDynArray& ACours, bool ASeulementPlaces = false, TBaseXiZV* ABase = nullptr);
// Every room that is the current resource or whose room group it is, made
// current in turn, with its courses walked; the resource table goes back.
bool ParcourirCoursDuGroupeDeSallesCourant(const TRoutineParcours& ARoutine,
                                           const TypeSelectionCoursDeRessource& ASelection,
                                           TBaseXiZV* ABase = nullptr);
// The rooms below the current room, itself excluded.
bool ParcourirSallesDuGroupeCourant(const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
// The course relations of the current course whose weeks meet ADomaine
// (all with AIgnorerDomaine), the relation and resource tables positioned;
// a room group gives every relation with AToutesLesSallesDuGroupe, else the
// last of its consecutive ones.
bool ParcourirRessourcesDuCoursCourant(const TRoutineParcours& ARoutine, bool AToutesLesSallesDuGroupe,
                                       const TypeDomaine& ADomaine, bool AIgnorerDomaine, TBaseXiZV* ABase = nullptr);
// Those of one genre; a room group once, on its last consecutive relation.
bool ParcourirRessourcesDeGenreDuCoursCourant(TypeGenreRessource AGenre, const TRoutineParcours& ARoutine,
                                              const TypeDomaine& ADomaine, bool AIgnorerDomaine,
                                              TBaseXiZV* ABase = nullptr);
// The parts linked to the current resource (as first, then as second part),
// itself excluded; with AMemeMere those of its mother only, with AAutreMere
// the others only.
bool ParcourirPartiesLieesALaRessourceCourante(const TRoutineParcours& ARoutine, bool AMemeMere, bool AAutreMere,
                                               TBaseXiZV* ABase = nullptr);
bool ParcourirPartiesLieesALaRessource(uint32_t ANumeroRessource, const TRoutineParcours& ARoutine, bool AMemeMere,
                                       bool AAutreMere, TBaseXiZV* ABase = nullptr);
// The first resources (of genre AGenre) of the relations whose second
// resource is the current one.
bool ParcourirRessourcesDeGenreEnRelationAvecLaRessourceCourante(TypeGenreRessource AGenre,
                                                                 const TRoutineParcours& ARoutine,
                                                                 TBaseXiZV* ABase = nullptr);

uint32_t NombreRessourcesDuCours(uint32_t ANumeroCours, TBaseXiZV* ABase = nullptr);
uint32_t NombreRessourcesDePartition(uint32_t ANumeroPartition, TBaseXiZV* ABase = nullptr);
// Mode 0: the resources of the genre besides its empty resource. Modes 1
// and 2: the visible resource relations of (the genre, or Classe for TD
// and Option) above the genre, any (1) or extracted (2). Counted by ranks
// of the indexes. Any other mode: 0.
uint32_t NombreRessourcesDuGenre(TypeGenreRessource AGenre, int32_t AMode, TBaseXiZV* ABase = nullptr);
// Positions the resource table on the first resource of the genre in the
// index by genre, name and code; its number, 0 when none.
uint32_t ChercherPremiereRessourceDuGenre(TypeGenreRessource AGenre, TBaseXiZV* ABase = nullptr);

// Collecting routines: the current resource added to the table or set (only
// a class, TD group or option; only a class); they answer false.
TRoutineParcours AjouterRessourceCourante(TypeTableauIndices& ATable, TBaseXiZV* ABase = nullptr);
TRoutineParcours AjouterRessourceCouranteEnsemble(EnsembleCardinal& AEnsemble, TBaseXiZV* ABase = nullptr);
TRoutineParcours AjouterDiplomeOuPartieCourant(TypeTableauIndices& ATable, TBaseXiZV* ABase = nullptr);
TRoutineParcours AjouterClasseCourante(TypeTableauIndices& ATable, TBaseXiZV* ABase = nullptr);

// The next article of the search and its article object (nil at the end).
template <class T>
bool IterateurSuivantAvecArticle(TypeIter<T>& AIterateur, const TArticleXi<T>*& AArticle) {
  const bool suivant = AIterateur.Suivant();
  AArticle = suivant ? AIterateur.FArticle : nullptr;
  return suivant;
}
