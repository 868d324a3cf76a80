#include "model/services/ServiceZV_ModeleCours.h"

ZV_DEFINIR_SERVICE(IServiceModeleCours)
