// The enumerations of the per-user preferences (the choices of the
// plannings, lists, services, occupancy and mails the connected user makes),
// in the order their ordinals are stored in the per-user settings data.
//
// Thread contract: plain types.
#pragma once

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_ZV(NumeroOrdreSeance, TNOS_Sans, TNOS_FonctionDuService, TNOS_FonctionDePublicMatiere,
              TNOS_FonctionDePublicEnseignant)
ZV_ENUMERE_ZV(GenreAffichageCouleurCours, ACP_Matiere, ACP_Typologie, ACP_Site)
ZV_ENUMERE_ZV(AffichageRealiseSemaineConcernee, SemainePrecedente, SemaineCourante, SemaineFiltre)
ZV_ENUMERE_ZV(GenreAffichageVolumeRestant, VolumeRestantProgramme, VolumeRestantTheorique,
              VolumeRestantTheoriqueNonProgramme)
ZV_ENUMERE_ZV(DeploiementCoursDeRessource, TypologieDeCours, FamilleDeMatieres)
ZV_ENUMERE_ZV(GenreAffichageCoursDeRessource, OrdreChronologique, CumulRessource)
ZV_ENUMERE_ZV(FamilleServiceProf, SansFamille, AvecFamilleMatiere, AvecFamilleClasse)
ZV_ENUMERE_ZV(FormatPonderationStr, FPDefaut, FPValeur, FPSoixantiemesDHeure, FPHeureMinuteSeconde, FPHeureMinute,
              FPFraction, FPFractionSimplifiee, FPNumerateurSimplifie, FPDenominateurSimplifie, FPReelAvec3Decimales,
              FPReelAvecIndicateurApprox)
ZV_ENUMERE_ZV(ChoixSaisieVoeuxIndispo, svi_EnGrille, svi_EnPlanning)
ZV_ENUMERE_ZV(AffichageDestinataireDemandeReservation, add_Toutes, add_MonGroupeEtMoi)
ZV_ENUMERE_ZV(ParametreGenreAffichageRessourceEleve, ElevesDeClasse, ElevesDeGroupe, ElevesDeNiveau)
ZV_ENUMERE_ZV(AffichageOccupation, AOccup_Volume, AOccup_Taux, AOccup_Duree)
ZV_ENUMERE_ZV(ParametreCoursAAfficherRessourceLiee, carl_ClasseAvecParties, carl_GroupeAvecComposantes,
              carl_PartiesAvecClasse, carl_PartiesAvecPartieLiee, carl_GroupeSalleAvecSalle, carl_SalleAvecGroupeSalle,
              carl_SalleAvecDemande)
ZV_ENUMERE_ZV(ParametreChoixColonneAffCoursDeRessource, CACR_ColSalle, CACR_ColPond, CACR_ColTotal, CACR_ColCursus)
// The sort of the free-rooms list.
ZV_ENUMERE_ZV(ChampsDuTriSallesLibres, BidonSL, TriSelectSL, TriNomSL, TriAccesSL, TriCapaciteSL, TriDomaineSL)

using TypeEnsembleCoursAAfficherRessourceLiee = TypeEnsemble<TypeParametreCoursAAfficherRessourceLiee>;
using TypeEnsembleChoixColonneAffCoursDeRessource = TypeEnsemble<TypeParametreChoixColonneAffCoursDeRessource>;
