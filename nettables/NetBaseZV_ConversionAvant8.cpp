#include "nettables/NetBaseZV_ConversionAvant8.h"

#include "model/base/BaseXiZV.h"
#include "nettables/NetTableZV_Ressource.h"

void ConvertirApresChargementAvant8(TBaseXiZV* ABaseXiZV) {
  if (!ABaseXiZV) return;
  // The resource table's net table, as attached to it.
  if (auto* ressources = dynamic_cast<TNetRessource*>(ABaseXiZV->XiRessource()->GetPersistance().get()))
    if (TInfosConversionAvant8* infos = ressources->InfosConversionAvant8())
      infos->ConvertirIdentPartitionEnRelationPartition();
}
