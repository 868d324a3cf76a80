// The service interface IServiceSituation: its operations in interface order,
// which fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_LibellesResponsable.h"

ZV_INTERFACE_SERVICE(IServiceSituation, "{134B882E-F4A9-4A64-899E-5A41E9AA1A12}",
                     (TRef<IResultat>, CreerSurModele, (TypeSituation&, ASituation), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Creer, (Chaine, ALibelle), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroSituation), (Chaine, ALibelle)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroSituation)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauSituations),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Situation)
