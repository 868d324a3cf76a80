// The service interface IServicePointNet, the entry of the data typed on the
// net: its operation, at index 3 on the wire.
#pragma once

#include <memory>

#include "foundation/serial/FluxSerialisable.h"
#include "model/services/AccesServicesZV.h"

ZV_INTERFACE_SERVICE(IServicePointNet, "{68671271-8CDE-40F5-AE28-FCF74AC2642C}",
                     (TRef<IResultat>, TraiterSaisiesNet, (const Chaine&, AXMSaisies),
                      (const std::shared_ptr<TDictionnaireFlux>&, ADictionnaireFlux)))
ZV_ACCESSEUR_SERVICE(PointNet)
