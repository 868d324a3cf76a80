/*
 * Expands the header's table list into ZV_TYPEINFO for TypeLibelleClasse and TypeLibelleSalle.
 */
#include "model/tables/TableZV_LibellesRessource.h"

#include "foundation/object/TypeInfoDescribe.h"

#define ZV_PP_TYPEINFO_LIBELLE_RESSOURCE(X) ZV_TYPEINFO(TypeLibelle##X);
ZV_TABLES_LIBELLES_RESSOURCE_ZV(ZV_PP_TYPEINFO_LIBELLE_RESSOURCE)
#undef ZV_PP_TYPEINFO_LIBELLE_RESSOURCE
