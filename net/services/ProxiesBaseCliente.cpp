/*
 * Fills a client's proxy list in two synchronous loads. The first goes into a temporary list and
 * yields the identifier of the wanted server list; the second goes into the client list itself,
 * through an invoker made with that identifier.
 */
#include "net/services/ProxiesBaseCliente.h"

#include "foundation/object/Possede.h"

void ChargerProxiesDistants(TListeProxiesServicesInvocables* AListe, const TRef<IInvocateurService>& AInvocateur) {
  TRef<TProxyGeneriqueServiceInvocable> gestion = CreerProxyService<IServiceGestionProxies>();
  // This one proxy is built from the program's own declaration, since it is the one through which
  // the others are requested.
  gestion->SetInvocateur(AInvocateur);
  const TypeTableauProxies proxies = As<IServiceGestionProxies>(gestion)->TableauProxies(AInvocateur->GetTypeDeClient());
  for (const TRef<IProxyServiceInvocable>& p : proxies) {
    if (!p) continue;
    p->SetInvocateur(AInvocateur);
    AListe->DefinirProxy(p->GetService(), p);
  }
}

TProxiesBaseCliente::TProxiesBaseCliente(TInterlocuteur* AInterlocuteur, uint32_t ATypeDeClient, uint32_t ATypeBase)
    : FInterlocuteur(AInterlocuteur), FTypeDeClient(ATypeDeClient), FTypeBase(ATypeBase) {}

void TProxiesBaseCliente::AfterConstruction() {
  TListeProxiesServicesInvocables::AfterConstruction();
  const int32_t chargement = AutorisationsChargement(FTypeBase);
  TRef<IInvocateurService> premier = CreerInvocateurGestionProxies(FInterlocuteur, FTypeDeClient);
  premier->SetAutorisationsDeBase(chargement);
  TGUID identifiant{};
  {
    TPossede<TListeProxiesServicesInvocables> gestion = CreerPossede<TListeProxiesServicesInvocables>();
    ChargerProxiesDistants(gestion.get(), premier);
    identifiant = gestion->Service<IServiceProxiesBase>()->IdentifiantProxiesBase(FTypeBase);
    gestion->Vider();
  }
  TRef<IInvocateurService> invocateur = CreerInvocateurService(FInterlocuteur, identifiant, FTypeDeClient);
  invocateur->SetAutorisationsDeBase(chargement);
  ChargerProxiesDistants(this, invocateur);
  // The received proxies share this one invoker, so changing it here changes the authorisations of
  // their later calls: base type 2 loads with 16 and then works with 18.
  invocateur->SetAutorisationsDeBase(AutorisationsFinales(FTypeBase));
}

ZV_DEFINIR_SERVICE(IServiceGestionProxies)
ZV_DEFINIR_SERVICE(IServiceProxiesBase)
