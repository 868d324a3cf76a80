/*
 * Expands ZV_DEFINIR_SERVICE for both sent-letter interfaces, IServiceLettreEnvoyee and
 * IServiceLettreEnvoyeeServeur.
 */
#include "model/services/ServiceCP_LettreEnvoyee.h"

ZV_DEFINIR_SERVICE(IServiceLettreEnvoyee)
ZV_DEFINIR_SERVICE(IServiceLettreEnvoyeeServeur)
