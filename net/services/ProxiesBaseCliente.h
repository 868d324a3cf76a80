// The remote proxy lists of a client, filled from the server.
//
// A server hands its proxies whole (method descriptions and parameter
// serialisers, ProxyGenerique.h) through its proxy-management service
// (`IServiceGestionProxies`, on the proxy list of identifier
// `KIdentifiantGestionProxies`). A client list (`TProxiesBaseCliente`) is
// filled in two steps: the management list's proxies first, from which
// `IServiceProxiesBase` gives the identifier of the server's list for the
// base type; then that list's proxies. Every received proxy gets the
// invoker, so each call through it goes to the server with the list's base
// authorisations (afterwards: 1 for the product's base, 18 for the user
// base) combined with the method's own.
//
//   auto* distants = Creer<TProxiesServicesDistantsClientZV>(interlocuteur);   // synchronous calls
//   distants->Service<IServiceCours>()->...;
//
// A proxy received for a service this program does not declare, or
// declares otherwise, is refused and the loading fails.
//
// Thread contract: main thread (the calls are synchronous).
#pragma once

#include "net/services/OrdreInvocationService.h"
#include "net/services/ProxyGenerique.h"

ZV_INTERFACE_SERVICE(IServiceGestionProxies, "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}",
                     (TypeTableauProxies, TableauProxies, (uint32_t, ATypeDeClient)))
ZV_INTERFACE_SERVICE(IServiceProxiesBase, "{988F0D37-21DE-4D17-BADE-3E2A30EE991B}",
                     (TGUID, IdentifiantProxiesBase, (uint32_t, ATypeBase)))

// Asks the server, through the invoker, for its proxies visible to the
// invoker's client type and registers each in the list with that invoker.
void ChargerProxiesDistants(TListeProxiesServicesInvocables* AListe, const TRef<IInvocateurService>& AInvocateur);

class TProxiesBaseCliente : public TListeProxiesServicesInvocables {
 public:
  // Loads the proxies at once (see the header comment); raises when the
  // server cannot be reached or refuses.
  TProxiesBaseCliente(TInterlocuteur* AInterlocuteur, uint32_t ATypeDeClient, uint32_t ATypeBase);
  void AfterConstruction() override;
  // Base authorisations while loading and afterwards, per base type.
  static int32_t AutorisationsChargement(uint32_t ATypeBase) { return ATypeBase == 2 ? 16 : 0; }
  static int32_t AutorisationsFinales(uint32_t ATypeBase) { return ATypeBase == 1 ? 1 : ATypeBase == 2 ? 18 : 0; }

 private:
  TInterlocuteur* FInterlocuteur;
  uint32_t FTypeDeClient;
  uint32_t FTypeBase;
};

// The product's base (client type 4, base type 1).
class TProxiesServicesDistantsClientZV : public TProxiesBaseCliente {
 public:
  explicit TProxiesServicesDistantsClientZV(TInterlocuteur* AInterlocuteur) : TProxiesBaseCliente(AInterlocuteur, 4, 1) {}
};

// The user base (client type 16, base type 2).
class TProxiesServicesDistantsClientUTI : public TProxiesBaseCliente {
 public:
  explicit TProxiesServicesDistantsClientUTI(TInterlocuteur* AInterlocuteur)
      : TProxiesBaseCliente(AInterlocuteur, 16, 2) {}
};
