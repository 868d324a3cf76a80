// The course service: every change of the course table of the working copy
// and of the tables that hang on it (resource relations, parent-child links,
// availabilities, curriculum links, protections, memos, roll calls).
//
// The operations share a few rules, written once here:
// - an operation that changes courses opens a user operation on the course
//   table for its whole run (`OuvrirOperation`, the table
//   `KOperationsUtilisateurCours`); the outermost one is what the course
//   table records;
// - every step that changes one course runs in a transaction of its own
//   (`DansTransaction`); a refusal raises its result, which rolls the step
//   back; steps nest, so an outer rollback undoes what inner steps kept;
// - an operation over an array of courses is the array pattern bound to the
//   course table (`OperationTableauCours`): one step per element, in array
//   order, each recorded under the element's number (or under the number
//   the step names), an `Exception` handed to the result under the option,
//   any other exception leaving at once;
// - the common guard of a change (`VerifierModificationCours`): the
//   connected user's right to modify courses, then at least one potential
//   week that is not locked ("La modification demandée est inefficace sur
//   le domaine" when every one is);
// - a value of a whole group is written to a parent and each child; a step
//   that may merge or split courses suspends the compaction around its work
//   (`TSuspensionCompactage`) and compacts the parents it touched after;
// - a routine that moves a cursor saves it and puts it back (`TCurseurSauve`).
//
// Every week set is taken under the mask of weeks 1 to 52 (TypeDomaine's
// operators mask; the inputs of the operations are masked on entry), so a
// stray bit outside them never makes two sets differ or a set non-empty.
//
// Two inputs turn a check off: `ATesterSiRessourceProtegee` of
// `CreerRelationCours` and `AForcerLesDroits` of `SupprimerTableau`. A call
// from a peer gets them imposed (true and false); the service's own calls
// keep what they pass.
//
// The operations that are not built yet answer "Opération non disponible :
// IServiceCours.<name>".
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "model/services/ServiceZV_Cours.h"
#include "rules/BaseRegles.h"
#include "rules/SupDomainesCours.h"
#include "rules/SupOperationUtilisateur.h"
#include "services/ImplServiceZV_Donnee.h"

class TRequetesCours;

// The changes of the weeks of a course, as ModifierDomainesTableau takes
// them and the relation routines carry them: the rules' record of one
// course's change of weeks.
using TypeParametresModificationDomaines = TypeModificationDomainesCours;

// The user operation each course operation opens, by operation name; the
// operations absent from the table open none.
struct TypeOperationUtilisateurCours {
  const char16_t* Methode;
  TypeOperationUtilisateur Operation;
};
extern const std::vector<TypeOperationUtilisateurCours> KOperationsUtilisateurCours;

// Suspends the compaction of course families for its scope.
class TSuspensionCompactage {
 public:
  TSuspensionCompactage() { SuspendreCompactage(); }
  ~TSuspensionCompactage() { ReprendreCompactage(); }
  TSuspensionCompactage(const TSuspensionCompactage&) = delete;
  TSuspensionCompactage& operator=(const TSuspensionCompactage&) = delete;
};

class TServiceCours : public TServiceDonnee, public TOperationsNonDisponibles<IServiceCours> {
  ZV_INTERFACES(TServiceDonnee, IServiceCours)
 public:
  using TServiceDonnee::TServiceDonnee;

  // --- Resources of a course ---
  // The weeks asked (within the potential weeks, those of the parent for a
  // child), less those the resource or its parts already have; a resource
  // already there on every week asked is refused, but for a group.
  TRef<IResultat> AjouterRessourceNumero(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                         const TypeDomaine& ADomaineAAjouter, bool AffectationPartielle) override;
  // ANumeroRelationCours is accepted and not used.
  TRef<IResultat> SoustraireRessourceNumero(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                            const TypeDomaine& ADomaineASoustraire,
                                            const TypeDomaine& ADomaineTraitement, uint32_t ANumeroRelationCours,
                                            bool ARemplacementRess) override;
  // One more room of the group where it already holds every relation.
  TRef<IResultat> AjouterGroupeDeSalles(uint32_t ANumero, uint32_t ANumeroGroupeDeSalles,
                                        const TypeDomaine& ADomaine) override;
  // A parent stands for its children; each course once, in increasing
  // number, reported under its number.
  TRef<IResultat> ModifierDomaineRessourceNumeroTableau(uint32_t ANumeroRessource,
                                                        const TCardinalDynArray& ATableauCours,
                                                        const TypeDomaine& ADRCAAjouter,
                                                        const TypeDomaine& ADRCAEnlever, bool ACreerSiInexistante,
                                                        bool AAffecterPartiellement, bool ARemplacementRessource,
                                                        uint32_t& ANbCoursTraites,
                                                        TypeOptionOperationTableau AOption) override;
  // The weeks asked within the course weeks (the potential weeks of a
  // mobile course, its parent's for a child); nothing created and
  // ANumeroCree 0 when none is left.
  TRef<IResultat> CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                     bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) override;
  // A relation left without weeks is deleted.
  TRef<IResultat> ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) override;
  TRef<IResultat> SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) override;
  TRef<IResultat> SupprimerRelationCoursCoursEtRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) override;

  // --- Parent relations kept in step with the children ---
  TRef<IResultat> MAJRelationsCoursPourPereNumero(uint32_t ANumeroCours) override;

  // --- One change of a resource's weeks in the current course ---
  // On the current course and the current resource (both cursors). Keeps
  // of the change what the rights, the potential weeks and the locked weeks
  // allow; false when nothing is left, or when the resource cannot have
  // every week to add and a partial assignment is not accepted.
  bool PreparerModificationDomaineRessource(TypeModificationDomaineRessource& AModification);
  // Carries the prepared change into the relations of the course with the
  // resource (a group with the resources linked to it; a room group one
  // relation per room); NombreCoursTraites counts the course when it was
  // reached.
  void AppliquerModificationDomaineRessource(TypeModificationDomaineRessource& AModification);
  // The parent (current course) gets, for the resource, rank by rank, the
  // union of its children's relations of that rank.
  void MAJRelationsPereDeRessource(uint32_t ANumeroPere, uint32_t ARessource);
  // The change applied to the current course (to each child of a parent),
  // then the parent's relations brought in step and the family compacted;
  // true when a course was reached.
  bool MAJRelationsPereApresModificationRessource(TypeModificationDomaineRessource& AModification);

  // --- Shared routines of the course operations ---

  // Compacts the family of the course: nothing while the compaction is
  // suspended or for a simple course. For a child (with its brothers, one
  // pass) or a parent (with its children, passes while more than one is
  // left), in a transaction of its own and with the compaction suspended,
  // the children that agree on every criterion are merged into the first;
  // a parent left with one child becomes a simple course with that child's
  // place and state; otherwise the differences between the children are
  // recorded (without NonIdentique) in the Compactabilite of the parent and
  // of each child. ACoursResultat: the course that carries the family
  // afterwards; AMap, cleared first, maps each merged course to it.
  void CompacterFamilleCours(uint32_t ANumeroCours, uint32_t& ACoursResultat, TRef<IResultat>& AResultat,
                             std::map<uint32_t, uint32_t>* AMap = nullptr);
  // Carries a change of the course's weeks into the current relation of the
  // current course (both cursors): weeks gained where the resource is free
  // and not protected for the connected user, weeks lost when the change
  // forces them out; a relation left without weeks is deleted for a mobile
  // or simple course. AForcer: report the resource's changed weeks even for
  // a course that is not placed.
  void AjusterRelationCoursCourante(const TypeParametresModificationDomaines& AParametres, bool AForcer);

  // --- Replacing resources ---
  // Over the source courses, on the treated weeks within each course's
  // potential weeks (its parent's for a child): with new resources, each in
  // turn replaces the old one (or is added, without old one) where it is
  // free on every week, or on part of them with AAffectationPartielle; a
  // parent course, or one without the old resource, is left as it is;
  // without new resource, the old one is removed, except from a course it
  // would leave without resource. Nothing is reported for a course left as
  // it is. The array result lists the new resources (numbers of the
  // resource table); the destination, the source courses as numbered after
  // their families' compaction, in ascending order.
  TRef<IResultat> RemplacerRessourcesPourTableau(const TCardinalDynArray& ATableauCoursSource,
                                                 TCardinalDynArray& ATableauCoursDest,
                                                 uint32_t ANumeroAncienneRessource,
                                                 TCardinalDynArray ATableauNouvellesRessources,
                                                 const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle,
                                                 TypeOptionOperationTableau AOption) override;
  // One new resource (0 for none) in place of the old one (0 for none) over
  // the source courses, each in a transaction of its own whose exception is
  // swallowed, the compaction suspended meanwhile; then each family
  // compacted. ATableauCoursDest is set even when the compaction raises.
  void RemplacerRessourceDansCours(uint32_t AAncienne, uint32_t ANouvelle, TRef<IResultat>& AResultat,
                                   bool AAffectationPartielle, const TypeDomaine& ADomaine,
                                   TCardinalDynArray& ATableauCoursDest, const TCardinalDynArray& ATableauCoursSource);

  // --- Protections and availabilities (ImplServiceZV_CoursProtections.cpp, ImplServiceZV_CoursDisponibilites.cpp) ---
  TRef<IResultat> ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection, uint32_t ANoCopieUtilisateur) override;
  TRef<IResultat> CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) override;
  TRef<IResultat> SupprimerProtectionNumero(uint32_t ANumeroProtectionCours) override;
  TRef<IResultat> SupprimerProtections(uint32_t ANumeroCours) override;
  TRef<IResultat> AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override;
  TRef<IResultat> AjouterUneDisponibiliteDuTableau(const TCardinalDynArray& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AjouterDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override;
  TRef<IResultat> EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override;
  TRef<IResultat> EnleverUneDisponibiliteDuTableau(const TCardinalDynArray& ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverDisponibilite(uint32_t ANumeroCours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override;
  TRef<IResultat> SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) override;

  // --- Creation, copies, curricula and models (ImplServiceZV_CoursCreation.cpp) ---
  // A simple course to place, with a relation per resource on the weeks at
  // the same position of AListeDomaine; without resource only under
  // OOC_AutoriserCoursSansRessource. A course that fails its test is not
  // kept (ANumeroCree 0 then).
  TRef<IResultat> Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TCardinalDynArray& AListeRessource,
                        const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours,
                        const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile,
                        bool AEstCumulable, TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) override;
  // A copy of each course on its weeks within the reference weeks; the
  // copies' numbers (0 where nothing was copied) in item order, a failing
  // item giving none.
  TRef<IResultat> DupliquerTableau(const TCardinalDynArray& ATableauCours, const TypeDomaine& ADomaineDeReference,
                                   TCardinalDynArray& ATableauCoursDupliques,
                                   TypeOptionOperationTableau AOption) override;
  // One item of DupliquerTableau, in a transaction of its own: the copy,
  // its family compacted, checked and tested; ACopie its final number.
  TRef<IResultat> DupliquerCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t& ACopie);
  // The copy of ASource on its weeks within ADomaine (a parent with its
  // children), unplaced, owned by the connected user, with its memo,
  // availabilities, relations and protections; a child of APere when not
  // 0 (ASource must then be a child). ACopie 0 when nothing was copied.
  void DupliquerCours(uint32_t ASource, const TypeDomaine& ADomaine, TRef<IResultat>& AResultat, uint32_t APere,
                      uint32_t& ACopie);
  // The weeks of the course within ADomaine: its placed weeks there when
  // placed, else its count (bounded by its potential weeks there unless it
  // is Superposable).
  uint32_t NombreSemainesCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // A potential week within ADomaine and, on those weeks, a resource the
  // connected user may use.
  bool CoursAvecRessourceAccessible(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // Links the course to the curriculum (a second link of the same pair is
  // made too). No transaction, no right; every potential week locked is
  // refused.
  TRef<IResultat> AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus) override;
  // The links to the removed curricula undone, then those to the added ones
  // made where missing. No transaction, no right; every potential week
  // locked is refused.
  TRef<IResultat> ModifierCursus(uint32_t ANumeroCours, TCardinalDynArray ACursusAjoutes,
                                 TCardinalDynArray ACursusEnleves) override;
  TRef<IResultat> ModifierCursusTableau(const TCardinalDynArray& ATableauCours, TCardinalDynArray ACursusAjoutes,
                                        TCardinalDynArray ACursusEnleves, TypeOptionOperationTableau AOption) override;
  // The model's settings given to the course and its family (a child's
  // brothers and parent), all or nothing: a step that fails rolls every
  // change back and its failure is the answer.
  TRef<IResultat> AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours, const TypeDomaine& ADomaine,
                                       bool AAppliquerType, bool AAppliquerProprietesPlacement) override;
  // A new parent link; both numbers must be courses (0 refused). Its number.
  uint32_t CreerRelationParenteCours(uint32_t ANumeroPere, uint32_t ANumeroFils);
  // The relations of the destination replaced by those of the source, each
  // on its weeks within ADomaine (none made where nothing is left); with
  // ATesterProtection, a resource protected for the connected user is not
  // copied. Made through the course service of the proxy list.
  void CopierRelationsCours(uint32_t ASource, uint32_t ADestination, bool ATesterProtection,
                            const TypeDomaine& ADomaine);
  // The access protections of the source given to its copy, but the one
  // naming the copy's owner; then the source's owner is granted access to
  // the copy when the copy would lock him out.
  void CopierProtectionsCours(uint32_t ASource, uint32_t ACopie);

  // --- Course properties on a domain of weeks (ImplServiceZV_CoursProprietes.cpp) ---
  // The memo of the course: changed when it has one and the text is not
  // empty, deleted for an empty text, created when it has none (an empty
  // text then changes nothing). Each of the three changes first needs the
  // right to modify courses.
  void AffecterMemoCours(uint32_t ANumeroCours, const Chaine& ATexte);
  // A new memo article of that text for a course without memo
  // ("Contexte d'appel incorrect" for one that has a memo).
  void CreerMemoCours(uint32_t ANumeroCours, const Chaine& ATexte);
  void ModifierTexteMemoCours(uint32_t ANumeroCours, const Chaine& ATexte);
  // NumeroMemo 0, then the memo article destroyed (a memo article that
  // cannot be read or destroyed is left).
  void SupprimerMemoCours(uint32_t ANumeroCours);

  // --- The properties on a domain of weeks ---
  // Each item in a transaction of its own, its destination (the number the
  // family compaction gives, the item's own when its exception is
  // recorded) in ATableauCoursDest, in item order. A parent stands for its
  // children (none for a parent marked NonEvaluable); a course that already
  // has the value is left as it is.
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ATableauCours, uint32_t ANumeroPonderation,
                                             const TypeDomaine& ADomaineTraitement,
                                             TCardinalDynArray& ATableauCoursDest,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPonderationT2Tableau(const TCardinalDynArray& ATableauCours, uint32_t ANumeroPonderation,
                                               const TypeDomaine& ADomaineTraitement,
                                               TCardinalDynArray& ATableauCoursDest,
                                               TypeOptionOperationTableau AOption) override;
  // Then, for a typology whose roll call is given (yes or no), the
  // mandatory roll call of the course given, within the item.
  TRef<IResultat> ModifierTypologieTableau(const TCardinalDynArray& ATableauCours, uint32_t ANumeroTypologie,
                                           const TypeDomaine& ADomaineTraitement, TCardinalDynArray& ATableauCoursDest,
                                           TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierSiteTableau(const TCardinalDynArray& ATableauCours, uint32_t ANumeroSite,
                                      const TypeDomaine& ADomaineTraitement, TCardinalDynArray& ATableauCoursDest,
                                      TypeOptionOperationTableau AOption) override;
  // The same shape for the memo text (compared exactly); a parent's
  // children take it, then the parent is recomputed from them.
  TRef<IResultat> ModifierMemoTableau(const TCardinalDynArray& ATableauCours, const Chaine& AMemo,
                                      const TypeDomaine& ADomaine, TCardinalDynArray& ATableauCoursDest,
                                      TypeOptionOperationTableau AOption) override;
  // The subject of parent courses only (the others succeed unchanged).
  TRef<IResultat> ModifierMatiereTableauPere(const TCardinalDynArray& ATableauCours, uint32_t ANumeroMatiere,
                                             TypeOptionOperationTableau AOption) override;
  // The subject on the treated weeks that are not locked; a parent's
  // children take it, the parent keeps its own.
  TRef<IResultat> ModifierMatiere(uint32_t ANumeroCours, uint32_t ANumeroMatiere,
                                  const TypeDomaine& ADomaineTraitement, uint32_t& ANumeroCoursDest) override;
  // The duration, from the top (the start moves by the difference) or not;
  // refused ("La modification demandée est inefficace sur le domaine") for
  // 0, beyond the places of a day, a course the treated weeks miss, or one
  // that cannot take it at its place.
  TRef<IResultat> ModifierDureeTableau(const TCardinalDynArray& ATableauCours, uint32_t ADuree, bool AParLeHaut,
                                       bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement,
                                       TCardinalDynArray& ATableauCOursDest,
                                       TypeOptionOperationTableau AOption) override;
  // No transaction and no right of its own; the course alone (children
  // unchanged), refused when every potential week is locked.
  TRef<IResultat> ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig) override;
  TRef<IResultat> ModifierAppelObligTableau(const TCardinalDynArray& ATableauCours, bool AAppelOblig,
                                            TypeOptionOperationTableau AOption) override;

  // The field that a change on a domain sets, and its value.
  enum class TypeChampCours : uint8_t { Ponderation, PonderationT2, Typologie, Site, Memo, Matiere };
  struct TypeValeurChampCours {
    TypeChampCours Champ;
    uint32_t Numero = 0;  // all but the memo
    Chaine Texte;         // the memo
  };
  // The value on the weeks of ADomaine of a course that is not a parent:
  // the whole of a mobile unplaced course, else the part inside the weeks
  // after a split (the whole course when the split is refused, AResultat
  // then its refusal). A course the weeks miss: "Modification impossible"
  // ("La modification demandée est inefficace sur le domaine" for the
  // subject).
  void ModifierChampCoursSurDomaine(uint32_t ANumeroCours, const TypeValeurChampCours& AValeur,
                                    TRef<IResultat>& AResultat, const TypeDomaine& ADomaine);
  // The number field on the course, and on its parent for a child.
  void AffecterChampCoursEtPere(uint32_t ANumeroCours, const TypeValeurChampCours& AValeur);
  // One item of the weighting, typology and site operations, in the
  // caller's transaction.
  void ModifierChampCoursNumero(uint32_t ANumeroCours, const TypeValeurChampCours& AValeur,
                                TRef<IResultat>& AResultat, uint32_t& ANumeroCoursDest, const TypeDomaine& ADomaine);
  // The subject on the course alone.
  void AffecterMatiereCours(uint32_t ANumeroCours, uint32_t ANumeroMatiere);
  // The duration of a course that is not a parent, a placed one moved by
  // ADecalage places; the reservation request tied to it told of both
  // (its failures ignored).
  void AffecterDureeCours(uint32_t ANumeroCours, uint32_t ADuree, int64_t ADecalage);
  // One of the weighting, typology and site operations (AMethode: its
  // name, for its user operation).
  TRef<IResultat> ModifierChampTableau(const char16_t* AMethode, const TCardinalDynArray& ATableauCours,
                                       const TypeValeurChampCours& AValeur, const TypeDomaine& ADomaineTraitement,
                                       TCardinalDynArray& ATableauCoursDest, TypeOptionOperationTableau AOption);
  // The array pattern with a destination list: the step's destination when
  // it succeeds, the item's own number when its exception is recorded.
  TRef<IResultat> OperationTableauCoursVersDestinations(
      const TCardinalDynArray& ATableauCours, TypeOptionOperationTableau AOption, TCardinalDynArray& ATableauCoursDest,
      const std::function<void(uint32_t, uint32_t&)>& AEtape);
  // --- Placement properties and week domains (ImplServiceZV_CoursPlacement.cpp) ---
  // Gives the child AFilsDestination the relations of its brother
  // AFilsSource, which must be a child that is not mobile
  // (TResultatBaseContexteIncorrect otherwise): an equivalent relation
  // (same resource, same rank among the course's relations with it) takes
  // the union of both weeks, and a resource the destination lacks comes
  // with the source's weeks.
  void FusionnerRelationsDansCoursFrere(uint32_t AFilsSource, uint32_t AFilsDestination);
  // A parent about to become mobile: each child gets the relations of the
  // child before it, then of the child after it.
  void PartagerRelationsEntreFils(uint32_t ANumeroPere);
  // A mobile parent about to become fixed: every relation of a child keeps
  // only the child's course weeks when it is placed, its potential weeks
  // otherwise.
  void RestreindreRelationsDesFils(uint32_t ANumeroPere);

  // The course, then its children for a parent, or its parent for a child
  // when AAussiLePere.
  TCardinalDynArray CoursEtFamille(uint32_t ANumeroCours, bool AAussiLePere) const;
  // Each course read, changed by AChanger and written, in order.
  void EcrireCours(const TCardinalDynArray& ACours, const std::function<void(TypeCours&)>& AChanger);

  // Each course's step guarded as the common guard says, its children (a
  // parent's) and its parent (a child's) taking the head count too.
  TRef<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ATableauCours, uint32_t AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  // A course protected for the connected user is refused; a child is left
  // as it is, reported as a success.
  TRef<IResultat> ModifierStatusExportSolvarinTableau(const TCardinalDynArray& ATableauCours,
                                                      TypeStatusExportationSolvarin AStatusExportSolvarin,
                                                      TypeOptionOperationTableau AOption) override;
  // The former regrouping is then offered to the regrouping service's
  // deletion, which keeps it while a course still uses it.
  TRef<IResultat> ModifierRegroupementDuTableau(const TCardinalDynArray& ATableauCours,
                                                uint32_t ANumeroRegroupementCours,
                                                TypeOptionOperationTableau AOption) override;
  // No right needed; a child is refused (its parent's children follow it).
  TRef<IResultat> ModifierRespecterPausesTableau(const TCardinalDynArray& ATableauCours, bool ARespecterPauses,
                                                 TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierProprietesPlacementTableau(const TCardinalDynArray& ATableauCours, bool AFractionnable,
                                                     TypeMobiliteCours AMobilite,
                                                     TypeOptionOperationTableau AOption) override;
  // The course's fractionability kept, Mobile or Determine.
  TRef<IResultat> ModifierMobiliteTableau(const TCardinalDynArray& ATableauCours, bool AMobile,
                                          TypeOptionOperationTableau AOption) override;
  // The resulting course of each successful step in ATableauCoursDest, in
  // order.
  TRef<IResultat> ModifierDomainesTableau(const TCardinalDynArray& ATableauCours, const TypeDomaine& ADPAAjouter,
                                          const TypeDomaine& ADPAEnlever, const TypeDomaine& ADCAAjouter,
                                          const TypeDomaine& ADCAEnlever, bool ARemplacementPeriode,
                                          int32_t ANouvNbSeances, bool AOnForce,
                                          TypeEnsembleEtatCours AEtatsOuLeVerrouillageEstActifEnMono,
                                          bool APlacementSurJourFerie, uint32_t APlaceFutur,
                                          bool AOnForcePlacementCours,
                                          bool ADeplacementDomaineAEnleverVersDomaineAJouter,
                                          const TypeDomaine& APeriodeAffichage, TCardinalDynArray& ATableauCoursDest,
                                          TypeOptionOperationTableau AOption) override;

  // One course's new fractionability and mobility: refused
  // (TResultatBaseAnnulationTraitementAvecErreur) for a child, for the
  // course's own values and for values the rules do not allow it.
  TRef<IResultat> ModifierProprietesPlacementCours(uint32_t ANumeroCours, bool AFractionnable,
                                                   TypeMobiliteCours AMobilite);
  // Each answers the course that carries the result (a family compacted
  // may be carried by another course).
  uint32_t ModifierFractionnableCours(uint32_t ANumeroCours, bool AFractionnable);
  uint32_t ModifierMobiliteProprietesCours(uint32_t ANumeroCours, TypeMobiliteCours AMobilite);
  // The week domains of a simple course or a parent (and its children)
  // that becomes mobile or fixed; nothing for a child or when the course
  // already is.
  void ModifierMobiliteCours(uint32_t ANumeroCours, bool AMobile);

  // One course's change of weeks: refused (TResultatBaseModificationImpossible)
  // for a change of nothing, without the right to modify courses, and when
  // the rules refuse the change; a placed course whose count or course
  // weeks grow is placed again where it was. ACoursResultat: the course
  // that carries the result.
  TRef<IResultat> ModifierDomainesCours(uint32_t ANumeroCours, const TypeParametresModificationDomaines& AParametres,
                                        uint32_t& ACoursResultat);
  // The same on the current course (course cursor); false when the rules
  // refuse the change.
  bool ModifierDomainesCoursCourant(const TypeParametresModificationDomaines& AParametres, uint32_t& ACoursResultat);
  // The change written into the current course, then carried into each of
  // its relations. AForcer: the relations report the resources' changed
  // weeks even for a course that is not placed.
  void AppliquerModificationDomainesCoursCourant(const TypeParametresModificationDomaines& AParametres, bool AForcer);
  // The new potential weeks, course weeks and count into the current
  // course's buffer, each when not empty (not 0), as the course's mobility
  // and state allow.
  void AppliquerDomainesAuCoursCourant(TypeDomaine ANouveauPotentiel, TypeDomaine ANouveauCours, uint32_t ANombre);

  // --- Placing and locking (ImplServiceZV_CoursPose.cpp) ---
  // The course placed (AEtat APoser, EnEchec or NonPlacable: taken off, at
  // NONPLACE) at APlace on the weeks of ADomaine, split when they cover
  // part of its weeks; ANumeroCoursDest the course placed. A locked course
  // asked Pose stays Impose. Placed or locked, the place is first checked
  // against the engine's evaluation over the year: refused
  // ("Erreur sur traitement comptabilisée dans les Echecs"), nothing moved,
  // where it is impossible on one of those weeks, or with AForcerSurBleu
  // only where blocked or on a public holiday; AForcerSurRouge checks
  // nothing and unplaces the courses in the way, locked ones too unless
  // Impose is in AEtatsouLeVerrouillageEstActif.
  TRef<IResultat> ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t APlace,
                                          TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool AForcerSurBleu,
                                          bool AForcerSurRouge, bool APlacementSurJourFerie,
                                          TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                          const TypeDomaine& ADomaineTraitement) override;
  // Each course (a parent: its children but the NonCompactable ones) taken
  // off the timetable on the treatment weeks; a course not placed, or
  // locked under the locked states, succeeds with nothing to unplace (0);
  // a placed one the weeks miss fails. ATableauCoursDest: the courses
  // unplaced, as numbered after their families' compaction, ascending.
  TRef<IResultat> DepositionnerTableau(const TCardinalDynArray& ATableauCours,
                                       TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                       const TypeDomaine& ADomaineTraitement, TCardinalDynArray& ATableauCoursDest,
                                       TypeOptionOperationTableau AOption) override;
  // The state written on each course, on each child of a parent (one child
  // in a state that cannot change fails the family): EnEchec or APoser to
  // NonPlacable, NonPlacable to APoser, Pose to Impose, Impose to Pose. The
  // first two compact each family and answer where each course went.
  TRef<IResultat> RendreNonPlacableTableau(const TCardinalDynArray& ATableauCours, TCardinalDynArray& ATableauCoursDest,
                                           TypeOptionOperationTableau AOption) override;
  TRef<IResultat> RendrePlacableTableau(const TCardinalDynArray& ATableauCours, TCardinalDynArray& ATableauCoursDest,
                                        TypeOptionOperationTableau AOption) override;
  TRef<IResultat> VerrouillerTableau(const TCardinalDynArray& ATableauCours, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> DeverrouillerTableau(const TCardinalDynArray& ATableauCours,
                                       TypeOptionOperationTableau AOption) override;

  // Whether the engine's evaluation of the course over the year accepts
  // APlace on every week of ADomaine (a place outside the week never).
  bool PlaceAcceptee(uint32_t ANumeroCours, uint32_t APlace, const TypeDomaine& ADomaine, bool AForcerSurBleu,
                     bool APlacementSurJourFerie, const TypeEnsembleEtatCours& AEtatsVerrouilles);
  // One course in a transaction of its own; ADestination the course
  // unplaced, 0 when nothing was. AResultat "La modification demandée est
  // inefficace sur le domaine" for a placed course the weeks miss.
  void DepositionnerCours(uint32_t ANumeroCours, uint32_t& ADestination, TRef<IResultat>& AResultat,
                          const TypeDomaine& ADomaine, const TypeEnsembleEtatCours& AEtatsVerrouilles);
  // A child of a parent being unplaced; "Contexte d'appel incorrect" for a
  // course that is not a child.
  void DepositionnerCoursFils(uint32_t ANumeroFils, const TypeEnsembleEtatCours& AEtatsVerrouilles,
                              const TypeDomaine& ADomaine);

  // One change of state written directly: the operation, the states it
  // accepts, the state written, and whether each item's family is
  // compacted with it (else every family after the loop).
  struct TypeChangementEtatCours {
    const char16_t* Methode;
    TypeEnsembleEtatCours Depuis;
    TypeEtatCours Vers;
    bool CompacteParElement;
  };
  static const TypeChangementEtatCours KRendreCoursNonPlacable, KRendreCoursPlacable, KVerrouillerCours,
      KDeverrouillerCours;
  // A course that is not a parent ("Contexte d'appel incorrect"); a state
  // the change does not accept: "Modification impossible".
  void ChangerEtatCours(uint32_t ANumeroCours, const TypeChangementEtatCours& AChangement);
  // The common guard, then the course, or each child of a parent.
  void ChangerEtatCoursEtFils(uint32_t ANumeroCours, const TypeChangementEtatCours& AChangement);
  // The array form; ATableauCoursDest given for the changes compacted per
  // item.
  TRef<IResultat> ChangerEtatTableau(const TypeChangementEtatCours& AChangement, const TCardinalDynArray& ATableauCours,
                                     TCardinalDynArray* ATableauCoursDest, TypeOptionOperationTableau AOption);

  // --- Deletion, compaction, splitting and grouping (ImplServiceZV_CoursStructure.cpp) ---
  // Each course deleted wholly, or on the treatment weeks it holds (less the
  // locked weeks where something placed lies), reported under its parent's
  // number; parents left without child deleted, the others compacted.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCours, const TypeDomaine& ADomaineTraitement,
                                   bool AForcerLesDroits, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActifEnMono,
                                   TypeOptionOperationTableau AOption) override;
  // ATableauCoursDest: the course carrying each family afterwards, for the
  // courses compacted without exception, in order.
  TRef<IResultat> CompacterTableau(const TCardinalDynArray& ATableauCours, TCardinalDynArray& ATableauCoursDest,
                                   TypeOptionOperationTableau AOption) override;
  // A simple course becomes a parent of two children, a child gets a
  // sibling: ANoCoursDansFraction holds the weeks asked, ANoCoursHorsFraction
  // the others.
  TRef<IResultat> Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission, uint32_t ANbSemainesScission,
                              uint32_t& ANoCoursDansFraction, uint32_t& ANoCoursHorsFraction) override;
  // The simple courses become the children of a new parent, which is then
  // compacted; ANumeroCree the course that results.
  TRef<IResultat> RegrouperCoursSimpleDansCoursPere(const TCardinalDynArray& ATableauCours, bool AEstVariable,
                                                    bool AEstMobile, bool AEstCumulable,
                                                    uint32_t& ANumeroCree) override;
  // One course in a transaction of its own; a refusal raises its result.
  // ADansSuppressionDuPere: deleted wholly as part of its parent's deletion.
  TRef<IResultat> SupprimerCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaineTraitement,
                                           bool ADansSuppressionDuPere, TypeEnsembleEtatCours AEtats,
                                           bool AForcerLesDroits);
  // The course and what hangs on it: curriculum links, resource relations
  // (with the children's equivalents when asked), parent links,
  // availabilities, protections, memo, room-request link, roll calls.
  void DetruireCoursEtDependances(uint32_t ANumeroCours, bool AAvecRelationsDesFils);
  // The parent's weeks become the unions of its children's, its meetings
  // their sum; its relations follow.
  void RecalculerDomainesCoursPere(uint32_t ANumeroPere);
  // Each relation kept within the course weeks (deleted when none is left);
  // a mobile child is refused.
  void RestreindreRelationsAuDomaineCours(uint32_t ANumeroCours);
  void RestreindreRelationAuDomaine(uint32_t ANumeroRelation, const TypeDomaine& ADomaine);
  // The absorbed child merged into the target when they agree on every
  // criterion; false with the differences otherwise, or when a step raises
  // (nothing then changed).
  bool FusionnerCoursFreres(uint32_t ACible, uint32_t AAbsorbe, uint32_t& AResultant,
                            TypeEnsembleCompactabilite& ADifferences);
  // The parent's state, weeks and shared values made again from its
  // children.
  void RecalculerCoursPere(uint32_t ANumeroPere);
  // A child unplaced, then destroyed with what hangs on it.
  void DepositionnerEtSupprimerCoursFils(uint32_t ANumeroFils);
  // Every curriculum link of the source copied to the destination; the
  // links the destination lacks.
  void RecopierCursusDuCours(uint32_t ASource, uint32_t ADestination);
  void CompleterCursusDuCours(uint32_t ASource, uint32_t ADestination);

 private:
  void SupprimerCoursEntier(uint32_t ANumeroCours, const TypeCours& ACours, const TypeDomaine& AEffectif,
                            bool ADansSuppressionDuPere, TypeEnsembleEtatCours AEtats, bool AForcerLesDroits);
  // The weeks of the course within AEffectif taken out of its domains; an
  // error result when the change of its domains is refused.
  TRef<IResultat> SupprimerCoursEnPartie(uint32_t ANumeroCours, const TypeCours& ACours, const TypeDomaine& AEffectif,
                                         TypeEnsembleEtatCours AEtats, bool AForcerLesDroits);
  // Whether the course can be split on the weeks into ANombre meetings.
  static bool ControlerScissionCours(const TypeCours& ACours, const TypeDomaine& ADomaine, uint32_t ANombre);
  // AFraction: the weeks of the course taken by the split.
  void FractionnerCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ANombre, TypeDomaine& AFraction,
                        uint32_t& ANoCoursDansFraction, uint32_t& ANoCoursHorsFraction);
  // A child of APere copied from ASource, less ANombre meetings and the
  // weeks of ADomaine.
  uint32_t CreerFractionCours(uint32_t ASource, uint32_t APere, const TypeDomaine& ADomaine, uint32_t ANombre);
  void ReduireCoursFractionne(uint32_t ANumeroCours, uint32_t ANombre, const TypeDomaine& ADomaine);

 protected:
  void DefinirProxies() override;

  // Opens the user operation of the table for AMethode (nil for none); the
  // caller keeps the reference until it returns.
  TRef<INotifieurDebutFinOperationCours> OuvrirOperation(const char16_t* AMethode);
  // The array pattern over the course table: AEtape(course, number to
  // report, which starts as the course) per element, each in a
  // transaction of its own.
  TRef<IResultat> OperationTableauCours(const TCardinalDynArray& ATableauCours, TypeOptionOperationTableau AOption,
                                        const std::function<TRef<IResultat>(uint32_t, uint32_t&)>& AEtape);
  // The common guard: TResultatBaseDroitsInsuffisants without the right to
  // modify courses, then TResultatBaseModificationHorsDomaine when every
  // potential week of the course is locked.
  void VerifierModificationCours(const TypeCours& ACours);
  // Raises TResultatBaseDroitsInsuffisants without the right to modify
  // courses.
  static void ExigerDroitModificationCours();

  // --- Reading ---
  TXiCours* Cours() const { return BaseXiZV()->XiCours(); }
  TXiRelationCours* RelationsCours() const { return BaseXiZV()->XiRelationCours(); }
  TXiRessource* Ressources() const { return BaseXiZV()->XiRessource(); }
  const TRequetesCours& RequetesCours() const;
  TypeCours LireCours(uint32_t ANumeroCours) const;
  TypeRelationCours LireRelation(uint32_t ANumeroRelation) const;
  TypeRessource LireRessource(uint32_t ANumeroRessource) const;
  // The locked weeks of the time parameters (DomaineVerrouillage).
  TypeDomaine SemainesVerrouillees() const;
  // A week set of a caller, under the mask of weeks 1 to 52.
  static TypeDomaine Masquer(const TypeDomaine& ADomaine) { return ADomaine * DomaineComplet; }
  // The potential weeks of the course's parent for a child, of the course
  // itself otherwise.
  TypeDomaine DomainePotentielDeReference(const TypeCours& ACours, uint32_t ANumeroCours) const;
  // A placed course: Impose or Pose.
  static bool EstPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }
  // The parent of a child, the course itself otherwise (0 for a child
  // whose link is gone).
  uint32_t NumeroPere(uint32_t ANumeroCours) const;
  TCardinalDynArray ListeFils(uint32_t ANumeroPere) const;
  TCardinalDynArray ListeFreres(uint32_t ANumeroCours) const;

 private:
  // TResultatBaseArticleParDefaut (on the resource table) for one of the
  // empty resources.
  void RefuserRessourceVide(uint32_t ANumeroRessource) const;
  void SupprimerRelationsEquivalentesDesFils(uint32_t ANumeroRelationPere);
  // The cursors on the course and the resource (put back after), then
  // MAJRelationsPereApresModificationRessource.
  bool ModifierRessourceDansCoursPositionne(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                            TypeModificationDomaineRessource& AModification);
  // The block that carries weeks to add and to remove into one relation of
  // the current course.
  TypeParametresModificationDomaines ParametresPourRelation(const TypeDomaine& AAjouter,
                                                            const TypeDomaine& AEnlever) const;
  // A room group: one relation per room, visited first to last when adding,
  // last to first when removing.
  void ModifierSallesDuGroupe(uint32_t AGroupe, uint32_t ANombreSalles,
                              const TypeModificationDomaineRessource& AModification);
  // Any other resource X of the change of AR: its one relation.
  void ModifierRelationUnique(uint32_t AX, uint32_t AR, bool ARGroupe, const TypeModificationDomaineRessource& APrepare,
                              TypeModificationDomaineRessource& AModification);
  // Removes the weeks from the other relations of the current course that
  // are groups linked to the resource AResource, stopping at the first.
  void RetirerSemainesDesGroupesLies(uint32_t ARessource, const TypeDomaine& ASemaines, bool AMobileOuSimple);

  // --- Availabilities by days and places of the day ---
  struct TypeDemandeJoursEtPlaces {
    TypeGenreDisponibilite Genre;
    TypeDomaine Domaine;
    uint32_t PremierJour, DernierJour, PlaceJourDebut, PlaceJourFin;
    bool Ajout;  // else a removal
  };
  // One course's step, in a transaction of its own under the user
  // operation: the right, the protection for the connected user
  // (AResultat RMI_Protege), a potential week not locked (else RMI_Erreur
  // for an addition, RMI_Protege for a removal), then the intervals added
  // to or taken from the parent of a child, the course itself otherwise;
  // RMI_OK then.
  TRef<IResultat> DisponibiliteJoursEtPlaces(uint32_t ANumeroCours, const TypeDemandeJoursEtPlaces& ADemande,
                                             TypeResultatModificationDisponibilite& AResultat);
  // The array form: every course in array order, whatever the option and
  // the failures, each counted by the AResultat its step reached.
  TRef<IResultat> DisponibiliteDuTableau(const TCardinalDynArray& ATableauCours,
                                         const TypeDemandeJoursEtPlaces& ADemande, uint32_t& ANbTotalementTraites,
                                         uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
                                         TypeOptionOperationTableau AOption);
};
