// For tests of the client functions: a proxy list set on a product base,
// each fake service registered under its interface through a local proxy.
// The base lets go of the list when the helper goes.
#pragma once

#include <initializer_list>
#include <vector>

#include "app/runtime/ResultatTableau.h"
#include "foundation/containers/CustomArray.h"
#include "foundation/object/Possede.h"
#include "model/base/BaseXiZV.h"
#include "net/services/ServiceInvocable.h"
#include "nettables/testing/TablesReseauEssaiZV.h"

namespace TestRegles {

class TListeServicesEssai {
 public:
  explicit TListeServicesEssai(TBaseXiZV& ABase) : FBase(ABase) { TSetupBaseXi::SetListeProxies(&FBase, FListe.get()); }
  ~TListeServicesEssai() { TSetupBaseXi::SetListeProxies(&FBase, nullptr); }
  TListeServicesEssai(const TListeServicesEssai&) = delete;
  TListeServicesEssai& operator=(const TListeServicesEssai&) = delete;

  // AService (kept alive by the caller) answers the interface AGuid.
  void Declarer(const TGUID& AGuid, IInterface* AService) {
    TRef<IProxyServiceInvocable> proxy(::Creer<essai_reseau_zv::TProxyLocalEssai>());
    proxy->SetServiceImpl(TRef<IInterface>(AService));
    FListe->DefinirProxy(AGuid, proxy);
  }

 private:
  TBaseXiZV& FBase;
  TPossede<TListeProxiesServicesInvocables> FListe{::Creer<TListeProxiesServicesInvocables>()};
};

// The answer of a fake array deletion: the odd numbers failed, the others
// done.
inline TRef<IResultat> ResultatImpairsEnEchec(const TCardinalDynArray& ATableau) {
  auto* r = ::Creer<TResultatOperationTableau>();
  for (uint32_t n : ATableau) n % 2 ? r->DeclarerEchec(n) : r->DeclarerSucces(n);
  return TRef<IResultat>(r);
}

// An array of numbers kept in the order given, duplicates allowed.
inline TPossede<TArrayOfNumero> Numeros(std::initializer_list<uint32_t> ANumeros) {
  TPossede<TArrayOfNumero> t = CreerPossede<TArrayOfNumero>(true, false);
  const std::vector<uint32_t> v(ANumeros);
  t->SetItems(v);
  return t;
}

}  // namespace TestRegles
