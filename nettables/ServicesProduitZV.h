// The product services that the net tables' managers of initial articles
// call, each reached by its interface's GUID in the product base's list of
// service proxies (`AccederServiceZV<IServiceX>(base)`; nil when the base
// has no proxy of it). Each interface lists only the operations called
// here; the product services' layer implements them whole.
//
// One block per interface, in alphabetical order.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "net/services/ProxyGenerique.h"
#include "nettables/ReglesReseauZV.h"

// The course weightings: a weighting of that value (a coefficient times
// 36000), its number given back.
ZV_INTERFACE_SERVICE(IServicePonderation, "{7B1D4E62-93A5-4C08-B2F1-5E6A0C9D3B47}",
                     (TRef<IResultat>, Creer, (uint32_t, AValeur), (uint32_t&, ANumeroCree)))

// The sub-families: one of that name in that family.
ZV_INTERFACE_SERVICE(IServiceSousFamille, "{C3E8A51F-2D74-4B96-8E0A-71F4B2D65C19}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (uint32_t, ANumeroFamille),
                      (uint32_t&, ANumeroCree)))

// The teacher statuses: one with its yearly quota and its T1 and T3 parts;
// the status made default (or not).
ZV_INTERFACE_SERVICE(IServiceStatutProfesseur, "{4F92C7B3-6A18-4D5E-9C21-B8E3D0F47A65}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (int32_t, AQuotite), (int32_t, AT1),
                      (int32_t, AT3), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierDefaut, (uint32_t, ANumeroStatutProfesseur), (bool, ADefaut)))

// The course typologies: one of that name.
ZV_INTERFACE_SERVICE(IServiceTypologieCours, "{9E5A03D8-B1C6-47F2-A4D9-2C7E6B18F035}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (uint32_t&, ANumeroCree)))
