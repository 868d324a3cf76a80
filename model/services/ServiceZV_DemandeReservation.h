// The service interface IServiceDemandeReservation: its operations in interface
// order, which fixes their indexes on the wire (from 3).
#pragma once

#include "foundation/calendar/Domaine.h"
#include "model/services/AccesServicesZV.h"
#include "model/types/Type_DemandeurDemandeReservation.h"
#include "model/types/Type_EtatDemandeReservation.h"
#include "model/types/Type_EtatLorsDemande.h"
#include "model/types/Type_GenreCalendrier.h"

// The 13 operations take indexes 3 (Creer) to 15 (ModifierDomaine). Creer ends with two output
// numbers, the course first and the request second; both are uint32_t, so exchanging them goes
// unnoticed. ModifierEtatDemandeTableau also reports a count through ANombreCoursProbleme, to be
// read beside its result, and CreerCoursTableau fills ATableauCoursCrees. The numbers passed
// differ in kind: SupprimerLienDuCours wants a course, SupprimerDemandeReservationDestinataire a
// recipient entry, and ModifierPlace, ModifierDuree and ModifierDomaine one request. Requests are
// deleted through an array, so deleting one means passing an array of one element.
ZV_INTERFACE_SERVICE(
    IServiceDemandeReservation, "{37171724-D6A3-4923-8BB5-2DC4B572ABD8}",
    (TRef<IResultat>, Creer, (TypeDemandeurDemandeReservation, AGenreDemandeur), (uint32_t, ANumeroDemandeur),
     (uint32_t, ADureeDemande), (const TypeDomaine&, ADomaineDemande), (uint32_t, ANumeroMatiere),
     (uint32_t, ANumeroSite), (uint32_t, ANumeroCalendrier), (TypeGenreCalendrier, APeriodeCalendrier),
     (uint32_t, ANumeroTypologie), (uint32_t, AEffectif), (uint32_t, APlace), (TypeEtatLorsDemande, AEtatLorsDemande),
     (TCardinalDynArray, ATableauRessource), (TCardinalDynArray, ATableauRessourceProbleme),
     (TCardinalDynArray, ATableauSousFamille), (Chaine, ACommentaireDemandeur), (uint32_t&, ANumeroCoursCree),
     (uint32_t&, ANumeroCree)),
    (TRef<IResultat>, AjouterDemandeReservationDestinatairesTableau,
     (const TCardinalDynArray&, ATableauDemandeReservation), (const TCardinalDynArray&, ATableauCopieUtilisateur),
     (const TCardinalDynArray&, ATableauCopieGroupeUtilisateur), (uint32_t, ANoCopieUtilisateurConnecte),
     (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, SupprimerDemandeReservationDestinatairesTableau,
     (const TCardinalDynArray&, ATableauDemandeReservation), (const TCardinalDynArray&, ATableauCopieUtilisateur),
     (const TCardinalDynArray&, ATableauCopieGroupeUtilisateur), (uint32_t, ANoCopieUtilisateurConnecte),
     (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierEtatDemandeTableau, (const TCardinalDynArray&, ATableauDemandeReservation),
     (TypeEtatDemandeReservation, AEtatDemande), (uint32_t, ANumeroDemandeurProfesseur),
     (bool, AAvecSupprDuCoursPourAnnulation), (int32_t&, ANombreCoursProbleme), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, CopierSallesDemandeReservationDansCoursAssocie,
     (const TCardinalDynArray&, ATableauDemandeReservation), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, SupprimerTableau, (const TCardinalDynArray&, ATableauDemandeReservation), (bool, AOnForce),
     (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, SupprimerLienDuCours, (uint32_t, ANumeroCours)),
    (TRef<IResultat>, CreerCoursTableau, (const TCardinalDynArray&, ATableauDemandeReservation),
     (TCardinalDynArray&, ATableauCoursCrees), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, SupprimerDemandeReservationDestinataire, (uint32_t, ANoDemandeReservationDestinataire)),
    (TRef<IResultat>, ModifierMotifTransfertTableau, (const TCardinalDynArray&, ATableauDemandeReservation),
     (Chaine, AMotifTransfert), (TypeOptionOperationTableau, AOption)),
    (TRef<IResultat>, ModifierPlace, (uint32_t, ANumeroDemande), (uint32_t, APlace)),
    (TRef<IResultat>, ModifierDuree, (uint32_t, ANumeroDemande), (uint32_t, ADuree)),
    (TRef<IResultat>, ModifierDomaine, (uint32_t, ANumeroDemande), (const TypeDomaine&, ADomaine)))
ZV_ACCESSEUR_SERVICE(DemandeReservation)
