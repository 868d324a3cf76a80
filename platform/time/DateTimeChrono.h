// Conversions between `TDateTime` (platform/time/DateTime.h) and system
// clock time points. Kept apart from DateTime.h so that the many users of
// dates do not compile <chrono>.
//
// Thread contract: free functions, safe for concurrent use.
#pragma once

#include <chrono>

#include "platform/time/DateTime.h"

namespace plat {

// To and from system clock time points, to the millisecond (rounded down).
// DateTimeToTimePoint raises EConvertError for a value outside the valid
// dates or beyond what the clock's time points hold (years 1678 to 2262 with
// nanosecond ticks).
std::chrono::system_clock::time_point DateTimeToTimePoint(TDateTime t);
TDateTime TimePointToDateTime(std::chrono::system_clock::time_point tp);
// The local time of this machine at the time point (what Now() uses);
// EConvertError when that local time falls outside the valid dates.
TDateTime TimePointToLocalDateTime(std::chrono::system_clock::time_point tp);

}  // namespace plat
