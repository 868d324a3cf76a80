/*
 * Expands the service definition macro for IServiceTD in one translation unit.
 */
#include "model/services/ServiceZV_TD.h"

ZV_DEFINIR_SERVICE(IServiceTD)
