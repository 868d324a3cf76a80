/*
 * Emits the type information of the country record by macro.
 */
#include "model/tables/TableZV_Pays.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypePays);
