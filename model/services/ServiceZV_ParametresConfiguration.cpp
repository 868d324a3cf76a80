/*
 * Expands the definition macro for IServiceParametresConfiguration once, in its own translation
 * unit.
 */
#include "model/services/ServiceZV_ParametresConfiguration.h"

ZV_DEFINIR_SERVICE(IServiceParametresConfiguration)
