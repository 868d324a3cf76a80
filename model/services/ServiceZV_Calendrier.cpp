/*
 * Expands ZV_DEFINIR_SERVICE for IServiceCalendrier, the calendar interface.
 */
#include "model/services/ServiceZV_Calendrier.h"

ZV_DEFINIR_SERVICE(IServiceCalendrier)
