// What the product does to its working copy once the data server has sent
// the base and then the connected user's information: the repair of the
// courses that cannot stay as they were loaded, and the recomputation of
// what depends on the user's information.
//
// The repair works on the base's tables through their cursors, locally: it
// sends nothing to the data server.
//
// Thread contract: main thread, as the bases.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"

class TBaseXiZV;

// One pass over every course of the base, in the order of its creation
// index.
//
// While the base is read onto another time grid (its net base in
// ebEnConversionGrilleHoraire), a course imposed or placed that has
// replacement information (nettables/NetTableZV_Cours.h) is first stored
// as `APoser`; then, with a duration, a parent course takes `NONPLACE` and
// its former state, another course takes its replacement place and its
// former state when that place is not `NONPLACE` and is free
// (`PlaceLibrePourCoursCourant`), any other one `EnEchec`, and the course's
// weeks become the replacement weeks; without a duration it takes the
// places of a day and `EnEchec`. It is then stored again. A placed course
// without replacement information is left as it is.
//
// Otherwise a course without a duration takes the places of a day, the
// state `EnEchec` and the extraction, and is stored; the others are left as
// they are. The course cursor is put back.
void ReparerCoursApresChargement(TBaseXiZV* ABase = nullptr);

// True when the places APlace to APlace + ADuree - 1 are free on ADomaine
// for every resource of the current course whose relation meets ADomaine,
// and for the resources associated with each of them
// (`ParcourirRessourcesAssocieesALaRessourceCourante`, with the parts, and
// with the other mothers for a group, a class or a part):
// - a room group (more than one room) conflicts when, on a week of
//   ADomaine (weeks 1 to 52 only: its grid has no row beyond) and a place
//   of the interval, more rooms are in use than it holds;
// - a group never conflicts;
// - any other resource conflicts with a placed course of one of its
//   relations whose weeks, the relation's, ADomaine and the weeks tested
//   for the resource (ADomaine for a room group of the current course,
//   else the weeks of its relation to it) share a week and whose places
//   overlap the interval (touching intervals do not).
// The cursors are put back.
bool PlaceLibrePourCoursCourant(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                                TBaseXiZV* ABase = nullptr);

// The recomputation that follows the reading of the user's information,
// over the working copy (BaseXiZV()): the visibility fills (the missing
// preferences, then the six tables, rules/SupVisibilite.h), every course's
// visibility flag, the partitions following their classes' unfolding
// (rules/SupPartition.h), then every resource marked for the deferred
// refresh of its figures (rules/SupMAJRessource.h). Nothing without a
// working copy.
void TraiterApresLectureInfosUtilisateur();
