// The kind of an availability article: a wish of its element, or an
// unavailability.
#pragma once

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_ZV(GenreDisponibilite, GRVoeu, GRDisponibilite)
