/*
 * Turns dates and times into text by expanding a pattern letter by letter, and reads them back by
 * moving one cursor along the text. The writer decodes the value once, then recurses into the
 * settings' own formats where the pattern calls for them. The reader's scans share a position, so
 * they run in the order of the text, date before time, with AtEnd() last to refuse leftovers. The
 * Try functions store a result on success alone; the raising ones wrap them and turn a refusal
 * into EConvertError.
 */
#include "platform/time/DateTimeText.h"

namespace plat {

namespace {

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// `pos` must not exceed s.size(), as the subtraction is unsigned; the reader's position keeps to
// that. An empty `what` never matches, so an empty AM or PM text in the settings can't be taken
// for a marker.
bool StartsWithNoCase(std::u16string_view s, size_t pos, std::u16string_view what) {
  if (what.empty() || s.size() - pos < what.size()) return false;
  for (size_t i = 0; i < what.size(); ++i)
    if (Upper(s[pos + i]) != Upper(what[i])) return false;
  return true;
}

Chaine Number(int value, int minDigits) {
  Chaine digits = IntToStr(value);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), u'0');
  return digits;
}

// Writes one value with one pattern, expanding the settings' own patterns.
class DateTimeWriter {
 public:
  DateTimeWriter(TDateTime t, const TFormatSettings& settings) : FSettings(settings) {
    DecodeDate(t, FYear, FMonth, FDay);
    DecodeTime(t, FHour, FMinute, FSecond, FMilli);
    FDayOfWeek = DayOfWeek(t);
  }

  Chaine Write(std::u16string_view pattern) {
    Append(pattern.empty() ? u"c" : pattern, 0);
    return std::move(FOut);
  }

 private:
  void Append(std::u16string_view p, int level) {
    // Last letter token at this pattern level. Separators and quoted text leave it alone, so the
    // mm in hh:mm still follows the hour; another letter in between makes it a month again.
    char16_t last = 0;
    size_t i = 0;
    // Starts at 1 since the main loop has already consumed the first letter; leaves `i` after the
    // run, whose letters may mix cases.
    auto count = [&](char16_t letter) {
      size_t n = 1;
      while (i < p.size() && Upper(p[i]) == letter) ++i, ++n;
      return static_cast<int>(n);
    };
    while (i < p.size()) {
      const char16_t c = p[i++];
      char16_t token = Upper(c);
      if (token >= u'A' && token <= u'Z') {
        // `last` then holds N, so a second m run after the minutes is a month again.
        if (token == u'M' && last == u'H') token = u'N';
        last = token;
      }
      switch (token) {
        case u'"':
        case u'\'': {
          const size_t end = p.find(c, i);
          FOut += p.substr(i, end == std::u16string_view::npos ? std::u16string_view::npos : end - i);
          i = end == std::u16string_view::npos ? p.size() : end + 1;
          break;
        }
        case u'C':
          count(u'C');
          Nested(FSettings.ShortDateFormat, level);
          if (FHour != 0 || FMinute != 0 || FSecond != 0 || FMilli != 0) {
            FOut.push_back(u' ');
            Nested(FSettings.LongTimeFormat, level);
          }
          break;
        case u'D': {
          const int n = count(u'D');
          // Day 0 marks a value that decodes as no date; it gets an empty name instead of an index
          // of -1. Five letters take the short date format, six or more the long one.
          if (n <= 2)
            FOut += Number(FDay, n);
          else if (n <= 4)
            FOut += FDayOfWeek == 0 ? Chaine() : (n == 3 ? FSettings.ShortDayNames : FSettings.LongDayNames)[FDayOfWeek - 1];
          else
            Nested(n == 5 ? FSettings.ShortDateFormat : FSettings.LongDateFormat, level);
          break;
        }
        case u'M': {
          const int n = count(u'M');
          if (n <= 2)
            FOut += Number(FMonth, n);
          else if (FMonth != 0)
            FOut += (n == 3 ? FSettings.ShortMonthNames : FSettings.LongMonthNames)[FMonth - 1];
          break;
        }
        case u'N':
          // Counts the letter that stands in the pattern, because an m after an hour arrives here
          // as N; counting n would leave the second m of mm to be read as a month.
          FOut += Number(FMinute, std::min(count(Upper(c)), 2));
          break;
        case u'S':
          FOut += Number(FSecond, std::min(count(u'S'), 2));
          break;
        case u'Z':
          FOut += Number(FMilli, std::min(count(u'Z'), 3));
          break;
        case u'Y':
          FOut += count(u'Y') <= 2 ? Number(FYear % 100, 2) : Number(FYear, 4);
          break;
        case u'H': {
          const int n = std::min(count(u'H'), 2);
          int hour = FHour;
          // `i` already stands after the h run, so the search covers the rest of this pattern
          // level. Hour 0 becomes 12 and 14 becomes 2.
          if (TwelveHourClockFollows(p.substr(i))) {
            hour %= 12;
            if (hour == 0) hour = 12;
          }
          FOut += Number(hour, n);
          break;
        }
        case u'T':
          Nested(count(u'T') == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, level);
          break;
        case u'A':
          AmPm(p, i);
          break;
        case u'/':
          if (FSettings.DateSeparator) FOut.push_back(FSettings.DateSeparator);
          break;
        case u':':
          if (FSettings.TimeSeparator) FOut.push_back(FSettings.TimeSeparator);
          break;
        default:
          FOut.push_back(c);
      }
    }
  }

  // The settings' patterns may not expand themselves without end.
  void Nested(std::u16string_view p, int level) {
    // Append runs at levels 0, 1 and 2; a deeper expansion writes nothing, which ends a format
    // that refers to itself.
    if (level < 2) Append(p, level + 1);
  }

  // An hour takes the marker found before the next h: in "h:nn h am/pm" the first hour stays on 24
  // hours and the second uses 12. Quoted text is jumped over, so an "am/pm" inside it does not
  // count.
  static bool TwelveHourClockFollows(std::u16string_view rest) {
    for (size_t k = 0; k < rest.size(); ++k) {
      if (rest[k] == u'"' || rest[k] == u'\'') {
        const size_t end = rest.find(rest[k], k + 1);
        if (end == std::u16string_view::npos) return false;
        k = end;
      } else if (StartsWithNoCase(rest, k, u"am/pm") || StartsWithNoCase(rest, k, u"a/p") ||
                 StartsWithNoCase(rest, k, u"ampm")) {
        return true;
      } else if (Upper(rest[k]) == u'H') {
        return false;  // that one belongs to the next hour
      }
    }
    return false;
  }

  // At p[i - 1] == 'a' or 'A'.
  void AmPm(std::u16string_view p, size_t& i) {
    const size_t start = i - 1;
    const bool pm = FHour >= 12;
    if (StartsWithNoCase(p, start, u"am/pm")) {
      const std::u16string_view word = p.substr(pm ? start + 3 : start, 2);
      FOut += word;
      i = start + 5;
    } else if (StartsWithNoCase(p, start, u"a/p")) {
      FOut.push_back(p[pm ? start + 2 : start]);
      i = start + 3;
    } else if (StartsWithNoCase(p, start, u"ampm")) {
      FOut += pm ? FSettings.TimePMString : FSettings.TimeAMString;
      i = start + 4;
    } else {
      FOut.push_back(p[start]);
    }
  }

  const TFormatSettings& FSettings;
  int FYear = 0, FMonth = 0, FDay = 0, FHour = 0, FMinute = 0, FSecond = 0, FMilli = 0, FDayOfWeek = 0;
  Chaine FOut;
};

// ---- reading ---------------------------------------------------------------

class DateTimeReader {
 public:
  // Text and settings are held without a copy, so both must outlive the reader.
  DateTimeReader(std::u16string_view s, const TFormatSettings& settings) : FText(s), FSettings(settings) {}

  bool AtEnd() {
    Blanks();
    return FPos == FText.size();
  }

  // After a refusal the position stays where the scan stopped, so another attempt needs a new
  // reader.
  bool ScanDate(TDateTime& result) {
    int n[3] = {0, 0, 0};
    size_t len[3] = {0, 0, 0};
    if (!ScanNumber(n[0], len[0], 4) || !ScanChar(FSettings.DateSeparator) || !ScanNumber(n[1], len[1], 4))
      return false;
    int parts = 2;
    // A separator with no valid number behind it is given back. "1/2/12345" thus scans as 1/2, and
    // the caller's AtEnd() refuses the rest.
    const size_t afterTwo = FPos;
    if (ScanChar(FSettings.DateSeparator)) {
      if (ScanNumber(n[2], len[2], 4))
        parts = 3;
      else
        FPos = afterTwo;
    }
    int year = 0, month = 0, day = 0;
    size_t yearLength = 4;
    const TDateTime now = Now();
    int thisYear = 0, m = 0, d = 0;
    DecodeDate(now, thisYear, m, d);
    const char16_t order = DateOrder();
    if (parts == 2) {
      year = thisYear;
      if (order == u'D') {
        day = n[0];
        month = n[1];
      } else {
        month = n[0];
        day = n[1];
      }
    } else if (order == u'Y') {
      year = n[0], month = n[1], day = n[2], yearLength = len[0];
    } else if (order == u'M') {
      month = n[0], day = n[1], year = n[2], yearLength = len[2];
    } else {
      day = n[0], month = n[1], year = n[2], yearLength = len[2];
    }
    // The digits written decide, not the value: 0001 stays year 1. With a window of 50 in 2024,
    // base is 1974: 80 becomes 1980, while 05 becomes 1905, falls before base and moves to 2005. A
    // window of 0 keeps the current century.
    if (yearLength <= 2) {
      const int base = thisYear - FSettings.TwoDigitYearCenturyWindow;
      year += base / 100 * 100;
      if (FSettings.TwoDigitYearCenturyWindow > 0 && year < base) year += 100;
    }
    return TryEncodeDate(year, month, day, result);
  }

  bool ScanTime(TDateTime& result) {
    int hour = 0, minute = 0, second = 0, milli = 0;
    size_t len = 0;
    if (!ScanNumber(hour, len, 2)) return false;
    bool hasMinutes = false;
    if (ScanChar(FSettings.TimeSeparator)) {
      if (!ScanNumber(minute, len, 2)) return false;
      hasMinutes = true;
      if (ScanChar(FSettings.TimeSeparator)) {
        if (!ScanNumber(second, len, 2)) return false;
        // The digits are a count of milliseconds, not a decimal fraction: ",5" is 5 ms. Once the
        // separator has been read, a number must follow.
        if (ScanChar(FSettings.DecimalSeparator) && !ScanNumber(milli, len, 3)) return false;
      }
    }
    Blanks();
    int half = -1;  // 0 = AM, 1 = PM
    for (const auto& [text, value] : {std::pair<std::u16string_view, int>{FSettings.TimeAMString, 0},
                                      {FSettings.TimePMString, 1}, {u"AM", 0}, {u"PM", 1}}) {
      if (StartsWithNoCase(FText, FPos, text)) {
        FPos += text.size();
        half = value;
        break;
      }
    }
    if (half >= 0) {
      // A marked hour runs from 1 to 12. The modulo maps 12 AM to 0 and 12 PM to 12; 2 PM gives
      // 14.
      if (hour == 0 || hour > 12) return false;
      hour = hour % 12 + 12 * half;
    } else if (!hasMinutes) {
      return false;
    }
    return TryEncodeTime(hour, minute, second, milli, result);
  }

 private:
  void Blanks() {
    while (FPos < FText.size() && FText[FPos] == u' ') ++FPos;
  }

  bool ScanNumber(int& value, size_t& length, size_t maxDigits) {
    Blanks();
    const size_t start = FPos;
    value = 0;
    // Stopping at maxDigits (4 at most here) keeps the value from overflowing; a further digit is
    // then a refusal, not the start of the next part.
    while (FPos < FText.size() && FText[FPos] >= u'0' && FText[FPos] <= u'9' && FPos - start < maxDigits)
      value = value * 10 + (FText[FPos++] - u'0');
    length = FPos - start;
    if (FPos < FText.size() && FText[FPos] >= u'0' && FText[FPos] <= u'9') return false;  // too many digits
    return length > 0;
  }

  bool ScanChar(char16_t c) {
    Blanks();
    if (c == 0 || FPos >= FText.size() || FText[FPos] != c) return false;
    ++FPos;
    return true;
  }

  // 'D', 'M' or 'Y': the part that comes first in the short date format.
  char16_t DateOrder() const {
    for (char16_t c : FSettings.ShortDateFormat) {
      const char16_t u = Upper(c);
      if (u == u'D' || u == u'M' || u == u'Y') return u;
    }
    return u'D';
  }

  std::u16string_view FText;
  const TFormatSettings& FSettings;
  size_t FPos = 0;
};

[[noreturn]] void Raise(std::u16string_view s, const char16_t* what) {
  throw EConvertError(u"'" + Chaine(s) + u"' n'est pas une " + what + u" correcte");
}

}  // namespace

Chaine FormatDateTime(std::u16string_view pattern, TDateTime t, const TFormatSettings& settings) {
  return DateTimeWriter(t, settings).Write(pattern);
}

Chaine DateToStr(TDateTime t, const TFormatSettings& settings) { return FormatDateTime(u"ddddd", t, settings); }
Chaine TimeToStr(TDateTime t, const TFormatSettings& settings) { return FormatDateTime(u"tt", t, settings); }
Chaine DateTimeToStr(TDateTime t, const TFormatSettings& settings) { return FormatDateTime(u"c", t, settings); }

bool TryStrToDate(std::u16string_view s, TDateTime& result, const TFormatSettings& settings) {
  DateTimeReader r(s, settings);
  TDateTime d;
  if (!r.ScanDate(d) || !r.AtEnd()) return false;
  result = d;
  return true;
}

bool TryStrToTime(std::u16string_view s, TDateTime& result, const TFormatSettings& settings) {
  DateTimeReader r(s, settings);
  TDateTime t;
  if (!r.ScanTime(t) || !r.AtEnd()) return false;
  result = t;
  return true;
}

bool TryStrToDateTime(std::u16string_view s, TDateTime& result, const TFormatSettings& settings) {
  DateTimeReader r(s, settings);
  TDateTime d, t;
  if (r.ScanDate(d)) {
    // Once a date has been read, the rest must be a time or nothing.
    if (!r.AtEnd() && (!r.ScanTime(t) || !r.AtEnd())) return false;
    // Before 1899-12-30 the time moves the count away from zero: 29/12/1899 is -1, and 06:00 makes
    // it -1.25.
    result = TDateTime(d.Value >= 0 ? d.Value + t.Value : d.Value - t.Value);
    return true;
  }
  // Starts again from the first character with a fresh reader, as ScanDate may have moved this
  // one.
  return TryStrToTime(s, result, settings);
}

TDateTime StrToDate(std::u16string_view s, const TFormatSettings& settings) {
  TDateTime t;
  if (!TryStrToDate(s, t, settings)) Raise(s, u"date");
  return t;
}

TDateTime StrToTime(std::u16string_view s, const TFormatSettings& settings) {
  TDateTime t;
  if (!TryStrToTime(s, t, settings)) Raise(s, u"heure");
  return t;
}

TDateTime StrToDateTime(std::u16string_view s, const TFormatSettings& settings) {
  TDateTime t;
  if (!TryStrToDateTime(s, t, settings)) Raise(s, u"date et heure");
  return t;
}

}  // namespace plat
