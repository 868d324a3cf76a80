/*
 * Converts icon and cursor files to pictures with an alpha plane and back. Reading checks the
 * directory first, then hands each entry's bytes to ReadPng or to the bitmap decoder, and
 * publishes the result only once every entry has succeeded. One pixel budget is shared by the
 * whole file. Writing builds the bitmaps first, because the directory that precedes them needs
 * their sizes and offsets. Both directions store bitmap rows from the bottom up and pad them to
 * four bytes.
 */
#include <algorithm>

#include "platform/canvas/LittleEndian.h"
#include "platform/image/Image.h"

namespace plat {

namespace {

using le::Refuse;
constexpr auto Lire16 = le::Read16;
constexpr auto Lire32 = le::Read32;
constexpr auto Ecrire16 = le::Write16;
constexpr auto Ecrire32 = le::Write32;

// Sizes in bytes of the file header, of one directory entry and of the shortest bitmap header
// accepted.
constexpr size_t kEnTete = 6, kEntree = 16, kInfo = 40;

// A device-independent bitmap of an icon: its header, palette, colour rows
// and mask rows, all checked to lie in the entry's bytes.
bool LireDib(std::string_view e, Image& out, size_t maxPixels, std::string* error) {
  // The fixed fields read next end at byte 36, so this test must precede them.
  if (e.size() < kInfo) return Refuse(error, "icon bitmap header beyond its entry");
  const uint32_t taille = Lire32(e, 0);
  const auto w = static_cast<int32_t>(Lire32(e, 4)), hDouble = static_cast<int32_t>(Lire32(e, 8));
  const uint16_t bits = Lire16(e, 14);
  const uint32_t compression = Lire32(e, 16), utilisees = Lire32(e, 32);
  if (taille < kInfo || taille > e.size()) return Refuse(error, "icon bitmap header beyond its entry");
  if (compression != 0 && !(compression == 3 && bits == 32)) return Refuse(error, "compressed icon bitmap");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
    return Refuse(error, "icon bitmap of " + std::to_string(bits) + " bits a pixel");
  // The stored height counts colour rows and mask rows together: a 2 x 2 icon says 4.
  const int32_t h = hDouble / 2;
  // Tested before any size is computed or memory taken. The product is made in 64 bits, since
  // 65535 x 65535 does not fit in a signed 32-bit integer.
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide ||
      static_cast<uint64_t>(w) * static_cast<uint64_t>(h) > maxPixels)
    return Refuse(error, "icon bitmap of " + std::to_string(w) + " x " + std::to_string(h) + " pixels: not allowed");
  size_t couleurs = 0;
  // A colour count of zero means the full palette, for instance 16 colours at 4 bits.
  if (bits <= 8) {
    couleurs = utilisees ? utilisees : (size_t{1} << bits);
    if (couleurs > (size_t{1} << bits)) return Refuse(error, "icon palette larger than its bits allow");
  }
  const size_t palette = taille + (compression == 3 && taille == kInfo ? 12 : 0);  // the masks after a short header
  const size_t pixels = palette + 4 * couleurs;
  // Rows are rounded up to 32-bit units: 5 pixels of 24 bits are 120 bits, hence 16 bytes, and
  // their mask row takes 4.
  const size_t ligne = (static_cast<size_t>(w) * bits + 31) / 32 * 4, ligneMasque = (static_cast<size_t>(w) + 31) / 32 * 4;
  const size_t fin = pixels + ligne * static_cast<size_t>(h);
  // This one test bounds the palette and colour reads of the loop below, which has no check of its
  // own against the end of the entry.
  if (fin > e.size()) return Refuse(error, "icon pixels beyond their entry");
  // A missing or short mask is not a refusal; the picture then simply has no masked pixels.
  const bool masque = fin + ligneMasque * static_cast<size_t>(h) <= e.size();
  Image lu{Bitmap(w, h), std::vector<uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h), 255)};
  bool alphaVu = false;
  for (int32_t y = 0; y < h; ++y) {
    // Row 0 of the picture is the last one stored.
    const size_t debut = pixels + ligne * static_cast<size_t>(h - 1 - y);
    for (int32_t x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      size_t at;
      if (bits >= 24) {
        at = debut + static_cast<size_t>(x) * (bits / 8);
      } else {
        const size_t bit = static_cast<size_t>(x) * bits;
        const auto octet = static_cast<uint8_t>(e[debut + bit / 8]);
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 1 gives bit 4 and a shift of
        // 0, so the low half of the byte is taken.
        const size_t index = (octet >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // A palette may be shorter than its bits allow, so an index can fit the bits and still
        // point past the colours.
        if (index >= couleurs) return Refuse(error, "icon pixel outside its palette");
        at = palette + 4 * index;
      }
      // Palette entries and pixels are stored blue, green, red; Color keeps red in its low byte.
      lu.Pixels.SetPixel(x, y, Color{static_cast<uint8_t>(e[at + 2])} | Color{static_cast<uint8_t>(e[at + 1])} << 8 |
                                   Color{static_cast<uint8_t>(e[at])} << 16);
      if (bits == 32) {
        lu.Alpha[i] = static_cast<uint8_t>(e[at + 3]);
        alphaVu = alphaVu || lu.Alpha[i] != 0;
      }
    }
  }
  // An alpha channel that is zero throughout is taken as unused, and the mask decides instead. A
  // fully transparent picture from WriteIcon still reads back as such, because its mask bits are
  // all set.
  if (!alphaVu) {
    std::fill(lu.Alpha.begin(), lu.Alpha.end(), uint8_t{255});
    if (masque)
      for (int32_t y = 0; y < h; ++y) {
        const size_t debut = fin + ligneMasque * static_cast<size_t>(h - 1 - y);
        for (int32_t x = 0; x < w; ++x)
          if ((static_cast<uint8_t>(e[debut + static_cast<size_t>(x) / 8]) >> (7 - x % 8)) & 1)
            lu.Alpha[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = 0;
      }
  }
  out = std::move(lu);
  return true;
}

}  // namespace

bool ReadIcon(std::string_view bytes, std::vector<IconEntry>& out, bool& isCursor, size_t maxPixels,
              std::string* error) {
  if (bytes.size() < kEnTete) return Refuse(error, "icon header cut short");
  const uint16_t type = Lire16(bytes, 2), nombre = Lire16(bytes, 4);
  if (Lire16(bytes, 0) != 0 || (type != 1 && type != 2)) return Refuse(error, "not an icon or cursor file");
  if (nombre == 0) return Refuse(error, "icon file without pictures");
  if (kEnTete + kEntree * nombre > bytes.size()) return Refuse(error, "icon directory beyond the file");
  std::vector<IconEntry> lues;
  // What is left of maxPixels for the entries still to come, so many small pictures cannot add up
  // to more than the limit.
  size_t reste = maxPixels;
  for (uint16_t k = 0; k < nombre; ++k) {
    const size_t d = kEnTete + kEntree * k;
    const uint32_t taille = Lire32(bytes, d + 8), position = Lire32(bytes, d + 12);
    // Comparing with the remainder avoids the sum position + taille, which could wrap in 32 bits;
    // the first half keeps the subtraction from going below zero.
    if (position > bytes.size() || taille > bytes.size() - position)
      return Refuse(error, "icon entry " + std::to_string(k + 1) + " outside the file's bytes");
    const std::string_view e = bytes.substr(position, taille);
    IconEntry entree;
    // The same two fields hold the hot spot in a cursor and the planes and bits a pixel in an
    // icon, so an icon's values are not kept.
    if (type == 2) {
      entree.HotSpotX = Lire16(bytes, d + 4);
      entree.HotSpotY = Lire16(bytes, d + 6);
    }
    std::string pourquoi;
    const bool ok = e.size() >= 8 && e.substr(0, 8) == "\x89PNG\r\n\x1a\n" ? ReadPng(e, entree.Picture, reste, &pourquoi)
                                                                         : LireDib(e, entree.Picture, reste, &pourquoi);
    if (!ok) return Refuse(error, "icon entry " + std::to_string(k + 1) + ": " + pourquoi);
    // Cannot wrap: either reader has refused a picture of more than reste pixels.
    reste -= static_cast<size_t>(entree.Picture.Pixels.Width()) * static_cast<size_t>(entree.Picture.Pixels.Height());
    // Gives an opaque PNG the same full plane that bitmaps get, so each entry returned has one
    // alpha byte a pixel.
    if (entree.Picture.Alpha.empty())
      entree.Picture.Alpha.assign(
          static_cast<size_t>(entree.Picture.Pixels.Width()) * static_cast<size_t>(entree.Picture.Pixels.Height()), 255);
    lues.push_back(std::move(entree));
  }
  out = std::move(lues);
  isCursor = type == 2;
  return true;
}

std::string WriteIcon(const std::vector<IconEntry>& entries, bool isCursor) {
  std::string b;
  Ecrire16(b, 0);
  Ecrire16(b, isCursor ? 2 : 1);
  Ecrire16(b, static_cast<uint16_t>(entries.size()));
  std::vector<std::string> images;
  for (const IconEntry& e : entries) {
    const Bitmap& p = e.Picture.Pixels;
    const int32_t w = std::clamp(p.Width(), 1, 256), h = std::clamp(p.Height(), 1, 256);
    // A plane that is absent or of another size counts as opaque.
    const bool alpha = e.Picture.Alpha.size() == static_cast<size_t>(p.Width()) * static_cast<size_t>(p.Height());
    auto a = [&](int32_t x, int32_t y) -> uint8_t {
      return alpha ? e.Picture.Alpha[static_cast<size_t>(y) * static_cast<size_t>(p.Width()) + static_cast<size_t>(x)] : 255;
    };
    std::string i;
    Ecrire32(i, kInfo);
    Ecrire32(i, static_cast<uint32_t>(w));
    // Doubled to count the mask rows, as LireDib expects.
    Ecrire32(i, static_cast<uint32_t>(2 * h));
    Ecrire16(i, 1);
    Ecrire16(i, 32);
    // Six zero fields, among them compression and colours used, complete the 40 bytes after the 16
    // written above.
    for (int k = 0; k < 6; ++k) Ecrire32(i, 0);
    for (int32_t y = h - 1; y >= 0; --y)
      for (int32_t x = 0; x < w; ++x) {
        const Color c = p.Pixel(x, y);
        i += {static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c), static_cast<char>(a(x, y))};
      }
    const size_t ligneMasque = (static_cast<size_t>(w) + 31) / 32 * 4;
    // The mask repeats alpha 0 as set bits, highest bit leftmost: x = 1 sets 0x40.
    for (int32_t y = h - 1; y >= 0; --y) {
      std::string ligne(ligneMasque, '\0');
      for (int32_t x = 0; x < w; ++x)
        if (a(x, y) == 0) ligne[static_cast<size_t>(x) / 8] = static_cast<char>(ligne[static_cast<size_t>(x) / 8] | (0x80 >> (x % 8)));
      i += ligne;
    }
    images.push_back(std::move(i));
  }
  // The first picture follows the directory: with two entries, at 6 + 2 x 16 = 38.
  size_t position = kEnTete + kEntree * entries.size();
  for (size_t k = 0; k < entries.size(); ++k) {
    const Bitmap& p = entries[k].Picture.Pixels;
    // A side of 256 does not fit in a byte and is written as 0.
    b.push_back(static_cast<char>(std::clamp(p.Width(), 1, 256) & 0xFF));
    b.push_back(static_cast<char>(std::clamp(p.Height(), 1, 256) & 0xFF));
    b.push_back(0);
    b.push_back(0);
    Ecrire16(b, static_cast<uint16_t>(isCursor ? entries[k].HotSpotX : 1));
    Ecrire16(b, static_cast<uint16_t>(isCursor ? entries[k].HotSpotY : 32));
    Ecrire32(b, static_cast<uint32_t>(images[k].size()));
    Ecrire32(b, static_cast<uint32_t>(position));
    position += images[k].size();
  }
  for (const std::string& i : images) b += i;
  return b;
}

}  // namespace plat
