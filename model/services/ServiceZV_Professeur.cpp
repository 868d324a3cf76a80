/*
 * Defines only the derived interface IServiceProfesseur; IServiceRessource is defined separately.
 */
#include "model/services/ServiceZV_Professeur.h"

ZV_DEFINIR_SERVICE(IServiceProfesseur)
