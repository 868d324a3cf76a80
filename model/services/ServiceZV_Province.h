// The service interface IServiceProvince: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

ZV_INTERFACE_SERVICE(IServiceProvince, "{718E1DA2-3071-4B38-BEEA-DC3E90ADA3CF}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Modifier, (uint32_t, ANumeroProvince), (const Chaine&, ANomProvince)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroProvince)))
ZV_ACCESSEUR_SERVICE(Province)
