/*
 * Expands ZV_DEFINIR_SERVICE for IServiceLettreType, the letter template interface.
 */
#include "model/services/ServiceCP_LettreType.h"

ZV_DEFINIR_SERVICE(IServiceLettreType)
