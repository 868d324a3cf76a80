#include "nettables/NetTableZV_Situation.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetSituation);

constinit const TClasseAbstraite<> TNetSituation::Classe{u"TNetSituation", &TNetXiZV::Classe};
