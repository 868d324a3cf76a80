// The initialisation level of the start-up's units (the application chain
// and the service mode; platform/init/Unites.h): above every other layer of
// the program, so the application is the first to end.
#pragma once

#include "platform/init/Unites.h"

inline constexpr plat::NiveauUnite KNiveauUniteApplication = 90;
