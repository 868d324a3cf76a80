/*
 * Expands the service definition macro for IServiceSMSTypeZV in one translation unit.
 */
#include "model/services/ServiceZV_SMSType.h"

ZV_DEFINIR_SERVICE(IServiceSMSTypeZV)
