/*
 * Computes on positions made of a week number and a zero-based place in that week: stepping,
 * ordering, intervals, and conversion to and from dates. The number of places per week or day
 * comes from callbacks in the parameters attached to a position, so stepping and conversion depend
 * on them, while comparisons look at week and place alone. Comparer underlies the ordering, and
 * the interval functions build on it with both ends included. Converting from a date gives the
 * first place of a day; converting to a date can add the hour read from the place's label.
 */
#include "model/Type_SemaineEtPlace.h"

#include <algorithm>

#include "foundation/object/Ressources.h"
#include "platform/time/DateTimeText.h"

namespace {

ZV_RESSOURCE(RS_TIMESEPARATOR, u"h");
ZV_RESSOURCE(RS_LONGTIMEFORMAT, u"hhnn");

uint32_t PlacesParSemaine(const TypeSemaineEtPlace& AValeur) {
  // 0 stands for an unknown size: no parameters, no callback, or a callback answering 0.
  return AValeur.Parametres && AValeur.Parametres->PlacesParSemaine ? AValeur.Parametres->PlacesParSemaine() : 0;
}

// Week first, then place: negative, zero or positive.
int Comparer(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) {
  if (A.Semaine != B.Semaine) return A.Semaine < B.Semaine ? -1 : 1;
  if (A.Place != B.Place) return A.Place < B.Place ? -1 : 1;
  return 0;
}

// The place just after AValeur's is ASuivante, unless AValeur is the year's last.
bool EstSuivie(const TypeSemaineEtPlace& AValeur, const TypeSemaineEtPlace& ASuivante) {
  // Stepping does not stop at week 52, so without this test the year's last place would be
  // followed by week 53, place 0.
  if (EstDernierePlaceDeLAnnee(AValeur)) return false;
  TypeSemaineEtPlace suivante = AValeur;
  AvancerSemaineEtPlace(suivante);
  return SemaineEtPlaceEgales(suivante, ASuivante);
}

}  // namespace

void InitialiserSemaineEtPlace(TypeSemaineEtPlace& AValeur, uint8_t ASemaine, uint32_t APlace,
                               const TParametresSemaineEtPlace* AParametres) {
  // The pointer is stored as it is, so the parameters must outlive the position.
  AValeur.Parametres = AParametres;
  AValeur.Semaine = ASemaine;
  AValeur.Place = APlace;
}

void InitialiserIntervalleSemaineEtPlace(TypeIntervalSemaineEtPlace& AIntervalle,
                                         const TParametresSemaineEtPlace* AParametres, uint8_t ASemaineDebut,
                                         uint32_t APlaceDebut, uint8_t ASemaineFin, uint32_t APlaceFin) {
  AIntervalle.FParametres = AParametres;
  InitialiserSemaineEtPlace(AIntervalle.Du, ASemaineDebut, APlaceDebut, AParametres);
  InitialiserSemaineEtPlace(AIntervalle.Au, ASemaineFin, APlaceFin, AParametres);
}

void AffecterParametresIntervalle(TypeIntervalSemaineEtPlace& AIntervalle,
                                  const TParametresSemaineEtPlace* AParametres) {
  // The pointer is held in three places that must change together, since stepping from an end
  // reads that end's own pointer.
  AIntervalle.FParametres = AParametres;
  AIntervalle.Du.Parametres = AParametres;
  AIntervalle.Au.Parametres = AParametres;
}

void AvancerSemaineEtPlace(TypeSemaineEtPlace& AValeur, uint32_t ANombre) {
  for (uint32_t i = 0; i < ANombre; ++i) {
    // With 10 places a week, place 9 goes on to place 0 of the next week. With a size of 0, each
    // step moves a whole week.
    if (AValeur.Place + 1 >= PlacesParSemaine(AValeur)) {
      AValeur.Place = 0;
      ++AValeur.Semaine;
    } else {
      ++AValeur.Place;
    }
  }
}

void ReculerSemaineEtPlace(TypeSemaineEtPlace& AValeur, uint32_t ANombre) {
  for (uint32_t i = 0; i < ANombre; ++i) {
    if (AValeur.Place == 0) {
      const uint32_t parSemaine = PlacesParSemaine(AValeur);
      // Place is unsigned: 0 - 1 would wrap to its largest value, so an unknown size gives place
      // 0.
      AValeur.Place = parSemaine == 0 ? 0 : parSemaine - 1;
      --AValeur.Semaine;
    } else {
      --AValeur.Place;
    }
  }
}

bool SemaineEtPlaceEgales(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) { return Comparer(A, B) == 0; }
bool SemaineEtPlaceSuperieure(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) { return Comparer(A, B) > 0; }
bool SemaineEtPlaceSuperieureOuEgale(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) {
  return Comparer(A, B) >= 0;
}
bool SemaineEtPlaceInferieure(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) { return Comparer(A, B) < 0; }
bool SemaineEtPlaceInferieureOuEgale(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) {
  return Comparer(A, B) <= 0;
}

bool IntervallesSemaineEtPlaceEgaux(const TypeIntervalSemaineEtPlace& I, const TypeIntervalSemaineEtPlace& J) {
  return SemaineEtPlaceEgales(I.Du, J.Du) && SemaineEtPlaceEgales(I.Au, J.Au);
}

bool IntervalleSemaineEtPlaceContient(const TypeIntervalSemaineEtPlace& I, const TypeIntervalSemaineEtPlace& J) {
  // Equal ends count as inside, so an interval contains itself.
  return SemaineEtPlaceInferieureOuEgale(I.Du, J.Du) && SemaineEtPlaceInferieureOuEgale(J.Au, I.Au);
}

bool IntervallesSemaineEtPlaceSeChevauchent(const TypeIntervalSemaineEtPlace& I, const TypeIntervalSemaineEtPlace& J) {
  // Each interval must begin no later than the other ends. Sharing one place is enough: 3 to 5
  // overlaps 5 to 8.
  return SemaineEtPlaceInferieureOuEgale(I.Du, J.Au) && SemaineEtPlaceInferieureOuEgale(J.Du, I.Au);
}

void IntersectionIntervallesSemaineEtPlace(const TypeIntervalSemaineEtPlace& I, const TypeIntervalSemaineEtPlace& J,
                                           TypeIntervalSemaineEtPlace& K) {
  K.FParametres = I.FParametres;
  // Keeps the later start and the earlier end. Disjoint intervals give a start after the end: 0 to
  // 2 and 5 to 7 in one week give 5 to 2, so the overlap has to be tested separately.
  K.Du = SemaineEtPlaceSuperieureOuEgale(J.Du, I.Du) ? J.Du : I.Du;
  K.Au = SemaineEtPlaceInferieureOuEgale(J.Au, I.Au) ? J.Au : I.Au;
}

bool EstDernierePlaceDeLAnnee(const TypeSemaineEtPlace& AValeur) {
  return AValeur.Semaine == 52 && AValeur.Place + 1 == PlacesParSemaine(AValeur);
}

bool IntervallesSemaineEtPlaceContigus(const TypeIntervalSemaineEtPlace& I, const TypeIntervalSemaineEtPlace& J) {
  // Either interval may come first: 0 to 4 and 5 to 9 of one week are contiguous in both argument
  // orders.
  return EstSuivie(I.Au, J.Du) || EstSuivie(J.Au, I.Du);
}

void SemaineEtPlaceDepuisDate(TypeSemaineEtPlace& AValeur, const TParametresSemaineEtPlace* AParametres,
                              TDateTime ADate) {
  AValeur.Parametres = AParametres;
  // AParametres and its PremiereDate must be set. Times are removed from both dates so that the
  // difference counts whole days.
  const TDateTime premiere = plat::DateOf(AParametres->PremiereDate());
  const double jours = plat::DateOf(ADate) - premiere;
  const auto semaines = static_cast<int64_t>(jours / 7);  // whole weeks, truncated toward zero
  // A date 16 days after the first has 2 whole weeks behind it, so it falls in week 3.
  AValeur.Semaine = static_cast<uint8_t>(semaines + 1);
  AValeur.Place = 0;
  const uint32_t parJour = AParametres->PlacesParJour ? AParametres->PlacesParJour() : 0;
  const TDateTime jour = plat::DateOf(ADate);
  // Adds one day's places for each working day before the date in its week: with 8 places a day
  // and two such days, place 16. Without FJoursOuvres each day counts as worked.
  for (TDateTime d = premiere + 7.0 * static_cast<double>(semaines); d < jour; d += 1)
    if (!AParametres->FJoursOuvres || AParametres->FJoursOuvres->EstUnJourOuvre(d)) AValeur.Place += parJour;
}

bool LireHeureLibelle(const Chaine& ATexte, TDateTime& AHeure) {
  TFormatSettings reglages = plat::SystemFormatSettings();
  const Chaine separateur = LoadResString(RS_TIMESEPARATOR);
  // An empty resource leaves the system's separator in force.
  if (!separateur.empty()) reglages.TimeSeparator = separateur[0];
  reglages.LongTimeFormat = LoadResString(RS_LONGTIMEFORMAT);
  return plat::TryStrToTime(ATexte, AHeure, reglages);
}

TDateTime SemaineEtPlaceEnDateHeure(const TypeSemaineEtPlace& AValeur, bool AFin) {
  const TParametresSemaineEtPlace& p = *AValeur.Parametres;
  const int32_t jour = p.FuncPlaceDansLaGrilleEnJourZV ? p.FuncPlaceDansLaGrilleEnJourZV(AValeur.Place) : 1;
  // Week 1, day 1 is PremiereDate itself; week 3, day 2 adds 14 + 1 = 15 days.
  TDateTime date = p.PremiereDate() + (7.0 * (AValeur.Semaine - 1) + (jour - 1));
  const uint32_t parJour = p.PlacesParJour ? p.PlacesParJour() : 0;
  TDateTime heure;
  // The zero test must come first, as it protects the modulo. With 8 places a day, place 19 takes
  // the label of place 3. When no label can be read, the date stays without an added hour.
  if (parJour != 0 && p.LibelleHeures && LireHeureLibelle(p.LibelleHeures(AValeur.Place % parJour, AFin), heure))
    date += heure.Value;
  return date;
}
