#include "nettables/NetTableZV_Lieux.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetPays);
ZV_TYPEINFO(TypeNetProvince);
ZV_TYPEINFO(TypeNetLieu);

constinit const TClasseAbstraite<> TNetPays::Classe{u"TNetPays", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetProvince::Classe{u"TNetProvince", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetLieu::Classe{u"TNetLieu", &TNetXiZV::Classe};
