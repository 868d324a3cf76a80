#include "model/services/ServiceZV_Eleve.h"

ZV_DEFINIR_SERVICE(IServiceEleve)
