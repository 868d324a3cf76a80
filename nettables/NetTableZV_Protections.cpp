/*
 * Defines, for each of the three grant net tables, its record's type description and its class
 * object under `TNetXiZV`.
 */
#include "nettables/NetTableZV_Protections.h"

#include "foundation/object/TypeInfoDescribe.h"

#define ZV_PP_DEFINIR_NET_TABLE_PROTECTION(X) \
  ZV_TYPEINFO(TypeNetProtection##X);          \
  constinit const TClasseAbstraite<> TNetProtection##X::Classe{u"TNetProtection" #X, &TNetXiZV::Classe};
ZV_NET_TABLES_PROTECTION_ZV(ZV_PP_DEFINIR_NET_TABLE_PROTECTION)
#undef ZV_PP_DEFINIR_NET_TABLE_PROTECTION
