/*
 * Expands the service definition macro for IServiceSituation in one translation unit.
 */
#include "model/services/ServiceZV_Situation.h"

ZV_DEFINIR_SERVICE(IServiceSituation)
