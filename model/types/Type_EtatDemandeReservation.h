// The state of a room reservation request: waiting, then cancelled by its
// requester, or validated or refused by a recipient.
#pragma once

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_ZV(EtatDemandeReservation, tdrDemandeAttente, tdrDemandeAnnulee, tdrDemandeValidee, tdrDemandeRefusee)
// One byte, bit n for the value n.
using TypeEnsembleEtatDemandeReservation = TypeEnsemble<TypeEtatDemandeReservation>;
