// The product's days of the week, 1 (Monday) to 7 (Sunday), and the set of
// working days that the time grid shows.
//
// Thread contract: TJourZV's functions are pure except
// DateDuJourZVEtDeLaSemaineNumero, which keeps one process-wide week cache
// without a lock: main thread only. A TJoursOuvres is a plain value.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"
#include "ui/pack/bsCalendar.h"
#include "platform/time/DateTime.h"

// A set of product days in one byte: bit d for day d (bit 0 always clear).
using TypeEnsembleJoursZV = uint8_t;
inline constexpr TypeEnsembleJoursZV KLundiASamedi = 126;

struct TJourZV {
  // The product day of the date.
  static uint8_t JourZVDuJourDeDate(TDateTime ADate);
  // The 0-based day index of the date libraries (0 = Monday); no range check.
  static int32_t IJourZVEnIJourOuvreDesLibrairies(uint8_t ADay) { return static_cast<int32_t>(ADay) - 1; }
  // The calendar control's day (0 = Sunday): 2 to 6 unchanged, 7 -> 0, any other value -> 1.
  static int32_t IJourZVEnDaysOfWeek(int32_t AJour);
  // The reverse: 0 -> 7, 2 to 6 unchanged, any other value -> 1.
  static int32_t DaysOfWeekEnIJourZV(int32_t AJour);
  // The date of that day in the Monday-to-Sunday week of ADate.
  static TDateTime DateDuJourZVDeLaMemeSemaineQueDate(uint8_t AJour, TDateTime ADate);
  // The date of that day in the week of AReference, plus 7 x (ASemaine - 1)
  // days. Keeps the last reference's week: main thread only.
  static TDateTime DateDuJourZVEtDeLaSemaineNumero(uint8_t AJour, int32_t ASemaine, TDateTime AReference);
  // The day's name from the translation table (long or short form), all in
  // upper case or with its first letter in upper case when asked; empty for
  // a day outside 1..7.
  static Chaine JourToStr(int32_t AJour, bool ALong, bool AMajuscules, bool APremiereMajuscule);
  // The day moved by ADelta without leaving the 7 days that begin at
  // APremierJour; the delta actually applied is returned in ADeltaApplique.
  static int32_t JourZVDecaleDeDeltaJoursMemeSemaine(int32_t AJour, int32_t ADelta, int32_t& ADeltaApplique,
                                                     int32_t APremierJour);
  static int32_t CompterJours(TypeEnsembleJoursZV AEnsemble);
  // The lowest / highest day of the set; 1 when it is empty.
  static int32_t ChercherLePremierJour(TypeEnsembleJoursZV AEnsemble);
  static int32_t ChercherLeDernierJour(TypeEnsembleJoursZV AEnsemble);
  static uint32_t EnsembleJoursZVEnCardinal(TypeEnsembleJoursZV AEnsemble) { return AEnsemble; }
  static TypeEnsembleJoursZV CardinalEnEnsembleJoursZV(uint32_t AValeur) {
    return static_cast<TypeEnsembleJoursZV>(AValeur & 0xFF);
  }
};

// The working days of the week: bit d of Valeur for product day d (1 to 7).
class TJoursOuvres {
 public:
  TypeEnsembleJoursZV Valeur() const { return FValeur; }
  // Stores the set and recounts its days when it changes.
  void SetValeur(TypeEnsembleJoursZV AValeur);
  int32_t Count() const { return FCount; }
  // False for a day outside 1..7.
  bool EstUnJourOuvre(int32_t AJour) const { return AJour >= 1 && AJour <= 7 && ((FValeur >> AJour) & 1); }
  bool EstUnJourOuvre(TDateTime ADate) const { return EstUnJourOuvre(TJourZV::JourZVDuJourDeDate(ADate)); }
  // The first / last working day; 1 when there is none.
  int32_t RecupererLePremierJourOuvre() const { return TJourZV::ChercherLePremierJour(FValeur); }
  int32_t RecupererLeDernierJourOuvre() const { return TJourZV::ChercherLeDernierJour(FValeur); }
  // The product day shown in grid column AColonne (from 0, over the working
  // days only); 1 when the column is beyond the last working day.
  int32_t IJourDansLaGrilleEnIJourZV(int64_t AColonne) const;
  // The column of AJour in a grid that starts at APremierJour: the distance
  // less one for each non-working day from APremierJour up to the day before.
  int32_t IJourZVEnIJourDansLaGrille(int32_t AJour, int32_t APremierJour) const;
  // The long names of the working days in day order, separated by ", ".
  Chaine JoursOuvresEnTexte() const;
  // The working / non-working days as the calendar controls' day set.
  TbsDaysOfWeeks JoursOuvresEnDaysOfWeeks() const { return EnDaysOfWeeks(true); }
  TbsDaysOfWeeks JoursNonOuvresEnDaysOfWeeks() const { return EnDaysOfWeeks(false); }
  // The grid columns of the working days from AJourDebut to AJourFin (7 is
  // followed by 1) in a grid starting at APremierJourGrille; false when no
  // working day lies in the range.
  bool PlageJoursZVToPlageJoursGrille(int32_t AJourDebut, int32_t AJourFin, int32_t APremierJourGrille,
                                      int32_t& APremiereColonne, int32_t& ADerniereColonne) const;
  // The same over ANombreJours days (cut to 7) from the grid's first day, or
  // ending on its seventh day when AEnAvant is false; false when ANombreJours <= 0.
  bool PlageJoursZVToPlageJoursGrille(int32_t ANombreJours, bool AEnAvant, int32_t APremierJourGrille,
                                      int32_t& APremiereColonne, int32_t& ADerniereColonne) const;

 private:
  // The days 1 to 7 whose being worked is AOuvres.
  TbsDaysOfWeeks EnDaysOfWeeks(bool AOuvres) const;

  TypeEnsembleJoursZV FValeur = KLundiASamedi;
  int32_t FCount = 6;
};
