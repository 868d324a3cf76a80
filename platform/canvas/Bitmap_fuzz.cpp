// Reads arbitrary bytes as a bitmap file: damaged headers and sizes must be
// refused, never read past; a picture read must write back to the same
// picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/canvas/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::Bitmap lu;
  if (!plat::Bitmap::ReadBmp(std::string_view(reinterpret_cast<const char*>(data), size), lu, 1u << 16)) return 0;
  plat::Bitmap relu;
  if (!plat::Bitmap::ReadBmp(lu.ToBmp(), relu, 1u << 16) || !(relu == lu)) std::abort();
  return 0;
}
