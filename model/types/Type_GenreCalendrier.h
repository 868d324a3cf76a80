// The five periods of a calendar.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "model/types/TexteEnumere.h"

// Scoped: its identifiers are too short to stand at global scope.
enum class TypeGenreCalendrier : uint8_t { P1, P2, P3, P4, P5 };
BOOST_DESCRIBE_ENUM(TypeGenreCalendrier, P1, P2, P3, P4, P5)

// "gc" and the identifier ("gcP1" to "gcP5"), the texts the reservation
// requests' SQL description writes; AText is left as it was for any other
// value.
inline void GenreCalendrierToStr(TypeGenreCalendrier AGenre, Chaine& AText) {
  Chaine nom;
  EnumereToStr(AGenre, nom);
  if (!nom.empty()) AText = u"gc" + nom;
}
