// The course queries: the resources and students of a course, the courses
// of a resource, parent and child courses, durations and the booking
// request tied to a course.
//
// Like every query object (data/base/BaseXi.h, `TRequetesXi`), it is made
// once by the product base with the tables it reads, answers from them
// alone and changes nothing: indexes are walked with search iterators,
// never with a table's cursor, and no transaction is opened. Sets are
// handed out ascending and without duplicates, lists in order of discovery;
// week sets are cut to weeks 1 to 52. A plain read of a missing article
// raises EExceptionArticleInexistant ("Article inexistant").
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "data/base/BaseXi.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_DemandeReservation.h"
#include "model/tables/TableZV_RegroupementCours.h"
#include "model/tables/TableZV_RelationCours.h"
#include "model/tables/TableZV_RelationParenteCours.h"
#include "model/tables/TableZV_RelationRessourceEleve.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/types/Type_GenreRessource.h"
#include "model/types/TypesCours.h"
#include "rules/requetes/Type_RessourceExDomaine.h"

class TRequetesRessources;

// The six genres of resources.
inline constexpr TypeListeGenreRessource KTousGenresRessources{
    TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
    TypeGenreRessource::TD,         TypeGenreRessource::Option, TypeGenreRessource::Salle};

class TRequetesCours : public TRequetesXi {
 public:
  TRequetesCours(TXiCours* AXiCours, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                 TRequetesRessources* ARequetesRessources, TXiDemandeReservation* AXiDemandeReservation,
                 TXiRessource* AXiRessource, TXiRelationCours* AXiRelationCours,
                 TXiRegroupementCours* AXiRegroupementCours, TXiRelationParenteCours* AXiRelationParenteCours);

  // The resources of every relation of the course, whatever the weeks and
  // the genre.
  TCardinalDynArray ListeRessourcesDeCoursNumero(uint32_t ANumeroCours) const;
  // Those of a genre of the set whose relation meets the reference weeks;
  // nothing (the relations not read) for an empty week set.
  TCardinalDynArray ListeRessourcesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineDeReference,
                                                 const TypeListeGenreRessource& AListeGenreRessource) const;
  // The same selection, each relation's resource with the relation's whole
  // weeks (not cut to the reference weeks), as a sorted set.
  TypeRessourceExDomaineDynArray ListeRessourcesEtDomaineDeCoursNumero(
      uint32_t ANumeroCours, const TypeDomaine& ADomaineDeReference,
      const TypeListeGenreRessource& AListeGenreRessource) const;
  TypeRessourceExDomaineDynArray ListeRessourcesEtDomaineDeCoursNumero(uint32_t ANumeroCours) const {
    return ListeRessourcesEtDomaineDeCoursNumero(ANumeroCours, DomaineComplet, KTousGenresRessources);
  }
  // The same items, a group's weeks taken off the classes and parts of the
  // course that belong to it.
  TypeRessourceExDomaineDynArray ListeRessourcesEtDomaineDeCoursNumeroSansComposanteDeRegroupement(
      uint32_t ANumeroCours, const TypeDomaine& ADomaineDeReference,
      const TypeListeGenreRessource& AListeGenreRessource) const;

  // The courses of every relation of the resource.
  TCardinalDynArray NumerosCoursDeRessourceNumero(uint32_t ANumeroRessource) const;
  // One item per relation of the resource whose relation and course exist:
  // the course with the relation's weeks (met with the course's when it is
  // placed); items without a week left out.
  TypeCardinalDomaineDynArray ListeCoursEtDomaineDeRessourceNumero(uint32_t ANumeroRessource) const;

  // The students of the course's resources of that genre whose relation
  // meets the reference weeks, resource after resource (duplicates kept).
  TCardinalDynArray NumerosElevesDeCoursNumeroEtGenreRessource(uint32_t ANumeroCours,
                                                               const TypeDomaine& ADomaineDeReference,
                                                               TypeGenreRessource AGenreRessource) const;
  // Those of its classes, then of its TD groups, then of its options.
  TCardinalDynArray NumerosElevesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineDeReference) const;
  // The teachers of the courses the resource attends, on the weeks it
  // attends them within ADomaine.
  TCardinalDynArray NumerosIntervenantsDePublic(uint32_t ANumeroRessource, const TypeDomaine& ADomaine) const;

  // The parent of a child course; the course itself when it is no child; 0
  // when the child's relation is gone.
  uint32_t NumeroPere(uint32_t ANumeroFils) const;
  TCardinalDynArray ListeFils(uint32_t ANumeroPere) const;
  // The existing children in one of the states whose potential weeks meet
  // the reference weeks, ascending.
  TCardinalDynArray ListeFils(uint32_t ANumeroPere, const TypeEnsembleEtatCours& AEtatCours,
                              const TypeDomaine& ADomaineDeReference) const;
  // The other children of the course's parent (of a course that is no
  // child: its own children).
  TCardinalDynArray ListeFreres(uint32_t ANumeroCours) const;
  uint32_t NombreFils(uint32_t ANumeroPere) const;
  // The smallest of AValeurParDefaut and the places of the children.
  uint32_t PlaceDuPremierFilsDansLaSemaine(uint32_t ANumeroPere, uint32_t AValeurParDefaut) const;
  // The name of the course's grouping; empty when there is none.
  Chaine NomRegroupementDeCoursNumero(uint32_t ANumeroCours) const;

  // In half-places: the placed duration on the reference weeks (of a
  // parent, its children's), and the duration over the year.
  uint32_t DureePlaceeDuCoursNumeroSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaineDeReference) const;
  uint32_t DureeAnnuelleDuCoursNumero(uint32_t ANumeroCours) const;

  // Whether the children of the course's parent (of a parent: its own) all
  // have the parent's value; true when the course's compactability does
  // not ask for the comparison.
  bool TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(uint32_t ANumeroCours) const;
  bool TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(uint32_t ANumeroCours) const;
  bool TousLesFreresOuFilsDuCoursNumeroOntLeMemeMemo(uint32_t ANumeroCours) const;
  bool TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderation(uint32_t ANumeroCours) const;
  bool TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderationT2(uint32_t ANumeroCours) const;
  bool TousLesFreresOuFilsDuCoursNumeroOntLeMemeEffectifSaisi(uint32_t ANumeroCours) const;

  // The one booking request of the course's parent (0 when none or
  // several).
  uint32_t GetNumeroDemandeDeReservation(uint32_t ANumeroCours) const;
  bool EstLieAUneDemandeDeReservation(uint32_t ANumeroCours) const {
    return GetNumeroDemandeDeReservation(ANumeroCours) != 0;
  }
  bool EstLieAUneDemandeDeReservation(uint32_t ANumeroCours, uint32_t& ANumeroDemande) const {
    ANumeroDemande = GetNumeroDemandeDeReservation(ANumeroCours);
    return ANumeroDemande != 0;
  }
  // Some course of the table has a mandatory roll call.
  bool AuMoinsUnCoursAvecAppelOblig() const;

  TXiCours* FXiCours;
  TXiRelationParenteCours* FXiRelationParenteCours;
  TXiRegroupementCours* FXiRegroupementCours;
  TXiRelationCours* FXiRelationCours;
  TXiRessource* FXiRessource;
  TXiDemandeReservation* FXiDemandeReservation;
  TRequetesRessources* FRequetesRessources;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;

 private:
  // The course's relations of a genre of AGenres meeting ADomaine, in index
  // order (genre, then resource): AVisiter(relation).
  template <class V>
  void ParcourirRelationsDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                 const TypeListeGenreRessource& AGenres, V&& AVisiter) const;
  // The walk of the parent's children, in index order: AVisiter(child
  // number), false to stop.
  template <class V>
  void ParcourirFils(uint32_t ANumeroPere, V&& AVisiter) const;
  bool MemeValeurQueLesFils(uint32_t ANumeroCours, bool AToleranceAbsent, TypeGenreCompactabilite ACondition,
                            bool AAvecCondition, uint32_t TypeCours::*AChamp) const;
  uint32_t DureePlaceeDUnCours(const TypeCours& ACours, const TypeDomaine& ADomaineDeReference) const;
};
