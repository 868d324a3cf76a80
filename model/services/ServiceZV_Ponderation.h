// The service interface IServicePonderation: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

ZV_INTERFACE_SERVICE(IServicePonderation, "{0BB5485B-A836-4E73-84C1-B1557F5E9B0A}",
                     (TRef<IResultat>, Creer, (uint32_t, AValeur), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierValeur, (uint32_t, ANumeroPonderation), (uint32_t, AValeur)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroPonderation)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauPonderation),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Ponderation)
