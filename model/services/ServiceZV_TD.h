// The service interface IServiceTD, which extends IServiceRessource: its own operations come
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

// Adds creation of TDs and their out-of-teaching flag to the operations shared by all resources.
// The parent's 62 operations end at index 64, so these four run from 65 to 68. Creer works on one
// partition and returns one number; CreerPourTableauPartition takes a single code, name and
// headcount for a whole array of partitions and returns an array of numbers, after the option.
// ModifierHorsEnseignement likewise has an array form with an option.
ZV_INTERFACE_SERVICE_DERIVEE(IServiceTD, IServiceRessource, "{E059EF90-27A0-4B33-91CB-8AAC9449CBF5}",
                             (TRef<IResultat>, Creer, (const Chaine&, ACode), (const Chaine&, ANom),
                              (uint32_t, ANumeroPartition), (bool, ACreerRelationsTDs), (uint32_t, AEffectif),
                              (uint32_t&, ANumeroCree)),
                             (TRef<IResultat>, CreerPourTableauPartition, (const Chaine&, ACode), (const Chaine&, ANom),
                              (const TCardinalDynArray&, ATableauPartition), (bool, ACreerRelationsTDs),
                              (uint32_t, AEffectif), (TypeOptionOperationTableau, AOption),
                              (TCardinalDynArray&, ANumerosCrees)),
                             (TRef<IResultat>, ModifierHorsEnseignement, (uint32_t, ANumeroRessource),
                              (bool, AHorsEnseignement)),
                             (TRef<IResultat>, ModifierHorsEnseignementTableau,
                              (const TCardinalDynArray&, ATabRessources), (bool, AHorsEnseignement),
                              (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(TD)
