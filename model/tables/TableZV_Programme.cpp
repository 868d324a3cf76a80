/*
 * Emits the type information of the programme record by macro.
 */
#include "model/tables/TableZV_Programme.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeProgramme);
