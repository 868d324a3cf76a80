// The service that changes the web-publication settings table, as the
// working copy calls it: every change of a setting goes through it, so that
// the data server makes it and sends it back to every client. It is declared
// here, beside the table, because the settings' typed access (and the
// network tables' settings tree) write through it; the product services
// implement it.
//
// The operations are declared in the order of the service's interface,
// which fixes the method index sent on the wire:
// - Creer: a new article under the parent of ident AIdentPere;
// - ModifierValeur: nothing when the value and the flag are unchanged; else
//   `Valeur` takes AValeur, `ValeurParDefaut` too when AModifie is false,
//   and `Modifie` takes AModifie;
// - ModifierIndice, ModifierPublie, Supprimer.
// Article numbers travel as idents (the serialisers the server's proxy
// gives).
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "model/types/Type_HttpVariable.h"
#include "net/services/ProxyGenerique.h"

ZV_INTERFACE_SERVICE(IServicePublicationSurInternet, "{5E91DA43-F4A4-4B48-8489-7E046B56EB0C}",
                     (TRef<IResultat>, Creer, (uint32_t, AIdentPere), (const Chaine&, ANom), (uint32_t, AIndice),
                      (const Chaine&, AValeur), (TypeHttpVariable, ATypeVariable), (uint32_t&, ANumeroCree),
                      (bool, APublie), (bool, AModifie)),
                     (TRef<IResultat>, ModifierValeur, (uint32_t, ANumeroPublicationSurInternet),
                      (const Chaine&, AValeur), (bool, AModifie)),
                     (TRef<IResultat>, ModifierIndice, (uint32_t, ANumeroPublicationSurInternet), (uint32_t, AIndice)),
                     (TRef<IResultat>, ModifierPublie, (uint32_t, ANumeroPublicationSurInternet), (bool, APublie),
                      (bool, AModifie)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroPublicationSurInternet)))

// The service found in the proxy list (nil when the list is nil); raises
// "Service non recensé ..." when the list does not hold it.
TRef<IServicePublicationSurInternet> AccederServicePublicationSurInternet(TListeProxiesServicesInvocables* AListe);
