#include "model/services/ServiceZV_Groupe.h"

ZV_DEFINIR_SERVICE(IServiceGroupe)
