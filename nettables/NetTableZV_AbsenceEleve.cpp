#include "nettables/NetTableZV_AbsenceEleve.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetAbsenceEleve);

constinit const TClasseAbstraite<> TNetAbsenceEleve::Classe{u"TNetAbsenceEleve", &TNetXiZV::Classe};
