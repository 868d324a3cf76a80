/*
 * Expands the service definition macro for IServiceSite in one translation unit.
 */
#include "model/services/ServiceZV_Site.h"

ZV_DEFINIR_SERVICE(IServiceSite)
