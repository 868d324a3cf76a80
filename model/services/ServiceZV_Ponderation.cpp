/*
 * Expands the definition macro for IServicePonderation, separately from its declaration.
 */
#include "model/services/ServiceZV_Ponderation.h"

ZV_DEFINIR_SERVICE(IServicePonderation)
