/*
 * Expands the definition macro for IServiceRessourceCursus in its own translation unit.
 */
#include "model/services/ServiceZV_RessourceCursus.h"

ZV_DEFINIR_SERVICE(IServiceRessourceCursus)
