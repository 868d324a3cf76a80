#include "model/services/ServiceZV_MatiereCursus.h"

ZV_DEFINIR_SERVICE(IServiceMatiereCursus)
