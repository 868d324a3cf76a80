/*
 * Defines IServicePointNet once, so files including its header share it.
 */
#include "model/services/ServiceZV_PointNet.h"

ZV_DEFINIR_SERVICE(IServicePointNet)
