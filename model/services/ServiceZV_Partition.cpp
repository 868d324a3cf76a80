/*
 * Expands the definition of IServicePartition in one translation unit only.
 */
#include "model/services/ServiceZV_Partition.h"

ZV_DEFINIR_SERVICE(IServicePartition)
