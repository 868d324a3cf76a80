// The initialisation level of the foundation's units (platform/init/Unites.h):
// above the platform, below every layer that uses the foundation.
#pragma once

#include "platform/init/Unites.h"

inline constexpr plat::NiveauUnite KNiveauUniteFondation = plat::KNiveauUnitePlateforme + 10;
