// The service interface IServiceGroupe, which extends IServiceRessource: its own operations come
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

ZV_INTERFACE_SERVICE_DERIVEE(IServiceGroupe, IServiceRessource, "{49E4D733-8DBF-4F74-802A-9A08FB2734DD}",
                             (TRef<IResultat>, Creer, (const Chaine&, ACode), (const Chaine&, ANom),
                              (uint32_t, AEffectif), (uint32_t&, ANumeroCree)),
                             (TRef<IResultat>, AjouterComposante, (uint32_t, ANumeroRessource), (uint32_t, ANumeroGroupe)),
                             (TRef<IResultat>, SoustraireComposante, (uint32_t, ANumeroRessource),
                              (uint32_t, ANumeroGroupe)),
                             (TRef<IResultat>, MettreAJourEffectifCalculeTousLesGroupes,
                              (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Groupe)
