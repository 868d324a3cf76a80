/*
 * Registers the admission-mode record and its net table class.
 */
#include "nettables/NetTableZV_ModaliteAdmission.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetModaliteAdmission);

constinit const TClasseAbstraite<> TNetModaliteAdmission::Classe{u"TNetModaliteAdmission", &TNetXiZV::Classe};
