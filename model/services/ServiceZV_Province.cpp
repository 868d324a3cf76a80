/*
 * Expands the definition macro for IServiceProvince in this translation unit.
 */
#include "model/services/ServiceZV_Province.h"

ZV_DEFINIR_SERVICE(IServiceProvince)
