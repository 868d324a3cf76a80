// The initialisation level of the networking's units: after the runtime
// services and the data engine they use.
#pragma once

#include "app/runtime/NiveauUniteServices.h"

inline constexpr plat::NiveauUnite KNiveauUniteReseau = KNiveauUniteServices + 20;
