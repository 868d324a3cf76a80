#include "peers/GestionProxiesServeur.h"

#include "net/services/OrdreInvocationService.h"
#include "platform/exception/Exception.h"

namespace {

// What every list of the server answers: its own proxies visible to a
// client type. A client asks each list it loads (the management list, then
// the list of its base type) for that list's proxies.
class TServiceTableauProxies : public TServiceInvocable, public IServiceGestionProxies {
  ZV_INTERFACES(TServiceInvocable, IServiceGestionProxies)
 public:
  using TServiceInvocable::TServiceInvocable;
  TypeTableauProxies TableauProxies(uint32_t ATypeDeClient) override {
    return ListeProxies()->TableauProxies(ATypeDeClient);
  }

 protected:
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> g = CreerProxyService<IServiceGestionProxies>();
    DeclarerProxy(IServiceGestionProxies::IID, TRef<IProxyServiceInvocable>(g.get()), KVisibiliteTous);
  }
};

// The management list's other service: the identifier of a base type's list
// (null for an unknown type).
class TServiceProxiesBaseServeur : public TServiceInvocable, public IServiceProxiesBase {
  ZV_INTERFACES(TServiceInvocable, IServiceProxiesBase)
 public:
  explicit TServiceProxiesBaseServeur(const TGestionProxiesServeur* AGestion)
      : TServiceInvocable(AGestion->Gestion()), FGestion(AGestion) {}

  TGUID IdentifiantProxiesBase(uint32_t ATypeBase) override {
    if (ATypeBase == KTypeBaseProduit) return FGestion->ProxiesProduitServis()->GetIdentifiantReseau();
    if (ATypeBase == KTypeBaseUtilisateurs) return FGestion->ProxiesUtilisateurs()->GetIdentifiantReseau();
    return TGUID{};
  }

 protected:
  void DefinirProxies() override {
    TRef<TProxyGeneriqueServiceInvocable> b = CreerProxyService<IServiceProxiesBase>();
    DeclarerProxy(IServiceProxiesBase::IID, TRef<IProxyServiceInvocable>(b.get()), KVisibiliteTous);
  }

 private:
  const TGestionProxiesServeur* FGestion;
};

}  // namespace

TGestionProxiesServeur::TGestionProxiesServeur()
    : FGestion(CreerPossede<TListeProxiesServicesInvocables>()),
      FProduit(CreerPossede<TListeProxiesServicesInvocables>()),
      FUtilisateurs(CreerPossede<TListeProxiesServicesInvocables>()) {
  // The management list answers under its fixed identifier: one server
  // per process.
  IInterface* gestion = FGestion->AsIInterface();
  TGestionnaireIdentificationReseau::EnleverObjetReseau(gestion);
  FGestion->SetIdentifiantReseau(KIdentifiantGestionProxies);
  if (!TGestionnaireIdentificationReseau::DeclarerObjetReseau(gestion, KIdentifiantGestionProxies))
    throw Exception(u"La gestion des proxies d'un serveur existe déjà dans ce processus");
  // Each held by its list's proxies (a service frees itself with them).
  Creer<TServiceProxiesBaseServeur>(this);
  for (TListeProxiesServicesInvocables* l : {FGestion.get(), FProduit.get(), FUtilisateurs.get()})
    Creer<TServiceTableauProxies>(l);
}

void TGestionProxiesServeur::PublierProxiesProduit(TListeProxiesServicesInvocables* AListe) {
  if (AListe && AListe != FProduitServi) Creer<TServiceTableauProxies>(AListe);
  FProduitServi = AListe;
}

TGestionProxiesServeur::~TGestionProxiesServeur() {
  // Each list is emptied, then freed, before the next one.
  for (TPossede<TListeProxiesServicesInvocables>* l : {&FGestion, &FProduit, &FUtilisateurs}) {
    (*l)->Vider();
    l->Remplacer();
  }
}
