/*
 * Registers both older memo records and sets their reader classes under the current memo table's
 * class; no conversion is written here.
 */
#include "nettables/NetTableZV_MemoCoursAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetMemoCoursAvant8_0_0);
ZV_TYPEINFO(TypeNetMemoCoursAvant7_0_0);

constinit const TClasseAbstraite<> TNetMemoCoursAvant8_0_0::Classe{u"TNetMemoCoursAvant8_0_0", &TNetMemoCours::Classe};
constinit const TClasseAbstraite<> TNetMemoCoursAvant7_0_0::Classe{u"TNetMemoCoursAvant7_0_0", &TNetMemoCours::Classe};
