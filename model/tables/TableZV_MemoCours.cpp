/*
 * Supplies the type information of the memo record.
 */
#include "model/tables/TableZV_MemoCours.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeMemoCours);
