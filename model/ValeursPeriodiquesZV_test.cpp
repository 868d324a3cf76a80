/*
 * Checks that RemplirZV fills the same months as the inherited fill given the matching day offset,
 * and nothing when no day is asked.
 */
#include "model/ValeursPeriodiquesZV.h"

#include <gtest/gtest.h>

#include "model/SupJour.h"
#include "platform/time/DateTime.h"

namespace {

TEST(TFixedArrayOfValeurMensuelleZV, TheProductDayCountsFromMonday) {
  // Monday 30 August 2010: week 1 counted by its Monday (product day 1) is in
  // August, counted by its Wednesday (product day 3) in September.
  const TDateTime premiere = plat::EncodeDate(2010, 8, 30);
  TFixedArrayOfValeurMensuelleZV lundi, mercredi, sansJour;
  lundi.RemplirZV(5, TypeDomaine{1}, premiere, 1, false);
  mercredi.RemplirZV(5, TypeDomaine{1}, premiere, 3, false);
  sansJour.RemplirZV(5, TypeDomaine{1}, premiere, 3, true);
  TFixedArrayOfValeurMensuelle attenduLundi, attenduMercredi;
  attenduLundi.RemplirDepuisDomaine(5, TypeDomaine{1}, premiere, 0);
  attenduMercredi.RemplirDepuisDomaine(5, TypeDomaine{1}, premiere, 2);
  for (int rang = 1; rang <= 13; ++rang) {
    EXPECT_EQ(lundi.GetValeur(rang), attenduLundi.GetValeur(rang)) << rang;
    EXPECT_EQ(mercredi.GetValeur(rang), attenduMercredi.GetValeur(rang)) << rang;
    EXPECT_EQ(sansJour.GetValeur(rang), 0) << rang;
  }
  // The loop only compares computed arrays and would pass if all stayed at 0; this fixes one real
  // value, the 5 that Monday 30 August puts in rank 1.
  EXPECT_EQ(lundi.GetValeur(1), 5);
  EXPECT_EQ(TJourZV::IJourZVEnIJourOuvreDesLibrairies(7), 6);
}

}  // namespace
