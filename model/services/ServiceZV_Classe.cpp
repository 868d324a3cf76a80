/*
 * Expands ZV_DEFINIR_SERVICE for IServiceClasse, which derives from IServiceRessource.
 */
#include "model/services/ServiceZV_Classe.h"

ZV_DEFINIR_SERVICE(IServiceClasse)
