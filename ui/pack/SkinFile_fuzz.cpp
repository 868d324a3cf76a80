// Reads arbitrary bytes as a skin file: damaged headers, counts, pictures
// and rectangles must be refused, never read past; a skin read must write
// back to the same skin.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/pack/SkinData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TbsFichierSkin lu;
  if (!LireFichierSkin(std::string_view(reinterpret_cast<const char*>(data), size), lu)) return 0;
  TbsFichierSkin relu;
  if (!LireFichierSkin(EcrireFichierSkin(lu), relu) || !(relu == lu)) std::abort();
  return 0;
}
