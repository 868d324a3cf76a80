#include "model/services/ServiceZV_IncompatibiliteMatieres.h"

ZV_DEFINIR_SERVICE(IServiceIncompatibiliteMatieres)
