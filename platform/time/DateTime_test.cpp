/*
 * Checks dates stored as day numbers against known calendar values, then their comparison,
 * arithmetic and conversion to Unix seconds, system_clock and local time. The value counts days
 * from 1899-12-30, and its fraction is a time of day that runs forward even when the day is
 * negative, which is why many cases sit around zero. Decoding tests go through ExpectCivil, which
 * splits a value into its fields. ScopedTimeZone pins the process time zone for the local-time
 * test.
 */
#include "platform/time/DateTime.h"

#include "platform/time/DateTimeChrono.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace plat {
namespace {

// The time fields default to zero, so a row such as {2000, 2, 29} means midnight of that day.
struct Civil {
  int y, m, d, h = 0, n = 0, s = 0, ms = 0;
};

Civil DecodeAll(TDateTime t) {
  Civil c{};
  DecodeDate(t, c.y, c.m, c.d);
  DecodeTime(t, c.h, c.n, c.s, c.ms);
  return c;
}

void ExpectCivil(TDateTime t, const Civil& want) {
  const Civil got = DecodeAll(t);
  EXPECT_EQ(got.y, want.y) << t.Value;
  EXPECT_EQ(got.m, want.m) << t.Value;
  EXPECT_EQ(got.d, want.d) << t.Value;
  EXPECT_EQ(got.h, want.h) << t.Value;
  EXPECT_EQ(got.n, want.n) << t.Value;
  EXPECT_EQ(got.s, want.s) << t.Value;
  EXPECT_EQ(got.ms, want.ms) << t.Value;
}

// Century years are leap years if divisible by 400, so 1900 is not one and 2000 is. A month
// outside 1 to 12 has 0 days and raises no error.
TEST(DateTime, LeapYearsAndMonthLengths) {
  const struct {
    int year;
    bool leap;
  } years[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false}, {1600, true}, {4, true}};
  for (const auto& c : years) EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
  const struct {
    int year, month, days;
  } months[] = {{2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29}, {2024, 1, 31},
                {2024, 4, 30}, {2024, 12, 31}, {2024, 0, 0},  {2024, 13, 0}};
  for (const auto& c : months) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(DateTime, EncodeAndDecodeDates) {
  // Weekdays run from 1 for Sunday to 7 for Saturday. Day -1 must give 6, a Friday, so the weekday
  // has to stay in that range for negative days too.
  const struct {
    int y, m, d;
    double value;
    int dayOfWeek;
  } cases[] = {
      {1899, 12, 30, 0, 7},    {1899, 12, 31, 1, 1},          {1900, 1, 1, 2, 2},          {2000, 2, 29, 36585, 3},
      {2024, 1, 1, 45292, 2},  {1970, 1, 1, 25569, 5},        {9999, 12, 31, 2958465, 6},  {1, 1, 1, -693593, 2},
      {1600, 3, 1, -109511, 4}, {1899, 12, 29, -1, 6},        {2026, 12, 26, 46382, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d).Value, c.value) << c.y << "-" << c.m << "-" << c.d;
    ExpectCivil(TDateTime(c.value), {c.y, c.m, c.d});
    EXPECT_EQ(DayOfWeek(TDateTime(c.value)), c.dayOfWeek) << c.value;
  }
}

TEST(DateTime, EveryDayOfFourCenturiesRoundTrips) {
  // The expected number grows by one per calendar day, so a skipped or doubled day shows up, as
  // does a slip where the count passes through zero in 1899.
  double expected = EncodeDate(1800, 1, 1).Value;
  for (int y = 1800; y < 2201; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= DaysInMonth(y, m); ++d) {
        ASSERT_EQ(EncodeDate(y, m, d).Value, expected);
        int yy, mm, dd;
        DecodeDate(TDateTime(expected), yy, mm, dd);
        ASSERT_TRUE(yy == y && mm == m && dd == d) << y << "-" << m << "-" << d;
        expected += 1;
      }
}

TEST(DateTime, TimesOfDayIncludingBefore1899) {
  // The whole part picks the day and the size of the fraction picks the time: -1.25 is day -1 at
  // 06:00, so 0.5 and -0.5 are both noon on day 0. The last row is 0.864 ms short of midnight and
  // must round to 999 ms, not up into year 10000.
  const struct {
    double value;
    Civil civil;
  } cases[] = {
      {2.75, {1900, 1, 1, 18}},
      {0.5, {1899, 12, 30, 12}},
      {-0.5, {1899, 12, 30, 12}},
      {-1.25, {1899, 12, 29, 6}},
      {-1.75, {1899, 12, 29, 18}},
      {36585.5 + 1.0 / 86400000, {2000, 2, 29, 12, 0, 0, 1}},
      {1 - 0.5 / 86400000 / 4, {1899, 12, 31}},  // rounds to the next midnight
      {-693593.0, {1, 1, 1}},
      {2958465.99999999, {9999, 12, 31, 23, 59, 59, 999}},
  };
  for (const auto& c : cases) ExpectCivil(TDateTime(c.value), c.civil);
}

TEST(DateTime, EncodeTimeAndDateTime) {
  EXPECT_EQ(EncodeTime(18, 0, 0, 0).Value, 0.75);
  EXPECT_EQ(EncodeTime(0, 0, 0, 0).Value, 0);
  ExpectCivil(EncodeTime(23, 59, 59, 999), {1899, 12, 30, 23, 59, 59, 999});
  ExpectCivil(EncodeTime(1, 2, 3, 4), {1899, 12, 30, 1, 2, 3, 4});
  EXPECT_EQ(EncodeDateTime(1900, 1, 1, 18, 0, 0, 0).Value, 2.75);
  // Before day 0 the time is taken away from the day number: -1 and 0.25 make -1.25.
  EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0).Value, -1.25);
  ExpectCivil(EncodeDateTime(1850, 6, 15, 13, 14, 15, 16), {1850, 6, 15, 13, 14, 15, 16});
  ExpectCivil(EncodeDateTime(2024, 2, 29, 7, 8, 9, 10), {2024, 2, 29, 7, 8, 9, 10});
}

TEST(DateTime, InvalidEncodingsRaise) {
  const Civil dates[] = {{2023, 2, 29}, {0, 1, 1},  {10000, 1, 1}, {2024, 13, 1},
                         {2024, 0, 1},  {2024, 4, 31}, {2024, 1, 0}, {-5, 1, 1}};
  for (const auto& c : dates) {
    // The 7 is a marker: a failed try must leave the output as it was.
    TDateTime t(7);
    EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, t));
    EXPECT_EQ(t.Value, 7);
    try {
      EncodeDate(c.y, c.m, c.d);
      ADD_FAILURE() << c.y << "-" << c.m << "-" << c.d;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Argument incorrect pour l'encodage de la date");
    }
  }
  // The first three zeros fill the date fields, which this loop ignores.
  const Civil times[] = {{0, 0, 0, 24, 0, 0, 0}, {0, 0, 0, 0, 60, 0, 0}, {0, 0, 0, 0, 0, 60, 0},
                         {0, 0, 0, 0, 0, 0, 1000}, {0, 0, 0, -1, 0, 0, 0}, {0, 0, 0, 0, 0, 0, -1}};
  for (const auto& c : times) {
    TDateTime t(7);
    EXPECT_FALSE(TryEncodeTime(c.h, c.n, c.s, c.ms, t));
    try {
      EncodeTime(c.h, c.n, c.s, c.ms);
      ADD_FAILURE() << c.h << ":" << c.n << ":" << c.s << "." << c.ms;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Argument incorrect pour l'encodage de l'heure");
    }
  }
  EXPECT_THROW(EncodeDateTime(2023, 2, 29, 0, 0, 0, 0), EConvertError);
}

TEST(DateTime, ValuesWithoutADateDecodeAsZero) {
  // The first valid day is -693593, so -693594.5 lies just before the range. Its half day must not
  // come through as 12 hours: the time fields are zero too.
  for (double v : {-693594.5, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    ExpectCivil(TDateTime(v), {0, 0, 0});
    EXPECT_EQ(DayOfWeek(TDateTime(v)), 0);
  }
}

TEST(DateTime, ComparisonsFollowTheCalendar) {
  // Values in calendar order: 1899-12-29 00:00, 06:00, 12:00, 1899-12-30 06:00, 1900-01-01 18:00.
  const double ordered[] = {-1.0, -1.25, -1.5, -0.25, 2.75};
  // As a number -1.25 is smaller than -1.0, but as a date it is six hours later, so comparing the
  // raw doubles would fail here.
  for (size_t i = 0; i < std::size(ordered); ++i)
    for (size_t j = 0; j < std::size(ordered); ++j) {
      const TDateTime a(ordered[i]), b(ordered[j]);
      EXPECT_EQ(a < b, i < j) << ordered[i] << " " << ordered[j];
      EXPECT_EQ(a == b, i == j) << ordered[i] << " " << ordered[j];
      EXPECT_EQ(a >= b, i >= j) << ordered[i] << " " << ordered[j];
    }
  EXPECT_EQ(TDateTime(-0.5), TDateTime(0.5));
  EXPECT_NE(TDateTime(1), TDateTime(std::numeric_limits<double>::quiet_NaN()));
}

TEST(DateTime, AddingAndSubtractingDays) {
  // Sums work on elapsed time, not on the stored number: a day before 0.25 is -0.75 days elapsed,
  // which is stored as day -1 at 06:00, or -1.25. Doubles hold these quarters and halves exactly,
  // so strict equality works.
  const struct {
    double from, days, to;
  } cases[] = {
      {2.75, 1, 3.75},     {2.75, -0.75, 2},  {0.25, -1, -1.25},  {-1.25, 1, 0.25},
      {-1.25, 0.5, -1.75}, {-1.75, 0.5, 0.25}, {-2, -1, -3},       {10, -12.5, -3.5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ((TDateTime(c.from) + c.days).Value, c.to) << c.from << " + " << c.days;
    EXPECT_EQ((TDateTime(c.to) - c.days).Value, c.from) << c.to << " - " << c.days;
    EXPECT_EQ(TDateTime(c.to) - TDateTime(c.from), c.days);
    TDateTime t(c.from);
    t += c.days;
    EXPECT_EQ(t.Value, c.to);
    t -= c.days;
    EXPECT_EQ(t.Value, c.from);
  }
}

TEST(DateTime, DateOfAndTimeOf) {
  EXPECT_EQ(DateOf(TDateTime(2.75)).Value, 2);
  EXPECT_EQ(TimeOf(TDateTime(2.75)).Value, 0.75);
  EXPECT_EQ(DateOf(TDateTime(-1.25)).Value, -1);
  EXPECT_EQ(TimeOf(TDateTime(-1.25)).Value, 0.25);
}

TEST(DateTime, UnixTime) {
  // The row -2209226400 is 25570 days before 1970 plus 6 hours, so -1.25 has to be read as -0.75
  // elapsed days before it is scaled to seconds.
  const struct {
    int64_t seconds;
    TDateTime t;
  } cases[] = {
      {0, TDateTime(25569)},
      {1000000000, EncodeDateTime(2001, 9, 9, 1, 46, 40, 0)},
      {-86400, EncodeDate(1969, 12, 31)},
      {-1, EncodeDateTime(1969, 12, 31, 23, 59, 59, 0)},
      {-2209226400, EncodeDateTime(1899, 12, 29, 6, 0, 0, 0)},
      {-62135596800, EncodeDate(1, 1, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTimeToUnix(c.t), c.seconds) << c.t.Value;
    EXPECT_EQ(UnixToDateTime(c.seconds), c.t) << c.seconds;
  }
  EXPECT_EQ(DateTimeToUnix(EncodeDateTime(1970, 1, 1, 0, 0, 0, 999)), 0);
  // Half a second before 1970 goes down to -1; dropping the fraction would give 0.
  EXPECT_EQ(DateTimeToUnix(EncodeDateTime(1969, 12, 31, 23, 59, 59, 500)), -1);
  EXPECT_THROW(DateTimeToUnix(TDateTime(std::numeric_limits<double>::quiet_NaN())), EConvertError);
  EXPECT_THROW(DateTimeToUnix(TDateTime(3e6)), EConvertError);
}

TEST(DateTime, TimePoints) {
  using namespace std::chrono;
  const system_clock::time_point epoch{};
  EXPECT_EQ(TimePointToDateTime(epoch).Value, 25569);
  EXPECT_EQ(DateTimeToTimePoint(TDateTime(25569)), epoch);
  const TDateTime t = EncodeDateTime(2024, 2, 29, 7, 8, 9, 10);
  const system_clock::time_point tp = epoch + seconds(1709190489) + milliseconds(10);
  EXPECT_EQ(DateTimeToTimePoint(t), tp);
  EXPECT_EQ(TimePointToDateTime(tp), t);
  EXPECT_EQ(TimePointToDateTime(tp + microseconds(999)), t);  // rounded down to the millisecond
  const TDateTime old = EncodeDateTime(1850, 6, 15, 13, 14, 15, 16);
  EXPECT_EQ(TimePointToDateTime(DateTimeToTimePoint(old)), old);
  EXPECT_EQ(TimePointToDateTime(epoch - milliseconds(1)), EncodeDateTime(1969, 12, 31, 23, 59, 59, 999));
  // A 64-bit count of nanoseconds reaches about 292 years either side of 1970. With such a clock
  // years 1 and 9999 do not fit, and the conversion must raise instead of wrapping.
  EXPECT_THROW(DateTimeToTimePoint(EncodeDate(1, 1, 1)), EConvertError);
  EXPECT_THROW(DateTimeToTimePoint(EncodeDate(9999, 12, 31)), EConvertError);
  EXPECT_THROW(DateTimeToTimePoint(TDateTime(std::numeric_limits<double>::quiet_NaN())), EConvertError);
}

// Sets the time zone for the life of the object.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // The text is copied, because the pointer from getenv may not survive the setenv below.
    if (const char* old = std::getenv("TZ")) FOld = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (FOld)
      setenv("TZ", FOld->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  // Holds no value if TZ was not set, in which case the destructor removes the variable again.
  std::optional<std::string> FOld;
};

TEST(DateTime, LocalTime) {
  using namespace std::chrono;
  // A POSIX rule string needs no zone database: one hour ahead of UTC, and two from the last
  // Sunday of March to the last Sunday of October.
  ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const system_clock::time_point winter = system_clock::time_point{} + seconds(1704067200) + milliseconds(250);
  EXPECT_EQ(TimePointToLocalDateTime(winter), EncodeDateTime(2024, 1, 1, 1, 0, 0, 250));
  const system_clock::time_point summer = system_clock::time_point{} + seconds(1719792000);
  EXPECT_EQ(TimePointToLocalDateTime(summer), EncodeDateTime(2024, 7, 1, 2, 0, 0, 0));

  const TDateTime before = TimePointToLocalDateTime(system_clock::now());
  const TDateTime now = Now();
  const TDateTime after = TimePointToLocalDateTime(system_clock::now());
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
  const TDateTime today = Date();
  EXPECT_EQ(today.Value, static_cast<double>(static_cast<int64_t>(today.Value)));
  EXPECT_GE(Time().Value, 0);
  EXPECT_LT(Time().Value, 1);
}

}  // namespace
}  // namespace plat
