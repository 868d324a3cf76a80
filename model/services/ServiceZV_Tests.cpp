/*
 * Expands the service definition macro for IServiceTests in one translation unit.
 */
#include "model/services/ServiceZV_Tests.h"

ZV_DEFINIR_SERVICE(IServiceTests)
