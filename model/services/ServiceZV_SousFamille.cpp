/*
 * Expands the service definition macro for IServiceSousFamille in one translation unit.
 */
#include "model/services/ServiceZV_SousFamille.h"

ZV_DEFINIR_SERVICE(IServiceSousFamille)
