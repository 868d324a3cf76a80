/*
 * Expands the table list into one type-information entry per record type.
 */
#include "model/tables/TableZV_Cursus.h"

#include "foundation/object/TypeInfoDescribe.h"

#define ZV_PP_TYPEINFO_CURSUS(X) ZV_TYPEINFO(Type##X);
ZV_TABLES_CURSUS_ZV(ZV_PP_TYPEINFO_CURSUS)
#undef ZV_PP_TYPEINFO_CURSUS
