// Dates and times as a count of days, the form the product's files and
// records carry.
//
// A `TDateTime` holds a count of days since 1899-12-30 00:00 as a double; the
// fraction is the time of day (2.75 is 1900-01-01 18:00). Before 1899-12-30
// the integer part is still the day and the fraction, taken without its
// sign, is the time of day: -1.25 is 1899-12-29 06:00, so -0.5 and 0.5 are
// the same moment. Comparisons and adding or subtracting days follow the
// calendar under that convention (for values from 1899-12-30 on they are
// plain arithmetic on the count). Valid dates run from 0001-01-01 to
// 9999-12-31 (values -693593 to 2958465.99999999).
//
// Unix times and `std::chrono::system_clock` time points are UTC; a
// `TDateTime` carries no time zone, so converting one means "read as UTC".
// `Now()`, `Date()` and `Time()` give the local time of this machine.
//
// Thread contract: plain value type and free functions, safe for concurrent use.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

struct TDateTime {
  double Value = 0;

  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double value) : Value(value) {}

  // Same moment (so -0.5 == 0.5); unordered when either is not a number.
  friend bool operator==(TDateTime a, TDateTime b);
  friend std::partial_ordering operator<=>(TDateTime a, TDateTime b);

  TDateTime& operator+=(double days);
  TDateTime& operator-=(double days);
};

// The moment `days` later (or earlier), counted on the calendar.
TDateTime operator+(TDateTime t, double days);
TDateTime operator-(TDateTime t, double days);
// The number of days from `b` to `a`, fraction included.
double operator-(TDateTime a, TDateTime b);

namespace plat {

bool IsLeapYear(int year);
// 28 to 31; 0 when `month` is not 1..12.
int DaysInMonth(int year, int month);

// Raise EConvertError "Argument incorrect pour l'encodage de la date" (or
// "... de l'heure") for a day that does not exist, hours beyond 23, minutes
// or seconds beyond 59, milliseconds beyond 999.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& result);
// Date and time together, under the convention for dates before 1899-12-30.
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);

// The value is first rounded to the millisecond. A value before 0001-01-01,
// beyond any date, or not a number decodes as 0/0/0 (and 00:00:00.000).
void DecodeDate(TDateTime t, int& year, int& month, int& day);
void DecodeTime(TDateTime t, int& hour, int& minute, int& second, int& millisecond);
// 1 = Sunday ... 7 = Saturday; 0 when the value decodes as no date.
int DayOfWeek(TDateTime t);

// The day alone (time 00:00) and the time of day alone (day 1899-12-30).
TDateTime DateOf(TDateTime t);
TDateTime TimeOf(TDateTime t);

// This machine's local time: now, today at 00:00, the time of day now.
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Seconds since 1970-01-01 00:00 UTC, and back. DateTimeToUnix rounds to the
// millisecond, then down to the second. Raises EConvertError for a value
// outside the valid dates or not a number.
int64_t DateTimeToUnix(TDateTime t);
TDateTime UnixToDateTime(int64_t seconds);

// The conversions to and from `std::chrono` time points are declared in
// platform/time/DateTimeChrono.h (so that this header stays free of <chrono>).

}  // namespace plat
