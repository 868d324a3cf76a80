/*
 * Expands the header's table list into one ZV_TYPEINFO per record type, such as TypeProfession.
 */
#include "model/tables/TableZV_LibellesResponsable.h"

#include "foundation/object/TypeInfoDescribe.h"

#define ZV_PP_TYPEINFO_LIBELLE_RESPONSABLE(X) ZV_TYPEINFO(Type##X);
ZV_TABLES_LIBELLES_RESPONSABLE_ZV(ZV_PP_TYPEINFO_LIBELLE_RESPONSABLE)
#undef ZV_PP_TYPEINFO_LIBELLE_RESPONSABLE
