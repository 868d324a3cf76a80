/*
 * Draws into tiny in-memory bitmaps and compares pixels, so no window or picture file is needed.
 * The frame tests go through Cadre, which turns the bitmap into rows of text; the image test reads
 * single pixels.
 */
#include "ui/DessinImp.h"

#include <gtest/gtest.h>

namespace {

// The frame's pixels drawn in a 5 x 4 rectangle at (1, 1) of a 7 x 6 picture,
// as rows of '#' and '.'.
std::vector<std::string> Cadre(uint32_t ATraits) {
  plat::Bitmap b(7, 6, plat::kWhite);
  plat::Canvas c(b);
  // Right and bottom are exclusive: {1, 1, 6, 5} covers columns 1 to 5 and rows 1 to 4, which
  // leaves a one-pixel margin to catch drawing outside.
  TDessinImp::EncadrerRect(c, {1, 1, 6, 5}, ATraits);
  std::vector<std::string> lignes;
  for (int32_t y = 0; y < 6; ++y) {
    std::string l;
    for (int32_t x = 0; x < 7; ++x) l += b.Pixel(x, y) == plat::kBlack ? '#' : '.';
    lignes.push_back(l);
  }
  return lignes;
}

TEST(DessinImp, EachBitDrawsItsSide) {
  const std::vector<std::string> cadre{".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."};
  EXPECT_EQ(Cadre(impTraitCadre), cadre);
  EXPECT_EQ(Cadre(impTraitHaut | impTraitBas | impTraitGauche | impTraitDroit), cadre);
  EXPECT_EQ(Cadre(impTraitHaut | impTraitDroit),
            (std::vector<std::string>{".......", ".#####.", ".....#.", ".....#.", ".....#.", "......."}));
  EXPECT_EQ(Cadre(impTraitBas | impTraitGauche),
            (std::vector<std::string>{".......", ".#.....", ".#.....", ".#.....", ".#####.", "......."}));
}

TEST(DessinImp, ThePictureIsStretchedIntoTheRectangle) {
  plat::Bitmap b(4, 4, plat::kWhite), image(1, 1, 0x0000FF);
  plat::Canvas c(b);
  TDessinImp::DessinerImageSurCanvas(c, {1, 1, 3, 3}, KCouleurTransparenteBrosse, false, image);
  EXPECT_EQ(b.Pixel(1, 1), 0x0000FFu);
  EXPECT_EQ(b.Pixel(2, 2), 0x0000FFu);
  // (3, 3) is the first pixel past the exclusive corner, so it must stay white.
  EXPECT_EQ(b.Pixel(3, 3), plat::kWhite);
}

}  // namespace
