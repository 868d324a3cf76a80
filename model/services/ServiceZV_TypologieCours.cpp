/*
 * Expands the service definition macro for IServiceTypologieCours in one translation unit.
 */
#include "model/services/ServiceZV_TypologieCours.h"

ZV_DEFINIR_SERVICE(IServiceTypologieCours)
