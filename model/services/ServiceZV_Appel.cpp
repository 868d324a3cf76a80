/*
 * Expands ZV_DEFINIR_SERVICE for IServiceAppel, whose operations create and delete records.
 */
#include "model/services/ServiceZV_Appel.h"

ZV_DEFINIR_SERVICE(IServiceAppel)
