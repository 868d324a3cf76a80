/*
 * Checks the panels' border arithmetic, child alignment, events and caption, then the colour and
 * text routines. Painting goes into a bitmap, and the dark pixels found there stand in for the
 * text's position. The font engine and the trace list are global, so the tests that change them
 * put them back before they end.
 */
#include "ui/dessin/PanelsQrT.h"

#include <gtest/gtest.h>

#include "platform/canvas/FontEngine.h"
#include "platform/canvas/TextLayout.h"

namespace {

TEST(QrTPanel, LargeurBordEtAlignementDesEnfants) {
  TPossede<TQrTPanel> p = CreerPossede<TQrTPanel>();
  EXPECT_EQ(p->Width, 185);
  EXPECT_EQ(p->Height, 41);
  EXPECT_EQ(p->LargeurBord(), 1);
  p->SetBevelOuter(bvRaised);
  p->SetBevelWidth(2);
  p->SetBorderWidth(3);
  p->SetBevelInner(bvLowered);
  // 3 for the band and 2 for each of the two bevels.
  EXPECT_EQ(p->LargeurBord(), 7);
  TPossede<TCustomControl> enfant = CreerPossede<TCustomControl>();
  enfant->Align = alClient;
  enfant->SetParent(p.get());
  p->SetBounds(0, 0, 100, 50);
  EXPECT_EQ(enfant->BoundsRect(), (plat::Rect{7, 7, 93, 43}));
  p->SetBorderStyle(bsSingle);
  EXPECT_EQ(p->LargeurBord(), 8);
  // The new width forces another alignment: the child still keeps 7 on each side, although
  // LargeurBord is now 8.
  p->SetBounds(0, 0, 101, 50);
  EXPECT_EQ(enfant->BoundsRect(), (plat::Rect{7, 7, 94, 43}));
  // An equal value repaints nothing.
  const int32_t avant = p->Invalidations();
  // The setter returns on an equal value before it reaches Invalidate.
  p->SetBevelWidth(2);
  EXPECT_EQ(p->Invalidations(), avant);
}

TEST(QrTPanel, ActivationRedimensionnementEtParametres) {
  TPossede<TQrTPanel> p = CreerPossede<TQrTPanel>(), imbrique = CreerPossede<TQrTPanel>();
  TPossede<TCustomControl> enfant = CreerPossede<TCustomControl>();
  enfant->SetParent(p.get());
  imbrique->SetParent(p.get());
  p->SetEnabled(false);
  EXPECT_FALSE(enfant->Enabled);
  EXPECT_FALSE(imbrique->Enabled);
  p->SetEnabled(true);
  EXPECT_TRUE(enfant->Enabled);
  EXPECT_TRUE(imbrique->Enabled);
  std::vector<std::string> ordre;
  p->OnPreResize = [&](TObject*) { ordre.push_back("avant " + std::to_string(p->Width)); };
  p->OnPostResize = [&](TObject*) { ordre.push_back("apres " + std::to_string(p->Width)); };
  p->SetBounds(0, 0, 50, 41);
  // While loading, the third size change adds nothing to the list, so just the first pair of
  // events is expected.
  p->ComponentState |= csLoading;
  p->SetBounds(0, 0, 60, 41);
  EXPECT_EQ(ordre, (std::vector<std::string>{"avant 185", "apres 50"}));
  p->SetParamWidth(4);
  EXPECT_EQ(imbrique->ParamWidth(), 4);
  EXPECT_TRUE(p->LirePropriete(u"ShowHints", true));
  EXPECT_TRUE(p->ShowHint);
  EXPECT_FALSE(p->LirePropriete(u"Autre", true));
}

// The caption drawn with block glyphs: two glyphs and an underline under
// the B alone, or the three characters.
TEST(QrTPanel, EtCommercial) {
  plat::FixedMetricsFont blocs(true);
  // The engine is a local object, so the global choice must be cleared before this test returns.
  ChoisirMoteurPolices(&blocs);
  struct Dessin {
    // These starting values mean that nothing dark was found, and the first dark pixel replaces
    // both.
    int32_t Gauche = 60, Droite = -1;
    std::vector<std::pair<int32_t, int32_t>> Lignes;  // each row's dark extent
  };
  auto dessiner = [](bool avec) {
    TPossede<TQrTPanel> p = CreerPossede<TQrTPanel>();
    p->SetBevelOuter(bvNone);
    p->SetBounds(0, 0, 60, 20);
    p->Caption = u"A&B";
    p->AvecEtCommercial = avec;
    p->Color = 0xFFFFFF;
    plat::Bitmap image(60, 20, 0xFFFFFF);
    TCanvas c(image);
    // Paint is protected, so it is reached through the message, which carries the canvas to draw
    // on.
    p->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
    Dessin d;
    for (int32_t y = 0; y < 20; ++y) {
      int32_t g = 60, dr = -1;
      for (int32_t x = 0; x < 60; ++x)
        if (image.Pixel(x, y) != 0xFFFFFF) {
          g = std::min(g, x);
          dr = std::max(dr, x);
        }
      // Blank rows are left out, so the last entry is the lowest row with something drawn.
      if (dr < 0) continue;
      d.Lignes.push_back({g, dr});
      d.Gauche = std::min(d.Gauche, g);
      d.Droite = std::max(d.Droite, dr);
    }
    return d;
  };
  const Dessin deux = dessiner(false), trois = dessiner(true);
  ASSERT_FALSE(deux.Lignes.empty());
  // The last row drawn is the underline: it starts past the A.
  const int32_t milieu = (deux.Gauche + deux.Droite) / 2;
  EXPECT_GT(deux.Lignes.back().first, milieu);
  EXPECT_EQ(deux.Lignes.back().second, deux.Droite);
  // Three glyphs: wider, and no underline.
  EXPECT_GT(trois.Droite - trois.Gauche, deux.Droite - deux.Gauche + 3);
  // The lowest row starts at the left edge of the text, so it belongs to the glyphs and not to an
  // underline further right.
  EXPECT_LE(trois.Lignes.back().first, trois.Gauche + 1);
  ChoisirMoteurPolices(nullptr);
}

TEST(DessinTexte, CouleurTexteContrastee) {
  // The largest byte is 128 and the smallest 0, so the lightness is (128 * 240 + 255) / 510 = 60,
  // under the limit of 90.
  EXPECT_EQ(CouleurTexteContrastee(0x800000), 0xFFFFFFu);  // navy
  EXPECT_EQ(CouleurTexteContrastee(0x00FFFF), 0x000000u);  // yellow
  EXPECT_EQ(CouleurTexteContrastee(0xFFFFFF), 0x000000u);
  int32_t h = 0, l = 0, s = 0;
  CouleurVersTLS(0x808080, h, l, s);
  EXPECT_EQ(h, 160);
  EXPECT_EQ(s, 0);
  // 256 * 240 + 255 = 61695, and divided by 510 that is 120 once the fraction is dropped.
  EXPECT_EQ(l, 120);
  CouleurVersTLS(0x0000FF, h, l, s);  // red
  EXPECT_EQ(h, 0);
  EXPECT_EQ(l, 120);
  EXPECT_EQ(s, 240);
}

TEST(DessinTexte, CentreDansUnRectangleTropEtroitDevientAGaucheAvecTroisPixels) {
  plat::FixedMetricsFont blocs(true);
  plat::Bitmap image(40, 20, 0xFFFFFF);
  plat::Canvas c(image);
  c.Engine = &blocs;
  const Chaine texte = u"Texte trop long";
  // The routine gives up centring when the text width plus 4 exceeds the rectangle's 20 plus 1, so
  // the case needs this to hold.
  ASSERT_GT(c.TextWidth(texte) + 4, 21);
  DessinerTexteDansRect(c, {10, 0, 30, 20}, texte, plat::kDtCenter);
  int32_t gauche = 40;
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 40; ++x)
      if (image.Pixel(x, y) != 0xFFFFFF) gauche = std::min(gauche, x);
  // The rectangle's left side at 10 plus the inset of 3.
  EXPECT_EQ(gauche, 13);
  EXPECT_EQ(c.Brush, plat::kBrushSolid);  // given back
}

TEST(DessinTexte, TraceSeulementQuandOnTrace) {
  // Tracing is still off, so this text must not show up in the list compared below.
  TracerEntree(u"x", 1);
  EXPECT_TRUE(TracesEntreesSorties().empty());
  ActiverTraceEntreesSorties(true);
  TracerEntree(u"souris", 2);
  TracerSortie(u"souris", 2);
  EXPECT_EQ(TracesEntreesSorties(), (std::vector<Chaine>{u"> souris 2", u"< souris 2"}));
  // Also empties the list, which would otherwise carry over to other tests.
  ActiverTraceEntreesSorties(false);
}

}  // namespace
