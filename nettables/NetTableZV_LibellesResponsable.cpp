#include "nettables/NetTableZV_LibellesResponsable.h"

#include "foundation/object/TypeInfoDescribe.h"

#define ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESPONSABLE(X, M)                           \
  ZV_TYPEINFO(TypeNet##X);                                                          \
  constinit const TClasseAbstraite<> TNet##X::Classe{u"TNet" #X, &TNetXiZV::Classe}; \
  ZV_STRUCTURE_NET_ZV(TNet##X, u"ZTV_" #M, ColonneNet<&TypeNet##X::Ident>(u"IDENT"),  \
                      ColonneNet<&TypeNet##X::Libelle>(u"LIBELLE", 50).Unique(u"IX_ZTV_" #M))
ZV_NET_TABLES_LIBELLES_RESPONSABLE_ZV(ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESPONSABLE)
#undef ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESPONSABLE
