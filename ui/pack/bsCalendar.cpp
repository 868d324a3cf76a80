/*
 * Holds one replaceable source for today's date, using the machine's date while that source is
 * empty.
 */
#include "ui/pack/bsCalendar.h"

namespace {
std::function<TDateTime()>& Source() {
  static std::function<TDateTime()> s;
  return s;
}
}  // namespace

TDateTime AujourdhuiCalendrier() { return Source() ? plat::DateOf(Source()()) : plat::Date(); }

void ChoisirAujourdhuiCalendrier(std::function<TDateTime()> ASource) { Source() = std::move(ASource); }
