/*
 * Expands the service definition macro for IServiceSalle in one translation unit.
 */
#include "model/services/ServiceZV_Salle.h"

ZV_DEFINIR_SERVICE(IServiceSalle)
