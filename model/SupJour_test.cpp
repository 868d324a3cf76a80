/*
 * Checks the day conversions, week dates, names, clamped moves and day sets of TJourZV, then the
 * calendar sets and grid columns of TJoursOuvres. Expected dates rest on January 2024, which
 * begins on a Monday, so day d of its first week is January d. The names expected are French, so
 * those tests depend on the translation in force. The grid tests leave Wednesday out to put a gap
 * between working days.
 */
#include "model/SupJour.h"

#include <gtest/gtest.h>

namespace {

// Bits of the days given.
TypeEnsembleJoursZV Jours(std::initializer_list<int> AJours) {
  // Days 3 and 5 give 8 + 32 = 40.
  TypeEnsembleJoursZV e = 0;
  for (int d : AJours) e |= static_cast<TypeEnsembleJoursZV>(1 << d);
  return e;
}

// The 0.75 added to each date is 18:00: the hour must not change the day.
TEST(JourZV, JourDeDateEtJoursDuCalendrier) {
  // 2024-01-01 is a Monday.
  for (int d = 0; d < 7; ++d)
    EXPECT_EQ(TJourZV::JourZVDuJourDeDate(plat::EncodeDate(2024, 1, 1 + d) + 0.75), d + 1);
  // The first loop reads Jour to DaysOfWeek, the second DaysOfWeek to Retour.
  struct Cas {
    int32_t Jour, DaysOfWeek, Retour;
  };
  for (const Cas& c : {Cas{7, 0, 7}, Cas{1, 1, 1}, Cas{2, 2, 2}, Cas{6, 6, 6}, Cas{0, 1, 1}, Cas{8, 1, 1}})
    EXPECT_EQ(TJourZV::IJourZVEnDaysOfWeek(c.Jour), c.DaysOfWeek) << c.Jour;
  // 7 is no calendar-control day, so it falls back to 1.
  for (const Cas& c : {Cas{0, 0, 7}, Cas{1, 1, 1}, Cas{3, 3, 3}, Cas{7, 7, 1}})
    EXPECT_EQ(TJourZV::DaysOfWeekEnIJourZV(c.DaysOfWeek), c.Retour) << c.DaysOfWeek;
  EXPECT_EQ(TJourZV::IJourZVEnIJourOuvreDesLibrairies(1), 0);
}

// With Wednesday 3 January as reference, day 2 of week 3 is Tuesday 2 January plus 14 days, the
// 16th.
TEST(JourZV, DatesDUnJourDansLaSemaine) {
  const TDateTime mercredi = plat::EncodeDate(2024, 1, 3);
  EXPECT_EQ(TJourZV::DateDuJourZVDeLaMemeSemaineQueDate(1, mercredi), plat::EncodeDate(2024, 1, 1));
  EXPECT_EQ(TJourZV::DateDuJourZVDeLaMemeSemaineQueDate(7, mercredi), plat::EncodeDate(2024, 1, 7));
  // The week cache follows a change of reference.
  EXPECT_EQ(TJourZV::DateDuJourZVEtDeLaSemaineNumero(2, 3, mercredi), plat::EncodeDate(2024, 1, 16));
  // Same reference as the call before, so this date comes from the cache.
  EXPECT_EQ(TJourZV::DateDuJourZVEtDeLaSemaineNumero(5, 1, mercredi), plat::EncodeDate(2024, 1, 5));
  // The reference is now 10 January, whose Monday is the 8th; a cache left as it was would give
  // the 1st.
  EXPECT_EQ(TJourZV::DateDuJourZVEtDeLaSemaineNumero(1, 1, mercredi + 7), plat::EncodeDate(2024, 1, 8));
}

TEST(JourZV, NomsDesJours) {
  EXPECT_EQ(TJourZV::JourToStr(1, true, false, false), u"lundi");
  EXPECT_EQ(TJourZV::JourToStr(3, true, false, true), u"Mercredi");
  EXPECT_EQ(TJourZV::JourToStr(7, false, true, false), u"DIM.");
  EXPECT_EQ(TJourZV::JourToStr(8, true, true, true), u"");
}

TEST(JourZV, DecalageDansLaSemaine) {
  struct Cas {
    int32_t Jour, Delta, PremierJour, Resultat, Applique;
  };
  // Covers a move that fits, cuts at the end and at the start, no move, and a week starting on day
  // 2, whose seventh day is numbered 8.
  for (const Cas& c : {Cas{3, 2, 1, 5, 2}, Cas{3, 9, 1, 7, 4}, Cas{3, -5, 1, 1, -2}, Cas{4, 0, 1, 4, 0},
                       Cas{2, 10, 2, 8, 6}}) {
    // No row expects 99, so a result left unwritten would show.
    int32_t applique = 99;
    EXPECT_EQ(TJourZV::JourZVDecaleDeDeltaJoursMemeSemaine(c.Jour, c.Delta, applique, c.PremierJour), c.Resultat);
    EXPECT_EQ(applique, c.Applique);
  }
}

TEST(JourZV, EnsemblesDeJours) {
  EXPECT_EQ(TJourZV::CompterJours(KLundiASamedi), 6);
  EXPECT_EQ(TJourZV::ChercherLePremierJour(Jours({3, 5})), 3);
  EXPECT_EQ(TJourZV::ChercherLeDernierJour(Jours({3, 5})), 5);
  // An empty set answers 1, just like a set holding Monday alone; CompterJours tells the two
  // apart.
  EXPECT_EQ(TJourZV::ChercherLePremierJour(0), 1);
  EXPECT_EQ(TJourZV::ChercherLeDernierJour(0), 1);
  EXPECT_EQ(TJourZV::EnsembleJoursZVEnCardinal(126), 126u);
  // The mask drops bit 8 of 0x1FE.
  EXPECT_EQ(TJourZV::CardinalEnEnsembleJoursZV(0x1FE), 0xFE);
}

TEST(JoursOuvres, ParDefautEtVide) {
  TJoursOuvres j;
  EXPECT_EQ(j.Valeur(), 126);
  // The initial count is a constant beside the default set, not computed from it, so this check
  // keeps the two in step.
  EXPECT_EQ(j.Count(), 6);
  EXPECT_EQ(j.JoursOuvresEnTexte(), u"lundi, mardi, mercredi, jeudi, vendredi, samedi");
  EXPECT_FALSE(j.EstUnJourOuvre(7));
  EXPECT_FALSE(j.EstUnJourOuvre(8));
  // 6 January 2024 is a Saturday.
  EXPECT_TRUE(j.EstUnJourOuvre(plat::EncodeDate(2024, 1, 6)));
  j.SetValeur(0);
  EXPECT_EQ(j.Count(), 0);
  EXPECT_EQ(j.RecupererLePremierJourOuvre(), 1);
  EXPECT_EQ(j.RecupererLeDernierJourOuvre(), 1);
  EXPECT_EQ(j.JoursOuvresEnTexte(), u"");
}

TEST(JoursOuvres, JoursDuCalendrier) {
  // Bit 0 is Sunday in the calendar's set, bit d day d for the product.
  const struct {
    TypeEnsembleJoursZV Ouvres;
    uint8_t Jours, NonOuvres;
  } cas[] = {{126, 0x7E, 0x01}, {0, 0x00, 0x7F}, {(1 << 1) | (1 << 7), 0x03, 0x7C}, {0xFE, 0x7F, 0x00}};
  // In the third row Monday goes to bit 1 and Sunday to bit 0, hence 0x03; Tuesday to Saturday
  // remain, 0x7C.
  for (const auto& c : cas) {
    TJoursOuvres j;
    j.SetValeur(c.Ouvres);
    EXPECT_EQ(j.JoursOuvresEnDaysOfWeeks().FOctets[0], c.Jours) << int(c.Ouvres);
    EXPECT_EQ(j.JoursNonOuvresEnDaysOfWeeks().FOctets[0], c.NonOuvres) << int(c.Ouvres);
  }
  TJoursOuvres j;
  EXPECT_TRUE(j.JoursNonOuvresEnDaysOfWeeks().Contient(bsSunday));
  EXPECT_TRUE(j.JoursOuvresEnDaysOfWeeks().Contient(bsSaturday));
}

TEST(JoursOuvres, ColonnesDeLaGrille) {
  TJoursOuvres j;
  j.SetValeur(Jours({1, 2, 4}));
  EXPECT_EQ(j.Count(), 3);
  EXPECT_EQ(j.RecupererLeDernierJourOuvre(), 4);
  struct Cas {
    int64_t Colonne;
    int32_t Jour;
  };
  // Column 3 lies beyond the three working days and falls back to 1.
  for (const Cas& c : {Cas{0, 1}, Cas{1, 2}, Cas{2, 4}, Cas{3, 1}}) EXPECT_EQ(j.IJourDansLaGrilleEnIJourZV(c.Colonne), c.Jour);
  TJoursOuvres sansMercredi;
  sansMercredi.SetValeur(Jours({1, 2, 4, 5}));
  EXPECT_EQ(sansMercredi.IJourZVEnIJourDansLaGrille(4, 1), 2);
  EXPECT_EQ(sansMercredi.IJourZVEnIJourDansLaGrille(5, 1), 3);
}

TEST(JoursOuvres, PlagesDeJours) {
  TJoursOuvres j;
  j.SetValeur(Jours({1, 2, 4, 5}));  // no Wednesday
  struct Cas {
    int32_t Debut, Fin;
    bool Resultat;
    int32_t Premiere, Derniere;
  };
  // 3-4 starts on the day off and moves to Thursday, column 2; 3-3 and 6-7 meet no working day.
  for (const Cas& c : {Cas{1, 5, true, 0, 3}, Cas{3, 4, true, 2, 2}, Cas{3, 3, false, -1, -1}, Cas{2, 2, true, 1, 1},
                       Cas{6, 7, false, -1, -1}}) {
    int32_t premiere = -1, derniere = -1;
    EXPECT_EQ(j.PlageJoursZVToPlageJoursGrille(c.Debut, c.Fin, 1, premiere, derniere), c.Resultat)
        << c.Debut << "-" << c.Fin;
    if (c.Resultat) {
      EXPECT_EQ(premiere, c.Premiere);
      EXPECT_EQ(derniere, c.Derniere);
    }
  }
  int32_t premiere = -1, derniere = -1;
  EXPECT_FALSE(j.PlageJoursZVToPlageJoursGrille(0, true, 1, premiere, derniere));
  EXPECT_TRUE(j.PlageJoursZVToPlageJoursGrille(2, true, 1, premiere, derniere));
  EXPECT_EQ(premiere, 0);
  EXPECT_EQ(derniere, 1);
  // Backward over the last three days, Friday to Sunday: Friday alone works.
  EXPECT_TRUE(j.PlageJoursZVToPlageJoursGrille(3, false, 1, premiere, derniere));
  // The end walks back from 7 to 5; Friday's distance of 4, less the Wednesday, is column 3 for
  // both ends.
  EXPECT_EQ(premiere, 3);
  EXPECT_EQ(derniere, 3);
}

}  // namespace
