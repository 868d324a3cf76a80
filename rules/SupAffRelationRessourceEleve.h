// Which part links a new membership of a student needs, and whether a link
// between two parts is impossible.
//
// A student who joins a class or a TD group shares students with the
// student's other classes and TD groups: within one mother (a class and its
// parts) the mother's `LiensSelonEleves` asks for an obligatory link between
// the parts, between different mothers the configuration's
// `LienSelonAutresClasses` does. A link is impossible when both resources
// stand in relation with one group, or when they have a course in common.
//
// Every function acts on the base given, the working copy without, and puts
// back the cursors it moves; nothing raises for a missing article.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"

class TBaseXiZV;

// True, ALiens left empty, unless the resource is a class or a TD group.
// Otherwise every class and TD group X of the student (ascending, the
// resource itself left out) that needs a link with the resource is appended
// to ALiens; false as soon as such a link is impossible (X then stays last
// in ALiens, which the caller discards).
bool CalculerLiensAffectationEleve(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TCardinalDynArray& ALiens,
                                   TBaseXiZV* ABase = nullptr);

// Whether the current resource of the resource table X cannot be linked
// with ANumeroRessource: false when X is that resource; true when both are
// in relation with one group, or when they have a course in common. The
// table stands on ANumeroRessource afterwards.
bool LienImpossibleAvecRessourceCourante(uint32_t ANumeroRessource, TBaseXiZV* ABase = nullptr);

// True when no course has both resources among its resources; with
// AAvecMeres and different mothers, each one's mother (when it is another
// resource) must share no course with the other either.
bool RessourcesSansCoursCommun(uint32_t ARessourceA, uint32_t ARessourceB, bool AAvecMeres, TBaseXiZV* ABase = nullptr);
