/*
 * Checks which frame of the strip a button shows by giving the strips colours that encode the
 * frame number, then reading one pixel of the state picture. BitmapActif builds that picture when
 * needed, so nothing has to be painted on screen. Most cases share a fixture of two buttons in one
 * group and drive them with simulated mouse input or with the setters. The caption is located by
 * the black pixels it leaves on a white strip.
 */
#include "ui/controles/FlatBoutonImage.h"

#include <gtest/gtest.h>

#include "ui/testing/BureauDeTest.h"

namespace {

// A strip whose every column has its own colour: x in red, 0x10 × frame in
// green.
TPossede<TBitmap> Bande(int32_t ALargeur, int32_t AHauteur) {
  // The width must be at least 6, or the division by a sixth of it fails; a multiple of 6 gives
  // frames 0 to 5 exactly.
  TPossede<TBitmap> b = CreerPossede<TBitmap>();
  b->Image = plat::Bitmap(ALargeur, AHauteur);
  // In a strip of 120, column 45 belongs to frame 45 / 20 = 2 and gets 0x2D | 0x2000 = 0x202D.
  // Widths up to 256 keep the column within the red byte.
  for (int32_t y = 0; y < AHauteur; ++y)
    for (int32_t x = 0; x < ALargeur; ++x)
      b->Image.SetPixel(x, y, static_cast<plat::Color>(x | (0x10 * (x / (ALargeur / 6))) << 8));
  return b;
}

// The frame the state picture shows (from its top-left pixel).
int32_t Cadre(TMVFlatBoutonImage& ABouton) { return static_cast<int32_t>((ABouton.BitmapActif()->Image.Pixel(0, 0) >> 8) & 0xFF) / 0x10; }

// Two buttons of group 1 with the same strip and one shared click counter. `Un` covers x from 0 to
// 19 and `Deux` from 30 to 49, so a test picks its button by the x it clicks.
struct TDeuxBoutons : TBureauDeTest {
  TPossede<TMVFlatBoutonImage> Un = CreerPossede<TMVFlatBoutonImage>(), Deux = CreerPossede<TMVFlatBoutonImage>();
  int Clics = 0;
  TDeuxBoutons() {
    // One strip serves both and is freed when the constructor ends, as each button fills a strip
    // of its own.
    TPossede<TBitmap> b = Bande(120, 20);
    for (auto* p : {&Un, &Deux}) {
      Enfant(*p, {0, 0, 20, 20});
      (*p)->SetGraphic(b.get());
      (*p)->GroupIndex = 1;
      (*p)->OnClick = [this](TObject*) { ++Clics; };
    }
    Deux->Left = 30;
  }
};

TEST(FlatBoutonImage, UneBandeDe120SurVingtFaitUnBoutonDeVingtQuiMontreSesVingtPremieresColonnes) {
  TBureauDeTest t;
  auto bouton = CreerPossede<TMVFlatBoutonImage>();
  t.Enfant(bouton, {5, 5, 25, 25});
  TPossede<TBitmap> b = Bande(120, 20);
  bouton->SetGraphic(b.get());
  EXPECT_EQ(bouton->Width, 20);
  EXPECT_EQ(bouton->Height, 20);
  // TE_Normal is a bit of its own, so a resting button's set is not empty.
  EXPECT_EQ(bouton->Etats(), TEStatesBouton{TE_Normal});
  // Refers into the state picture, which SetGraphic(nullptr) frees below; it must not be read
  // after that.
  const plat::Bitmap& image = bouton->BitmapActif()->Image;
  ASSERT_EQ(image.Width(), 20);
  for (int32_t y : {0, 19})
    for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(image.Pixel(x, y), b->Image.Pixel(x, y)) << x << "," << y;
  bouton->SetGraphic(nullptr);
  EXPECT_EQ(bouton->Bitmap(), nullptr);
  EXPECT_EQ(bouton->BitmapActif(), nullptr);
}

TEST(FlatBoutonImage, GlyphesDesRessources) {
  auto bmp = CreerPossede<TMVFlatBoutonImage>(), png = CreerPossede<TMVFlatBoutonImage>();
  bmp->AffecterGlyphDepuisRessourceBmp(u"CroixPourFermetureFenetre");
  png->AffecterGlyphDepuisRessourcePng(u"FenetreTailleMaximiser");
  for (auto* b : {bmp.get(), png.get()}) {
    // A sixth of the strip's width, which SetGraphic applied although the button has no parent.
    EXPECT_EQ(b->Width, 18);
    EXPECT_EQ(b->Height, 18);
    ASSERT_NE(b->BitmapActif(), nullptr);
    // The corner of the first frame is the transparent colour, left out.
    EXPECT_EQ(b->BitmapActif()->Image.Pixel(0, 0), 0xFF00FFu);
    EXPECT_TRUE(b->BitmapActif()->Transparent);
  }
}

TEST(FlatBoutonImage, LaSourisChoisitLeCadre) {
  TDeuxBoutons t;
  // Out of its group, because a click would otherwise put it down and the journal would show frame
  // 3 after the release.
  t.Un->GroupIndex = 0;
  std::vector<std::string> journal;
  // The frame is read inside the handler, which proves that the picture was rebuilt before the
  // handler ran.
  t.Un->OnMouseEnter = [&](TObject*) { journal.push_back("entre " + std::to_string(Cadre(*t.Un))); };
  t.Un->OnMouseLeave = [&](TObject*) { journal.push_back("sort " + std::to_string(Cadre(*t.Un))); };
  t.Un->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) {
    journal.push_back("appui " + std::to_string(Cadre(*t.Un)));
  };
  t.Bureau.MouseMove(t.Ecran(5, 5));
  t.Bureau.MouseButton(t.Ecran(5, 5), false, true);
  t.Bureau.MouseButton(t.Ecran(5, 5), false, false);
  // 0 and not 4, though the pointer has not moved: the press cleared TE_MouseOn and no new entry
  // has set it.
  journal.push_back("relache " + std::to_string(Cadre(*t.Un)));
  t.Bureau.MouseMove(t.Ecran(200, 200));
  t.Un->SetEnabled(false);
  journal.push_back("desactive " + std::to_string(Cadre(*t.Un)));
  EXPECT_EQ(t.Clics, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"entre 4", "appui 2", "relache 0", "sort 0", "desactive 1"}));
  // Down and under the mouse: frame 5; down alone: 3.
  t.Deux->SetDown(true);
  EXPECT_EQ(Cadre(*t.Deux), 3);
  // Sets the bit without moving the pointer and without running OnMouseEnter.
  t.Deux->SetMouseOn(true);
  EXPECT_EQ(Cadre(*t.Deux), 5);
}

TEST(FlatBoutonImage, DansUnGroupeCliquerLeSecondRemonteLePremier) {
  TDeuxBoutons t;
  t.Un->SetDown(true);
  t.Bureau.MouseMove(t.Ecran(35, 5));
  t.Bureau.Click(t.Ecran(35, 5));
  EXPECT_TRUE(t.Deux->Down());
  EXPECT_FALSE(t.Un->Down());
  // Just the mouse click counts: neither SetDown nor being raised by the group runs OnClick.
  EXPECT_EQ(t.Clics, 1);
  // Down through the property: the other comes up as well.
  t.Un->SetDown(true);
  EXPECT_FALSE(t.Deux->Down());
}

TEST(FlatBoutonImage, UnBoutonEnfonceResteEnfonceSaufAvecAllowAllUp) {
  for (bool tousLevables : {false, true}) {
    TDeuxBoutons t;
    // Set on `Deux` and read on `Un`, so true has to travel through the broadcast; false is
    // already the default and sends nothing.
    t.Deux->SetAllowAllUp(tousLevables);
    EXPECT_EQ(t.Un->AllowAllUp(), tousLevables) << "the group takes the value";
    t.Un->SetDown(true);
    t.Bureau.MouseMove(t.Ecran(5, 5));
    t.Bureau.Click(t.Ecran(5, 5));
    EXPECT_EQ(t.Un->Down(), !tousLevables);
    // OnClick runs even when the click leaves the button down.
    EXPECT_EQ(t.Clics, 1);
  }
}

TEST(FlatBoutonImage, SansGroupeIlNEstJamaisEnfonce) {
  TDeuxBoutons t;
  t.Un->GroupIndex = 0;
  // With index 0 the call takes the raising branch, which finds nothing to raise.
  t.Un->SetDown(true);
  EXPECT_FALSE(t.Un->Down());
  t.Un->Click();
  EXPECT_FALSE(t.Un->Down());
}

// The columns and rows of the caption's glyphs (black) in the picture.
plat::Rect Encre(const plat::Bitmap& AImage) {
  // Starts inside out so that the first black pixel sets all four sides. Right and Bottom lie one
  // past the ink, and without any ink the rectangle stays inside out.
  plat::Rect r{AImage.Width(), AImage.Height(), 0, 0};
  for (int32_t y = 0; y < AImage.Height(); ++y)
    for (int32_t x = 0; x < AImage.Width(); ++x)
      if (AImage.Pixel(x, y) == plat::kBlack)
        r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
  return r;
}

TEST(FlatBoutonImage, UneLegendeSansRectangleEstCentreeSurToutLeBouton) {
  TBureauDeTest t;
  auto bouton = CreerPossede<TMVFlatBoutonImage>();
  t.Enfant(bouton, {0, 0, 40, 20});
  TPossede<TBitmap> b = CreerPossede<TBitmap>();
  // 240 / 6 keeps the button 40 wide, and plain white frames leave the caption as the sole black.
  b->Image = plat::Bitmap(240, 20, plat::kWhite);
  bouton->SetGraphic(b.get());
  bouton->SetCaption(u"A");
  // One block glyph of 6 × 11 (5 columns, 10 rows) in a 13-pixel line.
  EXPECT_EQ(Encre(bouton->BitmapActif()->Image), (plat::Rect{17, 4, 22, 14}));
  bouton->CaptionRect = {0, 0, 20, 20};
  // CaptionRect is a plain field, so changing it redraws nothing until Refresh rebuilds the
  // picture. Centred in 20 pixels, the glyph starts at (20 − 6) / 2 = 7.
  bouton->Refresh();
  EXPECT_EQ(Encre(bouton->BitmapActif()->Image), (plat::Rect{7, 4, 12, 14}));
}

}  // namespace
