/*
 * Checks the engine against the fonts installed on the machine, so it needs FreeType, fontconfig,
 * Liberation Sans and DejaVu Sans there. The tests share one engine, whose faces and advances stay
 * cached from one test to the next. They go from names and files to measures, then to pixels drawn
 * through a Canvas.
 */
#include "platform/canvas/FreeTypeFont.h"

#include <gtest/gtest.h>

#include "platform/canvas/Canvas.h"

namespace {

bool FinitPar(const std::string& s, const std::string& fin) {
  // The length test comes first, since the subtraction would wrap on a shorter s.
  return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

TEST(FreeTypeFont, NamesResolveToTheInstalledFamilies) {
  EXPECT_EQ(plat::FreeTypeFont::Family(u"Arial"), u"Liberation Sans");
  EXPECT_EQ(plat::FreeTypeFont::Family(u"System"), u"DejaVu Sans");
  EXPECT_EQ(plat::FreeTypeFont::Family(u"Verdana"), u"Verdana");
  plat::FreeTypeFont& f = plat::FreeTypeFont::Shared();
  plat::Font arial;
  EXPECT_TRUE(FinitPar(f.FontFile(arial), "/LiberationSans-Regular.ttf")) << f.FontFile(arial);
  arial.Style = plat::kBold;
  EXPECT_TRUE(FinitPar(f.FontFile(arial), "/LiberationSans-Bold.ttf")) << f.FontFile(arial);
  plat::Font system;
  system.Name = u"System";
  EXPECT_TRUE(FinitPar(f.FontFile(system), "/DejaVuSans.ttf")) << f.FontFile(system);
  EXPECT_FALSE(f.Version().empty());
}

TEST(FreeTypeFont, HintedWholePixelAdvancesWithoutKerning) {
  plat::FreeTypeFont& f = plat::FreeTypeFont::Shared();
  plat::Font arial;  // 8 points at 96 pixels an inch: 11 pixels
  const plat::FontMetrics m = f.Metrics(arial, 96);
  EXPECT_GE(m.Ascent, 10);
  EXPECT_LE(m.Ascent, 11);
  EXPECT_EQ(m.Height, m.Ascent + m.Descent);
  // Fixed metrics would make both 6 wide at 11 pixels, so this also shows that a real face
  // answered.
  EXPECT_GT(f.Advance(arial, 96, U'W'), f.Advance(arial, 96, U'i'));
  EXPECT_EQ(f.TextWidth(arial, 96, u"AVA"), 2 * f.Advance(arial, 96, U'A') + f.Advance(arial, 96, U'V'));
  arial.Size = 16;
  // Compares 21 pixels with 11 on one face, so an advance cached without its size would fail here.
  EXPECT_GT(f.Advance(arial, 96, U'W'), f.Advance(plat::Font{}, 96, U'W'));
}

TEST(FreeTypeFont, GlyphsAreDrawnInGreyLevelsInsideTheirCell) {
  plat::Bitmap b(40, 20, plat::kWhite);
  plat::Canvas c(b);
  c.Engine = &plat::FreeTypeFont::Shared();
  c.Brush = plat::kBrushClear;
  c.TextOut(2, 3, u"Hé");
  const int32_t w = c.TextWidth(u"Hé"), h = c.TextHeight(u"Hé");
  int fonces = 0, gris = 0, dehors = 0;
  for (int32_t y = 0; y < b.Height(); ++y)
    for (int32_t x = 0; x < b.Width(); ++x) {
      const plat::Color p = b.Pixel(x, y);
      if (p == plat::kWhite) continue;
      // The cell is half-open: a pixel in column 2 + w already counts as outside.
      if (x < 2 || y < 3 || x >= 2 + w || y >= 3 + h) ++dehors;
      ((p & 0xFF) < 0x80 ? fonces : gris)++;
    }
  EXPECT_GT(fonces, 10);
  EXPECT_GT(gris, 0);  // antialiased
  EXPECT_EQ(dehors, 0);
}

}  // namespace
