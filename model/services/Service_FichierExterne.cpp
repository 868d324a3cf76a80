/*
 * Expands the service definition macro for IServiceFichierExterne in one translation unit.
 */
#include "model/services/Service_FichierExterne.h"

ZV_DEFINIR_SERVICE(IServiceFichierExterne)
