/*
 * Registers the situation table's class and describes it in SQL, its label of 50 characters under
 * a unique index.
 */
#include "nettables/NetTableZV_Situation.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetSituation);

constinit const TClasseAbstraite<> TNetSituation::Classe{u"TNetSituation", &TNetXiZV::Classe};

ZV_STRUCTURE_NET_ZV(TNetSituation, u"ZTV_SITUATION", ColonneNet<&TypeNetSituation::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetSituation::Libelle>(u"LIBELLE", 50).Unique(u"IX_ZTV_SITUATION"))
