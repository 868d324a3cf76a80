// The option service: the resource service with the creation of options,
// the parts of a class that its pupils choose, in a partition of the class.
// A creation checks what the resource creation checks (the right, the
// identity in the partition).
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Option.h"
#include "services/ImplServiceZV_Ressource.h"

class TServiceOption : public TServiceRessource, public IServiceOption {
  ZV_INTERFACES(TServiceRessource, IServiceOption)
 public:
  using TServiceRessource::TServiceRessource;

  TRef<IResultat> Creer(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition, uint32_t AEffectif,
                        uint32_t& ANumeroCree) override;
  // One option per partition, in order: with OOT_AnnulerSiErreur all or
  // nothing; each item's result under its partition's number, the created
  // numbers in creation order.
  TRef<IResultat> CreerPourTableauPartition(const Chaine& ACode, const Chaine& ANom,
                                            const TCardinalDynArray& ATableauPartition, uint32_t AEffectif,
                                            TypeOptionOperationTableau AOption,
                                            TCardinalDynArray& ANumerosCrees) override;

 protected:
  void DefinirProxies() override;
};
