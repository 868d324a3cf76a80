#include "nettables/NetTableZV_CursusModule.h"

#include "foundation/object/TypeInfoDescribe.h"

#define ZV_PP_DEFINIR_NET_TABLE_CURSUS(X, M)                                                             \
  ZV_TYPEINFO(TypeNet##X);                                                                              \
  constinit const TClasseAbstraite<> TNet##X::Classe{u"TNet" #X, &TNetXiZV::Classe};                     \
  ZV_STRUCTURE_NET_ZV(TNet##X, u"ZTV_" #M, ColonneNet<&TypeNet##X::Ident>(u"IDENT"),                      \
                      ColonneNet<&TypeNet##X::Libelle>(u"LIBELLE", 50).NonNulle().Unique(u"IX_ZTV_" #M), \
                      ColonneNet<&TypeNet##X::Code>(u"CODE", 20).Unique(u"IX_ZTV_" #M),                  \
                      ColonneNet<&TypeNet##X::IdentProprietaire>(u"IDENTPROPRIETAIRE").Fk(u"FK_" #M "PROPRIO"))
ZV_NET_TABLES_CURSUS_ZV(ZV_PP_DEFINIR_NET_TABLE_CURSUS)
#undef ZV_PP_DEFINIR_NET_TABLE_CURSUS
