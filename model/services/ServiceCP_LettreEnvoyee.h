// The service interfaces IServiceLettreEnvoyee and IServiceLettreEnvoyeeServeur,
// common to the maker's products: their operations in interface order, which fixes
// their indexes on the wire (from 3).
#pragma once

#include "model/services/Service_FichierExterne.h"
#include "platform/time/DateTime.h"

// ModifierLettreType has index 3 and SupprimerToutes index 8. An operation inserted after
// ModifierLettreType would push ModifierLettreTypeTableau from 4 to 5 and shift all that follow,
// so both ends of the connection must be built from the same order. The single forms take one
// letter number; the Tableau forms take an array of them plus a TypeOptionOperationTableau.
// SupprimerToutes takes no letter number at all, just that option.
ZV_INTERFACE_SERVICE(IServiceLettreEnvoyee, "{37557083-4338-4BE0-AAA0-AABC05773E2F}",
                     (TRef<IResultat>, ModifierLettreType, (uint32_t, ANumeroLettreEnvoyee),
                      (uint32_t, ANumeroLettreType)),
                     (TRef<IResultat>, ModifierLettreTypeTableau, (const TCardinalDynArray&, ATableauLettresEnvoyees),
                      (uint32_t, ANumeroLettreType), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, ModifierDateEnvoi, (uint32_t, ANumeroLettreEnvoyee), (TDateTime, ADateEnvoi)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroLettreEnvoyee)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauLettresEnvoyees),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, SupprimerToutes, (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(LettreEnvoyee)

ZV_INTERFACE_SERVICE(IServiceLettreEnvoyeeServeur, "{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}",
                     (TRef<IResultat>, RecupererStreamFichier, (uint32_t, ANumeroLettreEnvoyee),
                      (TFluxFichierServiceZV&, AStreamFichier)))
ZV_ACCESSEUR_SERVICE(LettreEnvoyeeServeur)
