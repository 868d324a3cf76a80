#include "model/services/ServiceZV_Lieu.h"

ZV_DEFINIR_SERVICE(IServiceLieu)
