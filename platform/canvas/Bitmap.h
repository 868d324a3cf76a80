// An off-screen picture of 32-bit pixels, and its file form.
//
// A pixel is a colour as the product's data keeps colours: red in the low
// byte, then green, then blue; the high byte is unused. A picture travels as
// a Windows bitmap file (BMP: 32 bits a pixel, uncompressed, rows from the
// bottom), which is how the product's other programs send pictures.
//
// `ReadBmp` is a checked reader for bytes that come from a peer or a file:
// it accepts only uncompressed 24- or 32-bit bitmaps whose headers, sizes
// and pixel rows all lie inside the bytes given, with at most `maxPixels`
// pixels; anything else is refused with a reason, never read past.
//
// Thread contract: a plain value; no shared state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

using Color = uint32_t;  // red in the low byte, then green, then blue

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

class Bitmap {
 public:
  Bitmap() = default;
  // A picture of width x height pixels of one colour (empty when either is
  // not positive).
  Bitmap(int32_t width, int32_t height, Color fill = kWhite);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  // The pixel at (x, y) from the top-left corner; black outside.
  Color Pixel(int32_t x, int32_t y) const;
  // Nothing outside the picture.
  void SetPixel(int32_t x, int32_t y, Color color);

  // The picture as a bitmap file (an empty picture: no bytes).
  std::string ToBmp() const;
  // The picture of a bitmap file; false, with the reason in error when
  // given, for bytes that are no acceptable bitmap (out is then untouched).
  static bool ReadBmp(std::string_view bytes, Bitmap& out, size_t maxPixels, std::string* error = nullptr);

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<Color> pixels_;  // rows from the top
};

}  // namespace plat
