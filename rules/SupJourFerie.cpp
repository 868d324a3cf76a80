/*
 * Answers questions on holidays and prepares changes to them by walking the table's indexes in
 * date order. The preparations fill lists of numbers to delete and contents to write, and leave
 * the table itself unchanged. Several walks stop early, which is right only because of the order
 * of the index they follow. ParcourirJoursFeries instead hands control to the caller's routine,
 * with the table's cursor on the holiday.
 */
#include "rules/SupJourFerie.h"

#include <algorithm>

#include "foundation/calendar/Calendrier.h"
#include "rules/requetes/ParcoursIndex.h"

namespace {
using TJF = TypeJourFerie;

// Every holiday in DateFin order: AVisiter(number, holiday).
template <class V>
void ParcourirParDateFin(TXiJourFerie& ATable, V&& AVisiter) {
  ParcourirIndexEntier(ATable.FIndexParDateFin, std::forward<V>(AVisiter));
}
}  // namespace

// Copies the holiday and replaces its two dates alone, so each piece of a cut holiday keeps the
// other fields.
void AjouterModifJours(TypeListeModifsJours& AModifs, uint32_t ANumero, const TypeJourFerie& AContenu,
                       TDateTime ADebut, TDateTime AFin) {
  TypeModifJours m{ANumero, AContenu};
  m.Contenu.DateDebut = ADebut;
  m.Contenu.DateFin = AFin;
  AModifs.push_back(m);
}

void JoursFeriesAFusionner(TXiJourFerie& ATable, TCardinalDynArray& ANumeros, TypeJourFerie& AJourFerie,
                           TDateTime ADebut, TDateTime AFin) {
  ANumeros.clear();
  AJourFerie.DateDebut = ADebut;
  AJourFerie.DateFin = AFin;
  ParcourirParDateFin(ATable, [&](uint32_t ANumero, const TJF& h) {
    // One day of margin lets adjacent holidays merge: for days 10 to 12, a holiday on 13 to 14 is
    // taken and gives 10 to 14, while one starting on 14 stays apart. The bounds are those given,
    // not the widened ones.
    if (h.DateDebut > AFin + 1 || h.DateFin < ADebut - 1) return;
    ANumeros.push_back(ANumero);
    AJourFerie.DateDebut = std::min(AJourFerie.DateDebut, h.DateDebut);
    AJourFerie.DateFin = std::max(AJourFerie.DateFin, h.DateFin);
  });
}

void ModifsJoursFeriesPourSuppressionPeriode(TXiJourFerie& ATable, TCardinalDynArray& ANumeros,
                                             TypeListeModifsJours& AModifs, TDateTime ADebut, TDateTime AFin) {
  ANumeros.clear();
  AModifs.clear();
  ParcourirParDateFin(ATable, [&](uint32_t ANumero, const TJF& h) {
    if (h.DateDebut > AFin || h.DateFin < ADebut) return;
    const bool avant = h.DateDebut < ADebut, apres = h.DateFin > AFin;
    if (!avant && !apres) {
      ANumeros.push_back(ANumero);
    } else if (avant && apres) {
      // Removing days 13 to 15 from a holiday on 10 to 20 leaves 10 to 12 under its own number and
      // creates 16 to 20.
      AjouterModifJours(AModifs, ANumero, h, h.DateDebut, ADebut - 1);
      AjouterModifJours(AModifs, 0, h, AFin + 1, h.DateFin);
    } else if (avant) {
      AjouterModifJours(AModifs, ANumero, h, h.DateDebut, ADebut - 1);
    } else {
      AjouterModifJours(AModifs, ANumero, h, AFin + 1, h.DateFin);
    }
  });
}

void ModifsJoursFeriesHorsDates(TXiJourFerie& ATable, TCardinalDynArray& ANumeros, TypeListeModifsJours& AModifs,
                                TDateTime ADebut, TDateTime AFin) {
  ANumeros.clear();
  AModifs.clear();
  ParcourirParDateFin(ATable, [&](uint32_t ANumero, const TJF& h) {
    if (h.DateFin < ADebut || h.DateDebut > AFin) {
      ANumeros.push_back(ANumero);
    } else if (h.DateDebut < ADebut) {
      // Trimmed on both sides when it runs past the window too.
      AjouterModifJours(AModifs, ANumero, h, ADebut, std::min(h.DateFin, AFin));
    } else if (h.DateFin > AFin) {
      // With a window of 10 to 20, a holiday on 18 to 25 becomes 18 to 20. One wholly inside the
      // window enters neither list.
      AjouterModifJours(AModifs, ANumero, h, h.DateDebut, AFin);
    }
  });
}

bool EstUnJourFerie(TXiJourFerie& ATable, TDateTime ADate) {
  // Set by the visitor, which ends the walk once it is true. It stays false when no holiday ends
  // on or after the date.
  bool ferie = false;
  // From the first holiday that ends on or after the date: the first that
  // also starts on or before it holds it.
  ParcourirIndex(
      ATable.FIndexParDateFin, MasqueDe<TJF>([&](TJF& m) { m.DateFin = ADate; }), 1, [](const TJF&) { return true; },
      [&](uint32_t, const TJF& h) { return !(ferie = h.DateDebut <= ADate); });
  return ferie;
}

void SemainesOuLeJourEstFerie(TXiJourFerie& ATable, uint8_t AJour, const TypeDomaine& ADomaine,
                              TypeDomaine& ADomaineFerie, TDateTime APremiereDate) {
  // Emptied before ADomaine is read, so the two must not be the same object.
  ADomaineFerie = TypeDomaine();
  if (ADomaine.EstVide()) return;
  const auto date = [&](uint32_t ASemaine) {
    return TJourZV::DateDuJourZVEtDeLaSemaineNumero(AJour, static_cast<int32_t>(ASemaine), APremiereDate);
  };
  std::vector<TJF> feries;
  ParcourirIndex(
      ATable.FIndexParDateFin,
      MasqueDe<TJF>([&](TJF& m) { m.DateFin = date(ADomaine.ChercherLaPremiereSemaine()); }), 1,
      [](const TJF&) { return true; }, [&](uint32_t, const TJF& h) { feries.push_back(h); });
  // Only moves forward: the dates rise with the weeks, so a holiday ended before one week cannot
  // hold a later one. Looking at a single holiday per week is enough as long as holidays do not
  // overlap.
  size_t i = 0;
  for (uint32_t s = ADomaine.ChercherLaPremiereSemaine(); s <= ADomaine.ChercherLaDerniereSemaine(); ++s) {
    if (!ADomaine.Contient(s)) continue;
    const TDateTime d = date(s);
    while (i < feries.size() && feries[i].DateFin < d) ++i;
    if (i == feries.size()) return;
    if (d >= feries[i].DateDebut) ADomaineFerie.Inclure(s);
  }
}

uint32_t NombreSemainesOuLeJourEstFerie(TXiJourFerie& ATable, uint8_t AJour, const TypeDomaine& ADomaine,
                                        const TJoursOuvres& AJoursOuvres, TDateTime ADateReference) {
  if (!AJoursOuvres.EstUnJourOuvre(AJour)) return 0;
  const TDateTime d = TJourZV::DateDuJourZVDeLaMemeSemaineQueDate(AJour, ADateReference);
  uint32_t n = 0;
  // d lies in week 1, so week 3 is d + 14.
  for (uint32_t s = 1; s <= 52; ++s)
    if (ADomaine.Contient(s) && EstUnJourFerie(ATable, d + 7.0 * (s - 1))) ++n;
  return n;
}

uint32_t NombreJoursOuvresFeries(TXiJourFerie& ATable, const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                 TDateTime ADerniereDate, const TJoursOuvres& AJoursOuvres) {
  if (ADomaine.EstVide() || ATable.NombreArticles() == 0) return 0;
  const TDateTime debut = APremiereDate + 7.0 * (ADomaine.ChercherLaPremiereSemaine() - 1);
  uint32_t n = 0;
  // In DateDebut order; a holiday begun before the first week counts its
  // days from that week on.
  ParcourirIndexEntier(ATable.FIndexParDateDebut, [&](uint32_t, const TJF& h) {
    // The walk follows DateDebut, so every later holiday starts too late as well. A holiday that
    // ended too early is merely skipped, since the next may reach further.
    if (h.DateDebut > ADerniereDate) return false;
    if (h.DateFin < debut) return true;
    for (TDateTime d = std::max(h.DateDebut, debut); d <= h.DateFin; d += 1) {
      const int semaine = TMethodesCalendrier::NumeroSemaine(d, APremiereDate, false);
      // The sign is tested before the cast, which would turn a negative week into a huge number.
      if (semaine >= 0 && ADomaine.Contient(static_cast<uint32_t>(semaine)) && AJoursOuvres.EstUnJourOuvre(d)) ++n;
    }
    return true;
  });
  const uint32_t joursParSemaine = static_cast<uint32_t>(AJoursOuvres.Count());
  // Overlapping holidays count a shared day twice; the cap holds two weeks of five working days to
  // 10.
  return std::min(n, ADomaine.CompterSemaines() * joursParSemaine);
}

bool ParcourirJoursFeries(TXiJourFerie& ATable, const std::function<bool()>& ARoutine) {
  // The numbers are gathered first, so the routine may change the table without disturbing the
  // walk.
  std::vector<uint32_t> feries;
  for (TypeIter<TJF> it = ATable.FIndexCreation->FromStart(); it.Suivant();) feries.push_back(it.Numero());
  ATable.SauverCourant();
  bool arrete = false;
  // A number that can no longer be reached is passed over without calling the routine. The break
  // still leads to the cursor's restoration.
  for (uint32_t n : feries)
    if ((arrete = ATable.AccederParNumero(n) && ARoutine())) break;
  ATable.RestaurerCourant();
  return arrete;
}
