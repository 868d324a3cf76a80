// The province service over the working copy's province table (the
// provinces of addresses). A province that an address of a student, a
// guardian or a resource names cannot be deleted
// (`TResultatBaseSuppressionElementImpossible`). No functional right is
// tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Province.h"
#include "services/ServiceZV.h"

class TServiceProvince : public TServiceZV, public IServiceProvince {
  ZV_INTERFACES(TServiceZV, IServiceProvince)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  TRef<IResultat> Modifier(uint32_t ANumeroProvince, const Chaine& ANomProvince) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroProvince) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiProvince* Table() const { return BaseXiZV()->XiProvince(); }
};
