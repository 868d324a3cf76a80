// Colours as the product stores and sends them: 32 bits, red in the low
// byte, then green, then blue; a value with the high byte FF names a system
// colour (its low byte the system colour's index) resolved when drawn.
#pragma once

#include <cstdint>

using TColor = uint32_t;

// The button-face system colour: the colour of a new site or typology, and
// what a missing site is shown in.
inline constexpr TColor clBtnFace = 0xFF00000F;
