/*
 * Checks the picture readers and writers by writing small pictures, reading them back and
 * comparing. PNG and icon pictures must return exactly, JPEG ones within a small tolerance.
 * Damaged or oversized bytes must be refused with the expected reason while the caller's output
 * stays as it was. A hand-built one-bit icon covers the palette and mask forms that WriteIcon does
 * not produce, and also serves as the base for the damaged icons. The last test keeps the stored
 * fuzz seeds readable.
 */
#include "platform/image/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Three coloured pixels at unsymmetrical places show a flipped picture or swapped colour bytes.
// With alpha, index 7 is pixel (2, 1), fully transparent over a colour that must survive, and
// index 3 is pixel (3, 0), half transparent.
plat::Image Motif(bool alpha) {
  plat::Image i{plat::Bitmap(5, 3, 0x000000), {}};
  i.Pixels.SetPixel(0, 0, 0x0000FF);
  i.Pixels.SetPixel(4, 2, 0x123456);
  i.Pixels.SetPixel(2, 1, 0xFF00FF);
  if (alpha) {
    i.Alpha.assign(15, 255);
    i.Alpha[7] = 0;
    i.Alpha[3] = 128;
  }
  return i;
}

// True only when the read failed and its reason contains the expected words, so a refusal for
// another cause does not pass.
bool Refuse(bool lu, const std::string& raison, const std::string& attendu) {
  return !lu && raison.find(attendu) != std::string::npos;
}

TEST(Png, PicturesAndTheirAlphaReadBack) {
  for (const bool alpha : {false, true}) {
    const plat::Image m = Motif(alpha);
    const std::string octets = plat::WritePng(m);
    ASSERT_FALSE(octets.empty());
    plat::Image lu;
    std::string erreur;
    ASSERT_TRUE(plat::ReadPng(octets, lu, 100, &erreur)) << erreur;
    EXPECT_EQ(lu, m);
  }
  EXPECT_TRUE(plat::WritePng({}).empty());
}

TEST(Png, DamagedOrOversizedFilesAreRefusedWithAReason) {
  const std::string bon = plat::WritePng(Motif(true));
  // The picture has 15 pixels, so a limit of 14 is the closest one that must refuse it.
  const struct {
    std::string octets;
    size_t max;
    const char* raison;
  } cas[] = {
      {bon.substr(0, bon.size() - 20), 100, "damaged PNG file"},  // the data cut short
      {bon.substr(0, 30), 100, "damaged PNG file"},
      {"GIF89a", 100, "not a PNG file"},
      {bon, 14, "larger than allowed"},
  };
  for (const auto& c : cas) {
    // Starts as a known picture, so that a partial write by a failing reader would show.
    plat::Image lu = Motif(false);
    std::string erreur;
    EXPECT_TRUE(Refuse(plat::ReadPng(c.octets, lu, c.max, &erreur), erreur, c.raison)) << erreur;
    EXPECT_EQ(lu, Motif(false));  // untouched
  }
}

TEST(Jpeg, PicturesReadBackAndOversizedOnesAreRefused) {
  plat::Bitmap b(16, 8, 0x3080C0);
  const std::string octets = plat::WriteJpeg(b, 95);
  ASSERT_FALSE(octets.empty());
  plat::Bitmap lu;
  std::string erreur;
  ASSERT_TRUE(plat::ReadJpeg(octets, lu, 1000, &erreur)) << erreur;
  ASSERT_EQ(lu.Width(), 16);
  ASSERT_EQ(lu.Height(), 8);
  const plat::Color c = lu.Pixel(5, 5);
  // JPEG is lossy, so each of the three colour bytes may be off by up to 3.
  for (int s : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((c >> s) & 0xFF), static_cast<int>((0x3080C0u >> s) & 0xFF), 3);
  // One output shared by the refusals below; its single pixel is checked at the end. The first
  // refusal comes from 16 x 8 = 128 pixels against a limit of 100.
  plat::Bitmap garde(1, 1, 0xABCDEF);
  EXPECT_TRUE(Refuse(plat::ReadJpeg(octets, garde, 100, &erreur), erreur, "16 x 8 pixels: larger than allowed"));
  EXPECT_TRUE(Refuse(plat::ReadJpeg(octets.substr(0, octets.size() / 2), garde, 1000, &erreur), erreur,
                     "damaged JPEG file"));
  EXPECT_TRUE(Refuse(plat::ReadJpeg(octets.substr(0, 40), garde, 1000, &erreur), erreur, "damaged JPEG file"));
  EXPECT_TRUE(Refuse(plat::ReadJpeg("BM", garde, 1000, &erreur), erreur, "not a JPEG file"));
  EXPECT_EQ(garde.Pixel(0, 0), 0xABCDEFu);
}

TEST(Icon, IconsAndCursorsReadBack) {
  std::vector<plat::IconEntry> entrees{{Motif(true), 0, 0}, {Motif(false), 0, 0}};
  // ReadIcon returns a full alpha plane even for an opaque picture, so the expected entry needs
  // one to compare equal.
  entrees[1].Picture.Alpha.assign(15, 255);
  for (const bool curseur : {false, true}) {
    if (curseur) entrees[0].HotSpotX = 3, entrees[0].HotSpotY = 2;
    std::vector<plat::IconEntry> lues;
    // Starts with the wrong answer, so the check below fails if ReadIcon does not set it.
    bool estCurseur = !curseur;
    std::string erreur;
    ASSERT_TRUE(plat::ReadIcon(plat::WriteIcon(entrees, curseur), lues, estCurseur, 100, &erreur)) << erreur;
    EXPECT_EQ(estCurseur, curseur);
    ASSERT_EQ(lues.size(), 2u);
    EXPECT_EQ(lues[0].Picture, entrees[0].Picture);
    EXPECT_EQ(lues[1].Picture, entrees[1].Picture);
    EXPECT_EQ(lues[0].HotSpotX, curseur ? 3 : 0);
  }
}

// A 2 x 2 icon of 1 bit a pixel, black and white, its mask hiding (1, 0).
std::string IconeUnBit() {
  std::string dib;
  auto w32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) dib.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  // The ten header fields: size 40, width 2, height 4 (two colour rows and two mask rows), one
  // plane with 1 bit a pixel packed into one value, no compression, and 2 palette colours.
  w32(40), w32(2), w32(4), w32(1 | 1 << 16), w32(0), w32(0), w32(0), w32(0), w32(2), w32(0);
  w32(0x000000), w32(0xFFFFFF);  // palette: black, white
  w32(0x40), w32(0x80);          // rows from the bottom: (0, 1) black (1, 1) white; (0, 0) white (1, 0) black
  w32(0x00), w32(0x40);          // mask: (1, 0) hidden
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  std::string f("\0\0\1\0\1\0", 6);
  f += {2, 2, 2, 0, 1, 0, 1, 0};
  // The bitmap starts after the 6-byte header and one 16-byte entry. It is 64 bytes long: 40 of
  // header, 8 of palette, 8 of colour rows and 8 of mask.
  const uint32_t taille = static_cast<uint32_t>(dib.size()), position = 22;
  for (uint32_t v : {taille, position})
    for (int i = 0; i < 4; ++i) f.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return f + dib;
}

TEST(Icon, PalettesAndMasks) {
  std::vector<plat::IconEntry> lues;
  bool curseur = true;
  std::string erreur;
  ASSERT_TRUE(plat::ReadIcon(IconeUnBit(), lues, curseur, 100, &erreur)) << erreur;
  ASSERT_EQ(lues.size(), 1u);
  const plat::Image& i = lues[0].Picture;
  EXPECT_FALSE(curseur);
  EXPECT_EQ(i.Pixels.Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(i.Pixels.Pixel(1, 0), 0u);
  EXPECT_EQ(i.Pixels.Pixel(0, 1), 0u);
  EXPECT_EQ(i.Pixels.Pixel(1, 1), 0xFFFFFFu);
  EXPECT_EQ(i.Alpha, (std::vector<uint8_t>{255, 0, 255, 255}));
}

TEST(Icon, DamagedFilesAreRefusedWithAReason) {
  const std::string bon = IconeUnBit();
  // Changes one byte of the valid 86-byte file. Offsets from 22 on lie in the bitmap: 22 + 14 is
  // its bits a pixel, 22 + 32 its count of palette colours.
  auto modifie = [&](size_t at, uint8_t v) {
    std::string b = bon;
    b[at] = static_cast<char>(v);
    return b;
  };
  // Each case breaks one rule. A count of 9 entries needs 6 + 9 x 16 = 150 bytes of the 86 there;
  // cutting 12 bytes leaves a bitmap of 52, while its colour rows end at 56.
  const struct {
    std::string octets;
    const char* raison;
  } cas[] = {
      {modifie(18, 0xFF), "icon entry 1 outside the file's bytes"},  // its offset beyond the end
      {modifie(14, 0xFF), "icon entry 1 outside the file's bytes"},  // its size beyond the end
      {modifie(4, 9), "icon directory beyond the file"},
      {modifie(2, 3), "not an icon or cursor file"},
      {modifie(22 + 14, 2), "icon bitmap of 2 bits a pixel"},
      {modifie(22 + 32, 9), "icon palette larger"},
      {bon.substr(0, bon.size() - 12), "icon pixels beyond their entry"},
      {bon.substr(0, 4), "icon header cut short"},
  };
  for (const auto& c : cas) {
    // One entry beforehand, so the size check afterwards shows that a refusal did not replace the
    // list.
    std::vector<plat::IconEntry> lues(1);
    bool curseur = false;
    std::string erreur;
    std::string octets = c.octets;
    // Without the corrected size, the cut file would be refused at the directory and the check on
    // the bitmap's own length would not be reached. The 4-byte case has no entry to correct.
    if (octets.size() < bon.size() && octets.size() > 22) {  // cut: the entry's size follows
      const auto t = static_cast<uint32_t>(octets.size() - 22);
      for (int i = 0; i < 4; ++i) octets[14 + i] = static_cast<char>((t >> (8 * i)) & 0xFF);
    }
    EXPECT_TRUE(Refuse(plat::ReadIcon(octets, lues, curseur, 100, &erreur), erreur, c.raison)) << c.raison << ": " << erreur;
    EXPECT_EQ(lues.size(), 1u);
  }
}

// The fuzz targets' seeds are pictures of our own writers: ZV_ECRIRE_GRAINES=1
// writes them again; otherwise each one must still be read.
TEST(Images, FuzzSeedsAreReadable) {
  const std::filesystem::path racine = std::filesystem::path(ZV_SOURCE_DIR) / "platform/testdata/fuzz";
  const std::vector<std::pair<std::string, std::string>> graines = {
      {"Png_fuzz/rgba-5x3", plat::WritePng(Motif(true))},
      {"Png_fuzz/rgb-5x3", plat::WritePng(Motif(false))},
      {"Jpeg_fuzz/16x8", plat::WriteJpeg(plat::Bitmap(16, 8, 0x3080C0), 90)},
      {"Jpeg_fuzz/5x3", plat::WriteJpeg(Motif(false).Pixels, 75)},
      {"Icon_fuzz/icone-2", plat::WriteIcon({{Motif(true), 0, 0}, {Motif(false), 0, 0}}, false)},
      {"Icon_fuzz/curseur", plat::WriteIcon({{Motif(true), 2, 1}}, true)},
      {"Icon_fuzz/un-bit", IconeUnBit()},
  };
  const char* ecrire = std::getenv("ZV_ECRIRE_GRAINES");
  for (const auto& [nom, octets] : graines) {
    const std::filesystem::path p = racine / nom;
    // The files are rewritten only on request, but the reading below runs in both cases, so fresh
    // seeds are checked at once.
    if (ecrire && std::string(ecrire) == "1") {
      std::filesystem::create_directories(p.parent_path());
      // The stream is a temporary: it is closed at the end of this statement, before the file is
      // opened for reading.
      std::ofstream(p, std::ios::binary) << octets;
    }
    std::ifstream f(p, std::ios::binary);
    ASSERT_TRUE(f) << p;
    std::stringstream s;
    s << f.rdbuf();
    const std::string lu = s.str();
    plat::Image image;
    plat::Bitmap b;
    std::vector<plat::IconEntry> icones;
    bool curseur;
    // The folder name at the start of each seed chooses its reader.
    const bool ok = nom.starts_with("Png") ? plat::ReadPng(lu, image, 1000)
                    : nom.starts_with("Jpeg") ? plat::ReadJpeg(lu, b, 1000)
                                              : plat::ReadIcon(lu, icones, curseur, 1000);
    EXPECT_TRUE(ok) << nom;
  }
}

}  // namespace
