#include "nettables/NetTableZV_CursusModule.h"

#include "foundation/object/TypeInfoDescribe.h"

#define ZV_PP_DEFINIR_NET_TABLE_CURSUS(X) \
  ZV_TYPEINFO(TypeNet##X);                \
  constinit const TClasseAbstraite<> TNet##X::Classe{u"TNet" #X, &TNetXiZV::Classe};
ZV_NET_TABLES_CURSUS_ZV(ZV_PP_DEFINIR_NET_TABLE_CURSUS)
#undef ZV_PP_DEFINIR_NET_TABLE_CURSUS
