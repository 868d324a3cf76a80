/*
 * Converts between day-count date values, calendar fields, Unix seconds and chrono time points. A
 * value's whole part counts days from 1899-12-30 and the size of its fraction is the time of day,
 * so below zero the time runs away from zero: -1.25 is 1899-12-29 at 06:00. Arithmetic, comparison
 * and the Unix and chrono conversions therefore first map values to a straight time line, and
 * results are folded back into the day-and-fraction form. Reading calendar fields instead goes
 * through Split, which takes the stored form apart directly.
 */
#include "platform/time/DateTime.h"

#include "platform/time/DateTimeChrono.h"

#include <cmath>
#include <ctime>

namespace {

constexpr int64_t kMSecsPerDay = 86400000;
// Day number (0001-01-01 = 1) of 1899-12-30.
constexpr int64_t kDateDelta = 693594;
// Days from 1899-12-30 to 1970-01-01.
constexpr int64_t kUnixDateDelta = 25569;
// Valid values: 0001-01-01 to the end of 9999-12-31.
constexpr double kMinValue = -693593.0;
// Exclusive: this is the day after 9999-12-31.
constexpr double kMaxValue = 2958466.0;

// The lower limit is one day further down because times on the first day extend below it:
// -693593.75 is 0001-01-01 at 18:00. Not-a-number fails both comparisons and so counts as out of
// range.
bool InRange(double v) { return v > kMinValue - 1 && v < kMaxValue; }

// The value as days on one straight line (the time of day always adds).
double Linear(double v) { return v >= 0 ? v : std::trunc(v) - (v - std::trunc(v)); }

// Day `day` (relative to 1899-12-30) at `fraction` (0 <= fraction < 1).
double FromDayAndFraction(double day, double fraction) { return day >= 0 ? day + fraction : day - fraction; }

// Inverse of Linear. Rounding down rather than towards zero keeps the fraction from going
// negative: -0.75 splits into day -1 and 0.25, which is stored as -1.25.
double FromLinear(double x) {
  const double day = std::floor(x);
  return FromDayAndFraction(day, x - day);
}

// Division rounded down for negative operands too, so that instants before an epoch land in the
// day or second that contains them: -1 by 1000 gives -1, where plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Milliseconds since 1899-12-30 on the straight line; the value must be in range.
int64_t LinearMilliseconds(TDateTime t) {
  if (!InRange(t.Value)) throw EConvertError(u"'" + plat::FloatToStr(t.Value) + u"' n'est pas une date et heure correcte");
  // Rounding to the nearest millisecond absorbs the binary error of fractions; truncating could
  // lose a millisecond from an encoded time.
  return static_cast<int64_t>(std::nearbyint(Linear(t.Value) * kMSecsPerDay));
}

// The remainder is 0 to 86399999 even for negative input: -64800000 gives day -1 and 21600000 ms,
// hence -1.25.
TDateTime FromLinearMilliseconds(int64_t ms) {
  const int64_t day = FloorDiv(ms, kMSecsPerDay);
  return TDateTime(FromDayAndFraction(static_cast<double>(day),
                                      static_cast<double>(ms - day * kMSecsPerDay) / kMSecsPerDay));
}

// Day number (0001-01-01 = 1) and milliseconds of the day, as the run-time
// library split a value; false when the value holds no date.
bool Split(TDateTime t, int64_t& dayNumber, int64_t& msOfDay) {
  if (!InRange(t.Value)) return false;
  // Rounds the stored value, not the linear one, so division towards zero yields the day and the
  // absolute remainder the time: -1.25 gives day -1 and 6 hours. Date and time come from the same
  // rounded total; 0.9999999999 thus reads as midnight of day 1.
  const auto total = static_cast<int64_t>(std::nearbyint(t.Value * kMSecsPerDay));
  dayNumber = kDateDelta + total / kMSecsPerDay;
  msOfDay = (total < 0 ? -total : total) % kMSecsPerDay;
  // A value just above the lower limit can round down to day number 0, which is no date.
  return dayNumber > 0;
}

constexpr int kMonthDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                   {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

}  // namespace

bool operator==(TDateTime a, TDateTime b) { return Linear(a.Value) == Linear(b.Value); }
std::partial_ordering operator<=>(TDateTime a, TDateTime b) { return Linear(a.Value) <=> Linear(b.Value); }

TDateTime& TDateTime::operator+=(double days) { return *this = *this + days; }
TDateTime& TDateTime::operator-=(double days) { return *this = *this - days; }
// Adding on the stored form would shift the time when the sum crosses zero. On the line, 0.25 less
// one day is -0.75, stored as -1.25: still 06:00, one day earlier.
TDateTime operator+(TDateTime t, double days) { return TDateTime(FromLinear(Linear(t.Value) + days)); }
TDateTime operator-(TDateTime t, double days) { return TDateTime(FromLinear(Linear(t.Value) - days)); }
double operator-(TDateTime a, TDateTime b) { return Linear(a.Value) - Linear(b.Value); }

namespace plat {

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  return kMonthDays[IsLeapYear(year) ? 1 : 0][month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return false;
  int64_t days = day;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  const int64_t y = year - 1;
  // Whole days of the years before, with their leap days, plus the day within the year. For
  // 1900-01-01, y is 1899: 693135 + 474 - 18 + 4 + 1 - 693594 = 2.
  result = TDateTime(static_cast<double>(y * 365 + y / 4 - y / 100 + y / 400 + days - kDateDelta));
  return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return false;
  // At most 86399999, so the resulting fraction stays below 1 and never reaches the next day.
  const int64_t ms = ((hour * 60 + minute) * 60 + second) * 1000LL + millisecond;
  result = TDateTime(static_cast<double>(ms) / kMSecsPerDay);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime t;
  if (!TryEncodeDate(year, month, day, t)) throw EConvertError(u"Argument incorrect pour l'encodage de la date");
  return t;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime t;
  if (!TryEncodeTime(hour, minute, second, millisecond, t))
    throw EConvertError(u"Argument incorrect pour l'encodage de l'heure");
  return t;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const TDateTime d = EncodeDate(year, month, day);
  const TDateTime t = EncodeTime(hour, minute, second, millisecond);
  // Plain addition would be wrong before 1899-12-30: -1 and 0.25 must give -1.25, not -0.75, which
  // is 18:00 on the next day.
  return TDateTime(FromDayAndFraction(d.Value, t.Value));
}

void DecodeDate(TDateTime t, int& year, int& month, int& day) {
  int64_t n = 0, ms = 0;
  year = month = day = 0;
  // A value without a date leaves all three fields at 0.
  if (!Split(t, n, ms)) return;
  constexpr int64_t kD1 = 365, kD4 = kD1 * 4 + 1, kD100 = kD4 * 25 - 1, kD400 = kD100 * 4 + 1;
  // Counted from 0 so that the cycle divisions below start on a boundary. For 2000-12-31, d is
  // 730484: four 400-year cycles leave 146096, which divides into four centuries, one too many,
  // and the correction brings it back to three. The year step corrects in the same way and ends at
  // 2000 with d = 365.
  int64_t d = n - 1;
  int64_t y = 1 + d / kD400 * 400;
  d %= kD400;
  int64_t i = d / kD100;
  d %= kD100;
  if (i == 4) {  // the last day of a 400-year cycle
    --i;
    d += kD100;
  }
  y += i * 100 + d / kD4 * 4;
  d %= kD4;
  i = d / kD1;
  d %= kD1;
  if (i == 4) {  // the last day of a leap year
    --i;
    d += kD1;
  }
  y += i;
  year = static_cast<int>(y);
  int m = 1;
  while (d >= DaysInMonth(year, m)) d -= DaysInMonth(year, m++);
  month = m;
  day = static_cast<int>(d) + 1;
}

void DecodeTime(TDateTime t, int& hour, int& minute, int& second, int& millisecond) {
  int64_t n = 0, ms = 0;
  hour = minute = second = millisecond = 0;
  if (!Split(t, n, ms)) return;
  hour = static_cast<int>(ms / 3600000);
  minute = static_cast<int>(ms / 60000 % 60);
  second = static_cast<int>(ms / 1000 % 60);
  millisecond = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime t) {
  int64_t n = 0, ms = 0;
  if (!Split(t, n, ms)) return 0;
  // 1 is Sunday and 7 Saturday: day number 1, 0001-01-01, is a Monday and gives 2.
  return static_cast<int>(n % 7) + 1;
}

TDateTime DateOf(TDateTime t) {
  int64_t n = 0, ms = 0;
  // Out-of-range values are still cut to their whole part, without rounding to milliseconds.
  if (!Split(t, n, ms)) return TDateTime(std::trunc(t.Value));
  return TDateTime(static_cast<double>(n - kDateDelta));
}

TDateTime TimeOf(TDateTime t) {
  int64_t n = 0, ms = 0;
  if (!Split(t, n, ms)) return TDateTime(std::fabs(t.Value - std::trunc(t.Value)));
  return TDateTime(static_cast<double>(ms) / kMSecsPerDay);
}

// Each call reads the clock, so Date() followed by Time() can straddle midnight; split a single
// Now() when the two must belong together.
TDateTime Now() { return TimePointToLocalDateTime(std::chrono::system_clock::now()); }
TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }

int64_t DateTimeToUnix(TDateTime t) {
  // Rounds down to the second: half a second before 1970 gives -1, not 0. No time zone is applied.
  return FloorDiv(LinearMilliseconds(t) - kUnixDateDelta * kMSecsPerDay, 1000);
}

TDateTime UnixToDateTime(int64_t seconds) {
  const int64_t day = FloorDiv(seconds, 86400);
  return TDateTime(FromDayAndFraction(static_cast<double>(day + kUnixDateDelta),
                                      static_cast<double>(seconds - day * 86400) / 86400.0));
}

std::chrono::system_clock::time_point DateTimeToTimePoint(TDateTime t) {
  using Duration = std::chrono::system_clock::duration;
  const int64_t ms = LinearMilliseconds(t) - kUnixDateDelta * kMSecsPerDay;
  constexpr auto kMin = std::chrono::duration_cast<std::chrono::milliseconds>(Duration::min()).count();
  constexpr auto kMax = std::chrono::duration_cast<std::chrono::milliseconds>(Duration::max()).count();
  // The clock's range can be narrower than the dates': counting nanoseconds in 64 bits, it spans
  // about 292 years either side of 1970, so a valid date in 1600 raises here.
  if (ms <= kMin || ms >= kMax)
    throw EConvertError(u"'" + plat::FloatToStr(t.Value) + u"' n'est pas une date et heure correcte");
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::milliseconds(ms)));
}

TDateTime TimePointToDateTime(std::chrono::system_clock::time_point tp) {
  const auto ms = std::chrono::floor<std::chrono::milliseconds>(tp.time_since_epoch()).count();
  return FromLinearMilliseconds(ms + kUnixDateDelta * kMSecsPerDay);
}

TDateTime TimePointToLocalDateTime(std::chrono::system_clock::time_point tp) {
  const auto ms = std::chrono::floor<std::chrono::milliseconds>(tp.time_since_epoch()).count();
  const time_t seconds = static_cast<time_t>(FloorDiv(ms, 1000));
  std::tm local{};
  localtime_r(&seconds, &local);
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second stays in its minute
  // The floored second leaves 0 to 999 ms even before 1970: -1 ms is second -1 plus 999. A
  // truncated second would leave -1, which EncodeTime refuses.
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        second, static_cast<int>(ms - FloorDiv(ms, 1000) * 1000));
}

}  // namespace plat
