// The one file that sees libpng's header. Pictures go through libpng's
// simplified interface, which reports errors without long jumps.
#include <png.h>

#include <cstdio>

#include "platform/image/Image.h"
#include "platform/canvas/LittleEndian.h"
#include "platform/image/Bibliotheque.h"

namespace plat {

namespace {

struct Fonctions {
// Each function is named once here; the list is expanded twice, into the pointer fields and into
// their lookups in Png(), so a new libpng call needs only one more entry.
#define ZV_PNG_FONCTIONS(X) \
  X(png_image_begin_read_from_memory) X(png_image_finish_read) X(png_image_free) X(png_image_write_to_memory)
#define ZV_CHAMP(f) decltype(&::f) f = nullptr;
  ZV_PNG_FONCTIONS(ZV_CHAMP)
#undef ZV_CHAMP
  std::string Erreur;  // why libpng cannot be had
};

const Fonctions& Png() {
  static LazyLibrary bibliotheque("libpng16.so.16");
  // Resolved on the first call and kept for the life of the process, a failure included: later
  // calls do not try again.
  static const Fonctions f = OpenFunctions<Fonctions>(bibliotheque, [](LazyLibrary& b, Fonctions& r) {
#define ZV_RESOUDRE(f) r.f = b.Function<decltype(&::f)>(ZV_NOM_SYMBOLE(f));
    ZV_PNG_FONCTIONS(ZV_RESOUDRE)
#undef ZV_RESOUDRE
  });
  return f;
}

using le::Refuse;

}  // namespace

// The output is assigned only once every step has succeeded, so a refused file leaves the caller's
// picture as it was.
bool ReadPng(std::string_view bytes, Image& out, size_t maxPixels, std::string* error) {
  const Fonctions& f = Png();
  if (!f.Erreur.empty()) return Refuse(error, f.Erreur);
  if (bytes.size() < 8 || bytes.substr(0, 8) != "\x89PNG\r\n\x1a\n") return Refuse(error, "not a PNG file");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // This step reads only the header, which lets the size be checked before memory for the pixels
  // is taken.
  if (!f.png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    std::string why = std::string("damaged PNG file: ") + image.message;
    f.png_image_free(&image);
    return Refuse(error, why);
  }
  // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass the bound.
  if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide || image.height > kMaxImageSide ||
      static_cast<uint64_t>(image.width) * image.height > maxPixels) {
    f.png_image_free(&image);
    return Refuse(error, "PNG picture of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                             " pixels: larger than allowed");
  }
  // Must be read before the next line replaces the file's own format with the one asked for.
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  // PNG_IMAGE_SIZE depends on the format set just above: four bytes a pixel, rows packed without
  // padding.
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!f.png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    std::string why = std::string("damaged PNG file: ") + image.message;
    f.png_image_free(&image);
    return Refuse(error, why);
  }
  const auto w = static_cast<int32_t>(image.width), h = static_cast<int32_t>(image.height);
  f.png_image_free(&image);
  Image lu{Bitmap(w, h), {}};
  // An opaque picture keeps an empty Alpha, which WritePng takes to mean RGB.
  if (alpha) lu.Alpha.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      // In a picture 3 wide, the pixel x=2, y=1 has index 5 and its bytes start at 20.
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      const uint8_t* p = &rgba[4 * i];
      // Red goes in the low byte: 0x12, 0x34, 0x56 give 0x563412.
      lu.Pixels.SetPixel(x, y, Color{p[0]} | Color{p[1]} << 8 | Color{p[2]} << 16);
      if (alpha) lu.Alpha[i] = p[3];
    }
  out = std::move(lu);
  return true;
}

// Returns an empty string on any failure, and for an empty picture.
std::string WritePng(const Image& picture) {
  const Fonctions& f = Png();
  const Bitmap& b = picture.Pixels;
  if (!f.Erreur.empty() || b.Empty()) return {};
  // An Alpha of any other length than one byte a pixel is ignored, and the picture is written as
  // opaque.
  const bool alpha = picture.Alpha.size() == static_cast<size_t>(b.Width()) * static_cast<size_t>(b.Height());
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(b.Width()) * static_cast<size_t>(b.Height()) * 4);
  for (int32_t y = 0; y < b.Height(); ++y)
    for (int32_t x = 0; x < b.Width(); ++x) {
      const Color c = b.Pixel(x, y);
      pixels.insert(pixels.end(), {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c >> 16)});
      if (alpha) pixels.push_back(picture.Alpha[static_cast<size_t>(y) * static_cast<size_t>(b.Width()) + static_cast<size_t>(x)]);
    }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(b.Width());
  image.height = static_cast<png_uint_32>(b.Height());
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // With no buffer, the call only computes the size needed; the second call writes the file.
  if (!f.png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
  std::string out(size, '\0');
  if (!f.png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

}  // namespace plat
