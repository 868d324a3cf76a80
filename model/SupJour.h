// The product's days of the week: 1 (Monday) to 7 (Sunday).
#pragma once

#include <cstdint>

struct TJourZV {
  // The 0-based day index of the date libraries (0 = Monday); no range check.
  static int32_t IJourZVEnIJourOuvreDesLibrairies(uint8_t ADay) { return static_cast<int32_t>(ADay) - 1; }
};
