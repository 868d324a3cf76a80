/*
 * Expands ZV_DEFINIR_SERVICE for IServiceLettreTypeServeur, whose single operation fetches a file
 * stream.
 */
#include "model/services/ServiceCP_LettreTypeServeur.h"

ZV_DEFINIR_SERVICE(IServiceLettreTypeServeur)
