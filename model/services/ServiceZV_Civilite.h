// The service interface IServiceCivilite: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Appel.h"
#include "model/tables/TableZV_Calendrier.h"

ZV_INTERFACE_SERVICE(IServiceCivilite, "{2ED23631-3E7F-4261-ACFE-FDB56C96266A}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroCivilite), (const Chaine&, ANom)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroCivilite)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauCivilites),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Civilite)
