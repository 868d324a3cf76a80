#include "model/services/ServiceZV_Matiere.h"

ZV_DEFINIR_SERVICE(IServiceMatiere)
