// For the tests of the product services: calls that arrive as a peer's do,
// over bytes, on the executing side's proxy of a list.
//
// Thread contract: tests only, main thread.
#pragma once

#include <utility>

#include "net/netbase/InstanciateurBase.h"
#include "net/services/ProxyGenerique.h"
#include "net/services/ServiceInvocable.h"

namespace EssaiServicesZV {

// Runs each call on the executing side's proxy, over bytes, as a call from
// a peer arrives.
class TInvocateurPair : public TObjetInterfacable, public virtual IInvocateurService {
  ZV_INTERFACES(TObjetInterfacable, IInvocateurService)
 public:
  // AContexte: how article numbers cross (nil: they cross as they are).
  explicit TInvocateurPair(TListeProxiesServicesInvocables* AListe, TRef<IInterface> AContexte = nullptr)
      : TObjetInterfacable(true), FListe(AListe), FContexte(std::move(AContexte)) {}
  void Invoquer(const TGUID& AService, int32_t AIndice, int32_t, TMemoryStream* ADonnees) override {
    FListe->ProxyDeService(AService)->InvoquerLocalement(AIndice, FContexte, ADonnees);
  }
  uint32_t GetTypeDeClient() override { return 4; }
  int32_t GetAutorisationsDeBase() override { return 0; }
  void SetAutorisationsDeBase(int32_t) override {}
  TRef<IInterface> GetContexteSerialisation() override { return FContexte; }

 private:
  TListeProxiesServicesInvocables* FListe;
  TRef<IInterface> FContexte;
};

// The service I of the list, as a peer of the net base reaches it: the
// peer's proxy has the serialisers of the list's proxy (what a server hands
// its clients), every call crosses as bytes, its numbers as the articles'
// idents, and arrives on the list's proxy.
template <class I>
TRef<I> ServiceDuPair(TListeProxiesServicesInvocables* AListe, TNetBase* ANet) {
  auto* local = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListe->ProxyDeService(I::IID).get());
  TRef<TProxyGeneriqueServiceInvocable> distant = CreerProxyService<I>();
  for (int m = 0; m < distant->NombreMethodes(); ++m) {
    auto& parametres = distant->InfoMethode(m).InfoParametres;
    for (size_t k = 0; k < parametres.size(); ++k)
      parametres[k].Serialisateur = local->InfoMethode(m).InfoParametres[k].Serialisateur;
  }
  TRef<IInterface> contexte(static_cast<IContexteSerialisation*>(::Creer<TContexteSerialisationNetBase>(ANet)));
  distant->SetInvocateur(TRef<IInvocateurService>(::Creer<TInvocateurPair>(AListe, contexte)));
  return As<I>(distant);
}

}  // namespace EssaiServicesZV
