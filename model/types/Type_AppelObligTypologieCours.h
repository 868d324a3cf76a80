// Whether the courses of a typology need a roll call: not said, yes, no.
#pragma once

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_SANS_TEXTE_ZV(AppelObligTypologieCours, aotcNonRenseignee, aotcOui, aotcNon)

// The roll-call obligation a setting gives a course: only aotcNon frees it.
inline bool AppelObligTypologieCoursEnBoolean(TypeAppelObligTypologieCours AValeur) { return AValeur != aotcNon; }
