/*
 * Expands the definition of IServiceProgramme once for the whole program.
 */
#include "model/services/ServiceZV_Programme.h"

ZV_DEFINIR_SERVICE(IServiceProgramme)
