#include "model/services/ServiceZV_LettreType.h"

ZV_DEFINIR_SERVICE(IServiceLettreTypeZV)
