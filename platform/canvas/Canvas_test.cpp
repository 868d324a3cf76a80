#include "platform/canvas/Canvas.h"

#include <gtest/gtest.h>

namespace {

plat::Bitmap Motif() {
  plat::Bitmap b(3, 2, 0x000000);
  b.SetPixel(0, 0, 0x0000FF);
  b.SetPixel(2, 1, 0x123456);
  return b;
}

TEST(Bitmap, TheFileFormReadsBackTheSamePicture) {
  const plat::Bitmap b = Motif();
  const std::string bytes = b.ToBmp();
  ASSERT_EQ(bytes.size(), 14u + 40u + 3u * 2u * 4u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<uint8_t>(bytes[54 + 4 * 3 + 2]), 0xFF);  // bottom row first: (0, 0) starts row 2, red third
  plat::Bitmap lu;
  ASSERT_TRUE(plat::Bitmap::ReadBmp(bytes, lu, 100));
  EXPECT_EQ(lu, b);
  EXPECT_TRUE(plat::Bitmap().ToBmp().empty());
}

TEST(Bitmap, TheCheckedReaderRefusesWhatItCannotReadWholly) {
  const std::string bonne = Motif().ToBmp();
  auto modifiee = [&](size_t at, uint8_t v) {
    std::string b = bonne;
    b[at] = static_cast<char>(v);
    return b;
  };
  const struct {
    std::string bytes;
    size_t maxPixels;
  } cas[] = {
      {"", 100},
      {bonne.substr(0, 40), 100},
      {bonne.substr(0, bonne.size() - 1), 100},  // the last row cut
      {modifiee(0, 'X'), 100},
      {modifiee(28, 8), 100},                    // 8 bits a pixel
      {modifiee(30, 1), 100},                    // compressed
      {modifiee(25, 0x80), 100},                 // height INT32_MIN
      {modifiee(21, 0x7F), static_cast<size_t>(-1)},  // a huge width the bytes do not hold
      {modifiee(10, 0xFF), 100},                 // pixels beyond the end
      {modifiee(14, 0xFF), 100},                 // header beyond the end
      {bonne, 5},                                // above the size allowed
  };
  for (const auto& c : cas) {
    plat::Bitmap lu(1, 1, 0xABCDEF);
    std::string erreur;
    EXPECT_FALSE(plat::Bitmap::ReadBmp(c.bytes, lu, c.maxPixels, &erreur)) << c.bytes.size();
    EXPECT_FALSE(erreur.empty());
    EXPECT_EQ(lu.Pixel(0, 0), 0xABCDEFu);  // untouched
  }
}

TEST(Bitmap, ATopDown24BitPictureIsRead) {
  std::string b = Motif().ToBmp();
  // Rewritten as 24 bits, rows from the top: 3 pixels = 9 bytes, padded to 12.
  std::string p;
  const plat::Bitmap m = Motif();
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 3; ++x) {
      const plat::Color c = m.Pixel(x, y);
      p += {static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
    }
    p += std::string(3, '\0');
  }
  b.resize(54);
  b[28] = 24;
  const int32_t haut = -2;
  for (int i = 0; i < 4; ++i) b[22 + i] = static_cast<char>((static_cast<uint32_t>(haut) >> (8 * i)) & 0xFF);
  plat::Bitmap lu;
  ASSERT_TRUE(plat::Bitmap::ReadBmp(b + p, lu, 100));
  EXPECT_EQ(lu, m);
}

TEST(Canvas, FillLinesStretchAndText) {
  plat::Bitmap cible(10, 6, plat::kWhite);
  plat::Canvas c(cible);
  c.BrushColor = 0x00FF00;
  c.FillRect({-2, -2, 3, 2});
  EXPECT_EQ(cible.Pixel(2, 1), 0x00FF00u);
  EXPECT_EQ(cible.Pixel(3, 1), plat::kWhite);
  c.MoveTo(0, 5);
  c.LineTo(9, 5);
  EXPECT_EQ(cible.Pixel(8, 5), plat::kBlack);
  EXPECT_EQ(cible.Pixel(9, 5), plat::kWhite);  // the end point left out
  c.StretchDraw({4, 0, 10, 4}, Motif());       // twice as large
  EXPECT_EQ(cible.Pixel(5, 1), 0x0000FFu);
  EXPECT_EQ(cible.Pixel(9, 3), 0x123456u);
  EXPECT_EQ(cible.Pixel(6, 0), 0x000000u);
  c.CurrentFont.Size = 9;
  EXPECT_EQ(c.FontPixelHeight(), 12);
  EXPECT_EQ(c.TextWidth(u"abc"), 21);
  EXPECT_EQ(c.TextHeight(u"abc"), 15);
  c.TextOut(1, 2, u"abc");
  ASSERT_EQ(c.Texts().size(), 1u);
  EXPECT_EQ(c.Texts()[0].Text, u"abc");
  EXPECT_EQ(c.Texts()[0].TextFont.Size, 9);
}

}  // namespace
