/*
 * Defines the type info and class descriptor of each listed label table, so Profession yields
 * TNetProfession, a child of TNetXiZV.
 */
#include "nettables/NetTableZV_LibellesResponsable.h"

#include "foundation/object/TypeInfoDescribe.h"

#define ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESPONSABLE(X) \
  ZV_TYPEINFO(TypeNet##X);                             \
  constinit const TClasseAbstraite<> TNet##X::Classe{u"TNet" #X, &TNetXiZV::Classe};
ZV_NET_TABLES_LIBELLES_RESPONSABLE_ZV(ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESPONSABLE)
#undef ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESPONSABLE
