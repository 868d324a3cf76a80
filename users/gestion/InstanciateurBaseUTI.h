// The instanciators of the user database: each creates, for a base rank,
// the pair working copy (TBaseXiUtilisateurs) and net base
// (TNetBaseUtilisateurs), and equips the main base (rank 0) with the
// remote proxies of the controller's user services.
//
//   TRef<TInstanciateurBaseUTIZVClient> inst(Creer<TInstanciateurBaseUTIZVClient>(modeCli));
//   TBaseXiUtilisateurs* xi; TNetBaseUtilisateurs* net;
//   inst->InstancierBase(0, xi, net);   // works offline: no proxies yet
//
// Offline start: the web service creates its user base at start-up, before
// any connection. Loading remote proxies needs a live link to the
// controller, so it is done only when the active server interlocutor is a
// network interlocutor whose TCP link is up; otherwise, or when loading
// fails, the base simply has no remote proxy yet and the start goes on.
// `PublierSiBasePrincipale` is called again once the base is received, and
// loads them then. The loader itself belongs to the client component's
// layer, which registers it (`DefinirChargeurProxiesDistants`).
//
// Thread contract: main thread.
#pragma once

#include <functional>
#include <map>

#include "foundation/object/Possede.h"
#include "net/orders/Interlocuteur.h"
#include "net/services/ServiceInvocable.h"
#include "users/netbase/NetBaseUtilisateurs.h"

class TInstanciateurBaseUTI : public TObjetInterfacable {
 public:
  explicit TInstanciateurBaseUTI(TypeModeBaseUtilisateur AMode) : TObjetInterfacable(true), FMode(AMode) {}
  ~TInstanciateurBaseUTI() override;

  TypeModeBaseUtilisateur Mode() const { return FMode; }
  // The pair of that rank, owned by the caller (freed with LibererBase).
  virtual void InstancierBase(uint32_t ARangBase, TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) = 0;
  // After a base of rank 0 is set up or received (nothing here).
  virtual void PublierSiBasePrincipale(TNetBaseUtilisateurs* ANetBase) {}
  // Frees the pair, the proxies this instanciator gave it included; both
  // become nil.
  void LibererBase(TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase);

 protected:
  // The proxy list becomes the working copy's, owned by this instanciator
  // until the pair is freed.
  void AffecterProxies(TBaseXiUtilisateurs* ABaseXi, TPossede<TListeProxiesServicesInvocables> AListe);
  bool AvecProxies(TBaseXiUtilisateurs* ABaseXi) const { return FProxies.count(ABaseXi) != 0; }

 private:
  TypeModeBaseUtilisateur FMode;
  std::map<TBaseXiUtilisateurs*, TPossede<TListeProxiesServicesInvocables>> FProxies;
};

// Makes the remote proxy list of the user base over a connected server
// interlocutor (client type 16, base type 2); raises when it cannot.
using TChargeurProxiesDistants = std::function<TListeProxiesServicesInvocables*(TInterlocuteurReseau* AInterlocuteur)>;

class TInstanciateurBaseUTIClient : public TInstanciateurBaseUTI {
 public:
  using TInstanciateurBaseUTI::TInstanciateurBaseUTI;
  // The interlocutor of the remote services: the active server one.
  virtual TInterlocuteur* GetInterlocuteurServeur();
  // Rank 0 without remote proxies yet: loads them when the interlocutor is
  // connected (see the header comment). Never raises.
  void PublierSiBasePrincipale(TNetBaseUtilisateurs* ANetBase) override;
  // Replaces the process-wide loader (an empty function: none); answers
  // the previous one.
  static TChargeurProxiesDistants DefinirChargeurProxiesDistants(TChargeurProxiesDistants AChargeur);
};

// The product's user base: the built-in users and the groups with the
// example groups, written as "ZENTAVIO" 3.0.0.0.
class TInstanciateurBaseUTIZVClient : public TInstanciateurBaseUTIClient {
 public:
  using TInstanciateurBaseUTIClient::TInstanciateurBaseUTIClient;
  void InstancierBase(uint32_t ARangBase, TBaseXiUtilisateurs*& ABaseXi, TNetBaseUtilisateurs*& ANetBase) override;
};
