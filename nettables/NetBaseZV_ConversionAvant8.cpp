/*
 * Runs its steps one after the other over the loaded base; each one is guarded by its own cast, so
 * an absent table skips that step without stopping the next.
 */
#include "nettables/NetBaseZV_ConversionAvant8.h"

#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_ApportMatiere.h"
#include "nettables/NetTableZV_RelationApportPeriode.h"
#include "nettables/NetTableZV_Ressource.h"

void ConvertirApresChargementAvant8(TBaseXiZV* ABaseXiZV) {
  TBaseXiZV* base = ABaseXiZV;
  if (!base) return;
  // The resource table's net table, as attached to it.
  if (auto* ressources = dynamic_cast<TNetRessource*>(base->XiRessource()->GetPersistance().get()))
    if (TInfosConversionAvant8* infos = ressources->InfosConversionAvant8())
      infos->ConvertirIdentPartitionEnRelationPartition();
  // A dynamic_cast of a null table gives null, which skips the step.
  if (auto* apports = dynamic_cast<TXiApportMatiere*>(base->TableDeNom(u"TXiApportMatiere"))) apports->Convertir();
  if (auto* relations = dynamic_cast<TXiRelationApportPeriode*>(base->TableDeNom(u"TXiRelationApportPeriode")))
    relations->Convertir();
}
