/*
 * Supplies the type information of the partition record.
 */
#include "model/tables/TableZV_Partition.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypePartition);
