/*
 * Keeps a picture as one flat run of pixels, row after row from the top, and turns it into
 * bitmap-file bytes and back. Single-pixel access checks its bounds, so callers may pass
 * coordinates outside the picture. Writing lays out 54 bytes of headers and then the rows in
 * reverse. Reading first checks the header fields it uses against the bytes at hand, and only then
 * allocates and fills a picture.
 */
#include "platform/canvas/Bitmap.h"

#include "platform/canvas/LittleEndian.h"

namespace plat {

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;

using le::Read16;
using le::Read32;
using le::Refuse;
using le::Write16;
using le::Write32;

}  // namespace

Bitmap::Bitmap(int32_t width, int32_t height, Color fill) {
  // Leaves the members at zero, so a negative size is not cast to a huge size_t below.
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

Color Bitmap::Pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Bitmap::SetPixel(int32_t x, int32_t y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // The mask drops the unused high byte, so 0xFF123456 is kept as 0x123456 and equal colours
  // compare equal under the defaulted ==.
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color & 0xFFFFFF;
}

std::string Bitmap::ToBmp() const {
  if (Empty()) return {};
  const uint32_t rowBytes = static_cast<uint32_t>(width_) * 4;
  // Four bytes a pixel make each row a multiple of four, so no padding is written: 3 x 2 pixels
  // take 24 bytes, 78 with the headers.
  const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height_);
  std::string b;
  b.reserve(kFileHeader + kInfoHeader + pixelBytes);
  b += "BM";
  Write32(b, static_cast<uint32_t>(kFileHeader + kInfoHeader) + pixelBytes);
  Write32(b, 0);
  Write32(b, static_cast<uint32_t>(kFileHeader + kInfoHeader));
  Write32(b, kInfoHeader);
  Write32(b, static_cast<uint32_t>(width_));
  Write32(b, static_cast<uint32_t>(height_));  // positive: rows from the bottom
  Write16(b, 1);
  Write16(b, 32);
  Write32(b, 0);  // uncompressed
  Write32(b, pixelBytes);
  // Sixteen zero bytes complete the 40 that the info header announces as its size.
  for (int i = 0; i < 4; ++i) Write32(b, 0);
  for (int32_t y = height_ - 1; y >= 0; --y)
    for (int32_t x = 0; x < width_; ++x) {
      const Color c = Pixel(x, y);
      b.push_back(static_cast<char>((c >> 16) & 0xFF));  // blue, green, red, unused
      b.push_back(static_cast<char>((c >> 8) & 0xFF));
      b.push_back(static_cast<char>(c & 0xFF));
      b.push_back(0);
    }
  return b;
}

bool Bitmap::ReadBmp(std::string_view bytes, Bitmap& out, size_t maxPixels, std::string* error) {
  // Makes the fixed offsets below readable, and keeps the subtraction of kFileHeader from
  // wrapping.
  if (bytes.size() < kFileHeader + kInfoHeader) return Refuse(error, "too short for a bitmap");
  if (bytes[0] != 'B' || bytes[1] != 'M') return Refuse(error, "not a bitmap");
  const uint32_t offset = Read32(bytes, 10), infoSize = Read32(bytes, 14);
  if (infoSize < kInfoHeader || infoSize > bytes.size() - kFileHeader) return Refuse(error, "bad header size");
  const auto width = static_cast<int32_t>(Read32(bytes, 18));
  const auto height = static_cast<int32_t>(Read32(bytes, 22));
  const uint16_t planes = Read16(bytes, 26), bits = Read16(bytes, 28);
  const uint32_t compression = Read32(bytes, 30);
  if (planes != 1 || (bits != 24 && bits != 32) || compression != 0)
    return Refuse(error, "only uncompressed 24- or 32-bit bitmaps are read");
  // INT32_MIN has no positive height.
  if (width <= 0 || height == 0 || height == INT32_MIN) return Refuse(error, "bad dimensions");
  const bool fromTop = height < 0;
  const int32_t rows = fromTop ? -height : height;
  // Multiplied in 64 bits, where two 31-bit factors cannot overflow, and tested before anything is
  // allocated.
  if (static_cast<uint64_t>(width) * static_cast<uint64_t>(rows) > maxPixels) return Refuse(error, "picture too large");
  // Rows are padded to four bytes: 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12.
  const uint64_t rowBytes = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
  // The test of offset against the size must come before the subtraction, which would wrap
  // otherwise.
  if (offset < kFileHeader + infoSize || offset > bytes.size() ||
      rowBytes * static_cast<uint64_t>(rows) > bytes.size() - offset)
    return Refuse(error, "pixels outside the bytes");
  Bitmap picture(width, rows);
  const size_t step = bits / 8;
  for (int32_t r = 0; r < rows; ++r) {
    const size_t row = offset + static_cast<size_t>(rowBytes) * static_cast<size_t>(r);
    // With two rows stored from the bottom, file row 0 becomes y = 1.
    const int32_t y = fromTop ? r : rows - 1 - r;
    for (int32_t x = 0; x < width; ++x) {
      const size_t p = row + static_cast<size_t>(x) * step;
      // The casts through uint8_t keep a byte above 0x7F from sign-extending into the other
      // channels. A fourth byte, in 32-bit files, is ignored.
      picture.SetPixel(x, y,
                       static_cast<Color>(static_cast<uint8_t>(bytes[p + 2])) |
                           static_cast<Color>(static_cast<uint8_t>(bytes[p + 1])) << 8 |
                           static_cast<Color>(static_cast<uint8_t>(bytes[p])) << 16);
    }
  }
  out = std::move(picture);
  return true;
}

}  // namespace plat
