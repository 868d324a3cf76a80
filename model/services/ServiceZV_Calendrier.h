// The service interface IServiceCalendrier: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Appel.h"
#include "model/tables/TableZV_Calendrier.h"

// Creer is at index 3 and SupprimerTableau at 8. Creer returns the new number through ANumeroCree,
// while the IResultat tells how the call went. Modifier (4) takes its TypeCalendrier by non-const
// reference, so the caller must pass a variable and allow for it being changed.
// ModifierCalendrierParDefaut (6) has no flag to clear the default: it takes the number of a
// calendar.
ZV_INTERFACE_SERVICE(IServiceCalendrier, "{62BE2A43-1FE8-4318-AA38-0DF373B03E58}",
                     (TRef<IResultat>, Creer, (const Chaine&, ALibelle), (uint32_t, ANumeroModele),
                      (bool, AEstParDefaut), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Modifier, (uint32_t, ANumeroCalendrier), (TypeCalendrier&, ACalendrier)),
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroCalendrier), (const Chaine&, ALibelle)),
                     (TRef<IResultat>, ModifierCalendrierParDefaut, (uint32_t, ANumeroCalendrier)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroCalendrier)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauCalendriers),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Calendrier)
