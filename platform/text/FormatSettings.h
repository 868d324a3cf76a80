// The regional settings that number and date texts follow.
//
// `TFormatSettings` gathers the separators, the date and time patterns and
// the day and month names.
// `SystemFormatSettings()` stands for the machine's regional settings: this
// system always uses those of French (France), whatever the environment's
// locale, so that texts read and written do not change from one machine to
// another. A value-initialised record (`TFormatSettings{}`) is all empty
// except the decimal separator '.', for callers that build their own.
//
// Date and time patterns use the letters of FormatDateTime
// (platform/time/DateTimeText.h).
//
// Thread contract: plain value type; SystemFormatSettings() may be called
// from any thread and returns the same constant record.
#pragma once

#include <array>

#include "platform/text/Text.h"

struct TFormatSettings {
  char16_t DecimalSeparator = u'.';
  char16_t ThousandSeparator = 0;
  char16_t DateSeparator = 0;
  char16_t TimeSeparator = 0;
  Chaine ShortDateFormat;
  Chaine LongDateFormat;
  Chaine ShortTimeFormat;
  Chaine LongTimeFormat;
  Chaine TimeAMString;
  Chaine TimePMString;
  std::array<Chaine, 12> ShortMonthNames;
  std::array<Chaine, 12> LongMonthNames;
  // Sunday first, as DayOfWeek counts.
  std::array<Chaine, 7> ShortDayNames;
  std::array<Chaine, 7> LongDayNames;
  // Two-digit years read as the year within this many years before the
  // current year and 100 - this many after it; 0 reads them in the current
  // century.
  int TwoDigitYearCenturyWindow = 0;
};

namespace plat {

// French (France): ',' and no-break space, "dd/mm/yyyy", "dddd d mmmm yyyy",
// "hh:nn", "hh:nn:ss", French day and month names, window of 50 years.
const TFormatSettings& SystemFormatSettings();

}  // namespace plat
