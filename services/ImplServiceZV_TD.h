// The TD group service: the resource service with the creation of TD
// groups (one, or one for each partition of an array) and the flag that
// keeps a TD group out of the teaching counts.
//
// Every group of an array creation gets the same code and name; the
// uniqueness of a resource holds within each partition. Under
// OOT_AnnulerSiErreur the array creation runs in one transaction: either
// every group is made or none. Its results are recorded under the
// partition's number, and the created numbers come in creation order.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_TD.h"
#include "services/ImplServiceZV_Ressource.h"

class TServiceTD : public TServiceRessource, public IServiceTD {
  ZV_INTERFACES(TServiceRessource, IServiceTD)
 public:
  using TServiceRessource::TServiceRessource;

  // A refusal of the creation arrives as its exception; the creation's own
  // result is not handed on.
  TRef<IResultat> Creer(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                        uint32_t AEffectif, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerPourTableauPartition(const Chaine& ACode, const Chaine& ANom,
                                            const TCardinalDynArray& ATableauPartition, bool ACreerRelationsTDs,
                                            uint32_t AEffectif, TypeOptionOperationTableau AOption,
                                            TCardinalDynArray& ANumerosCrees) override;
  // Needs the right to modify TD groups; a resource that is no TD group
  // raises the incorrect-context result. The flag is written even when it
  // does not change.
  TRef<IResultat> ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) override;
  TRef<IResultat> ModifierHorsEnseignementTableau(const TCardinalDynArray& ATabRessources, bool AHorsEnseignement,
                                                  TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
};
