#include "model/services/ServiceZV_JourFerie.h"

ZV_DEFINIR_SERVICE(IServiceJourFerie)
