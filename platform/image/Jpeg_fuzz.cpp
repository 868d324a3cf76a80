// Reads arbitrary bytes as a JPEG file: damaged headers, sizes and data
// must be refused, never read past; a picture read has the size its header
// gave, within the bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::Bitmap lu;
  if (!plat::ReadJpeg(std::string_view(reinterpret_cast<const char*>(data), size), lu, 1u << 16)) return 0;
  if (lu.Empty() || static_cast<size_t>(lu.Width()) * static_cast<size_t>(lu.Height()) > (1u << 16)) std::abort();
  return 0;
}
