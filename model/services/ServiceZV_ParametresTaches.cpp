/*
 * Keeps the single definition of IServiceParametresTaches out of its widely includable header.
 */
#include "model/services/ServiceZV_ParametresTaches.h"

ZV_DEFINIR_SERVICE(IServiceParametresTaches)
