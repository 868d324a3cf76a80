/*
 * Defines the type info and class descriptor of each long-label table, so Salle yields
 * TNetLibelleSalle, a child of TNetXiZV.
 */
#include "nettables/NetTableZV_LibellesRessource.h"

#include "foundation/object/TypeInfoDescribe.h"

#define ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESSOURCE(X) \
  ZV_TYPEINFO(TypeNetLibelle##X);                    \
  constinit const TClasseAbstraite<> TNetLibelle##X::Classe{u"TNetLibelle" #X, &TNetXiZV::Classe};
ZV_NET_TABLES_LIBELLES_RESSOURCE_ZV(ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESSOURCE)
#undef ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESSOURCE
