/*
 * Expands ZV_DEFINIR_SERVICE for IServiceCursus, the curriculum interface.
 */
#include "model/services/ServiceZV_Cursus.h"

ZV_DEFINIR_SERVICE(IServiceCursus)
