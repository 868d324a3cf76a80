/*
 * Expands ZV_DEFINIR_SERVICE for IServiceSMSType, the message template interface.
 */
#include "model/services/ServiceCP_SMSType.h"

ZV_DEFINIR_SERVICE(IServiceSMSType)
