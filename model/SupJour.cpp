/*
 * Converts between dates, product days, calendar-control days and grid columns, and computes on
 * sets that hold one bit per day. TJourZV carries the numbering and the week arithmetic;
 * TJoursOuvres keeps a set together with its count and relies on TJourZV for dates, names and
 * calendar days. A range of days becomes columns in two steps: its ends are first moved onto
 * working days, then each is turned into a distance from the grid's first day, less the days off.
 */
#include "model/SupJour.h"

#include <algorithm>
#include <array>

#include "app/translation/Traduction.h"

namespace {

// The day after / before, 7 followed by 1 (a day above 7 is followed by 1).
int32_t JourSuivant(int32_t AJour) { return AJour >= 7 ? 1 : AJour + 1; }
int32_t JourPrecedent(int32_t AJour) { return AJour <= 1 ? 7 : AJour - 1; }

// The week of the last reference date: its date and the dates of days 1 to 7.
struct TypeCacheSemaine {
  // False until the first fill, so that the default Reference is not taken for a cached week.
  bool Rempli = false;
  TDateTime Reference;
  // Eight slots let the day number serve as the index; slot 0 is not filled.
  std::array<TDateTime, 8> Dates{};
};
TypeCacheSemaine GCacheSemaine;

}  // namespace

uint8_t TJourZV::JourZVDuJourDeDate(TDateTime ADate) {
  const int jour = plat::DayOfWeek(ADate);  // 1 = Sunday ... 7 = Saturday
  // Sunday moves from first to last: 1 becomes 7, while Monday's 2 becomes 1.
  return static_cast<uint8_t>(jour == 1 ? 7 : jour - 1);
}

int32_t TJourZV::IJourZVEnDaysOfWeek(int32_t AJour) {
  if (AJour == 7) return 0;
  return AJour >= 2 && AJour <= 6 ? AJour : 1;
}

int32_t TJourZV::DaysOfWeekEnIJourZV(int32_t AJour) {
  if (AJour == 0) return 7;
  return AJour >= 2 && AJour <= 6 ? AJour : 1;
}

TDateTime TJourZV::DateDuJourZVDeLaMemeSemaineQueDate(uint8_t AJour, TDateTime ADate) {
  // Adds the signed gap between the two days, so the time of day in ADate is kept. Day 1 asked for
  // Wednesday 3 January 2024 adds 1 - 3 = -2 days and gives 1 January.
  return ADate + (static_cast<int32_t>(AJour) - static_cast<int32_t>(JourZVDuJourDeDate(ADate)));
}

TDateTime TJourZV::DateDuJourZVEtDeLaSemaineNumero(uint8_t AJour, int32_t ASemaine, TDateTime AReference) {
  // Week 1 is the reference's own week: week 3 adds 14 days, week 0 takes 7 away.
  const double decalage = 7.0 * (ASemaine - 1);
  // A day outside 1 to 7 has no slot in the cache, so it is computed directly.
  if (AJour < 1 || AJour > 7) return DateDuJourZVDeLaMemeSemaineQueDate(AJour, AReference) + decalage;
  TypeCacheSemaine& cache = GCacheSemaine;
  if (!cache.Rempli || !(cache.Reference == AReference)) {
    for (uint8_t d = 1; d <= 7; ++d) cache.Dates[d] = DateDuJourZVDeLaMemeSemaineQueDate(d, AReference);
    cache.Reference = AReference;
    cache.Rempli = true;
  }
  return cache.Dates[AJour] + decalage;
}

Chaine TJourZV::JourToStr(int32_t AJour, bool ALong, bool AMajuscules, bool APremiereMajuscule) {
  static constexpr std::array<const char16_t*, 7> longs{u"SupConstLundi",   u"SupConstMardi",  u"SupConstMercredi",
                                                        u"SupConstJeudi",   u"SupConstVendredi", u"SupConstSamedi",
                                                        u"SupConstDimanche"};
  static constexpr std::array<const char16_t*, 7> courts{u"SupConstLun.4", u"SupConstMar.4", u"SupConstMer.4",
                                                         u"SupConstJeu.4", u"SupConstVen.4", u"SupConstSam.4",
                                                         u"SupConstDim.4"};
  if (AJour < 1 || AJour > 7) return {};
  Chaine nom = Traduction((ALong ? longs : courts)[static_cast<size_t>(AJour - 1)]);
  // AMajuscules wins when both flags are set.
  if (AMajuscules) return plat::ToUpper(nom);
  if (APremiereMajuscule && !nom.empty()) nom[0] = plat::ToUpper(nom[0]);
  return nom;
}

int32_t TJourZV::JourZVDecaleDeDeltaJoursMemeSemaine(int32_t AJour, int32_t ADelta, int32_t& ADeltaApplique,
                                                     int32_t APremierJour) {
  // The last day allowed is APremierJour + 6. From day 3 with first day 1, a delta of 9 is cut to
  // 4 and lands on 7, and -5 is cut to -2 and lands on 1. The result is not wrapped: with first
  // day 2 it can reach 8.
  ADeltaApplique = ADelta > 0 ? std::min(ADelta, APremierJour + 6 - AJour) : std::max(ADelta, APremierJour - AJour);
  return AJour + ADeltaApplique;
}

int32_t TJourZV::CompterJours(TypeEnsembleJoursZV AEnsemble) {
  int32_t n = 0;
  for (int d = 1; d <= 7; ++d) n += (AEnsemble >> d) & 1;
  return n;
}

int32_t TJourZV::ChercherLePremierJour(TypeEnsembleJoursZV AEnsemble) {
  for (int d = 1; d <= 7; ++d)
    if ((AEnsemble >> d) & 1) return d;
  return 1;
}

int32_t TJourZV::ChercherLeDernierJour(TypeEnsembleJoursZV AEnsemble) {
  for (int d = 7; d >= 1; --d)
    if ((AEnsemble >> d) & 1) return d;
  return 1;
}

void TJoursOuvres::SetValeur(TypeEnsembleJoursZV AValeur) {
  if (AValeur == FValeur) return;
  FValeur = AValeur;
  FCount = TJourZV::CompterJours(AValeur);
}

int32_t TJoursOuvres::IJourDansLaGrilleEnIJourZV(int64_t AColonne) const {
  // Advances on working days alone: with days 1, 2 and 4 worked, column 2 is day 4.
  int64_t colonne = 0;
  for (int d = 1; d <= 7; ++d)
    if (EstUnJourOuvre(d) && colonne++ == AColonne) return d;
  return 1;
}

int32_t TJoursOuvres::IJourZVEnIJourDansLaGrille(int32_t AJour, int32_t APremierJour) const {
  int32_t colonne = AJour - APremierJour;
  // With Wednesday off and a grid starting at 1, day 4 is at distance 3 less 1, column 2.
  for (int32_t d = APremierJour; d < AJour; ++d) colonne -= EstUnJourOuvre(d) ? 0 : 1;
  return colonne;
}

Chaine TJoursOuvres::JoursOuvresEnTexte() const {
  Chaine texte;
  for (int d = 1; d <= 7; ++d) {
    if (!EstUnJourOuvre(d)) continue;
    if (!texte.empty()) texte += u", ";
    texte += TJourZV::JourToStr(d, true, false, false);
  }
  return texte;
}

TbsDaysOfWeeks TJoursOuvres::EnDaysOfWeeks(bool AOuvres) const {
  TbsDaysOfWeeks jours;
  for (int32_t d = 1; d <= 7; ++d)
    if (EstUnJourOuvre(d) == AOuvres) jours.Inclure(static_cast<TbsDaysOfWeek>(TJourZV::IJourZVEnDaysOfWeek(d)));
  return jours;
}

bool TJoursOuvres::PlageJoursZVToPlageJoursGrille(int32_t AJourDebut, int32_t AJourFin, int32_t APremierJourGrille,
                                                  int32_t& APremiereColonne, int32_t& ADerniereColonne) const {
  // Each walk visits at most the seven days and the day it starts on.
  int32_t debut = AJourDebut;
  for (int pas = 0; !EstUnJourOuvre(debut); ++pas, debut = JourSuivant(debut))
    if (debut == AJourFin || pas > 7) return false;
  int32_t fin = AJourFin;
  for (int pas = 0; !EstUnJourOuvre(fin); ++pas, fin = JourPrecedent(fin))
    if (pas > 7) return false;
  // Both columns are written from here on; the earlier returns leave them untouched.
  APremiereColonne = IJourZVEnIJourDansLaGrille(debut, APremierJourGrille);
  ADerniereColonne = IJourZVEnIJourDansLaGrille(fin, APremierJourGrille);
  return ADerniereColonne >= APremiereColonne;
}

bool TJoursOuvres::PlageJoursZVToPlageJoursGrille(int32_t ANombreJours, bool AEnAvant, int32_t APremierJourGrille,
                                                  int32_t& APremiereColonne, int32_t& ADerniereColonne) const {
  if (ANombreJours <= 0) return false;
  const int32_t n = std::min(ANombreJours, 7);
  // Backward, the range ends on the grid's seventh day: 3 days with first day 1 give 1 + 7 - 3 =
  // 5, up to 7.
  const int32_t debut = AEnAvant ? APremierJourGrille : APremierJourGrille + 7 - n;
  const int32_t fin = AEnAvant ? APremierJourGrille + n - 1 : APremierJourGrille + 6;
  return PlageJoursZVToPlageJoursGrille(debut, fin, APremierJourGrille, APremiereColonne, ADerniereColonne);
}
