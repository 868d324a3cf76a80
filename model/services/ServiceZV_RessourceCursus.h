// The service interface IServiceRessourceCursus: its operations in interface
// order, which fixes their indexes on the wire (from 3).
#pragma once

#include "model/services/AccesServicesZV.h"

// Declares the remote contract for giving curricula to resources, personalising them and taking
// them away, and ends with the macro for its accessor. The place of an entry is its wire index:
// AffecterUnCursusALaRessource is 3 and the eleventh entry is 13, so an insertion or a swap
// renumbers what follows and both sides must change together. Each operation answers an IResultat,
// and only the first also hands back a created number, through ANumeroCree. Operations over an
// array of resources or of ressource-cursus numbers take a TypeOptionOperationTableau last,
// whereas AffecterLesNumerosCursusParPeriode takes its array of cursus numbers without one.
ZV_INTERFACE_SERVICE(IServiceRessourceCursus, "{1BC92C1A-3174-41F4-9DBC-FF8425AB7DBC}",
                     (TRef<IResultat>, AffecterUnCursusALaRessource, (uint32_t, ANumeroRessource),
                      (uint32_t, ANumeroCursus), (uint32_t, ANumeroCalendrier), (uint32_t, APeriodeCalendrier),
                      (uint32_t&, ANumeroCree)),
                     (TRef<IResultat>, AffecterUnCursusAuxRessources, (const TCardinalDynArray&, ATableauRessources),
                      (uint32_t, ANumeroCursus), (uint32_t, ANumeroCalendrier), (uint32_t, APeriodeCalendrier),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, AffecterLesCursusDeLaRessource, (uint32_t, ANumeroRessourceInit),
                      (uint32_t, ANumeroRessourceDest), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, AffecterLesNumerosCursusParPeriode, (uint32_t, ANumeroRessource),
                      (uint32_t, ANumeroCalendrier), (const TCardinalDynArray&, ANumerosCursus)),
                     (TRef<IResultat>, PersonnaliserLeCursus, (uint32_t, ANumeroRessourceCursus),
                      (uint32_t, ANumeroMatiereCursus), (uint32_t, ANumeroType), (bool, AEstCoche)),
                     (TRef<IResultat>, PersonnaliserTableauCursus, (const TCardinalDynArray&, ATableauRessourceCursus),
                      (uint32_t, ANumeroMatiereCursus), (uint32_t, ANumeroType), (bool, AEstCoche),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, PersonnaliserCursusDeRessourcesEtType,
                      (const TCardinalDynArray&, ATableauRessources), (uint32_t, ANumeroType), (bool, AEstCoche),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, EnleverCursusAuxRessources, (const TCardinalDynArray&, ATableauRessources),
                      (uint32_t, ACursus), (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, EnleverTousLesCursusDeLaRessource, (uint32_t, ANumeroRessource),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, EnleverTousLesCursusAuxRessources, (const TCardinalDynArray&, ATableauRessources),
                      (TypeOptionOperationTableau, AOption)),
                     (TRef<IResultat>, EnleverToutesLesPersonnalisationsDApportCursus, (uint32_t, ANumeroApportCursus),
                      (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(RessourceCursus)
