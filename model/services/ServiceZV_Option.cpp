#include "model/services/ServiceZV_Option.h"

ZV_DEFINIR_SERVICE(IServiceOption)
