/*
 * Pins down the conversions between minutes, seconds, hundredths of an hour, slots and dates, and
 * the texts made from them or read back. Most tests call one conversion with a literal and compare
 * the exact result, so rounding, sign, padding and separators are all part of what is checked. The
 * tests share a decimal separator held outside them, which the fixture sets before each body and
 * puts back afterwards. Tables of cases add the input to the failure message, since one assertion
 * serves many rows.
 */
#include "foundation/text/Temps.h"

#include <gtest/gtest.h>

#include "foundation/text/Arithmetique.h"
#include "platform/text/Numbers.h"

using namespace TCustomTime;

namespace {

// Expected texts such as "1,50" depend on the comma, so the previous separator is saved before it
// is replaced and restored even when an assertion fails.
class Temps : public ::testing::Test {
 protected:
  void SetUp() override {
    FAncien = SeparateurCentiemes();
    DefinirSeparateurCentiemes(u',');
  }
  void TearDown() override { DefinirSeparateurCentiemes(FAncien); }
  char16_t FAncien = u',';
};

TEST_F(Temps, MinutesEtCentiemes) {
  EXPECT_EQ(MinuteToCentihour(45), 75);
  // Results round to the nearest unit: -1 minute is -1.67 hundredths and gives -2, while 1
  // hundredth is 0.6 minute and gives 1.
  EXPECT_EQ(MinuteToCentihour(-1), -2);
  EXPECT_EQ(MinuteToCentihour(90), 150);
  EXPECT_EQ(CentihourToMinute(75), 45);
  EXPECT_EQ(CentihourToMinute(1), 1);
  EXPECT_EQ(CentihourToMinute(-150), -90);
  EXPECT_EQ(MinuteToHour(90), 1.5);
  EXPECT_EQ(SeparateurHeureEtranger(), u'.');
}

TEST_F(Temps, TextesDeMinutes) {
  EXPECT_EQ(MinuteToString(5), u"0h05");
  EXPECT_EQ(MinuteToString(-95), u"-1h35");
  struct Cas {
    const char16_t* texte;
    int32_t minutes;
  };
  // Minutes may exceed 59 (2 * 60 + 75 = 195), a number alone counts as minutes, and a dot
  // separates hours from minutes, so "1.15" is 75.
  const Cas cas[] = {{u"2h75", 195}, {u"-1h30", -90}, {u"45", 45}, {u"h20", 20}, {u"1.15", 75}, {u"8h30", 510}};
  for (const Cas& c : cas) EXPECT_EQ(StringToMinute(c.texte), c.minutes) << plat::ToUtf8(c.texte);
  EXPECT_THROW(StringToMinute(u"ah30"), EConvertError);
}

// Numbers that pass the 32 bits once multiplied wrap instead of overflowing.
TEST_F(Temps, GrandsNombresSansDebordement) {
  // 2147483647 * 60 is 30 * 2^32 - 60, so the low 32 bits read as -60; the product by 100 below
  // leaves -100 in the same way.
  EXPECT_EQ(StringToMinute(u"2147483647h00"), static_cast<int32_t>(int64_t{2147483647} * 60));
  EXPECT_EQ(StringToMinute(u"--2147483648"), static_cast<int32_t>(-2147483648LL));
  EXPECT_EQ(StringToCentihour(u"2147483647,00"), static_cast<int32_t>(int64_t{2147483647} * 100));
}

TEST_F(Temps, TextesDeCentiemes) {
  EXPECT_EQ(CentihourToString(105, true), u"1,05");
  EXPECT_EQ(CentihourToString(100, true), u"1");
  EXPECT_EQ(CentihourToString(100, false), u"1,00");
  EXPECT_EQ(CentihourToString(150, true), u"1,5");
  EXPECT_EQ(CentihourToString(-250, false), u"-2,50");
  // Digits after the separator are read as a whole number of hundredths: "1,5" is 1 * 100 + 5, and
  // 150 needs "1,50".
  EXPECT_EQ(StringToCentihour(u"1,5"), 105);
  EXPECT_EQ(StringToCentihour(u"1,50"), 150);
  EXPECT_EQ(StringToCentihour(u"-2,25"), -225);
  EXPECT_EQ(HeureEnChaine(850, false, true, u""), u"8h30");
  EXPECT_EQ(HeureEnChaine(850, true, true, u""), u"8,50");
  EXPECT_EQ(HeureEnChaine(-50, false, true, u""), u"-0h30");
  EXPECT_EQ(HeureEnChaine(850, false, false, u""), u"830");
  EXPECT_EQ(HeureEnChaine(850, false, true, u":"), u"8:30");
  // The second argument tells that the input is in hundredths rather than minutes, the third that
  // the text is: 90 minutes give "1,50", 150 hundredths give "1h30".
  EXPECT_EQ(DureeEnChaineSelonFormat(90, false, true), u"1,50");
  EXPECT_EQ(DureeEnChaineSelonFormat(150, true, false), u"1h30");
}

TEST_F(Temps, TempsEnChaine) {
  // The time is rounded to the minute before it is split, so the 5 seconds of 3725 show as 00.
  // Half a minute rounds down: 90 seconds give 1 minute, 91 give 2.
  EXPECT_EQ(TempsEnChaine(3725, u"0", false, true), u"01h02mn00s");
  EXPECT_EQ(TempsEnChaine(3725, u"", false, false), u"1h02");
  EXPECT_EQ(TempsEnChaine(90, u"", false, false), u"0h01");
  EXPECT_EQ(TempsEnChaine(91, u"", false, false), u"0h02");
  EXPECT_EQ(TempsEnChaine(-5400, u"0", false, false), u"-01h30");
  EXPECT_EQ(TempsEnChaine(5400, u"", true, false), u"1,50");
  EXPECT_EQ(TempsEnChaine(5400, u"", false, false, u":"), u"1:30");
  // 1234567 hours are 4444441200 seconds, beyond 32 bits, hence the 64-bit operand.
  EXPECT_EQ(TempsEnChaine(int64_t{1234567} * 3600, u"", false, false, u"", true), u"1 234 567h00");
}

TEST_F(Temps, MasquesDeChiffres) {
  struct Cas {
    uint64_t v;
    const char16_t* masque;
    const char16_t* texte;
  };
  // Digits fill the mask from the right. A missing digit is a blank under # and a zero under 0,
  // surplus digits go out at the leftmost position, * takes whatever remains (nothing for 0), and
  // a bracketed part disappears when no digit is left for it.
  const Cas cas[] = {
      {7, u"#0", u" 7"},    {7, u"00", u"07"},       {123, u"0", u"123"},    {0, u"#0", u" 0"},
      {1234, u"*", u"1234"}, {0, u"*", u""},          {5, u"x*y", u"x5y"},    {0, u"[a0]b", u"b"},
      {12, u"[a0]b0", u"a1b2"}, {7, u"0.00", u"0.07"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FormaterNombreMasque(c.v, c.masque), c.texte) << c.v << " " << plat::ToUtf8(c.masque);
}

TEST_F(Temps, FormaterHeure) {
  EXPECT_EQ(FormaterHeure(5400, FH_HeuresMinutes, u"h", u"", u"", u""), u"1h30");
  EXPECT_EQ(FormaterHeure(5400, FH_CentiemesHeures, u"", u"", u"", u""), u"1,50");
  EXPECT_EQ(FormaterHeure(3725, FH_HeuresMinutesSecondes, u":", u"00", u"", u""), u"01:02:05");
  // The sign comes before the padded hours, so the blank from # falls between the two.
  EXPECT_EQ(FormaterHeure(-5400, FH_HeuresMinutes, u"h", u"#0", u"", u""), u"- 1h30");
}

TEST_F(Temps, DureesEnPlaces) {
  // Arguments two and three are the slots per hour and the duration in thousandths of a slot: 3000
  // is 3 slots, which at 2 per hour make 1.5 hours.
  EXPECT_EQ(DureePlaceEnChaine(true, 2, 3000), u"01h30");
  EXPECT_EQ(DureePlaceEnChaine(false, 2, 3000), u"1,50");
  EXPECT_EQ(DureePlaceEnChaine(false, 4, -1000), u"-0,25");
  // 3 slots of 20 minutes: 1/3 of an hour is 33 hundredths; 2/3 rounds up.
  EXPECT_EQ(DureePlaceEnChaine(false, 3, 1000), u"0,33");
  EXPECT_EQ(DureePlaceEnChaine(false, 3, 2000), u"0,67");
  // A half hundredth rounds down; 99.9 hundredths carry into the hours.
  EXPECT_EQ(DureePlaceEnChaine(false, 1, 5), u"0,00");
  EXPECT_EQ(DureePlaceEnChaine(false, 1, 6), u"0,01");
  EXPECT_EQ(DureePlaceEnChaine(false, 1, 999), u"1,00");
  // No slot per hour: the division is refused, in both forms.
  EXPECT_THROW(DureePlaceEnChaine(true, 0, 1000), EDivByZero);
  EXPECT_THROW(DureePlaceEnChaine(false, 0, 1000), EDivByZero);
}

TEST_F(Temps, DatesEtHeures) {
  using plat::EncodeDateTime;
  TDateTime a = EncodeDateTime(2026, 9, 1, 8, 30, 0, 0);
  TDateTime b = EncodeDateTime(2026, 9, 3, 10, 45, 59, 250);
  // The gap is 2 days, 2 hours, 15 minutes and 59.25 seconds; only whole minutes count, and
  // swapping the dates keeps the result positive.
  EXPECT_EQ(DifferenceDateTime(a, b), 2 * 1440 + 2 * 60 + 15);
  EXPECT_EQ(DifferenceDateTime(b, a), 2 * 1440 + 2 * 60 + 15);
  EXPECT_EQ(DifferenceDateTimeMS(a, b), ((2 * 24 + 2) * 3600 + 15 * 60 + 59) * int64_t{1000} + 250);
  // Two centuries apart: more than 65536 days, no wrap.
  TDateTime c = EncodeDateTime(1900, 1, 1, 0, 0, 0, 0);
  TDateTime d = EncodeDateTime(2100, 1, 1, 0, 1, 0, 0);
  EXPECT_EQ(DifferenceDateTime(c, d), int64_t{73049} * 1440 + 1);
  // Hour 24 is accepted and gives one full day, whereas minute 60 is refused.
  EXPECT_EQ(EncoderHeures(24, 0).Value, 1.0);
  EXPECT_EQ(EncoderHeures(12, 0).Value, 0.5);
  EXPECT_THROW(EncoderHeures(12, 60), EConvertError);
  EXPECT_EQ(DateTimeEnMinutes(MinutesEnDateTime(510)), 510);
  // Only the time of day counts, without date or seconds: 10 * 60 + 45.
  EXPECT_EQ(DateTimeEnMinutes(b), 645);
}

TEST_F(Temps, SaisieDHeure) {
  struct Cas {
    const char16_t* avant;
    bool valide;
    const char16_t* apres;
  };
  // In an accepted text a blank hour digit moves to the front and a blank minute digit becomes 0,
  // on either side: "h 5" gives "h05" and "h3 " gives "h30". A refused text must come back
  // unchanged.
  const Cas cas[] = {
      {u"8 h 5", true, u" 8h05"}, {u"24h00", false, u"24h00"}, {u"23H59", true, u"23H59"},
      {u"  h  ", false, u"  h  "}, {u"12:00", false, u"12:00"}, {u"12h60", false, u"12h60"},
      {u"1 h3 ", true, u" 1h30"},  {u"8h", false, u"8h"},       {u"3 h00", true, u" 3h00"},
  };
  for (const Cas& c : cas) {
    // ValideTime rewrites its argument, so each case works on a copy.
    Chaine s = c.avant;
    EXPECT_EQ(ValideTime(s), c.valide) << plat::ToUtf8(c.avant);
    EXPECT_EQ(s, c.apres) << plat::ToUtf8(c.avant);
  }
  Chaine vide = u"  h  ";
  // A text with nothing but blanks around the h counts as empty and is cleared; any other is left
  // as it was.
  EXPECT_TRUE(EmptyTime(vide));
  EXPECT_EQ(vide, u"");
  Chaine pleine = u"08h00";
  EXPECT_FALSE(EmptyTime(pleine));
  EXPECT_EQ(pleine, u"08h00");
}

}  // namespace
