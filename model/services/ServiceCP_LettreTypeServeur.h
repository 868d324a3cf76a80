// The service interface IServiceLettreTypeServeur: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/Service_FichierExterne.h"
#include "model/types/TypesMessage.h"
#include "platform/time/DateTime.h"

ZV_INTERFACE_SERVICE(IServiceLettreTypeServeur, "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}",
                     (TRef<IResultat>, RecupererStreamFichier, (uint32_t, ANumeroLettreType),
                      (TFluxFichierServiceZV&, AStreamFichier)))
ZV_ACCESSEUR_SERVICE(LettreTypeServeur)
