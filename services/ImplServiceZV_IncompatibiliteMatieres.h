// The subject incompatibility service: the pairs of subjects that must not
// be taught at the same time, which the scheduling engine reads from the
// working copy's subject-pair table.
//
// An incompatibility of two subjects is stored twice, once in each order,
// so that the engine finds it from either subject; a subject incompatible
// with itself is stored once. Making two subjects compatible again removes
// both articles, and deleting one article of a pair removes its mirror too.
// No functional right is needed.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_IncompatibiliteMatieres.h"
#include "services/ServiceZV.h"

class TServiceIncompatibiliteMatieres : public TServiceZV, public IServiceIncompatibiliteMatieres {
  ZV_INTERFACES(TServiceZV, IServiceIncompatibiliteMatieres)
 public:
  using TServiceZV::TServiceZV;

  // ANumeroCree: the article of the pair in the order given.
  TRef<IResultat> Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumeroCree) override;
  // Two subjects that are not incompatible raise the deletion-impossible
  // result and nothing changes.
  TRef<IResultat> RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroIncompatibiliteMatieres) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauIncompatibiliteMatieres,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiRelationMatieres* Table() const { return BaseXiZV()->XiRelationMatieres(); }
  // Both subjects must be subjects (0 refused).
  void VerifierMatieres(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) const;
};
