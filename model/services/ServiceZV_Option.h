// The service interface IServiceOption, which extends IServiceRessource: its own operations come
// after those of IServiceRessource on the wire, in interface order.
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/services/TypesServicesZV.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/types/GenresZV.h"
#include "model/types/Type_GenreDisponibilite.h"
#include "model/types/TypesCours.h"

ZV_INTERFACE_SERVICE_DERIVEE(IServiceOption, IServiceRessource, "{8C02A304-9C44-4C44-95C2-4A55D3D824A9}",
                             (TRef<IResultat>, Creer, (const Chaine&, ACode), (const Chaine&, ANom),
                              (uint32_t, ANumeroPartition), (uint32_t, AEffectif), (uint32_t&, ANumeroCree)),
                             (TRef<IResultat>, CreerPourTableauPartition, (const Chaine&, ACode), (const Chaine&, ANom),
                              (const TCardinalDynArray&, ATableauPartition), (uint32_t, AEffectif),
                              (TypeOptionOperationTableau, AOption), (TCardinalDynArray&, ANumerosCrees)))
ZV_ACCESSEUR_SERVICE(Option)
