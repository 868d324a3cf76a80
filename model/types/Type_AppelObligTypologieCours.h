// Whether the courses of a typology need a roll call: not said, yes, no.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

enum TypeAppelObligTypologieCours : uint8_t { aotcNonRenseignee, aotcOui, aotcNon };
BOOST_DESCRIBE_ENUM(TypeAppelObligTypologieCours, aotcNonRenseignee, aotcOui, aotcNon)

// The roll-call obligation a setting gives a course: only aotcNon frees it.
inline bool AppelObligTypologieCoursEnBoolean(TypeAppelObligTypologieCours AValeur) { return AValeur != aotcNon; }
