/*
 * Moves what old resource records held into tables of their own. A curriculum is written at once,
 * as one link article; partitions are only recorded, then sent together to the resource service.
 * That second step has to wait until both tables are filled, or idents not yet read would
 * translate to 0.
 */
#include "nettables/NetTableZV_RessourceConversionAvant8.h"

#include <vector>

#include "model/base/BaseXiZV.h"
#include "model/tables/TableZV_ApportMatiere.h"
#include "model/tables/TableZV_RessourceCursus.h"
#include "nettables/ServicesProduitZV.h"

void TInfosConversionAvant8::ConvertirPourCursusAvant8(uint32_t ANumeroCursus, uint32_t ANumeroRessource,
                                                       uint32_t ANumeroCalendrier) {
  if (!ANumeroCursus || !FBaseXiZV) return;
  TXiRessourceCursus* liens = FBaseXiZV->XiRessourceCursus();
  TypeRessourceCursus lien{};
  liens->InitialiserArticle(lien);
  lien.NumeroRessource = ANumeroRessource;
  lien.NumeroCursus = ANumeroCursus;
  lien.NumeroCalendrier = ANumeroCalendrier;
  lien.PeriodeCalendrier = 0;
  CreerCSAvecIdentZV(liens, lien);
}

void TInfosConversionAvant8::ConvertirIdentPartitionEnRelationPartition() {
  if (!FBaseXiZV) return;
  std::vector<uint32_t> ressources, partitions;
  // The two lists run in parallel: each link adds one value to both, even a 0, so an index pairs a
  // resource with its partition.
  for (const auto& [ressource, partition] : FLiens) {
    ressources.push_back(FBaseXiZV->XiRessource()->IdentEnNumero(ressource));
    partitions.push_back(FBaseXiZV->XiPartition()->IdentEnNumero(partition));
  }
  if (ressources.empty()) return;
  try {
    if (TRef<IServiceRessource> service = AccederServiceZV<IServiceRessource>(FBaseXiZV))
      service->AjouterPartitionsAuxRessources(ressources, partitions, OOT_ContinuerSiErreur);
  } catch (...) {
    // The base stays as read: a resource keeps no partition.
  }
}
