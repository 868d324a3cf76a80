#include "nettables/ReglesReseauZV.h"

#include "data/base/BaseXi.h"
#include "net/services/ServiceInvocable.h"

namespace {
IReglesReseauZV GReglesParDefaut;
IReglesReseauZV* GRegles = nullptr;
}  // namespace

IReglesReseauZV& ReglesReseauZV() { return GRegles ? *GRegles : GReglesParDefaut; }

IReglesReseauZV* DefinirReglesReseauZV(IReglesReseauZV* ARegles) { return std::exchange(GRegles, ARegles); }

TRef<IInterface> AccederServiceZV(TBaseXi* ABase, const TGUID& AGuid) {
  TListeProxiesServicesInvocables* liste = ABase ? ABase->ListeProxies() : nullptr;
  if (!liste || !liste->ProxyRecense(AGuid)) return {};
  return liste->GetService(AGuid);
}
