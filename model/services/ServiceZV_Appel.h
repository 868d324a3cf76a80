// The service interface IServiceAppel: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Appel.h"
#include "model/tables/TableZV_Calendrier.h"

ZV_INTERFACE_SERVICE(IServiceAppel, "{D6BCE6A2-716C-4943-A2BA-90752AF622E5}",
                     (TRef<IResultat>, CreerSurModele, (TypeAppel&, AAppel), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Creer, (uint32_t, ANumeroCours), (uint32_t, ASemaine), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroAppel)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauAppels),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Appel)
