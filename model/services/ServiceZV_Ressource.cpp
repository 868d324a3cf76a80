/*
 * Defines IServiceRessource, the base interface that IServiceProfesseur extends.
 */
#include "model/services/ServiceZV_Ressource.h"

ZV_DEFINIR_SERVICE(IServiceRessource)
