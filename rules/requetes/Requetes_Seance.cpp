/*
 * Lists the course occurrences that meet a period, sums the course time an absence covers, finds
 * absences over week sets and converts grid places and minutes. The occurrence queries first turn
 * their arguments into a TypePeriode, then walk courses or relations and let Rencontre accept or
 * refuse each week. The student query runs the resource query once per resource, and the hours of
 * an absence are computed from the student query's list. Results are appended to the caller's
 * list, which the period-wide query also reads to avoid repeating weeks. The absence queries
 * either split the week set into runs or treat it as one span.
 */
#include "rules/requetes/Requetes_Seance.h"

#include <unordered_map>

#include "foundation/containers/EnsembleCardinal.h"
#include "rules/requetes/ParcoursIndex.h"

// --- The time grid ---

int32_t TRequetesParametresTemps::PlaceDansLaGrilleEnJourZV(uint32_t APlace) const {
  // Supplies the first working day of the settings as the grid's first day; the other overload
  // does the computing.
  return PlaceDansLaGrilleEnJourZVAvec1erJourDeGrille(APlace, FParametresTemps->JoursOuvres().RecupererLePremierJourOuvre());
}

int32_t TRequetesParametresTemps::PlaceDansLaGrilleEnJourZVAvec1erJourDeGrille(uint32_t APlace,
                                                                               int32_t APremierJour) const {
  // With 20 places a day, place 45 falls in column 2, counted from 0. A grid starting on day 1
  // then passes 2 + 1 - 1 = 2 to the calendar, and one starting on day 3 passes 4.
  const uint32_t parJour = FParametresTemps->PlacesParJour();
  // A grid without places has one column.
  const int64_t colonne = parJour == 0 ? 0 : static_cast<int64_t>(APlace / parJour);
  return FParametresTemps->JoursOuvres().IJourDansLaGrilleEnIJourZV(colonne + APremierJour - 1);
}

uint32_t TRequetesParametresTemps::MinutesEnDuree(uint32_t AMinutes) const {
  // The bounds on parHeure keep both divisions defined: 0 would divide by zero here, and above 60
  // the whole division 60 / parHeure would give 0 as the next divisor.
  const uint32_t parHeure = FParametresTemps->PlacesParHeure();
  if (parHeure == 0 || parHeure > 60) return 0;
  // Both divisions drop their remainder. With 2 places an hour a place lasts 30 minutes, so 59
  // minutes make 1 place.
  return AMinutes / (60 / parHeure);
}

// --- Occurrences ---

// The period asked, and the places of its weeks.
struct TRequetesSeance::TypePeriode {
  // Must stay declared ahead of the two weeks: members are initialised in declaration order, and
  // both weeks are read from this one.
  TypeDomaine Domaine;
  uint32_t PremiereSemaine = 0, DerniereSemaine = 0;
  uint32_t PremierePlace = 0, DernierePlace = 0;
  uint32_t PlacesParSemaine = 0;

  // The weeks asked are cut down to DomaineComplet first, so the first and last week come from the
  // cut set. The set may end up empty; the queries test that before they call Rencontre.
  TypePeriode(const TypeDomaine& ADomaine, uint32_t APremierePlace, uint32_t ADernierePlace, uint32_t APlaces)
      : Domaine(ADomaine * DomaineComplet),
        PremiereSemaine(Domaine.ChercherLaPremiereSemaine()),
        DerniereSemaine(Domaine.ChercherLaDerniereSemaine()),
        PremierePlace(APremierePlace),
        DernierePlace(ADernierePlace),
        PlacesParSemaine(APlaces) {}

  // Whether the occurrence of week w at APlace for ADuree places meets the
  // period of week w. Positions compare by week, then by place; a place
  // advanced past the last of its week goes to place 0 of the next week.
  bool Rencontre(uint32_t ASemaine, uint32_t APlace, uint32_t ADuree) const {
    // The end is the last place occupied, not the one after it, so a duration of 0 or 1 leaves it
    // on the start. With 100 places a week, place 99 for 2 places ends in the next week at place
    // 0.
    uint64_t finSemaine = ASemaine, finPlace = APlace;
    for (uint32_t i = 1; i < ADuree; ++i) {
      if (finPlace + 1 >= PlacesParSemaine) {
        finPlace = 0;
        ++finSemaine;
      } else {
        ++finPlace;
      }
    }
    // The first and last place bind in the first and last week alone; other weeks are open from 0
    // to their end. For weeks 3 to 5 from place 10 to place 4, a one-place course at place 2 is
    // refused in week 3 (10 > 2), accepted in week 4, and accepted in week 5 (2 <= 4).
    const uint64_t debutPeriode = ASemaine == PremiereSemaine ? PremierePlace : 0;
    const uint64_t finPeriode = ASemaine == DerniereSemaine ? DernierePlace : PlacesParSemaine;
    // The occurrence starts in week w: it starts before the period's end
    // when its place does, and ends after the period's start when it ends
    // in a later week or at a later place.
    return APlace <= finPeriode && (finSemaine > ASemaine || debutPeriode <= finPlace);
  }
};

namespace {
// A course in another state gives no occurrence. Both paths to AjouterSeancesDeRelation make this
// test beforehand, since that method does not repeat it.
bool EstPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }
}  // namespace

void TRequetesSeance::AjouterSeancesDeRelation(TListeSeances& AListe, uint32_t ANumeroCours, const TypeCours& ACours,
                                               uint32_t ANumeroRelation, const TypeRelationCours& ARelation,
                                               const TypePeriode& APeriode, TypeDomaine& ASemainesListees) const {
  // A week must be in the relation, the course and the period at once, so a teacher attached for
  // part of the course's weeks gives occurrences in that part alone.
  for (uint32_t semaine : (ARelation.DomaineRelation * ACours.DomaineCours * APeriode.Domaine).SemainesPresentes()) {
    if (!APeriode.Rencontre(semaine, ACours.Place, ACours.Duree)) continue;
    AListe.push_back({static_cast<uint8_t>(semaine), ANumeroCours, ANumeroRelation});
    // Recorded after the period test, so the caller's set holds the weeks really appended and not
    // all those of the relation.
    ASemainesListees.Inclure(semaine);
  }
}

// ASemainesDejaListees is a copy that this method goes on filling: the teachers' pass adds its
// weeks to it, and the last loop then appends what is still absent. The teachers' pass does not
// consult it, so two teachers in the same week give two occurrences, even for a week the list
// already held.
void TRequetesSeance::AjouterSeancesDuCours(TListeSeances& AListe, uint32_t ANumeroCours, const TypePeriode& APeriode,
                                            TypeDomaine ASemainesDejaListees) const {
  const TypeCours& cours = FXiCours->GetArticleEx(ANumeroCours)->FContenu;
  if (cours.ParenteCours == CoursPere || !EstPlace(cours)) return;
  const TypeDomaine semainesCours = cours.DomaineCours * APeriode.Domaine;
  if (semainesCours.EstVide()) return;
  // The mask carries the course and the genre, and the predicate below tests the same two fields,
  // which limits the walk to this course's teacher relations.
  TypeRelationCours masque{};
  masque.NumeroCours = ANumeroCours;
  masque.Genre = TypeGenreRessource::Professeur;
  ParcourirIndex(
      FXiRelationCours->FIndexParCoursGenreEtRessource, masque, 2,
      [&](const TypeRelationCours& r) {
        return r.NumeroCours == ANumeroCours && r.Genre == TypeGenreRessource::Professeur;
      },
      [&](uint32_t ANumeroRelation, const TypeRelationCours& r) {
        AjouterSeancesDeRelation(AListe, ANumeroCours, cours, ANumeroRelation, r, APeriode, ASemainesDejaListees);
      });
  // Has to follow the teachers' pass, which completes the set of weeks. For a course of weeks 1 to
  // 4 with teachers in weeks 1 and 2, weeks 3 and 4 are appended here with relation 0.
  for (uint32_t semaine : semainesCours.SemainesPresentes())
    if (!ASemainesDejaListees.Contient(semaine) && APeriode.Rencontre(semaine, cours.Place, cours.Duree))
      AListe.push_back({static_cast<uint8_t>(semaine), ANumeroCours, 0});
}

void TRequetesSeance::AjouterSeancesSurPeriode(TListeSeances& AListe, const TypeDomaine& ADomaine,
                                               uint32_t APremierePlace, uint32_t ADernierePlace) const {
  const TypePeriode periode(ADomaine, APremierePlace, ADernierePlace,
                            FFactoryTypeSemaineEtPlace->FParametresTemps->PlacesParSemaine());
  if (periode.Domaine.EstVide()) return;
  // The weeks in which the list given already holds each course.
  std::unordered_map<uint32_t, TypeDomaine> dejaListees;
  // Taken before the walk, while AListe still holds just what the caller gave; the walk then
  // appends to AListe, which could invalidate iterators into it.
  for (const TypeSeance& s : AListe) dejaListees[s.NumeroCours].Inclure(s.Semaine);
  ParcourirIndexEntier(FXiCours->FIndexParIdent, [&](uint32_t ANumero, const TypeCours& c) {
    if (c.ParenteCours == CoursPere) return;
    // Looked up with find because operator[] would insert an empty entry for courses the list does
    // not hold.
    auto deja = dejaListees.find(ANumero);
    AjouterSeancesDuCours(AListe, ANumero, periode, deja == dejaListees.end() ? DomaineVide : deja->second);
  });
}

void TRequetesSeance::AjouterSeancesSurPeriodePourRessource(TListeSeances& AListe, uint32_t ANumeroRessource,
                                                            const TypeDomaine& ADomaine, uint32_t APremierePlace,
                                                            uint32_t ADernierePlace, TypeGenreRessource AGenre) const {
  const TypePeriode periode(ADomaine, APremierePlace, ADernierePlace,
                            FFactoryTypeSemaineEtPlace->FParametresTemps->PlacesParSemaine());
  if (periode.Domaine.EstVide()) return;
  // Each relation of the resource gives the occurrences of its course
  // seen through it.
  ParcourirCle(FXiRelationCours->FIndexParRessourceEtCours, &TypeRelationCours::NumeroRessource, ANumeroRessource,
               [&](uint32_t ANumeroRelation, const TypeRelationCours& r) {
                 // The relation is tested before its course is fetched, so relations of another
                 // genre or outside the period cost no course access.
                 if (r.Genre != AGenre || (r.DomaineRelation * periode.Domaine).EstVide()) return;
                 const TypeCours& cours = FXiCours->GetArticleEx(r.NumeroCours)->FContenu;
                 if (cours.ParenteCours == CoursPere || !EstPlace(cours)) return;
                 // Required by the call but not read afterwards: this query adds no occurrence
                 // without relation and does not look at what AListe holds, so a second identical
                 // call appends the same occurrences again.
                 TypeDomaine listees;
                 AjouterSeancesDeRelation(AListe, r.NumeroCours, cours, ANumeroRelation, r, periode, listees);
               });
}

void TRequetesSeance::AjouterSeancesSurPeriodePourEleve(TListeSeances& AListe, uint32_t ANumeroEleve,
                                                        const TypeDomaine& ADomaine, uint32_t APremierePlace,
                                                        uint32_t ADernierePlace) const {
  // The genre comes from the resource's own record because the resource query drops relations of a
  // different genre. A course reached through two of the student's resources is appended once for
  // each.
  for (uint32_t ressource : FXiRelationRessourceEleve->NumerosRessourcesDEleveNumero(ANumeroEleve))
    AjouterSeancesSurPeriodePourRessource(AListe, ressource, ADomaine, APremierePlace, ADernierePlace,
                                          FXiRessource->GetArticleEx(ressource)->FContenu.Genre);
}

TypeHeuresAbsences TRequetesSeance::GetHeuresAbsencesDeAbsence(uint32_t ANumeroAbsenceEleve) const {
  TypeHeuresAbsences heures;
  const TypeAbsenceEleve& absence = FXiAbsenceEleve->GetArticleEx(ANumeroAbsenceEleve)->FContenu;
  TListeSeances seances;
  // The absence itself serves as the period, with its weeks as an interval and its two places as
  // the outer bounds, so the list is already limited to occurrences that meet it.
  AjouterSeancesSurPeriodePourEleve(seances, absence.NumeroEleve,
                                    TypeDomaine::Intervalle(absence.SemaineDebut, absence.SemaineFin),
                                    absence.PlaceDebut, absence.PlaceFin);
  const TFactoryTypeSemaineEtPlace& f = *FFactoryTypeSemaineEtPlace;
  const TypeIntervalSemaineEtPlace intervalleAbsence =
      f.GetIntervalSemaineEtPlace(static_cast<uint8_t>(absence.SemaineDebut), absence.PlaceDebut,
                                  static_cast<uint8_t>(absence.SemaineFin), absence.PlaceFin);
  for (const TypeSeance& s : seances) {
    const TypeCours& cours = FXiCours->GetArticleEx(s.NumeroCours)->FContenu;
    TypeSemaineEtPlace fin = f.GetSemaineEtPlace(s.Semaine, cours.Place);
    // Moves to the last place occupied, hence Duree - 1. The guard also keeps a duration of 0 from
    // wrapping the unsigned subtraction.
    if (cours.Duree > 1) AvancerSemaineEtPlace(fin, cours.Duree - 1);
    const TypeIntervalSemaineEtPlace seance =
        f.GetIntervalSemaineEtPlace(s.Semaine, cours.Place, fin.Semaine, fin.Place);
    const TypeIntervalSemaineEtPlace partie = f.GetIntersectionIntervals(seance, intervalleAbsence);
    // A start later than the end marks an empty intersection, which would otherwise add a negative
    // time.
    if (SemaineEtPlaceSuperieure(partie.Du, partie.Au)) continue;
    // The flags take the end of the last place and the start of the first. With half-hour places,
    // a course on places 0 to 3 and an absence from place 2 to 10 share places 2 and 3, which
    // gives one hour, 1/24 of a day.
    const double duree = SemaineEtPlaceEnDateHeure(partie.Au, true) - SemaineEtPlaceEnDateHeure(partie.Du, false);
    heures.HCours += duree;
    if (cours.AppelOblig) heures.HOblig += duree;
  }
  return heures;
}

// --- Absences ---

template <class V>
bool TRequetesAbsenceEleve::ParcourirSuites(const TypeDomaine& ADomaine, V&& AVisiter) {
  // Weeks {1, 2, 5} give the visits (1, 2) and (5, 5). The inner loop stops at 52 so that week 53
  // is not asked for, and an empty set gives no visit and the answer false.
  uint32_t semaine = 1;
  while (semaine <= 52) {
    if (!ADomaine.Contient(semaine)) {
      ++semaine;
      continue;
    }
    const uint32_t debut = semaine;
    while (semaine < 52 && ADomaine.Contient(semaine + 1)) ++semaine;
    if (AVisiter(debut, semaine)) return true;
    ++semaine;
  }
  return false;
}

bool TRequetesAbsenceEleve::AuMoinsUneAbsenceSurDomaine(const TypeDomaine& ADomaine) const {
  const uint32_t derniere = FParametresTemps->PlacesParSemaine() - 1;
  return ParcourirSuites(ADomaine, [&](uint32_t ADebut, uint32_t AFin) {
    // Answering true on the first run with an absence ends the walk, so later runs are not
    // queried.
    return !FXiAbsenceEleve->NumerosAbsenceEleveSurPeriode(ADebut, 0, AFin, derniere).empty();
  });
}

TCardinalDynArray TRequetesAbsenceEleve::ListeAbsencesSurDomaine(const TypeDomaine& ADomaine) const {
  TCardinalDynArray absences;
  const uint32_t derniere = FParametresTemps->PlacesParSemaine() - 1;
  ParcourirSuites(ADomaine, [&](uint32_t ADebut, uint32_t AFin) {
    const TCardinalDynArray suite = FXiAbsenceEleve->NumerosAbsenceEleveSurPeriode(ADebut, 0, AFin, derniere);
    absences.insert(absences.end(), suite.begin(), suite.end());
    // False keeps the walk going, so that the remaining runs are collected too.
    return false;
  });
  return absences;
}

TCardinalDynArray TRequetesAbsenceEleve::ListeAbsencesEleveNumeroSurDomaine(uint32_t ANumeroEleve,
                                                                           const TypeDomaine& ADomaine) const {
  // Same walk as for all students, with the student's number narrowing each run's query.
  TCardinalDynArray absences;
  const uint32_t derniere = FParametresTemps->PlacesParSemaine() - 1;
  ParcourirSuites(ADomaine, [&](uint32_t ADebut, uint32_t AFin) {
    const TCardinalDynArray suite =
        FXiAbsenceEleve->NumerosAbsenceEleveParEleveEtPeriode(ANumeroEleve, ADebut, 0, AFin, derniere);
    absences.insert(absences.end(), suite.begin(), suite.end());
    return false;
  });
  return absences;
}

TCardinalDynArray TRequetesAbsenceEleve::ListeAbsencesSurDomaineEtPlace(const TypeDomaine& ADomaine,
                                                                       uint32_t APlacePremiereSemaine,
                                                                       uint32_t APlaceDernierSemaine) const {
  // An empty set has no first or last week to bound the period with.
  if (ADomaine.EstVide()) return {};
  EnsembleCardinal absences;
  // Only the outer weeks of the set count here: {1, 5} also covers weeks 2 to 4, unlike the
  // queries by runs. One query over one span also means a long absence is not met again run after
  // run.
  absences.AjouterTableau(FXiAbsenceEleve->NumerosAbsenceEleveSurPeriode(
      ADomaine.ChercherLaPremiereSemaine(), APlacePremiereSemaine, ADomaine.ChercherLaDerniereSemaine(),
      APlaceDernierSemaine));
  return absences.VersTableau();
}

TCardinalDynArray TRequetesAbsenceEleve::ListeAbsencesEleveNumeroSurDomaineEtPlaces(uint32_t ANumeroEleve,
                                                                                   const TypeDomaine& ADomaine,
                                                                                   uint32_t APlacePremiereSemaine,
                                                                                   uint32_t APlaceDernierSemaine) const {
  if (ADomaine.EstVide()) return {};
  EnsembleCardinal absences;
  // The single span is built as in the query for all students; weeks missing inside the set are
  // covered as well.
  absences.AjouterTableau(FXiAbsenceEleve->NumerosAbsenceEleveParEleveEtPeriode(
      ANumeroEleve, ADomaine.ChercherLaPremiereSemaine(), APlacePremiereSemaine, ADomaine.ChercherLaDerniereSemaine(),
      APlaceDernierSemaine));
  return absences.VersTableau();
}
