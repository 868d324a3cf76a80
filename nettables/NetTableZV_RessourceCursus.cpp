#include "nettables/NetTableZV_RessourceCursus.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetRessourceCursus);

constinit const TClasseAbstraite<> TNetRessourceCursus::Classe{u"TNetRessourceCursus", &TNetXiZV::Classe};
