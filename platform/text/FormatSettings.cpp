/*
 * Builds the French regional settings once, on first request, and gives each caller a reference to
 * that same constant record.
 */
#include "platform/text/FormatSettings.h"

namespace plat {

namespace {

TFormatSettings MakeFrench() {
  TFormatSettings s;
  s.DecimalSeparator = u',';
  // A no-break space, which does not compare equal to an ordinary U+0020.
  s.ThousandSeparator = u'\u00A0';
  s.DateSeparator = u'/';
  s.TimeSeparator = u':';
  s.ShortDateFormat = u"dd/mm/yyyy";
  s.LongDateFormat = u"dddd d mmmm yyyy";
  s.ShortTimeFormat = u"hh:nn";
  s.LongTimeFormat = u"hh:nn:ss";
  s.TimeAMString = u"AM";
  s.TimePMString = u"PM";
  // Index 0 is January; mars, mai, juin and août are not shortened and take no point.
  s.ShortMonthNames = {u"janv.", u"févr.", u"mars", u"avr.", u"mai",  u"juin",
                       u"juil.", u"août",  u"sept.", u"oct.", u"nov.", u"déc."};
  s.LongMonthNames = {u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
                      u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
  s.ShortDayNames = {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."};
  s.LongDayNames = {u"dimanche", u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi", u"samedi"};
  s.TwoDigitYearCenturyWindow = 50;
  return s;
}

}  // namespace

const TFormatSettings& SystemFormatSettings() {
  // A function-local static is initialised once even under concurrent first calls, and is ready
  // for callers that run during static initialisation.
  static const TFormatSettings settings = MakeFrench();
  return settings;
}

}  // namespace plat
