// The weights of the placement calculator: how much each criterion counts
// when the calculator scores a place for a course. The per-user
// preferences copy the defaults at creation, and the placement engine
// passes them to its search entry points.
//
// Thread contract: plain values, read-only defaults.
#pragma once

#include <cstdint>

#include "model/types/TexteEnumere.h"

// The criteria, in the order of the stored weights.
ZV_ENUMERE_ZV(GenrePonderationCalculateur, Esthetique, Regroupement, TrouProf, TrouClasse, JourneeLibre,
              DemiHeureStupide, VoeuRessource, VoeuCours, RegroupementMatiere)

// One Integer weight per criterion.
using TypePonderationsCalculateur = TypeTableauEnum<TypeGenrePonderationCalculateur, int32_t>;

// The default weights, in the order of the criteria.
inline constexpr TypePonderationsCalculateur PonderationsCalculateurParDefaut = {{10, 30, -10, -10, 50, 0, 15, 50, -10}};
