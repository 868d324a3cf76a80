// For tests: a picture's pixels of one colour as a text of rows, "#" for
// that colour and "." for any other, each row ended by a line feed.
#pragma once

#include <string>

#include "platform/canvas/Bitmap.h"

namespace plat::essais {

inline std::string DessinTexte(const Bitmap& b, Color c) {
  std::string s;
  for (int32_t y = 0; y < b.Height(); ++y) {
    for (int32_t x = 0; x < b.Width(); ++x) s += b.Pixel(x, y) == c ? '#' : '.';
    s += '\n';
  }
  return s;
}

}  // namespace plat::essais
