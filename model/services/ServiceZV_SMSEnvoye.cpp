/*
 * Expands the service definition macro for IServiceSMSEnvoyeZV in one translation unit.
 */
#include "model/services/ServiceZV_SMSEnvoye.h"

ZV_DEFINIR_SERVICE(IServiceSMSEnvoyeZV)
