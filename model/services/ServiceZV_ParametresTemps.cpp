/*
 * Gives IServiceParametresTemps its definition, expanded once from the header's declaration.
 */
#include "model/services/ServiceZV_ParametresTemps.h"

ZV_DEFINIR_SERVICE(IServiceParametresTemps)
