// The service interface IServiceSalle, which extends IServiceRessource: its own operations come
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

// Adds the room operations to those shared by all resources: creation, number of rooms, site,
// label, room group, contact e-mail and bookability. The parent has 62 operations at 3 to 64, so
// these twelve run from 65 to 76: GenererSallesDuGroupe, at place 9 counted from 0, is 65 + 9 =
// 74. An operation added to IServiceRessource renumbers them all. The four whose names end in
// Tableau take an array and finish with a TypeOptionOperationTableau; GenererSallesDuGroupe takes
// an array without that option. Creer and AjouterLibelleSalle hand a number back through
// ANumeroCree.
ZV_INTERFACE_SERVICE_DERIVEE(IServiceSalle, IServiceRessource, "{035F3226-642E-4B20-B07A-2A31A895EEFF}",
                             (TRef<IResultat>, Creer, (const Chaine&, ACode), (const Chaine&, ANom),
                              (uint32_t, AEffectif), (uint32_t&, ANumeroCree)),
                             (TRef<IResultat>, ModifierNBSalleDuTableau, (const TCardinalDynArray&, ATableauRessources),
                              (uint32_t, ANbSalle), (TypeOptionOperationTableau, AOption)),
                             (TRef<IResultat>, ModifierNombreSalles, (uint32_t, ANumeroRessource),
                              (uint32_t, ANombreSalles)),
                             (TRef<IResultat>, ModifierSite, (uint32_t, ANumeroRessource), (uint32_t, ANumeroSite)),
                             (TRef<IResultat>, ModifierSiteDuTableau, (const TCardinalDynArray&, ATableauRessources),
                              (uint32_t, ANumeroSite), (TypeOptionOperationTableau, AOption)),
                             (TRef<IResultat>, AjouterLibelleSalle, (uint32_t, ANumeroRessource),
                              (const Chaine&, ALibelle), (bool, APourCreation), (uint32_t&, ANumeroCree)),
                             (TRef<IResultat>, ModifierGroupeDeSalleDuTableau, (const TCardinalDynArray&, ATableauSalles),
                              (uint32_t, ANumeroGroupe), (TypeOptionOperationTableau, AOption)),
                             (TRef<IResultat>, DissocierLesSallesDuGroupe, (uint32_t, ANumeroGroupeDeSalles)),
                             (TRef<IResultat>, EffacerLibelleSalle, (uint32_t, ANumeroRessource)),
                             (TRef<IResultat>, GenererSallesDuGroupe, (uint32_t, ANumeroGroupeDeSalles),
                              (const TCardinalDynArray&, ASallesChoisies), (const TypeDomaine&, ADomaine)),
                             (TRef<IResultat>, ModifierEmailResponsable, (uint32_t, ANumeroRessource),
                              (const Chaine&, AEmail)),
                             (TRef<IResultat>, ModifierAccessibleALaReservationTableau,
                              (const TCardinalDynArray&, ATableauRessources), (bool, AAccessible),
                              (TypeOptionOperationTableau, AOption)))
ZV_ACCESSEUR_SERVICE(Salle)
