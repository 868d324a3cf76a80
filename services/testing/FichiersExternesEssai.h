// For the tests of the services that keep files: the external-file
// service as they see it, each call noted with what the base holds at that
// moment (a file added gets its article), and a few helpers.
//
// Thread contract: tests only, main thread.
#pragma once

#include <functional>
#include <vector>

#include "model/base/BaseXiZV.h"
#include "model/services/Service_FichierExterne.h"
#include "net/services/ServiceInvocable.h"
#include "platform/text/Format.h"

namespace EssaiServicesZV {

// The external-file service as the services see it: each call noted, with
// what the base holds at that moment; a file added gets its article.
class TFichiersExternesNoteur : public TServiceInvocable, public TOperationsNonDisponibles<IServiceFichierExterne> {
  ZV_INTERFACES(TServiceInvocable, IServiceFichierExterne)
 public:
  TFichiersExternesNoteur(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}
  TRef<IResultat> AjouterFichier(const Chaine& ACheminRelatif, uint32_t AGenre, const TFluxFichierServiceZV&,
                                 uint32_t& ANumeroFichier) override {
    Appels.push_back(u"AjouterFichier " + ACheminRelatif + u" " + plat::FromUtf8(std::to_string(AGenre)));
    ANumeroFichier = FBase->XiFichierExterne()->CreerCS({++FIdent, AGenre, ACheminRelatif, 0, u""});
    return nullptr;
  }
  TRef<IResultat> RenommerFichier(uint32_t, const Chaine& ACheminRelatif) override {
    Appels.push_back(u"RenommerFichier " + ACheminRelatif);
    return nullptr;
  }
  TRef<IResultat> ModifierContenuFichier(uint32_t, const TFluxFichierServiceZV&, bool) override {
    Appels.push_back(u"ModifierContenuFichier");
    return nullptr;
  }
  TRef<IResultat> SupprimerFichier(uint32_t, bool) override {
    Appels.push_back(plat::Format(u"SupprimerFichier (documents %u, liens %u, lettres %u)",
                                  {FBase->XiDocumentJoint()->NombreArticles(),
                                   FBase->XiRelationDocumentJoint()->NombreArticles(),
                                   FBase->XiLettreEnvoyee()->NombreArticles()}));
    return nullptr;
  }
  std::vector<Chaine> Appels;

 protected:
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceFichierExterne>();
    DeclarerProxy(IServiceFichierExterne::IID, TRef<IProxyServiceInvocable>(p.get()), 4);
  }

 private:
  TBaseXiZV* FBase;
  uint32_t FIdent = 100;
};

// The call raised a result of class C.
template <class C>
bool LeveResultat(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const EResultat& e) {
    return dynamic_cast<C*>(e.Resultat().get()) != nullptr;
  }
  return false;
}

inline TFluxFichierServiceZV Flux() {
  TPossede<TFluxSerialisable> f = CreerPossede<TFluxSerialisable>();
  return TFluxFichierServiceZV(f.Detacher(), [](TFluxSerialisable* x) { Liberer(x); });
}

}  // namespace EssaiServicesZV
