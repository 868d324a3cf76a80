/*
 * Expands ZV_DEFINIR_SERVICE for IServiceDemandeReservation, the reservation request interface.
 */
#include "model/services/ServiceZV_DemandeReservation.h"

ZV_DEFINIR_SERVICE(IServiceDemandeReservation)
