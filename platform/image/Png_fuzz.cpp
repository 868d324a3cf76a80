// Reads arbitrary bytes as a PNG file: damaged headers, sizes and data must
// be refused, never read past; a picture read must write back to the same
// picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::Image lu;
  if (!plat::ReadPng(std::string_view(reinterpret_cast<const char*>(data), size), lu, 1u << 16)) return 0;
  plat::Image relu;
  if (!plat::ReadPng(plat::WritePng(lu), relu, 1u << 16) || !(relu == lu)) std::abort();
  return 0;
}
