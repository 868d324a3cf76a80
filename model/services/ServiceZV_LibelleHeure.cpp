#include "model/services/ServiceZV_LibelleHeure.h"

ZV_DEFINIR_SERVICE(IServiceLibelleHeure)
