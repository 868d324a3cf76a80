/*
 * Declares a proxy without article numbers and ignores the arguments it receives.
 */
#include "services/ImplServiceZV_PointNet.h"

void TServicePointNet::DefinirProxies() { DeclarerProxyService<IServicePointNet>({}); }

TRef<IResultat> TServicePointNet::TraiterSaisiesNet(const Chaine&, const std::shared_ptr<TDictionnaireFlux>&) {
  return nullptr;
}
