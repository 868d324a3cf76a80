#include "model/services/ServiceZV_Module.h"

ZV_DEFINIR_SERVICE(IServiceModule)
