/*
 * Provides the type information of the place record through ZV_TYPEINFO.
 */
#include "model/tables/TableZV_Lieu.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeLieu);
