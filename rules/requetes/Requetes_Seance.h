// Course occurrences, the hours of course an absence covers, the absences
// over a week set and the places of the time grid.
//
// A placed course takes place in each week of its weeks at its place (day
// x places per day + place of the day) for `Duree` places; seen from one of
// its resources, one such week is an occurrence (`TypeSeance`). A period is
// given by a week set, a first place and a last place: from the first place
// in its first week to the last place in its last week, whole weeks
// between.
//
// Query objects as the course queries (rules/requetes/Requetes_Cours.h).
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>
#include <vector>

#include "data/base/BaseXi.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/containers/TypesUtiles.h"
#include "model/base/RequetesZV.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/tables/TableZV_AbsenceEleve.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_RelationCours.h"
#include "model/tables/TableZV_RelationRessourceEleve.h"
#include "model/tables/TableZV_Ressource.h"
#include "platform/time/DateTime.h"

struct TypeSeance {
  uint8_t Semaine = 0;  // 1 to 52
  uint32_t NumeroCours = 0;
  // The course relation the occurrence was found through; 0 without one.
  uint32_t NumeroRelationCours = 0;
  friend bool operator==(const TypeSeance&, const TypeSeance&) = default;
};
// Occurrences are appended; nothing is removed or sorted.
using TListeSeances = std::vector<TypeSeance>;

struct TypeHeuresAbsences {
  TDateTime HCours;  // the course time covered
  TDateTime HOblig;  // the part of it in courses with a mandatory roll call
};

class TRequetesParametresTemps : public TRequetesXi {
 public:
  explicit TRequetesParametresTemps(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}

  // The product day (1 = Monday ... 7) of a place, the grid starting on the
  // first working day.
  int32_t PlaceDansLaGrilleEnJourZV(uint32_t APlace) const;
  int32_t PlaceDansLaGrilleEnJourZVAvec1erJourDeGrille(uint32_t APlace, int32_t APremierJour) const;
  // A number of minutes in places (whole division); 0 when the grid has no
  // places per hour or more than 60.
  uint32_t MinutesEnDuree(uint32_t AMinutes) const;

  TParametresTemps* FParametresTemps;
};

class TRequetesSeance : public TRequetesXi {
 public:
  TRequetesSeance(TXiCours* AXiCours, TFactoryTypeSemaineEtPlace* AFactory, TXiRessource* AXiRessource,
                  TXiAbsenceEleve* AXiAbsenceEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                  TXiRelationCours* AXiRelationCours)
      : FXiCours(AXiCours),
        FXiRelationCours(AXiRelationCours),
        FXiRelationRessourceEleve(AXiRelationRessourceEleve),
        FXiAbsenceEleve(AXiAbsenceEleve),
        FFactoryTypeSemaineEtPlace(AFactory),
        FXiRessource(AXiRessource) {}

  // Every course but the parents, by ident: its occurrences seen from its
  // teachers, then, for the weeks without one, its occurrences without
  // relation.
  void AjouterSeancesSurPeriode(TListeSeances& AListe, const TypeDomaine& ADomaine, uint32_t APremierePlace,
                                uint32_t ADernierePlace) const;
  // The occurrences of the resource's courses seen from the resource with
  // that genre.
  void AjouterSeancesSurPeriodePourRessource(TListeSeances& AListe, uint32_t ANumeroRessource,
                                             const TypeDomaine& ADomaine, uint32_t APremierePlace,
                                             uint32_t ADernierePlace, TypeGenreRessource AGenre) const;
  void AjouterSeancesSurPeriodePourProfesseur(TListeSeances& AListe, uint32_t ANumeroProfesseur,
                                              const TypeDomaine& ADomaine, uint32_t APremierePlace,
                                              uint32_t ADernierePlace) const {
    AjouterSeancesSurPeriodePourRessource(AListe, ANumeroProfesseur, ADomaine, APremierePlace, ADernierePlace,
                                          TypeGenreRessource::Professeur);
  }
  // Those of every resource of the student, each seen from it.
  void AjouterSeancesSurPeriodePourEleve(TListeSeances& AListe, uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                         uint32_t APremierePlace, uint32_t ADernierePlace) const;
  // The course time the absence covers (an occurrence found through two
  // resources of the student counts twice).
  TypeHeuresAbsences GetHeuresAbsencesDeAbsence(uint32_t ANumeroAbsenceEleve) const;

  TXiCours* FXiCours;
  TXiRelationCours* FXiRelationCours;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;
  TXiAbsenceEleve* FXiAbsenceEleve;
  TFactoryTypeSemaineEtPlace* FFactoryTypeSemaineEtPlace;
  TXiRessource* FXiRessource;

 private:
  struct TypePeriode;
  // The occurrences of a placed course that is no parent seen through one
  // of its relations; the weeks appended go into ASemainesListees.
  void AjouterSeancesDeRelation(TListeSeances& AListe, uint32_t ANumeroCours, const TypeCours& ACours,
                                uint32_t ANumeroRelation, const TypeRelationCours& ARelation,
                                const TypePeriode& APeriode, TypeDomaine& ASemainesListees) const;
  // The occurrences of one course seen from its teachers, then, for the
  // weeks ASemainesDejaListees and the teachers' occurrences leave, those
  // without relation.
  void AjouterSeancesDuCours(TListeSeances& AListe, uint32_t ANumeroCours, const TypePeriode& APeriode,
                             TypeDomaine ASemainesDejaListees) const;
};

class TRequetesAbsenceEleve : public TRequetesXi {
 public:
  TRequetesAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TParametresTemps* AParametresTemps)
      : FXiAbsenceEleve(AXiAbsenceEleve), FParametresTemps(AParametresTemps) {}

  // Over each run of consecutive weeks of the set, from its first week's
  // place 0 to its last week's last place, the earliest run first.
  bool AuMoinsUneAbsenceSurDomaine(const TypeDomaine& ADomaine) const;
  // The absences of each run, run after run (one reaching two runs comes
  // twice).
  TCardinalDynArray ListeAbsencesSurDomaine(const TypeDomaine& ADomaine) const;
  TCardinalDynArray ListeAbsencesEleveNumeroSurDomaine(uint32_t ANumeroEleve, const TypeDomaine& ADomaine) const;
  // Over the one period from the first week's APlacePremiereSemaine to the
  // last week's APlaceDernierSemaine, ascending.
  TCardinalDynArray ListeAbsencesSurDomaineEtPlace(const TypeDomaine& ADomaine, uint32_t APlacePremiereSemaine,
                                                   uint32_t APlaceDernierSemaine) const;
  TCardinalDynArray ListeAbsencesEleveNumeroSurDomaineEtPlaces(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                                               uint32_t APlacePremiereSemaine,
                                                               uint32_t APlaceDernierSemaine) const;

  TXiAbsenceEleve* FXiAbsenceEleve;
  TParametresTemps* FParametresTemps;

 private:
  // AVisiter(first week, last week) for each run, until it answers true;
  // whether one did.
  template <class V>
  static bool ParcourirSuites(const TypeDomaine& ADomaine, V&& AVisiter);
};
