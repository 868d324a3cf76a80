// A service of the tests of the peers: it creates and renames rooms of the
// demonstration base, as a product service would on the data server.
#pragma once

#include "foundation/object/Resultat.h"
#include "net/services/ProxyGenerique.h"
#include "peers/BaseDemonstration.h"

ZV_INTERFACE_SERVICE(IServiceSallesEssai, "{0B7C55E2-6A41-4F0C-9E3D-2C8A1F6B7D90}",
                     (TRef<IResultat>, CreerSalle, (const Chaine&, ANom), (uint32_t, ACapacite)),
                     (TRef<IResultat>, Echouer, (uint32_t, ASalle)))

namespace TestPairs {

class TServiceSallesEssai : public TServiceInvocable, public IServiceSallesEssai {
  ZV_INTERFACES(TServiceInvocable, IServiceSallesEssai)
 public:
  TServiceSallesEssai(TListeProxiesServicesInvocables* AListe, TNetBaseDemonstration* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}
  TRef<IResultat> CreerSalle(const Chaine& ANom, uint32_t ACapacite) override;
  // Creates a room then raises: nothing of it may reach a client.
  TRef<IResultat> Echouer(uint32_t ASalle) override;

 protected:
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceSallesEssai>();
    DeclarerProxy(IServiceSallesEssai::IID, TRef<IProxyServiceInvocable>(p.get()), 4);
  }

 private:
  TNetBaseDemonstration* FBase;
};

}  // namespace TestPairs
