// The column model's types: the kinds of list and of attribute, the widths
// by resolution, the 44 lists, the access levels the default model takes
// into account, one column of one list (`TypeInfosColonne`), and the
// column-type enumerations of the lists whose columns come from helpers.
//
// Each enumeration is stored in one byte; a set of attributes is one byte
// (bit n for value n).
//
// Thread contract: plain types.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "model/types/TexteEnumere.h"

ZV_ENUMERE_ZV(GenreInfosColonne, Affichage, Impression)
ZV_ENUMERE_ZV(AttributColonne, ColAutorise, ColVisible, ColEditable, ColSupprimable)
using TypeAttributsColonne = TypeEnsemble<TypeAttributColonne>;
ZV_ENUMERE_ZV(GenreResolution, TailleMini, Taille640X480, Taille800X600, Taille1024X768, Taille1152X864,
              Taille1280X1024, Taille1600X1200, TailleImp)
using TypeTableauTaille = TypeTableauEnum<TypeGenreResolution, int32_t>;
// The widths of a column as the column sets declare them: each entry in
// order, or one width on every screen and the print width.
namespace TaillesColonne {
constexpr TypeTableauTaille L(int32_t A, int32_t B, int32_t C, int32_t D, int32_t E, int32_t F, int32_t G, int32_t H) {
  return TypeTableauTaille{{A, B, C, D, E, F, G, H}};
}
constexpr TypeTableauTaille Partout(int32_t AEcran, int32_t AImp) {
  return L(AEcran, AEcran, AEcran, AEcran, AEcran, AEcran, AEcran, AImp);
}
}  // namespace TaillesColonne

// The lists: a display list has an even value, its print list the next
// odd one, except where the values say otherwise.
ZV_ENUMERE_ZV(EnumereListe, ListeAffichageMatiere, ListeImpressionMatiere, ListeAffichageModule,
              ListeImpressionModule, ListeAffichageCursus, ListeImpressionCursus, ListeAffichageProf,
              ListeImpressionProf, ListeAffichageGroupe, ListeImpressionGroupe, ListeAffichageClasse,
              ListeImpressionClasse, ListeAffichageSalle, ListeImpressionSalle, ListeAffichageEleve,
              ListeImpressionEleve, ListeAffichageParents, ListeImpressionParents, ListeAffichageCours,
              ListeImpressionCours, ListeAffichageCoursPourAbsences, ListeImpressionCoursPourAbsences,
              ListeAffichageServiceMatiere, ListeImpressionServiceMatiere, ListeAffichageServiceProf,
              ListeImpressionServiceProf, ListeAffichageServiceClasse, ListeImpressionServiceClasse,
              ListeAffichageServiceSalle, ListeImpressionServiceSalle, ListeAffichageDemandeReservation,
              ListeImpressionDemandeReservation, ListeAffichageSuiviDeDemandes, ListeImpressionSuiviDeDemandes,
              ListeAffichageCourrier, ListeAffichageArchiveCourrier, ListeImpressionDebutCours,
              ListeAffichageArchiveSMS, ListeAffichageAbsenceEleve, ListeImpressionAbsenceEleve,
              ListeAffichageCoursAppelOblig, ListeAffichageAppelsNonFaits, ListeAffichageGrilleAbsenceEleve,
              ListeAffichageCoursManques)
inline constexpr int KNombreListes = 44;

ZV_ENUMERE_ZV(Acces, Nul, Modification, Consultation)

// One column of one list.
struct TypeInfosColonne {
  TypeGenreInfosColonne Genre;
  TypeEnumereListe Liste;
  // The identifier of its column type; unique within its list, whatever
  // the case.
  Chaine NomColonne;
  TypeAttributsColonne Attributs;
  Chaine LibelleCourt;
  Chaine LibelleLong;
  // 1 first; 0: no position.
  uint32_t Rang;
  // The article number of the family whose values it shows; 0: none.
  uint32_t NumeroFamille;
  TypeTableauTaille Taille;
};
ZV_ENREGISTREMENT(TypeInfosColonne, (Genre), (Liste), (NomColonne), (Attributs), (LibelleCourt), (LibelleLong), (Rang),
                  (NumeroFamille), (Taille))

// The attribute sets the lists are created with.
inline constexpr TypeAttributsColonne KAttributs13{ColAutorise, ColEditable, ColSupprimable};
inline constexpr TypeAttributsColonne KAttributs15{ColAutorise, ColVisible, ColEditable, ColSupprimable};
inline constexpr TypeAttributsColonne KAttributs11{ColAutorise, ColVisible, ColSupprimable};
inline constexpr TypeAttributsColonne KAttributs3{ColAutorise, ColVisible};

// The column types of the lists whose columns helpers make.
ZV_ENUMERE_ZV(ColonneCours, ColCoursBidon, ColCoursRegroupement, ColCoursDuree, ColCoursDureePlaceeSurPeriode,
              ColCoursDureeAnnuelle, ColCoursPeriode, ColCoursJourHeure, ColCoursFractionnement, ColCoursMobile,
              ColCoursNbSeance, ColCoursEtat, ColCoursTypologie, ColCoursCouleur, ColCoursMatiere, ColCoursProf,
              ColCoursClasse, ColCoursSalle, ColCoursSite, ColCoursEff, ColCoursEffCalcule, ColCoursPond,
              ColCoursPondT2, ColCoursProprietaire, ColCoursProfil, ColCoursMemo, ColCoursDemandeReservation,
              ColCoursStatusExportSolvarin, ColCoursDernierModifiant, ColCoursDateModif, ColCoursDerniereModif,
              ColCoursRespecterPause, ColCoursNbSeancesPlacables, ColCoursAppelOblig, ColCoursCursus)
ZV_ENUMERE_ZV(ColonneAbsenceEleve, ColAbsenceEleveBidon, ColAbsenceEleveEtudiant, ColAbsenceElevePromotion,
              ColAbsenceEleveDateEtHeure, ColAbsenceEleveHCours, ColAbsenceEleveHOblig, ColAbsenceEleveCourrier,
              ColAbsenceEleveSms, ColAbsenceEleveJustif)
ZV_ENUMERE_ZV(ColonneGrilleAbsenceEleve, ColGrilleAbsenceEleveBidon, ColGrilleAbsenceEleveDateEtHeure,
              ColGrilleAbsenceEleveHCours, ColGrilleAbsenceEleveHOblig, ColGrilleAbsenceEleveCourrier,
              ColGrilleAbsenceEleveSms, ColGrilleAbsenceEleveJustif)
ZV_ENUMERE_ZV(ColonneParents, ColParentsBidon, ColParentsCivilite, ColParentsNom, ColParentsPrenom,
              ColParentsProfession, ColParentsSituation, ColParentsAdresse, ColParentsCodePostal, ColParentsVille,
              ColParentsPays, ColParentsTelFixe, ColParentsTelPortIndicatif, ColParentsTelPort, ColParentsTelBureau,
              ColParentsEmail)
// The missed-course list: no default columns.
ZV_ENUMERE_ZV(ColonneCoursManques, ColCoursManquesBidon, ColCoursManquesEtudiant, ColCoursManquesMatiere,
              ColCoursManquesType, ColCoursManquesEnseignant, ColCoursManquesPromotion, ColCoursManquesDate,
              ColCoursManquesHCours, ColCoursManquesHOblig)

// The column types of the lists the model builds itself.
ZV_ENUMERE_ZV(ColonneMatiere, ColMatiereBidon, ColMatiereCouleur, ColMatiereCode, ColMatiereLibelle,
              ColMatiereFamille, ColMatiereImprimable, ColMatiereCoeff, ColMatiereMHJ, ColMatiereMHH,
              ColMatiereLibelleLong, ColMatiereProprietaire, ColMatiereProfil, ColMatiereVisible,
              ColMatierePubliable, ColMatiereIdentifiant)
ZV_ENUMERE_ZV(ColonneModule, ColModuleBidon, ColModuleCode, ColModuleLibelle, ColModuleFamille, ColModuleDuree,
              ColModuleCursus, ColModuleProprietaire, ColModuleProfil, ColModuleVisible)
ZV_ENUMERE_ZV(ColonneCursus, ColCursusBidon, ColCursusCode, ColCursusLibelle, ColCursusFamille, ColCursusDuree,
              ColCursusPromotions, ColCursusProprietaire, ColCursusProfil, ColCursusVisible)
// The teachers' column types: more values than an enumeration's
// description takes, so listed once here for the enumeration and its names.
#define ZV_COLONNES_PROF(X) \
  X(ColProfBidon) X(ColProfCivilite) X(ColProfCode) X(ColProfNom) X(ColProfNomComplet) X(ColProfPrenom) \
  X(ColProfEmail) X(ColProfApport) X(ColProfNbMois) X(ColProfQuotiteMensuelle) X(ColProfModeCalcul) \
  X(ColProfT1) X(ColProfStatut) X(ColProfCoefficient) X(ColProfT2Th) X(ColProfT3) X(ColProfT1MaxHebdo) \
  X(ColProfT1MaxCycle) X(ColProfT1Annuel) X(ColProfT2ThAnnuel) X(ColProfT3Min) X(ColProfT3Annuel) \
  X(ColProfT3AnnuelPourHS) X(ColProfA1) X(ColProfTotal1) X(ColProfT1Disponible) X(ColProfT3Disponible) \
  X(ColProfTempDisponible) X(ColProfHSS) X(ColProfHSA) X(ColProfA2) X(ColProfHC) X(ColProfT1Realise) \
  X(ColProfT2ThRealise) X(ColProfT3Realise) X(ColProfA1Realise) X(ColProfTotal1Realise) X(ColProfA2Realise) \
  X(ColProfEcartT3) X(ColProfT1Restant) X(ColProfT2ThRestant) X(ColProfT3Restant) X(ColProfA1Restant) \
  X(ColProfTotal1Restant) X(ColProfA2Restant) X(ColProfFamille) X(ColProfMHJ) X(ColProfMHH) \
  X(ColProfApportAnnuel) X(ColProfOccAnnuel) X(ColProfPond) X(ColProfOccPond) X(ColProfEcartAnnuel) \
  X(ColProfOccPeriode) X(ColProfNbJoursPresent) X(ColProfPresents) X(ColProfMotDePasse) X(ColProfT1Periode) \
  X(ColProfT2ThPeriode) X(ColProfT2ThRealisePeriode) X(ColProfT3RealisePeriode) X(ColProfProprietaire) \
  X(ColProfProfil) X(ColProfMatiere) X(ColProfVisible) X(ColProfPubliable) X(ColProfIdentifiant) \
  X(ColProfIdentifiantCAS) X(ColProfJoursParAnMaximum) X(ColProfJoursParSemaineMaximum) \
  X(ColProfDemiJoursParSemaineMaximum) X(ColProfDiplomes) X(ColProfSMS)
#define ZV_PP_COLONNE_VALEUR(N) N,
enum TypeColonneProf : uint8_t { ZV_COLONNES_PROF(ZV_PP_COLONNE_VALEUR) };
#undef ZV_PP_COLONNE_VALEUR
ZV_ENUMERE_ZV(ColonneClasse, ColClasseBidon, ColClasseCode, ColClasseNom, ColClasseNomComplet, ColClasseCursus,
              ColClasseFamille, ColClasseEffectif, ColClasseEffSaisi, ColClasseEffCalcule, ColClasseMHJ,
              ColClasseMHH, ColClasseOccAnnuel, ColClasseOccPeriode, ColClasseCalendrier, ColClasseHE,
              ColClasseNbJoursPresent, ColClassePresents, ColClasseLibelleLong, ColClasseProprietaire,
              ColClasseProfil, ColClasseLiensEleve, ColClasseVisible, ColClassePubliable, ColClasseIdentifiant,
              ColClasseNbProfs)
ZV_ENUMERE_ZV(ColonneGroupe, ColGroupeBidon, ColGroupeCode, ColGroupeNom, ColGroupeOccAnnuelle, ColGroupeOccPeriode,
              ColGroupeEffSaisi, ColGroupeEffCalcule, ColGroupeProprietaire, ColGroupeProfil, ColGroupeVisible,
              ColGroupeIdentifiant)
ZV_ENUMERE_ZV(ColonneEleve, ColEleveBidon, ColEleveNom, ColElevePrenom, ColEleveNaissance, ColEleveSexe,
              ColEleveClasse, ColEleveTD, ColEleveOption, ColEleveMajeur, ColEleveNoNation, ColEleveFamille,
              ColEleveGroupes, ColEleveProprietaire, ColEleveProfil, ColEleveNbJoursPresent, ColElevePresents,
              ColEleveVisible, ColElevePubliable, ColEleveEmail, ColEleveIdentifiant, ColEleveIdentifiantCAS,
              ColEleveSMS, ColEleveCivilite)
ZV_ENUMERE_ZV(ColonneSalle, ColSalleBidon, ColSalleCode, ColSalleNom, ColSalleNomComplet, ColSalleSite,
              ColSalleLibelleLong, ColSalleFamille, ColSalleEff, ColSalleNb, ColSalleOccAnnuelle,
              ColSalleOccPeriode, ColSalleAcces, ColSalleProfil, ColSalleVisible, ColSallePubliable,
              ColSalleIdentifiant, ColSalleEmailResp, ColSalleAccessibleALaReservation)
ZV_ENUMERE_ZV(ColonneDemandeReservation, ColBidonDR, ColDateDR, ColEnseignantDR, ColDureeDR, ColPlaceDR,
              ColTypologieDR, ColDiplomeDR, ColMatiereDR, ColCapaciteDR, ColFamilleDR, ColSiteDR,
              ColCalendrierEtPeriodeDR, ColSalleDR, ColCompareSalleDR, ColSalleAffecteesDR, ColDestinataireDR,
              ColEtatDR, ColDateTraitement, ColTraiterPar, ColCommentaireDemandeur, ColMotifTransfert,
              ColTransfererPar)
ZV_ENUMERE_ZV(ColonneSuiviDeDemandes, ColBidonSD, ColDateSD, ColDureeSD, ColPeriodeSD, ColCreneauSD,
              ColTypologieSD, ColDiplomeSD, ColMatiereSD, ColCapaciteSD, ColFamilleSD, ColSiteSD, ColSalleSD,
              ColCommentaireSD, ColValidationSD, ColDestinataireSD)
