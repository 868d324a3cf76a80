// What every product service interface's header needs: the declaration
// macro, the array option and the results, and the accessor of a service
// in a proxy list.
//
// `ZV_ACCESSEUR_SERVICE(Cours)` gives `AccederServiceCours(liste)`: the
// service of IServiceCours in the list (the bound service object for a
// local proxy, the proxy itself for a remote one). A GUID the list does not
// hold raises "Service non recensé {GUID}"; an object that does not
// support the interface raises the interface-cast error.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "app/runtime/ResultatTableau.h"
#include "foundation/containers/TypesUtiles.h"
#include "net/services/ProxyGenerique.h"

#define ZV_ACCESSEUR_SERVICE(Sujet)                                                                    \
  inline TRef<IService##Sujet> AccederService##Sujet(const TListeProxiesServicesInvocables* AListe) { \
    return AListe->Service<IService##Sujet>();                                                         \
  }
