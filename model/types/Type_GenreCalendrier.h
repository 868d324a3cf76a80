// The five periods of a calendar.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "platform/text/Text.h"

enum class TypeGenreCalendrier : uint8_t { P1, P2, P3, P4, P5 };
BOOST_DESCRIBE_ENUM(TypeGenreCalendrier, P1, P2, P3, P4, P5)

// "gcP1" to "gcP5", the texts the reservation requests' SQL description
// writes; AText is left as it was for any other value.
void GenreCalendrierToStr(TypeGenreCalendrier AGenre, Chaine& AText);
