// The enumerations of the course records (the course table, the course
// models, and for the access protection and the repair causes the resource
// table too), each stored in one byte, its values numbered from 0 in the
// order given, its texts its identifiers (model/types/TexteEnumere.h).
#pragma once

#include "model/types/TexteEnumere.h"

// Placement state.
ZV_ENUMERE_ZV(EtatCours, EnEchec, Impose, Pose, APoser, NonPlacable)
using TypeEnsembleEtatCours = TypeEnsemble<TypeEtatCours>;
ZV_ENUMERE_ZV(GenreCompactabilite, NonIdentique, NonCompactable, NonEvaluable)
using TypeEnsembleCompactabilite = TypeEnsemble<TypeGenreCompactabilite>;
inline void EnsembleCompactabiliteToStr(const TypeEnsembleCompactabilite& AValeur, Chaine& ATexte) {
  ATexte = EnsembleToStr(AValeur);
}
// Splitting mode.
ZV_ENUMERE_ZV(GenreFractionnement, NonFractionnable, SansSuperposition, Superposable)
ZV_ENUMERE_ZV(ParenteCours, CoursPere, CoursFils, CoursSimple)
// How a course spreads over its weeks: on fixed weeks, on any of its
// potential weeks, or so with its lessons cumulable in one week (the
// ordinal of CoursMobile, plus 1 for a superposable splitting).
ZV_ENUMERE_ZV(MobiliteCours, Determine, Mobile, Cumulable)
// The options of a course creation.
ZV_ENUMERE_SANS_TEXTE_ZV(OptionOrdreCours, OOC_AutoriserCoursSansRessource)
using TypeOptionsOrdreCours = TypeEnsemble<TypeOptionOrdreCours>;
// A course of the base, or a local one.
ZV_ENUMERE_SANS_TEXTE_ZV(Persistance, epBase, epLocale)
ZV_ENUMERE_ZV(ProtectionAcces, AccesLibre, AccesProtege)
// Why the last placement failed.
ZV_ENUMERE_ZV(RaisonEchec, Indetermine, AucuneSolution, TropDIndisponibilites, PasAssezPlacesDisponibles,
              DebordementMHH, DebordementMHJ, DebordementMMH, DebordementMMJ, TropDeCoursMemeMatiere)
// The export status toward the sibling grades product.
ZV_ENUMERE_ZV(StatusExportationSolvarin, ESV_ExporterNotation, ESV_ExporterQRT, ESV_NonExporte,
              ESV_ExporterSeulementNotation)

// The causes of repair recorded for a course or a resource (37 values; the
// set takes 5 bytes).
ZV_ENUMERE_SANS_TEXTE_ZV(CauseReparation, ParenteInvalide, PlaceInvalide, PlacePereInvalide, DureeInvalide,
                         EtatInvalide, EtatPereInvalide, CompactageInvalide, CompactabiliteInvalide, DomaineHorsPlein,
                         DomaineCoursInvalide, DomainePotentielInvalide, MobiliteInvalide, FractionnementInvalide,
                         NombreSeancesInvalide, MatiereCoursInvalide, ProtectionInvalide, CoursSansRessource,
                         CoursPereMonoFils, Superposition, DomaineRelationInvalide, DomaineRelationFilsInvalide,
                         RelationFilsManquante, RelationRessourceInvalide, RelationParenteInvalide,
                         DoublonRelationCours, NumeroPartitionInvalide, NomRessourceVide, PrenomInvalide,
                         RelationCoursInvalide, NumeroCoursPereNul, NumeroCoursPereInvalide, PartitionOptionManquante,
                         GenreInvalide, LiensPartieInvalide, IndisponibiliteInvalide, ProctectionCoursSurCoursFils,
                         ProtectionCoursSansCours)
using TypeCausesReparation = TypeEnsemble<TypeCauseReparation>;
static_assert(sizeof(TypeCausesReparation) == 5);

// The user operations on courses (46 values); a course records the kind of
// its last modification as a Cardinal of these.
ZV_ENUMERE_SANS_TEXTE_ZV(OperationUtilisateur, TO_OperationNulle, TO_OperationInconnu, TO_ChangementVersionBase,
                         TO_CoursCreation, TO_CoursDuplication, TO_CoursModification, TO_CoursPonderation,
                         TO_CoursPonderationT2, TO_CoursTypologie, TO_CoursFractionnement, TO_CoursDroitsAcces,
                         TO_CoursMemo, TO_CoursMatiere, TO_CoursDuree, TO_CoursPlacement, TO_CoursMobilite,
                         TO_CoursEffectif, TO_CoursNoGroupe, TO_CoursGenerationNoGroupe, TO_CoursStatutPlace,
                         TO_CoursSite, TO_CoursDepositionnement, TO_CoursVerrouillage, TO_CoursDeverrouillage,
                         TO_CoursRenduPlacable, TO_CoursRenduNonPlacable, TO_CoursVerrouillageSouple,
                         TO_CoursSuppression, TO_CoursCompactage, To_CoursAjoutRessource,
                         TO_CoursRemplacementRessources, TO_CoursRetraitRessources, TO_CoursPresenceRessource,
                         TO_CoursPlacementAutomatique, TO_CoursResolutionEchecs, TO_CoursPeriode,
                         TO_VerificationBase, TO_CoursIndispoSaisie, TO_CoursPeriodeRessource,
                         TO_CoursPermutationsPossibles, TO_CoursStatusExportSolvarin, TO_CoursPlacerAmenager,
                         TO_CoursRespecterPauses, TO_CoursAppelOblig, TO_CoursCursusAssocies, TO_CoursGenererSalles)

// The user operation of a modification order's code (32 bits) as the data
// server sent it; TO_OperationInconnu for a code of no operation. Older bases
// recorded a course's last modification so.
TypeOperationUtilisateur OperationUtilisateurDeCodeOrdre(uint32_t ACode);

// The state of the higher weight (EnEchec 5, APoser 4, Pose 3, Impose 2,
// NonPlacable 1); B on equal weights.
TypeEtatCours EtatCoursPrioritaire(TypeEtatCours A, TypeEtatCours B);
