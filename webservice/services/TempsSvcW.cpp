/*
 * Converts between the timetable's own units (places of the week, weeks of the year) and the
 * durations, dates and calendar weeks that the web service exchanges, and derives course lists and
 * placement rules from them. Everything rests on the base of the loaded working copy: the
 * accessors fetch it anew on each call and raise an error when it or its parameters are absent.
 * Durations are fractions of a day, and week 1 starts at the grid's first date. Input out of range
 * raises a service error instead of being clamped, apart from a few documented neutral values such
 * as 0.0 for no place.
 */
#include "webservice/services/TempsSvcW.h"

#include <algorithm>
#include <cmath>

#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/MethodesDomaineDates.h"
#include "model/base/BaseXiZV.h"
#include "model/base/RequetesZV.h"
#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "platform/time/DateTimeText.h"
#include "rules/BaseRegles.h"
#include "rules/SupCours.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "webservice/services/CopieDeTravailSvcW.h"
#include "webservice/services/SupSvcWImplementations.h"

namespace {

// Raises when no base is loaded, so the callers below never test for it.
const TParametresTemps& Temps() { return TempsSvcW(); }
// The time part is dropped, so adding whole days always lands on midnight.
TDateTime PremiereDate() { return plat::DateOf(Temps().PremiereDate()); }

// The places of a day of 24 hours; 0 for a grid without places per hour.
double PlacesPar24Heures() { return Temps().PlacesParHeure() * 24.0; }
// One place as a duration; 0 for a grid without places per hour.
double UnePlace() {
  // With 2 places per hour there are 48 in 24 hours, so one place is 1/48 of a day. The test
  // avoids a division by zero.
  const double parJour = PlacesPar24Heures();
  return parJour > 0 ? 1.0 / parJour : 0.0;
}

// Being noreturn, it can end a function that must return a value, as in DureeEnPlace.
[[noreturn]] void LeverMauvaisePlace() { LeverErreurSvcW(u"SupSvcWCoursMauvaisePlace"); }

// Serves for the calendar week received and also for the week found from it, where 0 means that
// none was found.
void VerifierSemaineCalendaire(uint32_t ASemaine) {
  if (ASemaine == 0 || ASemaine > 53) LeverErreurSvcW(u"SupSvcWCoursSemaineHorsLimites_D", {53});
}

// The placement modes by the splitting and mobility they ask for; the
// cumulable mode stands for a cumulable course whether or not it is
// splittable.
struct TypeModePlacement {
  // One row pairs a mode with its two properties; the table is read in both directions, by
  // PlacementSeancesDe and ProprietesDePlacementSeances.
  TZvSvcWPlacementSeances Mode;
  bool Fractionnable;
  TypeMobiliteCours Mobilite;
};
// Both readers take the first row that matches, so a mode or a pair of properties should appear
// once.
constexpr TypeModePlacement KModesPlacement[] = {
    {TZvSvcWPlacementSeances::mcPlaceFixe, false, Determine},
    {TZvSvcWPlacementSeances::mcPlaceFixeSeancesMobiles, false, Mobile},
    {TZvSvcWPlacementSeances::mcPlaceVariable, true, Determine},
    {TZvSvcWPlacementSeances::mcPlaceVariableSeancesMobiles, true, Mobile},
    {TZvSvcWPlacementSeances::mcPlaceVariableSeancesCumulables, true, Cumulable},
};

}  // namespace

// Single entry to the product base for this code; a missing base becomes a service error here
// rather than a null pointer further on.
TBaseXiZV& BaseTempsSvcW() {
  TBaseXiZV* base = CopieChargeeSvcW().BaseProduit();
  if (!base) LeverErreurSvcW(u"SupSvcWImplementationsBaseNonChargee");
  return *base;
}

// The set of requests may be missing even when the base is there, hence a check of its own.
const TRequetesXi& RequetesSvcW(TypeRequeteZV ARequete) {
  const TRequetesXi* r = BaseTempsSvcW().Requetes(ARequete);
  if (!r) LeverErreurSvcW(u"SupSvcWImplementationsBaseNonChargee");
  return *r;
}

const TParametresTemps& TempsSvcW() {
  const TParametresTemps* temps = BaseTempsSvcW().ParametresTemps();
  if (!temps) LeverErreurSvcW(u"SupSvcWImplementationsBaseNonChargee");
  return *temps;
}

// --- Durations and places ---

TZvSvcWDuree PlacesEnDuree(uint32_t APlaces) { return APlaces * UnePlace(); }

// Accepts from half a place up to, but not including, half a place more than a full day. With 48
// places in 24 hours, 1h30 is 0.0625 day and gives 3 places; 1h15 is 2.5 places and gives 2, the
// even neighbour.
uint32_t DureeEnPlaces(TZvSvcWDuree ADuree) {
  const double unite = UnePlace();
  const uint32_t parJour = Temps().PlacesParJour();
  const double d = ADuree;
  // A grid without places per hour has a zero unit and falls through to the error, as does a value
  // that is not a number.
  if (unite > 0 && d >= unite * 0.5 && d < unite * (parJour + 0.5)) {
    // Round to nearest, halves to even; exactly half a place would give
    // none, which no course can last.
    // Multiplied by the whole number of places of 24 hours rather than
    // divided by one place, which would push an exact half off its tie.
    const auto places = static_cast<uint32_t>(std::nearbyint(d * PlacesPar24Heures()));
    // A quarter of an hour with 30-minute places is 0.5, which rounds to 0 and is raised to 1.
    return std::max(places, 1u);
  }
  // The two texts give the shortest and the longest duration, one place and a whole day of the
  // grid.
  LeverErreurSvcW(u"SupSvcWCoursDureeIncorrecte_SS",
                  {plat::FormatDateTime(u"tt", TDateTime(unite)),
                   plat::FormatDateTime(u"tt", TDateTime(unite * parJour))});
}

namespace {

// The time from Monday 0h00 to the start or the end label of a place of the
// week; 0.0 for NONPLACE and beyond.
TZvSvcWDuree LibellePlaceEnDuree(uint32_t APlace, TypePositionPlage APosition) {
  TBaseXiZV& b = BaseTempsSvcW();
  const TParametresTemps& temps = *b.ParametresTemps();
  // Also protects the modulo below from a day of zero places.
  if (APlace >= temps.NONPLACE() || temps.PlacesParJour() == 0) return 0.0;
  int32_t heures = 0, minutes = 0;
  // Labels exist for the places of one day, so the place of the week is first reduced to its
  // position in the day.
  DecomposerLibelleHeure(b.LibelleHeure()->GetStrLibelleHeures(APosition, APlace % temps.PlacesParJour()), heures,
                         minutes);
  // Days count from 1 for Monday; subtracting 1 makes Monday add nothing.
  const int32_t jour = PlaceDansLaGrilleEnJourZV(temps, APlace) - 1;
  // Tuesday 9h30 gives 1 + 9.5 / 24, about 1.3958.
  return jour + (heures + minutes / 60.0) / 24.0;
}

}  // namespace

TZvSvcWDuree PlaceEnDuree(uint32_t APlace) { return LibellePlaceEnDuree(APlace, H_Debut); }

TZvSvcWDuree FinDePlaceEnDuree(uint32_t APlace) { return LibellePlaceEnDuree(APlace, H_Fin); }

// Returns -1 before the place, 0 inside it and 1 from its end on. The end is excluded, so a time
// on the border of two adjoining places belongs to the later one. The comparison is between texts,
// so AHeure must be written in the same form as the labels.
int ComparerLibelleHeurePlace(const Chaine& AHeure, uint32_t APlaceDuJour) {
  const TParametresLibelleHeure& libelles = *BaseTempsSvcW().LibelleHeure();
  if (AHeure < libelles.GetStrLibelleHeures(H_Debut, APlaceDuJour)) return -1;
  return AHeure < libelles.GetStrLibelleHeures(H_Fin, APlaceDuJour) ? 0 : 1;
}

// Finds the place that contains a time of the week, the reverse of PlaceEnDuree; the time need not
// be the start of the place.
uint32_t DureeEnPlace(TZvSvcWDuree AValeur) {
  const TParametresTemps& temps = Temps();
  const double valeur = AValeur;
  // Mirrors PlaceEnDuree, which gives 0.0 for NONPLACE.
  if (valeur == 0.0) return temps.NONPLACE();
  // Written as a negation so that a value that is not a number is refused too, before it is
  // rounded.
  if (!(valeur > 0.0) || valeur >= 7.0) LeverMauvaisePlace();
  // The day and the time of day both come from the rounded minute, so that
  // a value a hair short of a minute through floating-point rounding reads
  // as that minute.
  const auto minute = static_cast<int64_t>(std::llround(valeur * 1440.0));
  // 1.3958333 rounds to minute 2010, hence day 2, and the remainder of 570 minutes is 9h30.
  const auto jour = static_cast<int32_t>(minute / 1440 + 1);
  // A value just under 7 can round up to minute 10080, which is day 8, so the day is tested before
  // the working days are asked about it.
  if (jour > 7 || !temps.JoursOuvres().EstUnJourOuvre(jour)) LeverMauvaisePlace();
  const auto minuteDuJour = static_cast<int32_t>(minute % 1440);
  const Chaine heure = FormaterLibelleHeure(minuteDuJour / 60, minuteDuJour % 60, u'0', true);
  const uint32_t parJour = temps.PlacesParJour();
  for (uint32_t i = 0; i < parJour; ++i) {
    const int comparaison = ComparerLibelleHeurePlace(heure, i);
    // Places follow each other in time, so a time before this one's start lies in a gap, and no
    // later place can hold it.
    if (comparaison < 0) break;
    // The day is turned into its index among the days of the grid. With 20 places per day,
    // position 3 on the day of index 1 is place 23.
    if (comparaison == 0)
      return i + static_cast<uint32_t>(temps.JoursOuvres().IJourZVEnIJourDansLaGrille(jour, 1)) * parJour;
  }
  // Reached for a time in a gap between places, before the first or after the last.
  LeverMauvaisePlace();
}

// --- Weeks and dates ---

TXSDate SemaineEnDate(TZvSvcWSemaine ASemaine) {
  VerifierSemaineSvcW(ASemaine);
  // Week 3 starts 14 days after the first date.
  return {PremiereDate() + 7.0 * (ASemaine - 1), false};
}

TZvSvcWSemaine DateEnSemaine(const TXSDate& ADate) {
  const TDateTime premiere = PremiereDate(), date = plat::DateOf(ADate.Valeur);
  // Only the day counts, so any hour of the last day is accepted. The message shows that last day,
  // hence the minus 1.
  if (date < premiere || date >= premiere + TParametresTemps::MaxJoursParAn)
    LeverErreurSvcW(u"SupSvcWCoursDateHorsLimites_SS",
                    {plat::FormatDateTime(u"dddddd", premiere),
                     plat::FormatDateTime(u"dddddd", premiere + TParametresTemps::MaxJoursParAn - 1)});
  // The last argument chooses the numbering: false counts from the first date, true gives the
  // calendar week.
  return static_cast<uint16_t>(TMethodesCalendrier::NumeroSemaine(date, premiere, false));
}

TZvSvcWTableauSemaines SemainesEnSemainesCalendaires(const TZvSvcWTableauSemaines& ASemaines) {
  const TDateTime premiere = PremiereDate();
  TZvSvcWTableauSemaines r(ASemaines.size());
  for (size_t i = 0; i < ASemaines.size(); ++i) {
    // One bad week raises and no partial result is returned.
    VerifierSemaineSvcW(ASemaines[i]);
    r[i] = static_cast<uint16_t>(
        TMethodesCalendrier::NumeroSemaine(premiere + 7.0 * (ASemaines[i] - 1), premiere, true));
  }
  return r;
}

TZvSvcWTableauSemaines SemainesCalendairesEnSemaines(const TZvSvcWTableauSemaines& ASemainesCalendaires) {
  const TDateTime premiere = PremiereDate();
  // Calendar week of the first date, the point where the school year's weeks pass into the next
  // calendar year.
  const int semainePremiere = TMethodesCalendrier::NumeroSemaine(premiere, premiere, true);
  int annee = 0, mois = 0, jour = 0;
  plat::DecodeDate(premiere, annee, mois, jour);
  TZvSvcWTableauSemaines r(ASemainesCalendaires.size());
  for (size_t i = 0; i < ASemainesCalendaires.size(); ++i) {
    const uint32_t k = ASemainesCalendaires[i];
    VerifierSemaineCalendaire(k);
    TDateTime lundi;
    uint32_t semaine = 0;
    // If the first date is in week 36, week 40 belongs to the same year but week 5 to the
    // following one. When the year has no such week, semaine stays 0.
    if (TMethodesCalendrier::LundiSemaineCalendaire(annee + (static_cast<int>(k) < semainePremiere ? 1 : 0),
                                                    static_cast<int>(k), lundi))
      semaine = TMethodesDomaine::CreerDepuisDates(lundi, lundi, premiere).ChercherLaPremiereSemaine();
    // Refuses a week that could not be converted, with the same error as a bad number.
    VerifierSemaineCalendaire(semaine);
    r[i] = static_cast<uint16_t>(semaine);
  }
  return r;
}

TDateTime LundiDeLaSemaineSvcW(uint32_t ASemaine) {
  return plat::DateOf(TJourZV::DateDuJourZVEtDeLaSemaineNumero(1, static_cast<int32_t>(ASemaine), PremiereDate()));
}

// For NONPLACE the duration is 0.0, so the result is Monday at 0h00.
TDateTime DebutSeanceSvcW(uint32_t ASemaine, uint32_t APlace) {
  return LundiDeLaSemaineSvcW(ASemaine) + PlaceEnDuree(APlace);
}

TDateTime FinDePlaceSvcW(uint32_t ASemaine, uint32_t APlace) {
  return LundiDeLaSemaineSvcW(ASemaine) + FinDePlaceEnDuree(APlace);
}

// ATemps receives the time elapsed since the start of the week found. A moment 16 days and 10
// hours after the first date is in week 3 and leaves 2 days and 10 hours.
int SemaineDeDateHeureSvcW(TDateTime ADateHeure, TZvSvcWDuree& ATemps) {
  int semaine = 0, jour = 0;
  const TDateTime premiere = PremiereDate();
  TMethodesCalendrier::DateEnSemaineEtJour(ADateHeure, premiere, semaine, jour);
  ATemps = ADateHeure.Value - premiere.Value - 7.0 * (semaine - 1);
  return semaine;
}

void OrdonnerDatesSvcW(TDateTime& ADebut, TDateTime& AFin) {
  if (AFin < ADebut) std::swap(ADebut, AFin);
}

// --- Courses between two dates ---

TypeDomaine DomaineEntre2DatesSvcW(const TXSDate& ADate1, const TXSDate& ADate2) {
  return TMethodesDomaine::CreerDepuisDates(ADate1.Valeur, ADate2.Valeur, PremiereDate());
}

// The result is sorted by key and free of duplicates, whatever the order of the candidates.
TZvSvcWTableauClesCours CoursEntre2DatesSvcW(std::span<const uint32_t> ACandidats, const TXSDate& ADate1,
                                            const TXSDate& ADate2) {
  TBaseXiZV& b = BaseTempsSvcW();
  TDateTime debut = plat::DateOf(ADate1.Valeur), fin = plat::DateOf(ADate2.Valeur);
  // Must come before the loop, whose test takes a start and an end.
  OrdonnerDatesSvcW(debut, fin);
  TXiCours* cours = b.XiCours();
  // The loop moves the cursor of the shared course table; this guard keeps the caller's position.
  TCurseurSauve curseur(cours);
  TZvSvcWTableauClesCours r;
  // Zero and unknown numbers are skipped without error. AccederParNumero must succeed before the
  // date test, which looks at the current course.
  for (uint32_t numero : ACandidats)
    if (numero && cours->AccederParNumero(numero) && CoursCourantEntreDates(debut, fin, &b)) r.push_back(numero);
  std::sort(r.begin(), r.end(), [](TZvSvcWCleCours x, TZvSvcWCleCours y) { return x.Valeur < y.Valeur; });
  // unique removes only neighbours, so it needs the sort above: 7, 3, 7 becomes 3, 7.
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

TZvSvcWTableauClesCours TousLesCoursEntre2DatesSvcW(const TXSDate& ADate1, const TXSDate& ADate2) {
  TXiCours* cours = BaseTempsSvcW().XiCours();
  std::vector<uint32_t> candidats;
  const uint32_t n = cours->NombreArticles();
  candidats.reserve(n);
  // Ranks start at 1, unlike vector indices.
  for (uint32_t rang = 1; rang <= n; ++rang) candidats.push_back(cours->FIndexCreation->NumeroDuRang(rang));
  return CoursEntre2DatesSvcW(candidats, ADate1, ADate2);
}

// --- Placement modes ---

TZvSvcWPlacementSeances PlacementSeancesDe(TypeMobiliteCours AMobilite, bool AFractionnable) {
  // For a cumulable course the splitting is ignored, so both cases give the same mode.
  for (const TypeModePlacement& m : KModesPlacement)
    if (m.Mobilite == AMobilite && (m.Fractionnable == AFractionnable || AMobilite == Cumulable)) return m.Mode;
  // A mobility that the table lacks is shown as a fixed place.
  return TZvSvcWPlacementSeances::mcPlaceFixe;
}

TZvSvcWPlacementSeances PlacementSeancesDuCours(uint32_t ANumeroCours) {
  TBaseXiZV& b = BaseTempsSvcW();
  return PlacementSeancesDe(MobiliteCours(ANumeroCours, &b), CoursEstFractionnable(ANumeroCours, &b));
}

// Returns false for a mode outside the table and then leaves both outputs untouched. The cumulable
// mode yields splittable as true.
bool ProprietesDePlacementSeances(TZvSvcWPlacementSeances AMode, bool& AFractionnable, TypeMobiliteCours& AMobilite) {
  for (const TypeModePlacement& m : KModesPlacement)
    if (m.Mode == AMode) {
      AFractionnable = m.Fractionnable;
      AMobilite = m.Mobilite;
      return true;
    }
  return false;
}

// Changes the state only when the course gains or loses its place. An Impose course moved to
// another place stays Impose, while one sent to ANonPlace becomes APoser.
TypeEtatCours EtatPourNouvellePlace(TypeEtatCours AEtat, uint32_t ANouvellePlace, uint32_t ANonPlace) {
  const bool place = AEtat == Impose || AEtat == Pose;
  if (place && ANouvellePlace == ANonPlace) return APoser;
  if (!place && ANouvellePlace != ANonPlace) return Pose;
  return AEtat;
}

TypeDomaine DomaineAffichageNonVerrouilleSvcW() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user parameters, falls back on all the weeks of the year except the locked ones.
  return p ? p->DomaineAffichageNonVerrouille() : MasqueSemainesAnnee - Temps().DomaineVerrouillage();
}

TypeEnsembleEtatCours EtatsVerrouillageSvcW(bool AMonoSelection) {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user parameters no state has locking active.
  return p ? p->EtatsOuLeVerrouillageEstActif(AMonoSelection) : TypeEnsembleEtatCours{};
}

TypeContextePlacementSvcW ContextePlacementSvcW() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  // The placement on public holidays needs user parameters that allow it. The locking states are
  // asked for a single selection.
  return {p && p->PlacementSurJourFerie(), EtatsVerrouillageSvcW(true), DomaineAffichageNonVerrouilleSvcW()};
}
