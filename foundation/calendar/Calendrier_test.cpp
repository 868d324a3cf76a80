/*
 * Checks the calendar functions against known dates, most of them measured from one school year
 * whose first date is Monday 30 August 2010. The tests move from week numbers to default year
 * starts, nearest days, texts, and finally the months of the year, which are counted by rank from
 * the month of the first date. Two kinds of numbering appear side by side: school weeks counted
 * from the first date, and ISO calendar weeks chosen by a boolean argument. The expected values
 * come from the real calendar, so changing the first date means recomputing them.
 */
#include "foundation/calendar/Calendrier.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/time/DateTime.h"

using namespace TMethodesCalendrier;

namespace {

TDateTime D(int a, int m, int j) { return plat::EncodeDate(a, m, j); }

// Monday 30 August 2010: the first date of the school year 2010-2011.
const TDateTime P2010 = plat::EncodeDate(2010, 8, 30);

}  // namespace

// Weeks are whole blocks of seven days from the first date, rounded down even before it: 23 August
// is 7 days earlier and gives 0, 22 August is 8 days earlier and gives -1. Truncating towards zero
// would break these cases. Nothing is capped at 52 either: 29 August 2011 is 364 days on and gives
// 53.
TEST(Calendrier, NumeroSemaineScolaire) {
  struct Cas {
    TDateTime date;
    int semaine;
  } cas[] = {
      {D(2010, 8, 30), 1},  {D(2010, 9, 5), 1},   {D(2010, 9, 6), 2},   {D(2010, 8, 29), 0},
      {D(2010, 8, 23), 0},  {D(2010, 8, 22), -1}, {D(2011, 8, 28), 52}, {D(2011, 8, 29), 53},
  };
  for (const auto& c : cas) EXPECT_EQ(NumeroSemaine(c.date, P2010, false), c.semaine) << c.date.Value;
  // The time of day plays no part.
  EXPECT_EQ(NumeroSemaine(TDateTime(D(2010, 9, 5).Value + 0.99), P2010, false), 1);
}

TEST(Calendrier, DateEnSemaineEtJour) {
  // The 99s are values no correct answer can take, so an output left unwritten shows up. Days
  // count from 0 on Monday, which makes Sunday 29 August day 6 of week 0.
  int s = 99, j = 99;
  DateEnSemaineEtJour(D(2010, 8, 29), P2010, s, j);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(j, 6);
  DateEnSemaineEtJour(D(2010, 9, 8), P2010, s, j);
  EXPECT_EQ(s, 2);
  EXPECT_EQ(j, 2);
}

// ISO weeks belong to the year that holds their Thursday. Friday 1 January 2010 is therefore still
// in week 53 of 2009, and Monday 31 December 2012 is already in week 1 of 2013.
TEST(Calendrier, SemainesCalendairesIso) {
  struct Cas {
    TDateTime date;
    int semaine;
  } cas[] = {
      {D(2010, 8, 30), 35}, {D(2010, 1, 1), 53}, {D(2012, 12, 31), 1}, {D(2011, 1, 3), 1}, {D(2009, 12, 31), 53},
  };
  for (const auto& c : cas) EXPECT_EQ(NumeroSemaine(c.date, P2010, true), c.semaine) << c.date.Value;
  EXPECT_EQ(NumeroSemaineEnChaine(1, P2010, true), u"35");
  // School week 19 starts 18 * 7 = 126 days after 30 August 2010, on Monday 3 January 2011, which
  // opens ISO week 1.
  EXPECT_EQ(NumeroSemaineEnChaine(19, P2010, true), u"1");
  EXPECT_EQ(NumeroSemaineEnChaine(19, P2010, false), u"19");

  TDateTime lundi;
  ASSERT_TRUE(LundiSemaineCalendaire(2009, 53, lundi));
  EXPECT_EQ(lundi, D(2009, 12, 28));
  ASSERT_TRUE(LundiSemaineCalendaire(2011, 1, lundi));
  EXPECT_EQ(lundi, D(2011, 1, 3));
  // 2010 has only 52 ISO weeks, so week 53 is refused, although the same number is valid for 2009
  // above.
  EXPECT_FALSE(LundiSemaineCalendaire(2010, 53, lundi));
  EXPECT_FALSE(LundiSemaineCalendaire(2010, 0, lundi));
}

TEST(Calendrier, PremierJourAnneeScolaireParDefaut) {
  // Dates from 1 August to 31 July share one school year, so all of them must lead to the same
  // first date. ASSERT stops at the first bad day instead of reporting hundreds.
  for (TDateTime d = D(2010, 8, 1); d <= D(2011, 7, 31); d += 1)
    ASSERT_EQ(PremierJourAnneeScolaireParDefaut(d), P2010) << d.Value;
  // 1 September 2011 is a Thursday: the year starts the Monday after.
  EXPECT_EQ(PremierJourAnneeScolaireParDefaut(D(2011, 10, 1)), D(2011, 9, 5));
  // 31 July 2012 is the last day before the switch to the next year. The move from Thursday 1
  // September 2011 forward to the 5th also differs from LundiLePlusProche, which takes a Thursday
  // back.
  EXPECT_EQ(PremierJourAnneeScolaireParDefaut(D(2012, 7, 31)), D(2011, 9, 5));
  // 1 September 2008 is a Monday.
  EXPECT_EQ(PremierJourAnneeScolaireParDefaut(D(2008, 12, 25)), D(2008, 9, 1));
}

TEST(Calendrier, JoursLesPlusProches) {
  EXPECT_EQ(LundiLePlusProche(D(2010, 9, 2)), D(2010, 8, 30));  // Thursday
  EXPECT_EQ(LundiLePlusProche(D(2010, 9, 3)), D(2010, 9, 6));   // Friday
  EXPECT_EQ(LundiLePlusProche(D(2010, 9, 5)), D(2010, 9, 6));   // Sunday
  EXPECT_EQ(LundiLePlusProche(D(2010, 9, 6)), D(2010, 9, 6));   // Monday
  // A month of consecutive dates covers all weekdays. Day numbers run from 1 for Sunday, so the
  // argument 2 means Monday and a week starting there ends on day 1.
  for (TDateTime d = D(2010, 8, 1); d <= D(2010, 8, 31); d += 1) {
    EXPECT_EQ(PremierJourSemaineLePlusProche(2, d), LundiLePlusProche(d)) << d.Value;
    // A week beginning on Monday ends on the Sunday nearest the date.
    TDateTime dernier = DernierJourSemaineLePlusProche(2, d);
    EXPECT_EQ(plat::DayOfWeek(dernier), 1);
    // Among days seven apart, the nearest one is at most 3 days away; 4 or more would mean the
    // other neighbour was closer.
    EXPECT_LE(std::abs(dernier - d), 3.0);
  }
}

TEST(Calendrier, TextesDAnneeEtDeDate) {
  // 15 March 2011 lies in the school year begun in 2010, yet the label starts with 2011, the civil
  // year of the date passed in.
  EXPECT_EQ(StrAnneeScolaire(D(2011, 3, 15)), u"2011-2012");
  EXPECT_EQ(StrAnneeScolaire(D(2010, 9, 15)), u"2010-2011");
  EXPECT_EQ(PlusXSemainesEnChaine(P2010, 2), u"13/09/2010");
  EXPECT_EQ(ChaineEnDate(u"12/03/2011"), D(2011, 3, 12));
  // Unreadable text is reported by the value -1, not by an exception.
  EXPECT_EQ(ChaineEnDate(u"pas une date"), TDateTime(-1));
  EXPECT_EQ(NombreJours(2012, 2), 29);
  EXPECT_EQ(NombreJours(2011, 2), 28);
  EXPECT_EQ(NombreJours(2011, 12), 31);
}

TEST(Calendrier, NomsDesMois) {
  EXPECT_EQ(StrNumeroMoisEnFrancais(12, true, true), u"Décembre");
  EXPECT_EQ(StrNumeroMoisEnFrancais(2, true, false), u"février");
  EXPECT_EQ(StrNumeroMoisEnFrancais(8, false, false), u"août");
  // A month number beyond 12 gives an empty text.
  EXPECT_EQ(StrNumeroMoisEnFrancais(13, true, true), u"");
  Chaine date = u"6 09 2010";
  ConvertirLeMoisEnFrancais(date, true, false);
  EXPECT_EQ(date, u"6 septembre 2010");
  // A text without a month number in the middle comes back unchanged.
  date = u"lundi 6";
  ConvertirLeMoisEnFrancais(date, true, false);
  EXPECT_EQ(date, u"lundi 6");
}

TEST(Calendrier, MoisDeRang) {
  EXPECT_EQ(NumeroDuMoisDeRang(P2010, 1), 8);
  EXPECT_EQ(NumeroDuMoisDeRang(P2010, 5), 12);
  EXPECT_EQ(NumeroDuMoisDeRang(P2010, 6), 1);
  // A year that starts late in August touches that month twice, so ranks go up to 13: rank 1 is
  // August 2010 and rank 13 is August 2011.
  EXPECT_EQ(NumeroDuMoisDeRang(P2010, 13), 8);
  EXPECT_EQ(PremierJourDuMois(P2010, 5, false), D(2010, 12, 1));
  // 1 December 2010 is a Wednesday; with the flag set the result goes back to the Monday of that
  // week, in November.
  EXPECT_EQ(PremierJourDuMois(P2010, 5, true), D(2010, 11, 29));
  EXPECT_EQ(PremierJourDuMois(P2010, 6, false), D(2011, 1, 1));
  EXPECT_EQ(GetNumeroMoisAbsolu(6, P2010), 1);
}

// Neighbouring months may share a week here: week 5 runs from 27 September to 3 October, so it
// ends rank 2 and begins rank 3. For rank 13, 31 August 2011 falls in week 53, which the
// correction brings down to 52.
TEST(Calendrier, SemainesDuMois) {
  struct Cas {
    int rang;
    bool corriger;
    int debut, fin;
  } cas[] = {
      {1, true, 1, 1}, {2, true, 1, 5}, {3, true, 5, 9}, {13, true, 49, 52}, {13, false, 49, 53},
  };
  for (const auto& c : cas) {
    int debut = 0, fin = 0;
    CalculerSemainesDuMoisNumero(c.rang, P2010, debut, fin, c.corriger);
    EXPECT_EQ(debut, c.debut) << c.rang;
    EXPECT_EQ(fin, c.fin) << c.rang;
  }
}

// Unlike the ranges of SemainesDuMois, a week has a single month here. Week 1 has two days of
// August and five of September, so it goes to September, rank 2.
TEST(Calendrier, MoisDeLaSemaine) {
  struct Cas {
    uint32_t semaine;
    int debut, fin, mois, rang;
  } cas[] = {
      // September 2010 holds weeks 1 to 5 (week 5 has only 3 days of October).
      {1, 1, 5, 9, 2},
      {5, 1, 5, 9, 2},
      // October 2010 starts on a Friday: its first week is week 6.
      {6, 6, 9, 10, 3},
      {9, 6, 9, 10, 3},
  };
  for (const auto& c : cas) {
    int debut = 0, fin = 0, mois = 0, rang = 0;
    CalculerSemainesEtMoisPourLaSemaineNumero(c.semaine, P2010, debut, fin, mois, rang);
    EXPECT_EQ(debut, c.debut) << c.semaine;
    EXPECT_EQ(fin, c.fin) << c.semaine;
    EXPECT_EQ(mois, c.mois) << c.semaine;
    EXPECT_EQ(rang, c.rang) << c.semaine;
  }
  // Every week of the year belongs to a month whose weeks hold it.
  for (uint32_t w = 1; w <= 52; ++w) {
    int debut = 0, fin = 0, mois = 0, rang = 0;
    CalculerSemainesEtMoisPourLaSemaineNumero(w, P2010, debut, fin, mois, rang);
    EXPECT_LE(debut, static_cast<int>(w)) << w;
    EXPECT_GE(fin, static_cast<int>(w)) << w;
    EXPECT_GE(rang, 1);
    EXPECT_LE(rang, 13);
  }
}

// Over many school years (leap years and years with an ISO week 53 among
// them) each week lies within the weeks of the month it belongs to, and the
// months of a year follow one another.
TEST(Calendrier, MoisDeLaSemaineSurPlusieursAnnees) {
  for (int annee = 2008; annee <= 2030; ++annee) {
    const TDateTime premiere = PremierJourAnneeScolaireParDefaut(D(annee, 9, 15));
    // Starting from 0 in each year lets the first week pass; after that a rank may repeat or grow
    // but never drop.
    int rangPrecedent = 0;
    for (uint32_t w = 1; w <= 52; ++w) {
      int debut = 0, fin = 0, mois = 0, rang = 0;
      CalculerSemainesEtMoisPourLaSemaineNumero(w, premiere, debut, fin, mois, rang);
      EXPECT_LE(debut, static_cast<int>(w)) << annee << " " << w;
      EXPECT_GE(fin, static_cast<int>(w)) << annee << " " << w;
      EXPECT_GE(rang, rangPrecedent) << annee << " " << w;
      EXPECT_LE(rang, 13) << annee << " " << w;
      EXPECT_EQ(mois, NumeroDuMoisDeRang(premiere, static_cast<uint32_t>(rang))) << annee << " " << w;
      rangPrecedent = rang;
    }
  }
}

TEST(Calendrier, AnalyserMois) {
  // The outputs are year, month, first day and last day. The extra parentheses below keep the
  // commas inside the braces from splitting the macro's arguments.
  int a, m, premier, dernier;
  AnalyserMois(1, P2010, a, m, premier, dernier);
  EXPECT_EQ((std::array{a, m, premier, dernier}), (std::array{2010, 8, 30, 31}));
  AnalyserMois(6, P2010, a, m, premier, dernier);
  EXPECT_EQ((std::array{a, m, premier, dernier}), (std::array{2011, 1, 1, 31}));
  // The thirteenth month stops the day before the anniversary of the first date: 30 - 1 = 29.
  AnalyserMois(13, P2010, a, m, premier, dernier);
  EXPECT_EQ((std::array{a, m, premier, dernier}), (std::array{2011, 8, 1, 29}));
  // February of a leap year.
  AnalyserMois(6, D(2011, 9, 5), a, m, premier, dernier);
  EXPECT_EQ((std::array{a, m, premier, dernier}), (std::array{2012, 2, 1, 29}));
  AnalyserMois(7, P2010, a, m, premier, dernier);
  EXPECT_EQ((std::array{a, m, premier, dernier}), (std::array{2011, 2, 1, 28}));
  EXPECT_EQ((std::array{NombreJours(1900, 2), NombreJours(2000, 2), NombreJours(2012, 2), NombreJours(2011, 12)}),
            (std::array{28, 29, 29, 31}));
  // A first date on the 1st: the thirteenth month ends on day 0.
  AnalyserMois(13, D(2008, 9, 1), a, m, premier, dernier);
  EXPECT_EQ((std::array{a, m, premier, dernier}), (std::array{2009, 9, 1, 0}));
}
