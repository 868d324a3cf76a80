/*
 * Expands the service definition macro for IServiceStatutProfesseur in one translation unit.
 */
#include "model/services/ServiceZV_StatutProfesseur.h"

ZV_DEFINIR_SERVICE(IServiceStatutProfesseur)
