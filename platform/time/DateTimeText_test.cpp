/*
 * Checks formatting and reading through tables of text and value pairs, and reads many of the
 * values back from their own output. Calls without settings use SystemFormatSettings(), so the
 * expected texts rest on it giving French names, day-first dates and a 24-hour clock.
 * OtherSettings() changes the order, the separators and the clock to reach the other branches.
 */
#include "platform/time/DateTimeText.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

// Settings of another shape: month first, '-' and '.', English names, 12-hour clock.
TFormatSettings OtherSettings() {
  TFormatSettings s;
  s.DateSeparator = u'-';
  s.TimeSeparator = u'.';
  s.ShortDateFormat = u"m-d-yy";
  s.LongDateFormat = u"mmmm d, yyyy";
  s.ShortTimeFormat = u"h.nn ampm";
  s.LongTimeFormat = u"h.nn.ss ampm";
  s.TimeAMString = u"AM";
  s.TimePMString = u"PM";
  s.ShortMonthNames = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  s.LongMonthNames = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                      u"July",    u"August",   u"September", u"October", u"November", u"December"};
  s.ShortDayNames = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
  s.LongDayNames = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
  s.TwoDigitYearCenturyWindow = 50;
  return s;
}

TEST(DateTimeText, FormatDateTimeWithSystemSettings) {
  // The fields differ from one another and most have a single digit, so a swapped field or a lost
  // leading zero changes the text.
  const TDateTime t = EncodeDateTime(2011, 2, 3, 14, 5, 9, 7);
  const TDateTime midnight = EncodeDate(2026, 12, 26);
  // The T in the first pattern is quoted because a bare one would insert the short time. The value
  // -1.25 checks that the fraction counts forward from midnight: 06:00, not 18:00.
  const struct {
    Chaine pattern;
    TDateTime value;
    Chaine text;
  } cases[] = {
      {u"yyyy'-'mm'-'dd'T'hh':'nn':'ss", t, u"2011-02-03T14:05:09"},
      {u"dd/mm/yy hh:nn:ss", t, u"03/02/11 14:05:09"},
      {u"dd/mm/yyyy hh:nn:ss:zzz", t, u"03/02/2011 14:05:09:007"},
      {u"hh:mm:ss:z", t, u"14:05:09:7"},
      {u"dd_mm_yy__hh_mm_ss_zzz", t, u"03_02_11__14_05_09_007"},
      {u"dd/MM/yyyy hh:mm:ss", t, u"03/02/2011 14:05:09"},
      {u"yyyy-mm-dd hh:nn:ss", t, u"2011-02-03 14:05:09"},
      {u"d/m/y h:n:s", t, u"3/2/11 14:5:9"},
      {u"ddddd", t, u"03/02/2011"},
      {u"dddddd", t, u"jeudi 3 février 2011"},
      {u"ddd dddd mmm mmmm", t, u"jeu. jeudi févr. février"},
      {u"dddddd", midnight, u"samedi 26 décembre 2026"},
      {u"c", t, u"03/02/2011 14:05:09"},
      {u"c", midnight, u"26/12/2026"},
      {u"", midnight, u"26/12/2026"},
      {u"t|tt", t, u"14:05|14:05:09"},
      {u"hhnn", t, u"1405"},
      {u"\"jour\" d", t, u"jour 3"},
      {u"h:nn am/pm", t, u"2:05 pm"},
      {u"h:nn AM/PM", EncodeTime(0, 30, 0, 0), u"12:30 AM"},
      {u"hh a/p", EncodeTime(9, 0, 0, 0), u"09 a"},
      {u"h ampm", EncodeTime(12, 0, 0, 0), u"12 PM"},
      {u"yyyy-mm-dd", EncodeDate(1850, 6, 15), u"1850-06-15"},
      {u"dd/mm/yyyy hh:nn", TDateTime(-1.25), u"29/12/1899 06:00"},
      {u"zz", EncodeTime(0, 0, 0, 5), u"05"},
      {u"x=yy!", t, u"x=11!"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.pattern, c.value), c.text) << ToUtf8(c.pattern);
}

TEST(DateTimeText, ShortcutsAndOtherSettings) {
  const TDateTime t = EncodeDateTime(2024, 7, 4, 21, 7, 0, 0);
  EXPECT_EQ(DateToStr(t), u"04/07/2024");
  EXPECT_EQ(TimeToStr(t), u"21:07:00");
  EXPECT_EQ(DateTimeToStr(t), u"04/07/2024 21:07:00");
  const TFormatSettings other = OtherSettings();
  EXPECT_EQ(DateToStr(t, other), u"7-4-24");
  EXPECT_EQ(TimeToStr(t, other), u"9.07.00 PM");
  EXPECT_EQ(FormatDateTime(u"dddddd (dddd)", t, other), u"July 4, 2024 (Thursday)");
  // Default-constructed settings are expected to have no date separator, so the slash writes
  // nothing.
  EXPECT_EQ(FormatDateTime(u"dd/mm", t, TFormatSettings{}), u"0407");
}

TEST(DateTimeText, SelfExpandingPatternsStop) {
  TFormatSettings s = OtherSettings();
  // The format names itself. The outer pattern expands it at level 1, and that one at level 2,
  // where the next expansion is dropped; both levels still write their "!".
  s.ShortDateFormat = u"ddddd!";
  EXPECT_EQ(FormatDateTime(u"ddddd", EncodeDate(2024, 1, 1), s), u"!!");
}

TEST(DateTimeText, ReadDates) {
  const struct {
    Chaine text;
    TDateTime value;
  } cases[] = {
      {u"05/02/2007", EncodeDate(2007, 2, 5)},
      {u"5/2/2007", EncodeDate(2007, 2, 5)},
      {u" 29/02/2024 ", EncodeDate(2024, 2, 29)},
      {u"1/1/80", EncodeDate(1980, 1, 1)},
      {u"1/1/05", EncodeDate(2005, 1, 1)},
      {u"31/12/9999", EncodeDate(9999, 12, 31)},
      {u"1/1/0001", EncodeDate(1, 1, 1)},
      {u"15 / 6 / 1850", EncodeDate(1850, 6, 15)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToDate(c.text), c.value) << ToUtf8(c.text);
    // The round trip holds for 1850 and year 1 because the system short format writes four-digit
    // years, which the century window leaves alone.
    EXPECT_EQ(StrToDate(DateToStr(c.value)), c.value);
  }
  int y, m, d;
  DecodeDate(Now(), y, m, d);
  EXPECT_EQ(StrToDate(u"14/7"), EncodeDate(y, 7, 14));
  EXPECT_EQ(StrToDate(u"7-14-2024", OtherSettings()), EncodeDate(2024, 7, 14));
  TFormatSettings ymd = OtherSettings();
  ymd.ShortDateFormat = u"yyyy-mm-dd";
  EXPECT_EQ(StrToDate(u"2024-07-14", ymd), EncodeDate(2024, 7, 14));
}

TEST(DateTimeText, RefusesBadDates) {
  // The refusals come from different steps: 31/02/2024 scans but is no calendar day, 01.02.2024
  // lacks the expected separator, and 1/2/3/4 is caught by AtEnd() with text left over.
  const Chaine bad[] = {u"", u"31/02/2024", u"2024", u"1/13/2024", u"a/b/c", u"1/2/3/4", u"01.02.2024",
                        u"1/2/12345", u"29/02/2023", u"5/2/2007 x"};
  for (const auto& s : bad) {
    // The 9 is a marker that a refusal must leave untouched.
    TDateTime t(9);
    EXPECT_FALSE(TryStrToDate(s, t)) << ToUtf8(s);
    EXPECT_EQ(t.Value, 9);
    try {
      StrToDate(s);
      // Reached when nothing was thrown; without it the catch block would be skipped and the case
      // would pass.
      ADD_FAILURE() << ToUtf8(s);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"'" + s + u"' n'est pas une date correcte");
    }
  }
}

TEST(DateTimeText, ReadTimes) {
  const struct {
    Chaine text;
    TDateTime value;
  } cases[] = {
      {u"14:05", EncodeTime(14, 5, 0, 0)},
      {u"14:05:09", EncodeTime(14, 5, 9, 0)},
      {u"14:05:09,250", EncodeTime(14, 5, 9, 250)},
      {u"0:00", TDateTime(0)},
      {u"2 PM", EncodeTime(14, 0, 0, 0)},
      {u"12:30 am", EncodeTime(0, 30, 0, 0)},
      {u"12:30PM", EncodeTime(12, 30, 0, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToTime(c.text), c.value) << ToUtf8(c.text);
  TFormatSettings hours = SystemFormatSettings();
  // 08h30 is read through the separator alone; the reader does not look at LongTimeFormat.
  hours.TimeSeparator = u'h';
  hours.LongTimeFormat = u"hhnn";
  EXPECT_EQ(StrToTime(u"08h30", hours), EncodeTime(8, 30, 0, 0));
  // 13 PM and 0 AM fall outside 1 to 12, a bare 14 has neither minutes nor a marker, and "14:05:"
  // announces seconds that do not follow.
  const Chaine bad[] = {u"", u"14", u"24:00", u"12:60", u"13 PM", u"0 AM", u"14:05:", u"14:05 x"};
  for (const auto& s : bad) {
    TDateTime t(9);
    EXPECT_FALSE(TryStrToTime(s, t)) << ToUtf8(s);
    EXPECT_THROW(StrToTime(s), EConvertError);
  }
  try {
    StrToTime(u"25:00");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"'25:00' n'est pas une heure correcte");
  }
}

TEST(DateTimeText, ReadDatesWithTimes) {
  const struct {
    Chaine text;
    TDateTime value;
  } cases[] = {
      {u"5/2/2007 00:00:00", EncodeDate(2007, 2, 5)},
      {u"04/07/2024 21:07:00", EncodeDateTime(2024, 7, 4, 21, 7, 0, 0)},
      {u"29/12/1899 06:00", TDateTime(-1.25)},
      {u"21:07", EncodeTime(21, 7, 0, 0)},
      {u"04/07/2024", EncodeDate(2024, 7, 4)},
  };
  for (const auto& c : cases) {
    // Compares the raw doubles, since operator== takes -0.5 and 0.5 as equal.
    EXPECT_EQ(StrToDateTime(c.text).Value, c.value.Value) << ToUtf8(c.text);
    // A time alone comes back with its day written out: 21:07 becomes 30/12/1899 21:07:00, whose
    // day counts as 0.
    EXPECT_EQ(StrToDateTime(DateTimeToStr(c.value)).Value, c.value.Value);
  }
  EXPECT_THROW(StrToDateTime(u"x"), EConvertError);
  try {
    // The date part is readable, so the text is not retried as a time; hour 25 refuses the whole.
    StrToDateTime(u"04/07/2024 25:00");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"'04/07/2024 25:00' n'est pas une date et heure correcte");
  }
}

}  // namespace
}  // namespace plat
