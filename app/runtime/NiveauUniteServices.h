// The initialisation level of the runtime services' units (results by code,
// options, translation, files, registry; platform/init/Unites.h): above the
// foundation, below every layer that uses these services.
#pragma once

#include "foundation/object/NiveauUniteFondation.h"

inline constexpr plat::NiveauUnite KNiveauUniteServices = KNiveauUniteFondation + 10;
