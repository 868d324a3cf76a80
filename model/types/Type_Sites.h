// For what a default site is asked: any site, a course's, a room's.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

// Scoped: `Site` would stand at global scope beside the site table's names.
enum class TypeGenreSiteDe : uint8_t { Site, SiteDeCours, SiteDeSalle };
BOOST_DESCRIBE_ENUM(TypeGenreSiteDe, Site, SiteDeCours, SiteDeSalle)
