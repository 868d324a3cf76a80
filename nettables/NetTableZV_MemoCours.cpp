#include "nettables/NetTableZV_MemoCours.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetMemoCours);

constinit const TClasseAbstraite<> TNetMemoCours::Classe{u"TNetMemoCours", &TNetXiZV::Classe};
