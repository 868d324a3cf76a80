#include "nettables/NetTableZV_ModaliteAdmission.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetModaliteAdmission);

constinit const TClasseAbstraite<> TNetModaliteAdmission::Classe{u"TNetModaliteAdmission", &TNetXiZV::Classe};
ZV_STRUCTURE_NET_ZV(TNetModaliteAdmission, u"ZTV_MODALITEADMISSION", ColonneNet<&TypeNetModaliteAdmission::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetModaliteAdmission::Libelle>(u"LIBELLE", 60)
                        .NonNulle()
                        .Unique(u"IX_ZTV_MODALITEADMISSION"))
