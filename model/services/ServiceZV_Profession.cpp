/*
 * Places the definition of IServiceProfession in a single translation unit.
 */
#include "model/services/ServiceZV_Profession.h"

ZV_DEFINIR_SERVICE(IServiceProfession)
