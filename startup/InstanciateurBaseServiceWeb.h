// The web service's own base instanciator, set on the list of net bases at
// start-up: for a base number it creates the product base (`TBaseXiZV`,
// with that rank and the connected user found in the extension registry)
// and the web service's net base over it (`TSupNetBaseServiceWeb`), which
// it customises (it publishes the main base).
//
// Thread contract: main thread.
#pragma once

#include "net/netbase/InstanciateurBase.h"

class TInstanciateurBaseServiceWeb : public TCustomInstanciateurBase {
 public:
  void InstancierBase(int32_t ARangBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
  // The primary server: the changes it pushes are read in the published
  // base's context, so that each names its table.
  TInterlocuteur* GetInterlocuteurServeur() override;
};
