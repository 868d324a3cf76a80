/*
 * Expands ZV_DEFINIR_SERVICE for IServiceCivilite, which manages named records.
 */
#include "model/services/ServiceZV_Civilite.h"

ZV_DEFINIR_SERVICE(IServiceCivilite)
