// The local service list of a product base: the proxies of the product
// services that run in this program on the base's working copy.
//
// `TProxiesServicesLocauxZV` creates every product service, with itself as
// the service's proxy list, in the order of `LignesServicesLocauxZV()`; each
// registers the proxy of its own interface (visibility 4) while it is
// constructed, a later registration under a GUID replacing an earlier one.
// The list keeps no other reference to them: emptying it frees them.
//
// Where each list serves:
// - the web service's working copy is given, once its main base is loaded
//   and published (startup/InstanciateurBaseServiceWeb.h), the remote list
//   on the data server first, then this list; the remote list is then the
//   working copy's, so that every call through the working copy (accessors,
//   wrappers, net-table managers, rules) is one invocation that the data
//   server executes, its changes coming back as modification orders before
//   the reply. This list serves the working copy only inside a simulation,
//   and a call through it directly; its changes would stay in the copy,
//   which emits no command. Nothing in this program calls it so.
// - the base our data server serves (peers/ServeurDemonstration.h) carries
//   this list and no remote one: its working copy's list is this list, so an
//   invocation, its cascades and whatever the rules reach through the
//   working copy's list run there, in the invocation's net transaction.
//
// Thread contract: main thread, as the working copy's.
#pragma once

#include <cstdint>
#include <span>

#include "net/services/ServiceInvocable.h"

class TBaseXiZV;
class TNetBase;

// What a row creates: the service, registered in the list.
using TCreationServiceLocal = void (*)(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABaseXiZV,
                                       TNetBase* ANetBase);
struct TypeLigneServiceLocal {
  uint32_t Rang;              // 1 to 64
  const char16_t* Classe;     // the service's class
  TCreationServiceLocal Creation;
};
// The 64 rows, in the order the services are created.
std::span<const TypeLigneServiceLocal> LignesServicesLocauxZV();

class TProxiesServicesLocauxZV : public TListeProxiesServicesInvocables {
 public:
  TProxiesServicesLocauxZV(TBaseXiZV* ABaseXiZV, TNetBase* ANetBase);
  void AfterConstruction() override;

 private:
  TBaseXiZV* FBaseXiZV;  // not owned
  TNetBase* FNetBase;    // not owned
};
