/*
 * Checks bitmap files, canvas drawing and text layout against small pictures worked out by hand.
 * Most canvas tests draw on a picture a few pixels wide and compare it with a text drawing, where
 * a hash marks a pixel of the colour asked for and a dot any other. Steps within a test build on
 * the pixels and state left by earlier ones, so their order matters. Text is measured with fixed
 * metrics, which makes widths and positions exact numbers.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/TextLayout.h"
#include "platform/canvas/testing/DessinTexte.h"

#include <gtest/gtest.h>

namespace {

// Two different coloured pixels in opposite corners, so that swapped rows, columns or channels
// change the result.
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
  // Changes one byte of a good file, so each such case departs from a readable picture in a single
  // place.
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
    // A recognisable pixel, to show that a refusal leaves the caller's picture alone.
    plat::Bitmap lu(1, 1, 0xABCDEF);
    std::string erreur;
    EXPECT_FALSE(plat::Bitmap::ReadBmp(c.bytes, lu, c.maxPixels, &erreur)) << c.bytes.size();
    EXPECT_FALSE(erreur.empty());
    EXPECT_EQ(lu.Pixel(0, 0), 0xABCDEFu);  // untouched
  }
}

// The reader takes a negative height as rows from the top, and 24 bits as three bytes a pixel with
// padded rows; the file written by ToBmp has neither, so one is built here.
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
  // Keeps only the 54 header bytes, then patches bit count and height. The size fields still tell
  // of 32-bit pixels, which ReadBmp does not look at.
  b.resize(54);
  b[28] = 24;
  const int32_t haut = -2;
  // Minus two as little-endian bytes: FE FF FF FF.
  for (int i = 0; i < 4; ++i) b[22 + i] = static_cast<char>((static_cast<uint32_t>(haut) >> (8 * i)) & 0xFF);
  plat::Bitmap lu;
  ASSERT_TRUE(plat::Bitmap::ReadBmp(b + p, lu, 100));
  EXPECT_EQ(lu, m);
}

TEST(Canvas, FillLinesStretchAndText) {
  plat::Bitmap cible(10, 6, plat::kWhite);
  plat::Canvas c(cible);
  c.BrushColor = 0x00FF00;
  // Starts outside the picture, so only columns 0 to 2 of rows 0 and 1 are painted.
  c.FillRect({-2, -2, 3, 2});
  EXPECT_EQ(cible.Pixel(2, 1), 0x00FF00u);
  EXPECT_EQ(cible.Pixel(3, 1), plat::kWhite);
  c.MoveTo(0, 5);
  c.LineTo(9, 5);
  EXPECT_EQ(cible.Pixel(8, 5), plat::kBlack);
  EXPECT_EQ(cible.Pixel(9, 5), plat::kWhite);  // the end point left out
  // Six columns from three and four rows from two: (9, 3) is offset (5, 3), which maps to 5 * 3 /
  // 6 = 2 and 3 * 2 / 4 = 1, the motif's second coloured pixel.
  c.StretchDraw({4, 0, 10, 4}, Motif());       // twice as large
  EXPECT_EQ(cible.Pixel(5, 1), 0x0000FFu);
  EXPECT_EQ(cible.Pixel(9, 3), 0x123456u);
  EXPECT_EQ(cible.Pixel(6, 0), 0x000000u);
  // 9 points at 96 pixels per inch make 9 * 96 / 72 = 12 pixels, and the three characters advance
  // by 7 each.
  c.CurrentFont.Size = 9;
  EXPECT_EQ(c.FontPixelHeight(), 12);
  EXPECT_EQ(c.TextWidth(u"abc"), 21);
  EXPECT_EQ(c.TextHeight(u"abc"), 15);
  // No engine is set, so the text is only recorded.
  c.TextOut(1, 2, u"abc");
  ASSERT_EQ(c.Texts().size(), 1u);
  EXPECT_EQ(c.Texts()[0].Text, u"abc");
  EXPECT_EQ(c.Texts()[0].TextFont.Size, 9);
}


constexpr auto Dessin = plat::essais::DessinTexte;

TEST(Canvas, PensDotWidenAndXor) {
  plat::Bitmap b(8, 3, plat::kWhite);
  plat::Canvas c(b);
  c.Pen = plat::kPenDot;
  c.MoveTo(0, 0);
  c.LineTo(8, 0);
  c.Pen = plat::kPenSolid;
  c.PenWidth = 2;  // squares from (x, y) to (x + 1, y + 1): (w - 1) / 2 = 0 before
  c.MoveTo(1, 1);
  // Dots at (1, 1) and (2, 1), each a square of two, together cover columns 1 to 3 of rows 1 and
  // 2.
  c.LineTo(3, 1);
  EXPECT_EQ(Dessin(b, plat::kBlack), "#.#.#.#.\n.###....\n.###....\n");
  c.PenWidth = 1;
  // Exclusive or with white turns black into white and back, so the first pass inverts the dotted
  // row.
  c.Mode = plat::kModeXor;
  c.PenColor = 0xFFFFFF;
  c.MoveTo(0, 0);
  c.LineTo(8, 0);
  EXPECT_EQ(Dessin(b, plat::kBlack), ".#.#.#.#\n.###....\n.###....\n");
  c.MoveTo(0, 0);
  c.LineTo(8, 0);  // twice: back as it was
  EXPECT_EQ(Dessin(b, plat::kBlack), "#.#.#.#.\n.###....\n.###....\n");
  c.Pen = plat::kPenClear;
  c.Mode = plat::kModeCopy;
  c.PenColor = 0;
  c.MoveTo(0, 2);
  c.LineTo(8, 2);
  EXPECT_EQ(b.Pixel(0, 2), plat::kWhite);
}

TEST(Canvas, ClipAndOriginAreSavedAndRestored) {
  plat::Bitmap b(6, 4, plat::kWhite);
  plat::Canvas c(b);
  c.BrushColor = 0;
  c.Save();
  c.SetViewportOrigin(2, 1);
  c.IntersectClipRect({0, 0, 2, 2});  // picture (2, 1) to (4, 3)
  // Far larger than the clip, so what gets painted shows the clip alone.
  c.FillRect({-5, -5, 50, 50});
  // Read through the moved origin, this is picture pixel (2, 1).
  EXPECT_EQ(c.Pixel(0, 0), 0u);
  c.Restore();
  EXPECT_EQ(c.ViewportOrigin(), (plat::Point{0, 0}));
  EXPECT_FALSE(c.ClipRegion().has_value());
  EXPECT_EQ(Dessin(b, 0), "......\n..##..\n..##..\n......\n");
  c.SelectClipRegion(plat::Region::Rectangle(0, 0, 1, 1));
  c.Brush = plat::kBrushClear;
  c.FillRect({0, 0, 6, 4});  // a clear brush fills nothing
  c.Brush = plat::kBrushSolid;
  c.FillRect({0, 0, 6, 4});
  EXPECT_EQ(Dessin(b, 0), "#.....\n..##..\n..##..\n......\n");
  c.Restore();  // nothing saved: nothing changes
  // The clip selected after the first Restore is still there, as the second found an empty stack.
  EXPECT_TRUE(c.ClipRegion().has_value());
}

TEST(Canvas, FillsFramesAndRegions) {
  plat::Bitmap b(6, 5, plat::kWhite);
  plat::Canvas c(b);
  c.BrushColor = 0;
  // The frame is drawn with the brush, whereas Rectangle further down takes its outline from the
  // pen.
  c.FrameRect({0, 0, 4, 3});
  c.FillRegion(plat::Region::Rectangle(5, 0, 6, 5));
  EXPECT_EQ(Dessin(b, 0), "####.#\n#..#.#\n####.#\n.....#\n.....#\n");
  plat::Bitmap r(5, 4, plat::kWhite);
  plat::Canvas cr(r);
  cr.BrushColor = 0x0000FF;
  cr.PenColor = 0;
  cr.Rectangle({0, 0, 5, 4});
  EXPECT_EQ(Dessin(r, 0), "#####\n#...#\n#...#\n#####\n");
  EXPECT_EQ(Dessin(r, 0x0000FF), ".....\n.###.\n.###.\n.....\n");
}

TEST(Canvas, GradientFollowsTheIntegerRule) {
  plat::Bitmap b(4, 2, plat::kWhite);
  plat::Canvas c(b);
  // Red 0 to 0xFF00 over 4 columns: (0xFF00 * x / 4) >> 8.
  c.GradientFill({{0, 0, 0, 0, 0, 0}, {4, 2, 0xFF00, 0, 0x1000, 0}}, {{0, 1}}, true);
  // The last column stays short of the end colour: at x = 3 blue is (0x1000 * 3 / 4) >> 8 = 0x0C.
  for (int32_t x = 0; x < 4; ++x) {
    const uint32_t red = (0xFF00u * static_cast<uint32_t>(x) / 4) >> 8;
    const uint32_t blue = (0x1000u * static_cast<uint32_t>(x) / 4) >> 8;
    EXPECT_EQ(b.Pixel(x, 1), red | blue << 16) << x;
  }
  plat::Bitmap v(1, 3, plat::kWhite);
  plat::Canvas cv(v);
  // GradientFill swaps the two, so green grows downwards; row 2 holds 0x3000 * 2 / 3 = 0x2000,
  // whose high byte 0x20 is the channel.
  cv.GradientFill({{0, 3, 0, 0x3000, 0, 0}, {1, 0, 0, 0, 0, 0}}, {{0, 1}}, false);  // given bottom first
  EXPECT_EQ(v.Pixel(0, 0), 0u);
  EXPECT_EQ(v.Pixel(0, 2), (0x3000u * 2 / 3 >> 8) << 8);
}

TEST(Canvas, FloodFillStopsAtTheBorder) {
  plat::Bitmap b(6, 4, plat::kWhite);
  plat::Canvas c(b);
  c.BrushColor = 0;
  c.FrameRect({0, 0, 4, 4});
  c.BrushColor = 0x00FF00;
  // The black frame encloses a 2 x 2 interior, and the fill must stay within it.
  c.FloodFill(1, 1, 0, plat::FloodFillKind::kBorder);
  EXPECT_EQ(Dessin(b, 0x00FF00), "......\n.##...\n.##...\n......\n");
  c.BrushColor = 0x0000FF;
  // Takes the connected white pixels right of the frame; the frame cuts them off from the green
  // interior.
  c.FloodFill(5, 0, plat::kWhite, plat::FloodFillKind::kSurface);
  EXPECT_EQ(Dessin(b, 0x0000FF), "....##\n....##\n....##\n....##\n");
  c.FloodFill(0, 0, 0, plat::FloodFillKind::kBorder);  // on the border: nothing
  EXPECT_EQ(b.Pixel(0, 0), 0u);
}

TEST(Canvas, KeyedAndBlendedPictures) {
  plat::Bitmap image(2, 1, 0xFF00FF);
  image.SetPixel(1, 0, 0x0000FF);
  plat::Bitmap b(3, 1, plat::kWhite);
  plat::Canvas c(b);
  c.DrawKeyed(0, 0, image, 0xFF00FF);
  EXPECT_EQ(b.Pixel(0, 0), plat::kWhite);
  EXPECT_EQ(b.Pixel(1, 0), 0x0000FFu);
  const plat::Bitmap noir(1, 1, 0);
  c.AlphaBlend(2, 0, noir, {128});
  EXPECT_EQ(b.Pixel(2, 0), 0x7F7F7Fu);  // (0 * 128 + 255 * 127 + 127) / 255
  // An empty plane counts as opaque, so black replaces the pixel entirely.
  c.AlphaBlend(0, 0, noir, {}, 255);
  EXPECT_EQ(b.Pixel(0, 0), 0u);
  c.Draw(1, 0, image);
  EXPECT_EQ(b.Pixel(1, 0), 0xFF00FFu);
  // A source one pixel wide stretched over three columns: each offset x * 1 / 3 is 0, so the same
  // red pixel is repeated.
  c.CopyRect({0, 0, 3, 1}, image, {1, 0, 2, 1});
  EXPECT_EQ(Dessin(b, 0x0000FF), "###\n");
}

TEST(Canvas, BlockGlyphsDrawBoxesInTheFontColour) {
  plat::Bitmap b(12, 12, plat::kWhite);
  plat::Canvas c(b);
  c.Engine = &plat::FixedMetricsFont::BlockGlyphs();
  c.CurrentFont.Size = 6;  // 8 pixels: 4 wide, 10 high, ascent 8
  c.Brush = plat::kBrushClear;
  c.TextOut(1, 0, u"a b");
  EXPECT_EQ(c.TextWidth(u"a b"), 12);
  std::string attendu;
  // Each box is one column narrower than the advance of 4 and covers rows 1 to 7, down to the
  // ascent. The space leaves columns 5 to 8 empty.
  for (int32_t y = 0; y < 12; ++y) attendu += y >= 1 && y < 8 ? ".###.....###\n" : "............\n";
  EXPECT_EQ(Dessin(b, 0), attendu);
  ASSERT_EQ(c.Texts().size(), 1u);
}

TEST(TextLayout, LinesPrefixesTabsAndPlacement) {
  plat::FixedMetricsFont& f = plat::FixedMetricsFont::Measuring();
  plat::Font font;
  font.Size = 6;  // advances of 4, lines of 10
  using P = plat::LaidOutText::Piece;
  auto pieces = [&](const plat::Rect& r, std::u16string_view t, uint32_t fmt) {
    return plat::LayoutText(f, font, 96, r, t, fmt).Pieces;
  };
  auto same = [](const std::vector<P>& a, const std::vector<P>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].X != b[i].X || a[i].Y != b[i].Y || a[i].Text != b[i].Text) return false;
    return true;
  };
  const plat::Rect r{0, 0, 40, 30};
  // Two characters are 8 wide and 10 high: (40 - 8) / 2 = 16 and (30 - 10) / 2 = 10.
  EXPECT_TRUE(same(pieces(r, u"ab", plat::kDtCenter | plat::kDtVCenter | plat::kDtSingleLine), {{16, 10, u"ab"}}));
  EXPECT_TRUE(same(pieces(r, u"ab", plat::kDtRight | plat::kDtBottom | plat::kDtSingleLine), {{32, 20, u"ab"}}));
  EXPECT_TRUE(same(pieces(r, u"ab", plat::kDtBottom), {{0, 0, u"ab"}}));  // a single line only
  // A carriage return with its line feed counts as one break.
  EXPECT_TRUE(same(pieces(r, u"a\r\nb\nc", 0), {{0, 0, u"a"}, {0, 10, u"b"}, {0, 20, u"c"}}));
  EXPECT_TRUE(same(pieces(r, u"a\nb", plat::kDtSingleLine), {{0, 0, u"a\nb"}}));
  // 10 characters fit a line of 40.
  EXPECT_TRUE(same(pieces(r, u"abc defgh ijk lm", plat::kDtWordBreak),
                   {{0, 0, u"abc defgh"}, {0, 10, u"ijk lm"}}));
  // A word wider than the rectangle is not cut: 24 pixels stay on one line of 8, and the break
  // comes at the space.
  EXPECT_TRUE(same(pieces({0, 0, 8, 30}, u"abcdef gh", plat::kDtWordBreak), {{0, 0, u"abcdef"}, {0, 10, u"gh"}}));
  // A doubled ampersand stands for one, while a single one is taken out, even at the end of the
  // text.
  EXPECT_TRUE(same(pieces(r, u"a&&b&c&", 0), {{0, 0, u"a&bc"}}));
  EXPECT_TRUE(same(pieces(r, u"a&b", plat::kDtNoPrefix), {{0, 0, u"a&b"}}));
  // The tab moves on to the stop at 32, eight advances of 4.
  EXPECT_TRUE(same(pieces({0, 0, 400, 10}, u"a\tb", plat::kDtExpandTabs), {{0, 0, u"a"}, {32, 0, u"b"}}));
  const plat::LaidOutText u = plat::LayoutText(f, font, 96, r, u"x&yz", 0);
  // The prefix marks the second character, from 4 to 8, underlined by one row at the ascent of 8.
  EXPECT_EQ(u.Underlines, (std::vector<plat::Rect>{{4, 8, 8, 9}}));
  plat::Rect calc{5, 5, 6, 6};
  plat::Bitmap b(1, 1);
  plat::Canvas c(b);
  c.CurrentFont = font;
  // Two lines of 10 give 20. The wider line is 12, so the rectangle grows from its own corner to 5
  // + 12 = 17 and 5 + 20 = 25.
  EXPECT_EQ(c.DrawText(calc, u"abc\nd", plat::kDtCalcRect), 20);
  EXPECT_EQ(calc, (plat::Rect{5, 5, 17, 25}));
  // Measuring alone must not record a text.
  EXPECT_TRUE(c.Texts().empty());
}

}  // namespace
