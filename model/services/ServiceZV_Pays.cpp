/*
 * Holds the one expansion of the definition macro for IServicePays.
 */
#include "model/services/ServiceZV_Pays.h"

ZV_DEFINIR_SERVICE(IServicePays)
