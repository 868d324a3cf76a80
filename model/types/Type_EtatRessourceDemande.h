// The state of one room of a reservation request: free or with problems
// when it was asked for, or assigned when the request was validated.
#pragma once

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_ZV(EtatRessourceDemande, erd_InitialLibre, erd_InitialProblemes, erd_Affectes)
using TypeEnsembleEtatRessourceReservation = TypeEnsemble<TypeEtatRessourceDemande>;
