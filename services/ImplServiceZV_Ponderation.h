// The weighting service over the working copy's weighting table (the
// coefficients of courses). The default weighting can be neither changed
// nor deleted, and a weighting that a course uses, as its first or its
// second weighting, is not deleted
// (`TResultatBaseAnnulationElementAffecteAAutreElement`). No functional
// right is tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Ponderation.h"
#include "services/ServiceZV.h"

class TServicePonderation : public TServiceZV, public IServicePonderation {
  ZV_INTERFACES(TServiceZV, IServicePonderation)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(uint32_t AValeur, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierValeur(uint32_t ANumeroPonderation, uint32_t AValeur) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroPonderation) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauPonderation,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiPonderation* Table() const { return BaseXiZV()->XiPonderation(); }
};
