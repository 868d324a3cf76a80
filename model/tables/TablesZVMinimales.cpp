/*
 * Emits the run-time type description of each record that the least-form list declares.
 */
#include "model/tables/TablesZVMinimales.h"

#include "foundation/object/TypeInfoDescribe.h"

#define ZV_PP_TYPEINFO_TABLE(X, S) ZV_TYPEINFO(Type##X);
ZV_TABLES_MINIMALES_ZV(ZV_PP_TYPEINFO_TABLE)
