#include "nettables/NetTableZV_Responsable.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetResponsable);

constinit const TClasseAbstraite<> TNetResponsable::Classe{u"TNetResponsable", &TNetXiZV::Classe};

uint32_t JoursParAnMaximumAutorise() { return 364; }

uint32_t JoursParSemaineMaximumAutorise(const TBaseXiZV& ABaseXiZV) {
  const TParametresTemps* temps = ABaseXiZV.ParametresTemps();
  return temps ? static_cast<uint32_t>(temps->JoursOuvres().Count()) : 0;
}

uint32_t DemiJoursParSemaineMaximumAutorise(const TBaseXiZV& ABaseXiZV) {
  return 2 * JoursParSemaineMaximumAutorise(ABaseXiZV);
}
