// The entry of the data typed on the net. This program takes in no such
// data: the operation does nothing and answers no result, so that the
// product's other programs calling it see a success.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_PointNet.h"
#include "services/ServiceZV.h"

class TServicePointNet : public TServiceZV, public IServicePointNet {
  ZV_INTERFACES(TServiceZV, IServicePointNet)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> TraiterSaisiesNet(const Chaine& AXMSaisies,
                                    const std::shared_ptr<TDictionnaireFlux>& ADictionnaireFlux) override;

 protected:
  void DefinirProxies() override;
};
