// The days of the week as the skinned calendar and date controls take them:
// Sunday is 0 ... Saturday 6, and a set of them (the days a date edit
// refuses, the days a calendar marks).
//
// Thread contract: plain values.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "foundation/object/TypeInfo.h"

enum TbsDaysOfWeek : uint8_t { bsSunday, bsMonday, bsTuesday, bsWednesday, bsThursday, bsFriday, bsSaturday };
BOOST_DESCRIBE_ENUM(TbsDaysOfWeek, bsSunday, bsMonday, bsTuesday, bsWednesday, bsThursday, bsFriday, bsSaturday)
using TbsDaysOfWeeks = TypeEnsemble<TbsDaysOfWeek>;
static_assert(sizeof(TbsDaysOfWeeks) == 1);
