#include "nettables/NetTableZV_RegroupementCours.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetRegroupementCours);

constinit const TClasseAbstraite<> TNetRegroupementCours::Classe{u"TNetRegroupementCours", &TNetXiZV::Classe};
