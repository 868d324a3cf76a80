// For the tests of the product services: a working copy with its connected
// user's copy, its net base (so that transactions nest and roll back), and
// the proxy list in which the services are made.
//
// Thread contract: tests only, main thread.
#pragma once

#include "foundation/object/Possede.h"
#include "model/testing/BaseProduitEssai.h"
#include "model/testing/ArticleEssai.h"
#include "nettables/NetBaseZV.h"
#include "services/ServiceZV.h"

namespace EssaiServicesZV {

struct TServicesEssai {
  TServicesEssai()
      : Net(Creer<TNetBaseZV>(0, P.B.get(), 0)), Liste(Creer<TListeProxiesServicesInvocables>()) {}
  ~TServicesEssai() {
    Liste->Vider();
    Net.Remplacer();
  }
  TBaseXiZV* Base() const { return P.B.get(); }
  // A service of class S in the list (its proxy holds it).
  template <class S>
  S* Service() {
    return ::Creer<S>(Liste.get(), P.B.get(), Net.get());
  }
  // A typology of that name, made as the screens make one.
  uint32_t Typologie(const Chaine& ANom) {
    return TestZV::NouvelArticle(*Base()->XiTypologieCours(), P.Ident, [&](TypeTypologieCours& t) { t.Nom = ANom; });
  }

  TestZV::TBaseProduitEssai P;
  TPossede<TNetBaseZV> Net;
  TPossede<TListeProxiesServicesInvocables> Liste;
};

}  // namespace EssaiServicesZV
