// The service interface IServiceRegroupementCours: its operations in interface order, which
// fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/tables/TableZV_Etablissement.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/types/Type_GenreFamilles.h"

ZV_INTERFACE_SERVICE(IServiceRegroupementCours, "{A9AA6288-26C4-43BF-BE7E-E79E042BC4C3}",
                     (TRef<IResultat>, Creer, (const Chaine&, ANom), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, Supprimer, (uint32_t, ANumeroRegroupementCours)))
ZV_ACCESSEUR_SERVICE(RegroupementCours)
