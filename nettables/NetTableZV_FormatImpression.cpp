#include "nettables/NetTableZV_FormatImpression.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetFormatImpression);

constinit const TClasseAbstraite<> TNetFormatImpression::Classe{u"TNetFormatImpression", &TNetXiZV::Classe};
