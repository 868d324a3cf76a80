/*
 * Looks the publication service up in a proxy list, a nil list giving a nil reference.
 */
#include "model/publication/ServicePublicationSurInternet.h"

TRef<IServicePublicationSurInternet> AccederServicePublicationSurInternet(TListeProxiesServicesInvocables* AListe) {
  return AListe ? AListe->Service<IServicePublicationSurInternet>() : TRef<IServicePublicationSurInternet>();
}

ZV_DEFINIR_SERVICE(IServicePublicationSurInternet)
