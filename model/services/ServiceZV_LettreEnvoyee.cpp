#include "model/services/ServiceZV_LettreEnvoyee.h"

ZV_DEFINIR_SERVICE(IServiceLettreEnvoyeeZV)
