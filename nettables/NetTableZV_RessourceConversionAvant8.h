// What the resource layouts of bases written before 7.0.99 kept inside the
// resource record and the current model keeps in tables of its own:
// - the partition of a TD group or an option (`AjouterLien` while reading;
//   `ConvertirIdentPartitionEnRelationPartition` once the whole base is
//   loaded turns the links into resource-partition relations through the
//   resource service, so that the service checks both articles and the
//   resource's genre; its failure leaves the base as read);
// - the curriculum a class, TD group or option followed
//   (`ConvertirPourCursusAvant8`, after each such resource is stored: one
//   resource-curriculum link, created through the table's client/server
//   creation, without period).
// The resource net table holds one while such a base is read.
//
// Thread contract: as the base's.
#pragma once

#include <cstdint>
#include <map>

#include "foundation/object/TObject.h"

class TBaseXiZV;

class TInfosConversionAvant8 : public TObject {
 public:
  explicit TInfosConversionAvant8(TBaseXiZV* ABaseXiZV) : FBaseXiZV(ABaseXiZV) {}

  // The resource of AIdentRessource belonged to the partition of
  // AIdentPartition; a later call for the same resource replaces it.
  void AjouterLien(uint32_t AIdentRessource, uint32_t AIdentPartition) { FLiens[AIdentRessource] = AIdentPartition; }
  // Nothing for a curriculum of 0.
  void ConvertirPourCursusAvant8(uint32_t ANumeroCursus, uint32_t ANumeroRessource, uint32_t ANumeroCalendrier);
  // The links recorded, by ascending resource ident, each side translated
  // into its article number (0 when unknown), handed to the resource
  // service (nothing when none, or no service); its errors are swallowed.
  void ConvertirIdentPartitionEnRelationPartition();

  const std::map<uint32_t, uint32_t>& Liens() const { return FLiens; }

 private:
  TBaseXiZV* FBaseXiZV;
  std::map<uint32_t, uint32_t> FLiens;
};
