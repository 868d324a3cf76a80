/*
 * Registers the older record and makes each older table class a child of the current one, while
 * the reading itself is done by the header's template.
 */
#include "nettables/NetTableZV_DisponibiliteAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetDisponibiliteAvant7_0_0);

constinit const TClasseAbstraite<> TNetDisponibiliteCoursAvant7_0_0::Classe{u"TNetDisponibiliteCoursAvant7_0_0",
                                                                            &TNetDisponibiliteCours::Classe};
constinit const TClasseAbstraite<> TNetDisponibiliteRessourceAvant7_0_0::Classe{
    u"TNetDisponibiliteRessourceAvant7_0_0", &TNetDisponibiliteRessource::Classe};
