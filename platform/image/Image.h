// Pictures read from PNG, JPEG, icon and cursor files, and written to PNG,
// JPEG and icon files.
//
// Every reader is a checked reader for bytes that come from a file or a
// resource: the picture's size is read first and refused above `maxPixels`
// pixels (or above 65 535 pixels a side) before anything is allocated for
// its pixels; truncated or damaged bytes are refused; a refusal leaves the
// output untouched and gives its reason in `error` when asked. Nothing of
// a reader reads outside the bytes given.
//
// libpng and libjpeg are opened on the first picture read or written
// (LazyLibrary); where one cannot be opened, its pictures are refused with
// that reason.
//
// Thread contract: stateless functions; safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/Bitmap.h"

namespace plat {

// A picture and its alpha plane (one byte a pixel, rows from the top, 255
// opaque; empty when the picture is opaque).
struct Image {
  Bitmap Pixels;
  std::vector<uint8_t> Alpha;
  friend bool operator==(const Image&, const Image&) = default;
};

inline constexpr int32_t kMaxImageSide = 65535;

bool ReadPng(std::string_view bytes, Image& out, size_t maxPixels, std::string* error = nullptr);
// 8-bit RGBA (RGB when the picture has no alpha plane); empty for an empty
// picture.
std::string WritePng(const Image& image);

bool ReadJpeg(std::string_view bytes, Bitmap& out, size_t maxPixels, std::string* error = nullptr);
std::string WriteJpeg(const Bitmap& picture, int quality = 90);

// One picture of an icon or cursor file.
struct IconEntry {
  Image Picture;
  int32_t HotSpotX = 0, HotSpotY = 0;  // cursors only
};

// An icon (type 1) or cursor (type 2) file: every entry, each a PNG or a
// device-independent bitmap of 1, 4, 8, 24 or 32 bits a pixel with its
// transparency mask. `isCursor` tells which the file was.
bool ReadIcon(std::string_view bytes, std::vector<IconEntry>& out, bool& isCursor, size_t maxPixels,
              std::string* error = nullptr);
// 32-bit bitmaps with their masks (alpha 0 is masked out), at most 256
// pixels a side.
std::string WriteIcon(const std::vector<IconEntry>& entries, bool isCursor);

}  // namespace plat
