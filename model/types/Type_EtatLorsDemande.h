// Whether the slot asked for was free when a reservation request was made.
#pragma once

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_ZV(EtatLorsDemande, eld_Libre, eld_Problemes)
