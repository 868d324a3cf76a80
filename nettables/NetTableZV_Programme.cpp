#include "nettables/NetTableZV_Programme.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetProgramme);
ZV_TYPEINFO(TypeNetProgrammeContenu);
ZV_TYPEINFO(TypeNetDocumentJoint);

constinit const TClasseAbstraite<> TNetProgramme::Classe{u"TNetProgramme", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetProgrammeContenu::Classe{u"TNetProgrammeContenu", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetDocumentJoint::Classe{u"TNetDocumentJoint", &TNetXiZV::Classe};
