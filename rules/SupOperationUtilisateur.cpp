/*
 * Gives the business rules plain functions for changing courses and their relations, and carries
 * each change to IServiceCours. A function passes a lambda to the service call, which runs on the
 * base given by BaseDesRegles, then turns the outcome into a success flag or a course number.
 * Beside these stand the begin and end notices of an operation, the operation titles, the memo
 * texts and the work lists. The functions share a counter that suspends compaction, and some of
 * them read or move the current record of the base's tables, so the order of calls matters there.
 */
#include "rules/SupOperationUtilisateur.h"

#include <array>
#include <utility>

#include "app/runtime/ResultatTableau.h"
#include "app/translation/Traduction.h"
#include "foundation/containers/ListeDomaine.h"
#include "foundation/object/Ressources.h"
#include "model/services/ServiceZV_Cours.h"
#include "rules/BaseRegles.h"
#include "rules/ClientServicesZV.h"

ZV_RESSOURCE(SupOperationUtilisateur_RS_TraitementAppelOblig, u"Modification Prés. Oblig.");
ZV_RESSOURCE(SupOperationUtilisateur_RS_ModificationCursusAssocies, u"Modification des cursus associés");

namespace {
constexpr char16_t KInconnu[] = u"SupTraitementInconnu";

// The translation key of each operation's title, in the order of the
// enumeration; the two empty ones have fixed texts.
constexpr std::array<const char16_t*, TO_CoursGenererSalles + 1> KClesOperations = {
    KInconnu,
    KInconnu,
    u"SupTraitementChangementVersion",
    u"SupTraitementCreation",
    u"SupTraitementDuplication",
    u"SupTraitementModification",
    u"SupTraitementModificationPonderation",
    u"SupTraitementModificationPonderationT2",
    u"SupTraitementModificationType",
    u"SupTraitementFractionnement",
    u"SupTraitementModifDroitsAcces",
    u"SupTraitementModificationMemo",
    u"SupTraitementModificationMatiere",
    u"SupTraitementModificationDuree",
    u"SupTraitementPlacement",
    u"SupTraitementModificationMobilite",
    u"SupTraitementModificationEffectif",
    u"SupTraitementModificationNoGroupe",
    u"SupTraitementGenerationNoGroupe",
    u"SupTraitementModifStatutPlace",
    u"SupTraitementModificationSite",
    u"SupTraitementDepositionnement",
    u"SupTraitementVerrouillage",
    u"SupTraitementDeverrouillage",
    u"SupTraitementRenduPlacable",
    u"SupTraitementRenduNonPlacable",
    u"SupTraitementVerrouillageSouple",
    u"SupTraitementSuppression",
    u"SupTraitementCompactage",
    u"SupTraitementAjoutRessources",
    u"SupTraitementRemplacementRessources",
    u"SupTraitementRetraitRessources",
    u"SupTraitementModifPresenceRessources",
    u"SupTraitementPlacamentAutomatique",
    u"SupTraitementResolutionEchecs",
    u"SupTraitementModificationPeriode",
    u"SupTraitementModifVerificationBase",
    u"SupTraitementModifIndispo",
    u"SupTraitementModificationPeriodeRessource",
    u"SupTraitementPermutationsPossibles",
    u"SupTraitementModificationExportSolvarin",
    u"SupTraitementPlacerAmenager",
    u"SupTraitementRespecterPauses",
    nullptr,
    nullptr,
    u"SupTraitementGenererSalles",
};

// A counter rather than a flag, so that suspensions can nest: after two calls to
// SuspendreCompactage, compaction resumes only at the second ReprendreCompactage.
int32_t GCompactagesSuspendus = 0;

// The memo cut before its first CR or LF.
Chaine PremiereLigne(const Chaine& ATexte) { return ATexte.substr(0, ATexte.find_first_of(u"\r\n")); }

// Replaces in place, from left to right. The search resumes after the inserted text, so a
// replacement that contains ADe is not replaced again. ADe must not be empty: an empty string is
// found at each position and the loop would keep inserting.
void Remplacer(Chaine& ATexte, std::u16string_view ADe, std::u16string_view AVers) {
  for (size_t p = ATexte.find(ADe); p != Chaine::npos; p = ATexte.find(ADe, p + AVers.size()))
    ATexte.replace(p, ADe.size(), AVers);
}
}  // namespace

// The start is announced on construction and the end on destruction, so the life of this object is
// the length of the operation.
TNotifieurDebutFinOperationCours::TNotifieurDebutFinOperationCours(TypeOperationUtilisateur AOperation,
                                                                   TXiCours* AXiCours)
    : TObjetInterfacable(true), FXiCours(AXiCours), FOperation(AOperation) {
  FXiCours->NotifierDebutOperation(FOperation, FPrimaire);
}

// FXiCours is a plain pointer used again here, so the course table must outlive this object. The
// end is announced with the same operation and the same FPrimaire as the start, also when the
// scope is left early by a return or an exception.
TNotifieurDebutFinOperationCours::~TNotifieurDebutFinOperationCours() {
  FXiCours->NotifierFinOperation(FOperation, FPrimaire);
}

// The caller must keep the returned reference for as long as the operation lasts. If it is dropped
// at once, the end is announced before the work has begun.
TRef<INotifieurDebutFinOperationCours> TOperationUtilisateur::SetOperation(TypeOperationUtilisateur ATypeOperation,
                                                                           TXiCours* AXiCours) {
  return TRef<INotifieurDebutFinOperationCours>(Creer<TNotifieurDebutFinOperationCours>(ATypeOperation, AXiCours));
}

TRef<INotifieurDebutFinOperationCours> TOperationUtilisateur::SetOperationPourCM_(
    TypeOperationUtilisateur ATypeOperation, TXiCours* AXiCours) {
  return SetOperation(ATypeOperation, AXiCours);
}

// The two operations with fixed texts must be answered before the table is read, since a null key
// would otherwise reach Traduction. An operation placed after TO_CoursGenererSalles in the
// enumeration gets the unknown title until the table is extended.
Chaine TOperationUtilisateur::IntituleOperation(TypeOperationUtilisateur ATypeOperation) {
  if (ATypeOperation == TO_CoursAppelOblig) return LoadResString(SupOperationUtilisateur_RS_TraitementAppelOblig);
  if (ATypeOperation == TO_CoursCursusAssocies)
    return LoadResString(SupOperationUtilisateur_RS_ModificationCursusAssocies);
  // The conversion to an unsigned type lets one comparison cover both ends: a negative value
  // becomes a huge index and falls back to KInconnu, like one past the end.
  const size_t i = static_cast<size_t>(ATypeOperation);
  return Traduction(i < KClesOperations.size() ? KClesOperations[i] : KInconnu);
}

TypeOperationUtilisateur TOperationUtilisateur::Convertir(uint32_t AOrdreCM) {
  return OperationUtilisateurDeCodeOrdre(AOrdreCM);
}

void SuspendreCompactage() { ++GCompactagesSuspendus; }
void ReprendreCompactage() {
  // The counter stops at zero. Were an extra call to take it to -1, the next SuspendreCompactage
  // would only bring it back to 0 and compaction would still run.
  if (GCompactagesSuspendus > 0) --GCompactagesSuspendus;
}
bool CompactageSuspendu() { return GCompactagesSuspendus > 0; }

// Both pointers are overwritten without being freed, so they must not own anything on entry. The
// caller owns what is returned and gives it back through LibererListesDeTravail, not with a plain
// delete, because the two index arrays have their own release.
void AllouerListesDeTravail(TypeModificationDomaineRessource*& ATravail, TypeListesDeTravail*& AListes) {
  ATravail = new TypeModificationDomaineRessource{};
  AListes = new TypeListesDeTravail;
  InitialiserTableauIndices(AListes->Premiere);
  InitialiserTableauIndices(AListes->Seconde);
}

// Accepts null pointers and sets both to null at the end, so a second call on the same variables
// does nothing.
void LibererListesDeTravail(TypeModificationDomaineRessource*& ATravail, TypeListesDeTravail*& AListes) {
  if (AListes) {
    // The index arrays are released while the structure that holds them still exists; after the
    // delete they could no longer be reached.
    LibererTableauIndices(AListes->Premiere);
    LibererTableauIndices(AListes->Seconde);
    delete AListes;
    AListes = nullptr;
  }
  delete ATravail;
  ATravail = nullptr;
}

// Works on the course the table is currently placed on. The text is emptied first, so it stays
// empty when there is no current course or no memo article. Mode 1 puts the memo on one line,
// modes 2 and 3 keep its first line, and other modes return it whole.
void MemoCoursCourant(int32_t AMode, Chaine& ATexte, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  ATexte.clear();
  if (b.XiCours()->NumeroArticleCourant() == 0) return;
  const auto* memo = b.XiMemoCours()->GetArticle(b.XiCours()->ArticleCourant.NumeroMemo);
  if (!memo) return;
  ATexte = memo->FContenu.Texte.EnChaine();
  switch (AMode) {
    case 1:
      // The two-character breaks must go first, so that one break gives one space: "a\r\nb"
      // becomes "a b". Starting with the single characters would turn it into "a", two spaces,
      // "b".
      for (std::u16string_view saut : {u"\n\r", u"\r\n", u"\n", u"\r"}) Remplacer(ATexte, saut, u" ");
      break;
    case 2:
    case 3:
      ATexte = PremiereLigne(ATexte);
      break;
    default:
      break;
  }
}

void MemoDuCours(uint32_t ANumeroCours, int32_t AMode, Chaine& ATexte, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Taken before AccederParNumero moves the table to another course, and held until the function
  // returns, so that the caller's current course is not lost by reading a memo.
  TCurseurSauve curseur(b.XiCours());
  ATexte.clear();
  // A number that cannot be reached leaves the text empty. The resolved base is handed on, so the
  // memo is read from the table that was just moved.
  if (b.XiCours()->AccederParNumero(ANumeroCours)) MemoCoursCourant(AMode, ATexte, &b);
}

namespace {

template <class F>
bool AppelerServiceCours(TBaseXiZV* ABase, F&& AAppel) {
  return AppelerServiceZV<IServiceCours>(BaseDesRegles(ABase), std::forward<F>(AAppel));
}

// A single-course array operation: AAppel(service, [course], destination);
// the first course of the destination, the given one on failure or an
// empty destination.
template <class F>
uint32_t PremierCoursDestination(uint32_t ANumeroCours, TBaseXiZV* ABase, F&& AAppel) {
  // For course 12, a destination of {40, 41} gives 40, while a failure or an empty destination
  // gives 12. The caller therefore cannot tell a failure from a course that kept its number.
  TCardinalDynArray dest;
  const bool succes = AppelerServiceCours(
      ABase, [&](IServiceCours& s) { return AAppel(s, TCardinalDynArray{ANumeroCours}, dest); });
  return succes && !dest.empty() ? dest.front() : ANumeroCours;
}

// Success means that the service created the course and that the course table could then be placed
// on it. Callers may thus read the new course as the current one, but they lose the position they
// had before.
bool CreerCours(uint32_t ANumeroMatiere, uint32_t ADuree, TAssociationCardinalDomaine& ARessources, bool AEstVariable,
                const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaines,
                bool AEstMobile, bool AEstCumulable, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCardinalDynArray ressources;
  ListeDomaine domaines;
  uint32_t ressource = 0;
  TypeDomaine semaines;
  // Resources and weeks are added in the same pass, so entry i of one list belongs to entry i of
  // the other. The walk uses the association's own iteration, so the caller should not be in the
  // middle of one on the same object.
  for (bool couple = ARessources.PremierCoupleParCle(ressource, semaines); couple;
       couple = ARessources.CoupleSuivantParCle(ressource, semaines)) {
    ressources.push_back(ressource);
    AjouterDansListeDomaine(domaines, semaines);
  }
  uint32_t cree = 0;
  // The && matters: cree holds a usable number only after the service has succeeded, so the table
  // is not moved on failure.
  return AppelerServiceZV<IServiceCours>(b,
                                         [&](IServiceCours& s) {
                                           return s.Creer(ANumeroMatiere, ADuree, ressources,
                                                          ListeDomaineEnTableau(domaines), AEstVariable, ADomaineCours,
                                                          ADomainePotentiel, ANombreSemaines, AEstMobile,
                                                          AEstCumulable, TypeOptionsOrdreCours{}, cree);
                                         }) &&
         b.XiCours()->AccederParNumero(cree);
}

}  // namespace

// A mobile course starts with an empty course domain; the weeks it may use go in as the potential
// domain, and ANombreSemaines says how many are wanted.
bool CreerCoursMobile(uint32_t ANumeroMatiere, uint32_t ADuree, TAssociationCardinalDomaine& ARessources,
                      bool AEstVariable, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaines,
                      bool AEstCumulable, TBaseXiZV* ABase) {
  return CreerCours(ANumeroMatiere, ADuree, ARessources, AEstVariable, DomaineVide, ADomainePotentiel,
                    ANombreSemaines, true, AEstCumulable, ABase);
}

// The same weeks serve as course domain and as potential domain, and their count becomes the
// number of weeks: a domain of 10 weeks asks for 10. The course is neither mobile nor cumulable.
bool CreerCoursSurDomaine(uint32_t ANumeroMatiere, uint32_t ADuree, TAssociationCardinalDomaine& ARessources,
                          bool AEstVariable, const TypeDomaine& ADomaine, TBaseXiZV* ABase) {
  return CreerCours(ANumeroMatiere, ADuree, ARessources, AEstVariable, ADomaine, ADomaine,
                    static_cast<int32_t>(ADomaine.CompterSemaines()), false, false, ABase);
}

// Like the memo and duration changes below, this passes OOT_AnnulerSiErreur, whereas compaction
// passes OOT_ContinuerSiErreurRetourSucces. The number returned may differ from the one given, so
// callers must go on with the returned one.
uint32_t ModifierTypologieCours(uint32_t ANumeroCours, uint32_t ANumeroTypologie, const TypeDomaine& ADomaine,
                                TBaseXiZV* ABase) {
  return PremierCoursDestination(ANumeroCours, ABase, [&](IServiceCours& s, const auto& c, auto& d) {
    return s.ModifierTypologieTableau(c, ANumeroTypologie, ADomaine, d, OOT_AnnulerSiErreur);
  });
}

uint32_t ModifierMemoCours(uint32_t ANumeroCours, const Chaine& AMemo, const TypeDomaine& ADomaine, TBaseXiZV* ABase) {
  return PremierCoursDestination(ANumeroCours, ABase, [&](IServiceCours& s, const auto& c, auto& d) {
    return s.ModifierMemoTableau(c, AMemo, ADomaine, d, OOT_AnnulerSiErreur);
  });
}

uint32_t ModifierDureeCours(uint32_t ANumeroCours, uint32_t ADuree, bool AParLeHaut, bool AAutoriseSurIndisp,
                            const TypeDomaine& ADomaine, TBaseXiZV* ABase) {
  return PremierCoursDestination(ANumeroCours, ABase, [&](IServiceCours& s, const auto& c, auto& d) {
    return s.ModifierDureeTableau(c, ADuree, AParLeHaut, AAutoriseSurIndisp, ADomaine, d, OOT_AnnulerSiErreur);
  });
}

// While compaction is suspended the service is not called and the course keeps its number, so
// callers can use the result without testing the suspension.
uint32_t CompacterCours(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  if (CompactageSuspendu()) return ANumeroCours;
  return PremierCoursDestination(ANumeroCours, ABase, [&](IServiceCours& s, const auto& c, auto& d) {
    return s.CompacterTableau(c, d, OOT_ContinuerSiErreurRetourSucces);
  });
}

void CompacterTableauCours(const TCardinalDynArray& ACours, TCardinalDynArray& ADest, TBaseXiZV* ABase) {
  // The service fills a local array, so ACours stays intact during the call even if the caller
  // passes the same array as ADest. It also keeps a partly filled result from reaching the caller
  // on failure.
  TCardinalDynArray dest;
  if (!ACours.empty() && !CompactageSuspendu() && AppelerServiceCours(ABase, [&](IServiceCours& s) {
        return s.CompacterTableau(ACours, dest, OOT_ContinuerSiErreurRetourSucces);
      }))
    ADest = std::move(dest);
  else
    ADest = ACours;
}

// Failure gives 0 here, unlike the functions built on PremierCoursDestination, which give back the
// original number. A number the service wrote before failing is discarded.
uint32_t ModifierMatiereCours(uint32_t ANumeroCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaine,
                              TBaseXiZV* ABase) {
  uint32_t dest = 0;
  return AppelerServiceCours(ABase, [&](IServiceCours& s) {
           return s.ModifierMatiere(ANumeroCours, ANumeroMatiere, ADomaine, dest);
         })
             ? dest
             : 0;
}

// Follows the same convention as ModifierMatiereCours: the resulting course on success, 0 on
// failure. Callers must test for 0 before using the number.
uint32_t ModifierPlaceCoursSurDomaine(uint32_t ANumeroCours, uint32_t APlace, TypeEtatCours AEtat,
                                      const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge,
                                      bool APlacementSurJourFerie, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                      const TypeDomaine& ADomaineTraitement, TBaseXiZV* ABase) {
  uint32_t dest = 0;
  return AppelerServiceCours(ABase, [&](IServiceCours& s) {
           return s.ModifierPlaceSurDomaine(ANumeroCours, dest, APlace, AEtat, ADomaine, AForcerSurBleu,
                                            AForcerSurRouge, APlacementSurJourFerie, AEtatsouLeVerrouillageEstActif,
                                            ADomaineTraitement);
         })
             ? dest
             : 0;
}

bool AjouterDisponibiliteCours(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                               TypeGenreDisponibilite AGenre, TBaseXiZV* ABase) {
  return AppelerServiceCours(
      ABase, [&](IServiceCours& s) { return s.AjouterDisponibilite(ANumeroCours, ADebut, AFin, ADomaine, AGenre); });
}

bool EnleverDisponibiliteCours(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                               TypeGenreDisponibilite AGenre, TBaseXiZV* ABase) {
  return AppelerServiceCours(
      ABase, [&](IServiceCours& s) { return s.EnleverDisponibilite(ANumeroCours, ADebut, AFin, ADomaine, AGenre); });
}

bool SupprimerDisponibilitesCoursDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre, TBaseXiZV* ABase) {
  return AppelerServiceCours(ABase,
                             [&](IServiceCours& s) { return s.SupprimerDisponibilitesDuGenre(ANumeroCours, AGenre); });
}

// True does not mean that all the courses are gone: failures on single courses are counted in
// ANombreNonSupprimes, which must be read as well. An empty list is a success with a count of 0.
bool SupprimerCoursDuTableau(const TCardinalDynArray& ACours, const TypeDomaine& ADomaine, TypeEnsembleEtatCours AEtats,
                             uint32_t& ANombreNonSupprimes, TBaseXiZV* ABase) {
  ANombreNonSupprimes = 0;
  if (ACours.empty()) return true;
  TRef<IResultat> resultat;
  const bool succes = AppelerServiceCours(ABase, [&](IServiceCours& s) {
    // The assignment keeps the result object beyond the lambda, so that its failures can be
    // counted after the call, whatever the success flag says.
    return resultat = s.SupprimerTableau(ACours, ADomaine, false, AEtats, OOT_ContinuerSiErreurRetourSucces);
  });
  // The cast gives null when there is no result or when it is of another kind; the count then
  // stays at 0.
  if (const auto* tableau = dynamic_cast<const TResultatOperationTableau*>(resultat.get()))
    ANombreNonSupprimes = static_cast<uint32_t>(tableau->Echecs().Elements().size());
  return succes;
}

// The count of courses left is dropped here; a caller that needs it must use
// SupprimerCoursDuTableau.
bool SupprimerCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeEnsembleEtatCours AEtats,
                    TBaseXiZV* ABase) {
  uint32_t nonSupprimes = 0;
  return SupprimerCoursDuTableau({ANumeroCours}, ADomaine, AEtats, nonSupprimes, ABase);
}

// The two course numbers are written by the service alone and are not reset here, so callers
// should read them only when the function returns true.
bool FractionnerCours(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission, uint32_t ANbSemaines,
                      uint32_t& ADansFraction, uint32_t& AHorsFraction, TBaseXiZV* ABase) {
  return AppelerServiceCours(ABase, [&](IServiceCours& s) {
    return s.Fractionner(ANumeroCours, ADomaineScission, ANbSemaines, ADansFraction, AHorsFraction);
  });
}

bool ModifierProprietesPlacementCours(uint32_t ANumeroCours, bool AFractionnable, TypeMobiliteCours AMobilite,
                                      TBaseXiZV* ABase) {
  return AppelerServiceCours(ABase, [&](IServiceCours& s) {
    return s.ModifierProprietesPlacementTableau({ANumeroCours}, AFractionnable, AMobilite,
                                                OOT_ContinuerSiErreurRetourSucces);
  });
}

bool ModifierDomainesTableauCours(const TCardinalDynArray& ACours, const TypeDomaine& ADPAAjouter,
                                  const TypeDomaine& ADPAEnlever, const TypeDomaine& ADCAAjouter,
                                  const TypeDomaine& ADCAEnlever, bool ARemplacementPeriode, int32_t ANouvNbSeances,
                                  bool AOnForce, TypeEnsembleEtatCours AEtatsOuLeVerrouillageEstActifEnMono,
                                  bool APlacementSurJourFerie, uint32_t APlaceFutur, bool AOnForcePlacementCours,
                                  bool ADeplacementDomaineAEnleverVersDomaineAJouter,
                                  const TypeDomaine& APeriodeAffichage, TCardinalDynArray& ADest, TBaseXiZV* ABase) {
  // ACours and ADest must be different arrays, because this line would empty the input and the
  // function would then return true without doing anything.
  ADest.clear();
  // The flags, the place and the display period ask for nothing by themselves. With four empty
  // domains, ANouvNbSeances = 0 returns true with ADest empty, while 3 goes to the service.
  const bool rienADemander = ADPAAjouter.EstVide() && ADPAEnlever.EstVide() && ADCAAjouter.EstVide() &&
                             ADCAEnlever.EstVide() && ANouvNbSeances <= 0;
  if (ACours.empty() || rienADemander) return true;
  const bool succes = AppelerServiceCours(ABase, [&](IServiceCours& s) {
    return s.ModifierDomainesTableau(ACours, ADPAAjouter, ADPAEnlever, ADCAAjouter, ADCAEnlever, ARemplacementPeriode,
                                     ANouvNbSeances, AOnForce, AEtatsOuLeVerrouillageEstActifEnMono,
                                     APlacementSurJourFerie, APlaceFutur, AOnForcePlacementCours,
                                     ADeplacementDomaineAEnleverVersDomaineAJouter, APeriodeAffichage, ADest,
                                     OOT_ContinuerSiErreurRetourSucces);
  });
  // Drops whatever the service wrote before failing. An empty ADest can also come with success, so
  // the return value has to be tested.
  if (!succes) ADest.clear();
  return succes;
}

void MAJRelationsCoursPourPere(uint32_t ANumeroCours, TBaseXiZV* ABase) {
  AppelerServiceCours(ABase, [&](IServiceCours& s) { return s.MAJRelationsCoursPourPereNumero(ANumeroCours); });
}

// On success the relation table is left on the new relation, as the course table is by CreerCours.
// The base is resolved once, so that the service and the table moved belong to the same one.
bool CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                        TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t cree = 0;
  return AppelerServiceCours(&b,
                             [&](IServiceCours& s) {
                               return s.CreerRelationCours(ANumeroCours, ANumeroRessource, ADomaine, true, cree);
                             }) &&
         b.XiRelationCours()->AccederParNumero(cree);
}

bool ModifierDomaineRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine, TBaseXiZV* ABase) {
  return AppelerServiceCours(ABase,
                             [&](IServiceCours& s) { return s.ModifierRelationCours(ANumeroRelationCours, ADomaine); });
}

bool SupprimerRelationCoursNumero(uint32_t ANumeroRelationCours, bool AAussiLesFils, TBaseXiZV* ABase) {
  return AppelerServiceCours(
      ABase, [&](IServiceCours& s) { return s.SupprimerRelationCours(ANumeroRelationCours, AAussiLesFils); });
}

bool SupprimerRelationCoursCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  return AppelerServiceCours(ABase, [&](IServiceCours& s) {
    return s.SupprimerRelationCoursCoursEtRessource(ANumeroCours, ANumeroRessource);
  });
}

bool ModifierAppelObligCours(uint32_t ANumeroCours, bool AAppelOblig, TBaseXiZV* ABase) {
  return AppelerServiceCours(ABase, [&](IServiceCours& s) { return s.ModifierAppelOblig(ANumeroCours, AAppelOblig); });
}
