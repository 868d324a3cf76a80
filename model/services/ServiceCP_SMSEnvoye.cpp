/*
 * Expands ZV_DEFINIR_SERVICE for IServiceSMSEnvoye, the sent-message interface.
 */
#include "model/services/ServiceCP_SMSEnvoye.h"

ZV_DEFINIR_SERVICE(IServiceSMSEnvoye)
