#include "nettables/NetTableZV_LiensPartie.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetLiensPartie);

constinit const TClasseAbstraite<> TNetLiensPartie::Classe{u"TNetLiensPartie", &TNetXiZV::Classe};
