#include "nettables/NetTableZV_Appel.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetAppel);

constinit const TClasseAbstraite<> TNetAppel::Classe{u"TNetAppel", &TNetXiZV::Classe};
