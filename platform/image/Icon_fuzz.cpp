// Reads arbitrary bytes as an icon or cursor file: damaged directories,
// entries, headers and pixels must be refused, never read past; pictures
// read (up to 256 pixels a side) must write back to the same pictures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<plat::IconEntry> lues;
  bool curseur = false;
  if (!plat::ReadIcon(std::string_view(reinterpret_cast<const char*>(data), size), lues, curseur, 1u << 16)) return 0;
  for (const plat::IconEntry& e : lues)
    if (e.Picture.Pixels.Width() > 256 || e.Picture.Pixels.Height() > 256) return 0;
  std::vector<plat::IconEntry> relues;
  bool recurseur = false;
  if (!plat::ReadIcon(plat::WriteIcon(lues, curseur), relues, recurseur, 1u << 16) || recurseur != curseur ||
      relues.size() != lues.size())
    std::abort();
  for (size_t i = 0; i < lues.size(); ++i)
    if (!(relues[i].Picture == lues[i].Picture) || (curseur && relues[i].HotSpotX != lues[i].HotSpotX)) std::abort();
  return 0;
}
