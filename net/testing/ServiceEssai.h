// A service for the tests of the invocable services: one declaration
// with a value pair, a var text, a set, dynamic arrays in and out and a
// method without anything; its implementation counts what it is asked.
#pragma once

#include <vector>

#include "foundation/object/Resultat.h"
#include "net/services/ProxyGenerique.h"
#include "platform/text/Numbers.h"

// A result class that no peer may send.
class TErreurNonAdmise : public TErreur {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TErreurNonAdmise>)
 public:
  using TErreur::TErreur;
};

using TNumeros = std::vector<uint32_t>;
using TEnsemble0a15 = TEnsembleService<0, 15>;

ZV_INTERFACE_SERVICE(ITestService, "{5C1E9A20-3B7D-4E51-9C0A-7F2D6B8E4A11}",
                     (TRef<IResultat>, Deplacer, (uint32_t, AEleve), (uint32_t, AClasse)),
                     (TRef<IResultat>, Renommer, (const Chaine&, APrefixe), (Chaine&, ANom)),
                     (uint32_t, Compter, (const TNumeros&, ANumeros), (TEnsemble0a15, AFiltre)),
                     (TNumeros, Doubler, (const TNumeros&, ANumeros)),
                     (void, Oublier))

class TTestService : public TServiceInvocable, public ITestService {
  ZV_INTERFACES(TServiceInvocable, ITestService)
 public:
  using TServiceInvocable::TServiceInvocable;
  TRef<IResultat> Deplacer(uint32_t AEleve, uint32_t AClasse) override {
    if (AClasse == 0) return NouvelleErreur(u"Classe inconnue pour " + plat::IntToStr(AEleve));
    if (AClasse == 99) return TRef<IResultat>(Creer<TErreurNonAdmise>(Chaine(u"pas pour un pair")));
    return nullptr;
  }
  TRef<IResultat> Renommer(const Chaine& APrefixe, Chaine& ANom) override {
    ANom = APrefixe + ANom;
    return NouvelleErreur(u"renommé " + ANom);
  }
  uint32_t Compter(const TNumeros& ANumeros, TEnsemble0a15 AFiltre) override {
    uint32_t n = 0;
    for (uint32_t x : ANumeros) n += x < 16 && AFiltre.Contient(static_cast<int>(x));
    return n;
  }
  TNumeros Doubler(const TNumeros& ANumeros) override {
    TNumeros r;
    for (uint32_t x : ANumeros) r.push_back(2 * x);
    return r;
  }
  void Oublier() override { ++Oublis; }
  int Oublis = 0;

 protected:
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<ITestService>();
    DeclarerProxy(ITestService::IID, TRef<IProxyServiceInvocable>(p.get()), KVisibiliteTous);
  }
};
