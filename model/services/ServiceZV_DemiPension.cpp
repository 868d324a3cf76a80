/*
 * Expands ZV_DEFINIR_SERVICE for IServiceDemiPension, the half-board settings interface.
 */
#include "model/services/ServiceZV_DemiPension.h"

ZV_DEFINIR_SERVICE(IServiceDemiPension)
