#include "peers/GestionProxiesServeur.h"

#include "net/services/OrdreInvocationService.h"
#include "platform/exception/Exception.h"

namespace {

// Both services of the management list: the visible proxies of the
// server's lists, and the identifier of a base type's list (null for an
// unknown type).
class TServiceGestionProxiesServeur : public TServiceInvocable,
                                      public IServiceGestionProxies,
                                      public IServiceProxiesBase {
  ZV_INTERFACES(TServiceInvocable, IServiceGestionProxies, IServiceProxiesBase)
 public:
  TServiceGestionProxiesServeur(TListeProxiesServicesInvocables* AGestion, TListeProxiesServicesInvocables* AProduit,
                                TListeProxiesServicesInvocables* AUtilisateurs)
      : TServiceInvocable(AGestion), FProduit(AProduit), FUtilisateurs(AUtilisateurs) {}

  TypeTableauProxies TableauProxies(uint32_t ATypeDeClient) override {
    TypeTableauProxies r = ListeProxies()->TableauProxies(ATypeDeClient);
    for (TListeProxiesServicesInvocables* l : {FProduit, FUtilisateurs}) {
      TypeTableauProxies p = l->TableauProxies(ATypeDeClient);
      r.insert(r.end(), p.begin(), p.end());
    }
    return r;
  }
  TGUID IdentifiantProxiesBase(uint32_t ATypeBase) override {
    if (ATypeBase == KTypeBaseProduit) return FProduit->GetIdentifiantReseau();
    if (ATypeBase == KTypeBaseUtilisateurs) return FUtilisateurs->GetIdentifiantReseau();
    return TGUID{};
  }

 protected:
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> g = CreerProxyService<IServiceGestionProxies>();
    DeclarerProxy(IServiceGestionProxies::IID, TRef<IProxyServiceInvocable>(g.get()), KVisibiliteTous);
    TRef<TProxyGeneriqueServiceInvocable> b = CreerProxyService<IServiceProxiesBase>();
    DeclarerProxy(IServiceProxiesBase::IID, TRef<IProxyServiceInvocable>(b.get()), KVisibiliteTous);
  }

 private:
  TListeProxiesServicesInvocables* FProduit;
  TListeProxiesServicesInvocables* FUtilisateurs;
};

}  // namespace

TGestionProxiesServeur::TGestionProxiesServeur()
    : FGestion(Creer<TListeProxiesServicesInvocables>()),
      FProduit(Creer<TListeProxiesServicesInvocables>()),
      FUtilisateurs(Creer<TListeProxiesServicesInvocables>()) {
  // The management list answers under its fixed identifier: one server
  // per process.
  IInterface* gestion = FGestion->AsIInterface();
  TGestionnaireIdentificationReseau::EnleverObjetReseau(gestion);
  FGestion->SetIdentifiantReseau(KIdentifiantGestionProxies);
  if (!TGestionnaireIdentificationReseau::DeclarerObjetReseau(gestion, KIdentifiantGestionProxies)) {
    for (TListeProxiesServicesInvocables* l : {FGestion, FProduit, FUtilisateurs}) Liberer(l);
    throw Exception(u"La gestion des proxies d'un serveur existe déjà dans ce processus");
  }
  // Held by the management list's proxies (the service frees itself with
  // them).
  Creer<TServiceGestionProxiesServeur>(FGestion, FProduit, FUtilisateurs);
}

TGestionProxiesServeur::~TGestionProxiesServeur() {
  for (TListeProxiesServicesInvocables* l : {FGestion, FProduit, FUtilisateurs}) {
    l->Vider();
    Liberer(l);
  }
}
