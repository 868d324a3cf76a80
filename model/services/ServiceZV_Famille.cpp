#include "model/services/ServiceZV_Famille.h"

ZV_DEFINIR_SERVICE(IServiceFamille)
