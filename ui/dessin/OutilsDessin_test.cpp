/*
 * Checks the drawing helpers by painting into small in-memory bitmaps and comparing pixels,
 * regions and positions with values worked out by hand. The fixture puts a fixed-metrics font
 * engine in place before a test and removes it after, so text widths are plain multiples of the
 * character count: 4 pixels a character at size 6, 6 pixels at size 8. Several checks also look at
 * what a helper leaves behind on the canvas, such as its brush, origin and clip. Colours are
 * written with red in the low byte.
 */
#include "ui/dessin/OutilsDessin.h"

#include <gtest/gtest.h>
#include "platform/canvas/testing/DessinTexte.h"

namespace {

// Texts measured and drawn with fixed metrics in block glyphs.
class OutilsDessin : public ::testing::Test {
 protected:
  // The engine choice is global, so the destructor has to undo it or later suites would measure
  // with block glyphs.
  OutilsDessin() { ChoisirMoteurPolices(&plat::FixedMetricsFont::BlockGlyphs()); }
  ~OutilsDessin() override { ChoisirMoteurPolices(nullptr); }
};

// Gives one line a row, with # where the pixel has exactly the colour asked for and a dot for
// whatever else is there.
constexpr auto Dessin = plat::essais::DessinTexte;

TEST_F(OutilsDessin, RegionsDesControles) {
  TPossede<TButton> b = CreerPossede<TButton>();
  b->SetBounds(0, 0, 20, 10);
  const plat::Region r = CreerRegionControle(*b, 1);
  // The two left corners lose 2 + 1 pixels each, 6 together, and the two right corners 3 + 2 + 1
  // each, 12 together.
  EXPECT_EQ(r.Area(), 200 - 6 - 12);
  EXPECT_EQ(r.Rects().size(), 7u);  // rows 0, 1, 2, 3 to 6, 7, 8, 9
  for (const plat::Point p : {plat::Point{0, 0}, {1, 0}, {0, 1}, {17, 0}, {18, 1}, {19, 2}, {19, 7}, {18, 8}, {17, 9}, {1, 9}})
    EXPECT_FALSE(r.Contains(p.X, p.Y)) << p.X << "," << p.Y;
  for (const plat::Point p : {plat::Point{2, 0}, {1, 1}, {0, 2}, {16, 0}, {17, 1}, {18, 2}, {19, 3}, {19, 6}, {2, 9}})
    EXPECT_TRUE(r.Contains(p.X, p.Y)) << p.X << "," << p.Y;
  const plat::Region arrondi = CreerRegionControle(*b, 0);
  // The right and bottom are given one past the control's 20 by 10; the area checked next shows
  // that the region still stays within those 200 pixels.
  EXPECT_EQ(arrondi, plat::Region::RoundRect(0, 0, 21, 11, 5, 5));
  EXPECT_EQ(arrondi.Area(), 200 - 4);  // one pixel off each corner
  EXPECT_TRUE(CreerRegionControle(*b, 7).Empty());
}

TEST_F(OutilsDessin, DrawGradientTroisCouleurs) {
  plat::Bitmap b(100, 10, plat::kWhite);
  plat::Canvas c(b);
  TMVDessinerObjet::DrawGradient(c, {0, 0, 100, 10}, {0x0000FF, 0x00FF00, 0xFF0000}, true);
  // Vertices at 0, 50 and 100; between two, ((c0 (x1 - x) + c1 (x - x0)) / 50) >> 8 of the byte times 256.
  auto attendu = [](int32_t x) -> plat::Color {
    const uint32_t p = static_cast<uint32_t>(x < 50 ? x : x - 50);
    // At x = 25 both parts are (65280 * 25 / 50) >> 8 = 127, hence 0x007F7F. At x = 49 they are 5
    // and 249, hence 0x00F905, so the pure green appears at 50 and not before.
    const uint32_t descend = (0xFF00u * (50 - p) / 50) >> 8, monte = (0xFF00u * p / 50) >> 8;
    return x < 50 ? descend | monte << 8 : descend << 8 | monte << 16;
  };
  // Both ends, the middle of each half and the pixels around the vertex at 50. Rows 0 and 9 must
  // agree because the colours run from left to right.
  for (const int32_t x : {0, 1, 25, 49, 50, 51, 75, 99}) {
    EXPECT_EQ(b.Pixel(x, 0), attendu(x)) << x;
    EXPECT_EQ(b.Pixel(x, 9), attendu(x)) << x;
  }
  EXPECT_EQ(b.Pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(b.Pixel(50, 5), 0x00FF00u);
  plat::Bitmap seul(4, 4, plat::kWhite);
  plat::Canvas cs(seul);
  TMVDessinerObjet::DrawGradient(cs, {0, 0, 4, 4}, {0x0000FF}, false);  // one colour: nothing
  EXPECT_EQ(seul.Pixel(0, 0), plat::kWhite);
}

TEST_F(OutilsDessin, HachuresEspacement3Epaisseur2) {
  TPossede<TBitmap> b = CreerPossede<TBitmap>();
  b->SetSize(10, 5);
  b->Canvas().BrushColor = 0x123456;
  // The pattern repeats every 3 + 2 = 5 columns, three dark and two bare, and the second row is
  // the first one moved a column to the right.
  TMVDessinerObjet::DessinerHachures(*b, {0, 0, 10, 5}, 3, 2, 0);
  EXPECT_EQ(Dessin(b->Image, 0),
            "#..###..##\n"
            "##..###..#\n"
            "###..###..\n"
            "..###..###\n"
            "#..###..##\n");
  // The odd colour set above would be lost if the helper left its own hatch colour in the brush.
  EXPECT_EQ(b->Canvas().BrushColor, 0x123456u);
}

TEST_F(OutilsDessin, CadrePointilleDansLeSensDesAiguilles) {
  plat::Bitmap b(5, 4, plat::kWhite);
  plat::Canvas c(b);
  // The frame's outline has 10 pixels. Walking it clockwise from (0, 0), the 1st, 3rd, 5th, 7th
  // and 9th are dark: (0, 0), (2, 0), (3, 1), (2, 2) and (0, 2).
  DessinerCadrePointille(c, {0, 0, 4, 3}, 0, true);
  EXPECT_EQ(Dessin(b, 0), "#.#..\n...#.\n#.#..\n.....\n");
  plat::Bitmap d(5, 4, plat::kWhite);
  plat::Canvas cd(d);
  // Starting with a gap darkens the other five pixels of the same outline.
  DessinerCadrePointille(cd, {0, 0, 4, 3}, 0, false);
  EXPECT_EQ(Dessin(d, 0), ".#.#.\n#....\n.#.#.\n.....\n");
  DessinerCadrePointille(cd, {2, 2, 2, 5}, 0x00FF00, true);  // empty
  EXPECT_EQ(Dessin(d, 0x00FF00), ".....\n.....\n.....\n.....\n");
}

TEST_F(OutilsDessin, PositionsDuGlypheEtDuTexte) {
  const plat::Rect r{10, 20, 110, 60};  // centre (60, 40)
  // With a margin of 4 at layout 0, the glyph starts at 10 + 4 = 14 and the text at 14 + 16 + 3 =
  // 33. A margin of -1 centres the pair: 16 + 3 + 30 = 49, halved to 24, so the glyph starts at 60
  // - 24 = 36 and the text ends at 60 + 24 = 84, starting at 54. The odd pixel comes out of the
  // gap, which is 2 there.
  const struct {
    int32_t layout, marge;
    TPositionsGlyphe attendu;
  } cas[] = {
      {0, 4, {{14, 34}, {33, 35}}},  {0, -1, {{36, 34}, {54, 35}}}, {1, 4, {{90, 34}, {57, 35}}},
      {1, -1, {{68, 34}, {36, 35}}}, {2, 4, {{52, 24}, {45, 39}}},  {2, -1, {{52, 28}, {45, 42}}},
      {3, 4, {{52, 44}, {45, 31}}},  {3, -1, {{52, 40}, {45, 28}}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(CalculerPositionsGlyphe(c.layout, r, 16, 12, 30, 10, c.marge, 3), c.attendu)
        << c.layout << " " << c.marge;
}

TEST_F(OutilsDessin, GlypheDUneBande) {
  TPossede<TBitmap> bande = CreerPossede<TBitmap>();
  bande->SetSize(8, 4);
  bande->Canvas().BrushColor = 0x0000FF;
  bande->Canvas().FillRect({0, 0, 4, 4});
  bande->Canvas().BrushColor = 0xFF0000;
  bande->Canvas().FillRect({4, 0, 8, 4});
  plat::Bitmap b(20, 10, plat::kWhite);
  plat::Canvas c(b);
  DessinerGlypheEtTexte(c, {0, 0, 20, 10}, 2, false, 1, 2, *bande, u"", 0, 0);
  EXPECT_EQ(b.Pixel(2, 3), 0xFF0000u);  // frame 1 at (2, 5 - 2)
  EXPECT_EQ(b.Pixel(5, 6), 0xFF0000u);
  EXPECT_EQ(b.Pixel(6, 6), plat::kWhite);
  // The expected pixel (6, 7) lies outside the first drawing, which ended at (5, 6), so this call
  // alone can have coloured it.
  DessinerGlypheEtTexte(c, {0, 0, 20, 10}, 2, true, 0, 2, *bande, u"", 0, 0);
  EXPECT_EQ(b.Pixel(6, 7), 0x0000FFu);  // pressed: one pixel right and down
}

// A parent that paints a small black square on its background colour.
class TParent : public TCustomControl {
 protected:
  void Paint() override {
    Canvas()->BrushColor = 0;
    // For a child placed at (5, 3) this square covers (1, 1) to (2, 2) in the child's own
    // coordinates.
    Canvas()->FillRect({6, 4, 8, 6});
  }
};

TEST_F(OutilsDessin, DoTransMontreLeFondDuParent) {
  TPossede<TParent> parent = CreerPossede<TParent>();
  parent->SetBounds(0, 0, 40, 30);
  parent->Color = 0x00FF00;
  TPossede<TButton> enfant = CreerPossede<TButton>();
  enfant->SetParent(parent.get());
  enfant->SetBounds(5, 3, 10, 10);
  plat::Bitmap b(10, 10, plat::kWhite);
  plat::Canvas c(b);
  // Without the last argument the parent's background colour is laid down but its Paint does not
  // show, so even (1, 1) is green.
  TMVDessinerObjet::DoTrans(c, *enfant, false);
  std::string vert;
  for (int i = 0; i < 10; ++i) vert += "##########\n";
  EXPECT_EQ(Dessin(b, 0x00FF00), vert);
  EXPECT_EQ(b.Pixel(1, 1), 0x00FF00u);
  TMVDessinerObjet::DoTrans(c, *enfant, true);
  EXPECT_EQ(b.Pixel(1, 1), 0u);  // the parent's (6, 4)
  EXPECT_EQ(b.Pixel(2, 2), 0u);
  // This is the parent's (8, 6), just past the square, since right and bottom are exclusive.
  EXPECT_EQ(b.Pixel(3, 3), 0x00FF00u);
  EXPECT_EQ(c.ViewportOrigin(), (plat::Point{0, 0}));
  EXPECT_FALSE(c.ClipRegion().has_value());
  // With no parent there is nothing to show through, and the canvas keeps its white.
  TPossede<TButton> orphelin = CreerPossede<TButton>();
  plat::Bitmap o(2, 2, plat::kWhite);
  plat::Canvas co(o);
  TMVDessinerObjet::DoTrans(co, *orphelin, true);
  EXPECT_EQ(o.Pixel(0, 0), plat::kWhite);
}

TEST_F(OutilsDessin, AfficherChaineDansCanvas) {
  plat::Bitmap b(40, 10, plat::kWhite);
  plat::Canvas c(b);
  c.Engine = &MoteurPolices();
  c.CurrentFont.Size = 6;  // advances of 4
  // Eight characters take 32 pixels, more than the 20 available, so centring is given up.
  TMVEcrireTexte::AfficherChaineDansCanvas(c, {10, 0, 30, 10}, u"abcdefgh", plat::kDtCenter);
  EXPECT_EQ(b.Pixel(12, 4), plat::kWhite);
  EXPECT_EQ(b.Pixel(13, 4), 0u);  // left-aligned 3 pixels inside
  EXPECT_EQ(b.Pixel(26, 4), 0u);
  EXPECT_EQ(b.Pixel(27, 4), plat::kWhite);  // clipped 3 pixels before the right side
  EXPECT_EQ(b.Pixel(0, 0), plat::kWhite);  // no background
  EXPECT_EQ(c.Brush, plat::kBrushSolid);
  ASSERT_EQ(c.Texts().size(), 1u);
  EXPECT_EQ(c.Texts()[0].X, 13);
  TMVEcrireTexte::AfficherChaineDansCanvas(c, {10, 0, 30, 10}, u"a&b", plat::kDtCenter);
  EXPECT_EQ(c.Texts()[1].X, 10 + (20 - 12) / 2);  // fits: centred, "&" kept
  EXPECT_EQ(c.Texts()[1].Text, u"a&b");
  EXPECT_EQ(TMVEcrireTexte::DoublerEperluette(u"A&B&&"), u"A&&B&&&&");
}

TEST_F(OutilsDessin, TruncateEtTruncatePath) {
  plat::Bitmap b(1, 1);
  plat::Canvas c(b);
  c.CurrentFont.Size = 6;  // advances of 4
  // In the third row the suffix takes 8 of the 25 pixels, and the 17 left hold four characters of
  // 4. In the second the suffix alone needs 12 of 10 pixels, so the text stays whole; a size of 0
  // empties it instead.
  const struct {
    Chaine texte;
    int32_t taille;
    Chaine suffixe, attendu;
  } cas[] = {
      {u"abc", 20, u"...", u"abc"},           // fits
      {u"abcdef", 10, u"...", u"abcdef"},     // not one character fits with the suffix
      {u"abcdefgh", 25, u"..", u"abcd.."},
      {u"abcdefgh", 0, u"..", u""},
      {u"", 5, u"..", u""},
  };
  for (const auto& k : cas) {
    Chaine t = k.texte;
    TMVEcrireTexte::Truncate(t, &c, k.taille, k.suffixe);
    EXPECT_EQ(t, k.attendu) << plat::ToUtf8(k.texte) << " " << k.taille;
  }
  Chaine t = u"abc";
  // Without a canvas nothing can be measured, and the text comes back as it was.
  TMVEcrireTexte::Truncate(t, nullptr, 1, u"");
  EXPECT_EQ(t, u"abc");

  const Chaine chemin = u"C:\\Program Files\\Zentavio\\Bases\\Ecole.zvb";  // 41 characters, 164 pixels
  EXPECT_EQ(TMVEcrireTexte::TruncatePath(chemin, &c, 164), chemin);
  // Too few separators: the last folder begins within 3 characters of the first one.
  for (const Chaine court : {u"C:\\Doc\\Fichier.txt", u"C:\\Fichier-au-nom-long.txt"})
    EXPECT_EQ(TMVEcrireTexte::TruncatePath(court, &c, 20), court);
  // The result has 24 characters, 96 pixels: the start of the path is cut while the last folder
  // and the file name stay whole.
  EXPECT_EQ(TMVEcrireTexte::TruncatePath(chemin, &c, 100), u"C:\\Pr...\\Bases\\Ecole.zvb");
  const Chaine etroit = TMVEcrireTexte::TruncatePath(chemin, &c, 90);
  // 22 characters, 88 pixels; the first folder has shrunk to nothing but the dots.
  EXPECT_EQ(etroit, u"C:\\...\\Bases\\Ecole.zvb");
  EXPECT_EQ(TMVEcrireTexte::TruncatePath(chemin, nullptr, 10), chemin);
}

TEST_F(OutilsDessin, RetaillageSelonLaCharte) {
  TPossede<TButton> b = CreerPossede<TButton>();
  // The text plus its 30 pixels of padding would give 42, so the minimum of 75 applies.
  TMVRetaillageObjet::RetaillerBoutonPourTexte(*b, u"OK", true);
  EXPECT_EQ(b->Height, 26);
  EXPECT_EQ(b->Width, 75);
  EXPECT_EQ(b->Font.Name, u"Arial");
  EXPECT_EQ(b->Font.Size, 8);
  TMVRetaillageObjet::RetaillerBoutonPourTexte(*b, u"Enregistrer le fichier", true);  // 22 characters of 6 pixels
  EXPECT_EQ(b->Width, 22 * 6 + 30);
  TMVRetaillageObjet::RetaillerBoutonPourTexte(*b, u"OK", false);
  EXPECT_EQ(b->Width, 12);
  TPossede<TComboBox> combo = CreerPossede<TComboBox>();
  combo->Items = {u"a", u"abcd"};
  combo->Text = u"abcdefgh";
  TMVRetaillageObjet::RetaillerComboFonctionContenu(*combo, true);
  EXPECT_EQ(combo->Height, 20);
  EXPECT_EQ(combo->Font.Style, plat::kBold);
  // The typed text, longer than both items, sets this width.
  EXPECT_EQ(combo->Width, 25 + 8 * 6);
  combo->ItemIndex = 0;
  TMVRetaillageObjet::RetaillerComboFonctionContenu(*combo, false);
  // The longest item, "abcd", counts here, although the selected one has a single character.
  EXPECT_EQ(combo->Width, 25 + 4 * 6);
  EXPECT_EQ(TMVRetaillageObjet::HauteurTexteSelonPolice(combo->Font, u"x"), 13);
}

}  // namespace
