/*
 * Defines the type info and class descriptors for the two older layouts of the long-label tables,
 * whose reading code sits inline in the header.
 */
#include "nettables/NetTableZV_LibellesRessourceAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

// Both descriptors take the current label table's class as parent, not TNetXiZV directly, matching
// the C++ inheritance through TNetXiAncienne.
#define ZV_PP_CLASSES_LIBELLE_ANCIENNES(X, M, FK)                                                        \
  ZV_TYPEINFO(TypeNetLibelle##X##Avant7_0_0);                                                          \
  ZV_TYPEINFO(TypeNetLibelle##X##Avant8_0_0);                                                          \
  constinit const TClasseAbstraite<> TNetLibelle##X##Avant7_0_0::Classe{u"TNetLibelle" #X "Avant7_0_0", \
                                                                        &TNetLibelle##X::Classe};      \
  constinit const TClasseAbstraite<> TNetLibelle##X##Avant8_0_0::Classe{u"TNetLibelle" #X "Avant8_0_0", \
                                                                        &TNetLibelle##X::Classe};
ZV_NET_TABLES_LIBELLES_RESSOURCE_ZV(ZV_PP_CLASSES_LIBELLE_ANCIENNES)
#undef ZV_PP_CLASSES_LIBELLE_ANCIENNES
