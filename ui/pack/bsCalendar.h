// The days of the week as the skinned calendar and date controls take them:
// Sunday is 0 ... Saturday 6, and a set of them (the days a date edit
// refuses, the days a calendar marks); and the day the calendars take for
// today.
//
// Thread contract: plain values; today's source belongs to the main thread.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>

#include "foundation/object/TypeInfo.h"
#include "platform/time/DateTime.h"

enum TbsDaysOfWeek : uint8_t { bsSunday, bsMonday, bsTuesday, bsWednesday, bsThursday, bsFriday, bsSaturday };
BOOST_DESCRIBE_ENUM(TbsDaysOfWeek, bsSunday, bsMonday, bsTuesday, bsWednesday, bsThursday, bsFriday, bsSaturday)
using TbsDaysOfWeeks = TypeEnsemble<TbsDaysOfWeek>;
static_assert(sizeof(TbsDaysOfWeeks) == 1);

// Today as the calendars see it: the machine's date unless a source was
// given (tests give theirs); nil brings back the machine's.
TDateTime AujourdhuiCalendrier();
void ChoisirAujourdhuiCalendrier(std::function<TDateTime()> ASource);
