// The initialisation level of the web service's units: after the
// networking and the layers below it.
#pragma once

#include "net/NiveauUniteReseau.h"

inline constexpr plat::NiveauUnite KNiveauUniteServiceWeb = KNiveauUniteReseau + 10;
