// The proxy management a data server offers its clients: before it can
// call a service, a client asks the server, through the proxy list known by
// the fixed identifier {B4FEE8AA-5808-40FE-8EDE-5ABFC6984C61}, which
// proxies its client type may have (`IServiceGestionProxies`, client type
// 4 for the product's, 16 for the user base's) and which list serves a
// base type (`IServiceProxiesBase`: 1 the product base, 2 the user base);
// it then asks that list for its own proxies (`IServiceGestionProxies`,
// which every list of the server answers) and sends its calls to it.
//
// `TGestionProxiesServeur` owns the management list and the server's two
// lists (product, user base), each a network object known by its own
// identifier; the services of the server declare their proxies in them.
// Once the product base served has its local service list
// (services/ProxiesServicesLocauxZV.h), that list is published in place of
// the server's own product list: a client of kind 4 receives its proxies of
// visibility 4 (every product service) and of visibility -1.
// Calls to the management list are allowed before the login (a client
// loads its proxies while it connects); any other call needs one.
//
// Thread contract: main thread.
#pragma once

#include "net/services/ProxiesBaseCliente.h"
#include "net/services/ProxyGenerique.h"

inline constexpr uint32_t KTypeBaseProduit = 1;
inline constexpr uint32_t KTypeBaseUtilisateurs = 2;

class TGestionProxiesServeur {
 public:
  TGestionProxiesServeur();
  ~TGestionProxiesServeur();
  TGestionProxiesServeur(const TGestionProxiesServeur&) = delete;
  TGestionProxiesServeur& operator=(const TGestionProxiesServeur&) = delete;

  TListeProxiesServicesInvocables* Gestion() const { return FGestion.get(); }
  TListeProxiesServicesInvocables* ProxiesProduit() const { return FProduit.get(); }
  // The product list a client of base type 1 is given: the list of the
  // product base served once published, else the server's own product list.
  TListeProxiesServicesInvocables* ProxiesProduitServis() const {
    return FProduitServi ? FProduitServi : FProduit.get();
  }
  // The served base's local list (not owned) becomes the product list, and
  // answers its own proxies to the clients; nil takes it back before the
  // list goes.
  void PublierProxiesProduit(TListeProxiesServicesInvocables* AListe);
  TListeProxiesServicesInvocables* ProxiesUtilisateurs() const { return FUtilisateurs.get(); }

 private:
  TPossede<TListeProxiesServicesInvocables> FGestion;
  TPossede<TListeProxiesServicesInvocables> FProduit;
  TPossede<TListeProxiesServicesInvocables> FUtilisateurs;
  TListeProxiesServicesInvocables* FProduitServi = nullptr;  // not owned
};
