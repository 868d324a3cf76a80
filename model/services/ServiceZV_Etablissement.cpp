#include "model/services/ServiceZV_Etablissement.h"

ZV_DEFINIR_SERVICE(IServiceEtablissement)
