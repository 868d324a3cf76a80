// Dates and times as text, with the patterns the product's texts use.
//
// FormatDateTime patterns (letters in either case):
//   d dd         day of the month without / with a leading zero
//   ddd dddd     short / long day name
//   ddddd        the date in the short date format
//   dddddd       the date in the long date format
//   m mm         month number (minutes when right after an h or hh)
//   mmm mmmm     short / long month name
//   yy yyyy      two-digit / four-digit year
//   h hh         hour (12-hour clock when an am/pm specifier follows)
//   n nn         minute;   s ss   second
//   z zzz        millisecond without / with leading zeros
//   t tt         the time in the short / long time format
//   c            short date, then a blank and the long time unless midnight
//   am/pm a/p    "am"/"pm" or "a"/"p", in the letters' case
//   ampm         the settings' AM and PM texts
//   / :          the settings' date and time separators
//   "..." '...'  literal text
// Any other character stands for itself. An empty pattern means "c".
//
// Reading follows the order of day, month and year in the short date format
// and the settings' separators; a two-digit year is placed by the century
// window; a date without its year is in the current year. A time is hour,
// then optionally separator and minutes, separator and seconds, decimal
// separator and milliseconds, then optionally an AM or PM text; an hour alone
// needs that AM or PM text. Blanks around the parts are skipped.
//
// Thread contract: free functions, safe for concurrent use.
#pragma once

#include <string_view>

#include "platform/text/FormatSettings.h"
#include "platform/time/DateTime.h"

namespace plat {

Chaine FormatDateTime(std::u16string_view pattern, TDateTime t,
                      const TFormatSettings& settings = SystemFormatSettings());
// "ddddd", "tt" and "c".
Chaine DateToStr(TDateTime t, const TFormatSettings& settings = SystemFormatSettings());
Chaine TimeToStr(TDateTime t, const TFormatSettings& settings = SystemFormatSettings());
Chaine DateTimeToStr(TDateTime t, const TFormatSettings& settings = SystemFormatSettings());

bool TryStrToDate(std::u16string_view s, TDateTime& result, const TFormatSettings& settings = SystemFormatSettings());
bool TryStrToTime(std::u16string_view s, TDateTime& result, const TFormatSettings& settings = SystemFormatSettings());
// A date, a time, or a date followed by a time.
bool TryStrToDateTime(std::u16string_view s, TDateTime& result,
                      const TFormatSettings& settings = SystemFormatSettings());

// Raise EConvertError "'<s>' n'est pas une date correcte", "... une heure
// correcte", "... une date et heure correcte".
TDateTime StrToDate(std::u16string_view s, const TFormatSettings& settings = SystemFormatSettings());
TDateTime StrToTime(std::u16string_view s, const TFormatSettings& settings = SystemFormatSettings());
TDateTime StrToDateTime(std::u16string_view s, const TFormatSettings& settings = SystemFormatSettings());

}  // namespace plat
