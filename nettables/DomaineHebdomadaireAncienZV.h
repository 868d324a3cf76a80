// The 7-byte week set of the oldest stored layouts (weeks 1 to 52, week n at
// bit n mod 8 of byte n div 8), as the current week set: the same weeks, its
// eighth byte 0.
//
// Thread contract: a plain function.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "foundation/calendar/Domaine.h"

inline TypeDomaine DomaineDepuisHebdomadaire(const std::array<uint8_t, 7>& ASemaines) {
  uint64_t bits = 0;
  std::memcpy(&bits, ASemaines.data(), ASemaines.size());
  return TypeDomaine::DepuisBits(bits);
}
