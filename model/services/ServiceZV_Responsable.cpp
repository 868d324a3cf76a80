/*
 * Provides the one definition expansion for IServiceResponsable.
 */
#include "model/services/ServiceZV_Responsable.h"

ZV_DEFINIR_SERVICE(IServiceResponsable)
