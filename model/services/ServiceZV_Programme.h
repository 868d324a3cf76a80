// The service interface IServiceProgramme (the teaching programmes): its
// operations in interface order, which fixes their indexes on the wire
// (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"

ZV_INTERFACE_SERVICE(IServiceProgramme, "{37AC7B7E-5814-48FB-9FA4-05690717C132}",
                     (TRef<IResultat>, Creer, (uint32_t, ANumeroRessource), (const Chaine&, ANom), (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, ModifierNom, (uint32_t, ANumeroProgramme), (const Chaine&, ANomProgramme)),
                     (TRef<IResultat>, ModifierDeploiement, (uint32_t, ANumeroProgramme), (bool, AEstDeploye)),
                     (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauProgrammes),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, AssocierUnService, (uint32_t, ANumeroProgramme),
                      (const TCardinalDynArray&, ATableauRessource), (const TCardinalDynArray&, ATableauProf),
                      (uint32_t, ANumeroMatiere)),
                     (TRef<IResultat>, EnleverLeServiceAssocie, (uint32_t, ANumeroProgramme)),
                     (TRef<IResultat>, EnleverLeServiceAssocieI, (uint32_t, ANumeroProgramme)))
ZV_ACCESSEUR_SERVICE(Programme)
