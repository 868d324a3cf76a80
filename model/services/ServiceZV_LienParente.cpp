#include "model/services/ServiceZV_LienParente.h"

ZV_DEFINIR_SERVICE(IServiceLienParente)
