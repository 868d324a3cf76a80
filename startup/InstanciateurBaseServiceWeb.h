// The web service's own base instanciator, set on the list of net bases at
// start-up: for a base number it creates the product base (`TBaseXiZV`,
// with that rank and the connected user found in the extension registry)
// and the web service's net base over it (`TSupNetBaseServiceWeb`), which
// it customises: it publishes the main base and, once it is published,
// gives it its two service lists, in this order: the remote list on the
// data server's interlocutor (`TProxiesServicesDistantsClientZV`; the
// active server interlocutor, the controller's being the primary), then the
// local list on its working copy and itself (`TProxiesServicesLocauxZV`,
// services/ProxiesServicesLocauxZV.h). The working copy's list is then the
// remote one: every service call through it is executed by the data server.
//
// Thread contract: main thread.
#pragma once

#include "net/netbase/InstanciateurBase.h"

class TInstanciateurBaseServiceWeb : public TCustomInstanciateurBase {
 public:
  void InstancierBase(int32_t ARangBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
  // Publishes the base of number 0, then gives it its two lists (raises
  // when the data server does not hand its proxies).
  void PublierSiBasePrincipale(TNetBase* ANetBase) override;
  // Unpublishes, and clears the data server's context.
  void DepublierBase(TNetBase* ANetBase) override;
  // The primary server: the changes it pushes are read in the published
  // base's context, so that each names its table.
  TInterlocuteur* GetInterlocuteurServeur() override;
};
