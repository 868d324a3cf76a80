#include "nettables/NetTableZV_LibellesRessource.h"

#include "foundation/object/TypeInfoDescribe.h"

#define ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESSOURCE(X, M, FK)                                                  \
  ZV_TYPEINFO(TypeNetLibelle##X);                                                                          \
  constinit const TClasseAbstraite<> TNetLibelle##X::Classe{u"TNetLibelle" #X, &TNetXiZV::Classe};          \
  ZV_STRUCTURE_NET_ZV(TNetLibelle##X, u"ZTV_LIBELLE" #M, ColonneNet<&TypeNetLibelle##X::Ident>(u"IDENT"),    \
                      ColonneNet<&TypeNetLibelle##X::Ident##X>(u"IDENT" #M).NonNulle().Fk(FK).Unique(        \
                          u"IX_ZTV_LIBELLE" #M),                                                           \
                      ColonneNet<&TypeNetLibelle##X::NomComplet>(u"NOMCOMPLET", 73))
ZV_NET_TABLES_LIBELLES_RESSOURCE_ZV(ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESSOURCE)
#undef ZV_PP_DEFINIR_NET_TABLE_LIBELLE_RESSOURCE
