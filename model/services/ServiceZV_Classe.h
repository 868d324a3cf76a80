// The service interface IServiceClasse, which extends IServiceRessource: its own operations come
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

// The five operations here are numbered after the inherited ones, so adding one to
// IServiceRessource moves all of them. For instance, with 10 inherited operations at 3 to 12,
// Creer would be at 13 and SupprimerDiplomePreferentiel at 17. ModifierLiensSelonEleves acts on
// one class and ModifierLiensSelonElevesDuTableauDeClasses on an array of them, whereas
// ModifierLiensAutresClasses takes the flag alone and no class number.
ZV_INTERFACE_SERVICE_DERIVEE(IServiceClasse, IServiceRessource, "{00FD83B8-2466-4365-9788-9B0026804D9A}",
                             (TRef<IResultat>, Creer, (const Chaine&, ACode), (const Chaine&, ANom),
                              (uint32_t, AEffectif), (uint32_t&, ANumeroCree)),
                             (TRef<IResultat>, ModifierLiensSelonEleves, (uint32_t, ANumeroRessource),
                              (bool, ALiensSelonEleves)),
                             (TRef<IResultat>, ModifierLiensSelonElevesDuTableauDeClasses,
                              (const TCardinalDynArray&, ATableauClasses), (bool, ALiensSelonEleves),
                              (TypeOptionOperationTableau, AOption)),
                             (TRef<IResultat>, ModifierLiensAutresClasses, (bool, ALiensSelonEleves)),
                             (TRef<IResultat>, SupprimerDiplomePreferentiel, (uint32_t, ANumeroProfesseur)))
ZV_ACCESSEUR_SERVICE(Classe)
