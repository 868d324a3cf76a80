// Golden pictures of the toolkit's drawing, in ui/testdata/golden/
// (ui/testing/Goldens.h).
//
// The block-glyph goldens must match exactly. The FreeType goldens may
// differ by at most 8 levels a channel on at most 0.2 % of their pixels,
// and the sidecar (freetype.txt) records the SHA-256 of the font file and
// FreeType's version they were drawn with: a mismatch fails and says which
// changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/canvas/FreeTypeFont.h"
#include "platform/image/Image.h"
#include "platform/window/Window.h"
#include "ui/controles/BoutonSkin.h"
#include "ui/controles/CBRB.h"
#include "ui/controles/Hints.h"
#include "ui/controles/PanelArrondi.h"
#include "ui/controles/PanelTitre.h"
#include "ui/dessin/OutilsDessin.h"
#include "ui/dessin/PanelsQrT.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/habillage/MVbsSkinData.h"
#include "ui/testing/Goldens.h"

namespace {

// Gradients, regions, hatching, a dotted frame and block-glyph texts.
plat::Bitmap DessinBlocs() {
  // A TBitmap rather than a bare canvas, because DessinerHachures below takes the bitmap itself.
  TPossede<TBitmap> b = CreerPossede<TBitmap>();
  b->Image = plat::Bitmap(160, 100, 0xF0F0F0);
  TCanvas& c = b->Canvas();
  c.Engine = &plat::FixedMetricsFont::BlockGlyphs();
  TMVDessinerObjet::DrawGradient(c, {0, 0, 160, 20}, {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF}, true);
  c.Save();
  // The gradient's own rectangle starts at 0, so the moved origin puts it in rows 22 to 61, under
  // the first band. Restore must follow, or every later shape would be shifted too.
  c.SetViewportOrigin(0, 22);
  TMVDessinerObjet::DrawGradient(c, {0, 0, 20, 40}, {0x000000, 0x00C0FF}, false);
  c.Restore();
  TPossede<TButton> controle = CreerPossede<TButton>();
  controle->SetBounds(0, 0, 30, 14);
  c.BrushColor = 0x804000;
  // The same 30 x 14 control gives both region kinds; the offsets set them side by side, from x =
  // 26 and x = 60, so they do not overlap.
  for (const auto& [kind, x] : {std::pair{0, 26}, std::pair{1, 60}}) {
    plat::Region r = CreerRegionControle(*controle, kind);
    r.Offset(x, 24);
    c.FillRegion(r);
  }
  c.BrushColor = 0x0080FF;
  plat::Region e = plat::Region::Ellipse(96, 22, 120, 40);
  c.FillRegion(e);
  // FrameRegion takes its colour from the brush, and it comes after the fill so that the one-pixel
  // outline stays on top.
  c.BrushColor = 0;
  c.FrameRegion(e, 1, 1);
  c.BrushColor = 0x00A000;
  c.FillRegion(plat::Region::Polygon({{126, 22}, {156, 30}, {130, 42}}));
  TMVDessinerObjet::DessinerHachures(*b, {26, 44, 90, 62}, 3, 2, 0x404040);
  DessinerCadrePointille(c, {96, 46, 156, 62}, 0x0000C0, true);
  c.Brush = plat::kBrushClear;
  c.CurrentFont.FontColor = 0x000080;
  plat::Rect r{24, 66, 156, 98};
  c.DrawText(r, u"Bloc &centré\nsur deux lignes", plat::kDtCenter | plat::kDtWordBreak);
  return b->Image;
}

// Zero levels and a zero share of pixels: one differing pixel fails.
TEST(Goldens, BlocsExacts) { ComparerGolden("blocs", DessinBlocs(), 0, 0.0); }

TEST(Goldens, TexteFreeTypeArial8) {
  // Comes before any drawing, so that a changed font or library is reported ahead of the pixel
  // differences it would cause.
  VerifierEmpreinteFreeType();
  plat::FreeTypeFont& f = plat::FreeTypeFont::Shared();
  plat::Bitmap b(200, 90, 0xFFFFFF);
  plat::Canvas c(b);
  c.Engine = &f;
  c.Brush = plat::kBrushClear;
  plat::Rect centre{0, 0, 200, 20};
  c.DrawText(centre, u"Emploi du temps centré", plat::kDtCenter | plat::kDtVCenter | plat::kDtSingleLine);
  plat::Rect bloc{10, 22, 120, 70};
  c.DrawText(bloc, u"Un texte coupé aux blancs dans son rectangle", plat::kDtWordBreak);
  plat::Rect prefixe{10, 72, 190, 90};
  c.DrawText(prefixe, u"&Fichier && Édition", plat::kDtLeft | plat::kDtSingleLine);
  // The picture has 200 x 90 = 18000 pixels, so a share of 0.002 lets at most 36 of them differ.
  ComparerGolden("freetype-arial8", b, 8, 0.002);
}

// A rounded panel with a border, on the headless desktop: its window's
// shape and its border, through block glyphs.
TEST(Goldens, PanneauArrondiBordeExact) {
  // The order of these declarations matters: the desktop is built on the loop and the panel's
  // window lives on the desktop. Destruction runs in reverse, so the panel goes first and the loop
  // last.
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau(boucle);
  TPossede<TMVPanelArrondi> p = CreerPossede<TMVPanelArrondi>();
  p->SetBounds(0, 0, 64, 40);
  p->Color = 0xE0F0FF;
  p->SetBordure(true);
  p->SetLargeurBordure(2);
  p->GetCouleurBordure()->SetCouleurActive(0x800000);
  // The window must exist before its shape can be read from the desktop through the handle below.
  p->CreateHandle(bureau);
  plat::Bitmap image(64, 40, 0xFFFFFF);
  plat::Canvas c(image);
  // The canvas travels as a pointer in the first message parameter, where Windows passes a device
  // context. Erasing comes before painting, so that the background does not cover the border.
  p->Perform(WM_ERASEBKGND, reinterpret_cast<intptr_t>(&c), 0);
  p->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  // Outside the window's shape: the desktop.
  const plat::Region forme = *bureau.Shape(p->Handle());
  // The test sets no clip on the canvas, so whatever was painted in the corners is overwritten
  // here. Without this step the golden would not show the window's shape.
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 64; ++x)
      if (!forme.Contains(x, y)) image.SetPixel(x, y, 0x3C3C3C);
  ComparerGolden("panneau-arrondi", image, 0, 0.0);
}

// Replaces what p owned with a new 90 x 34 panel and returns a plain pointer to it; p stays the
// owner. The four bevel colours all differ, so a swapped edge or bevel shows in the picture.
TQrTPanel* PanneauDeuxBiseaux(TPossede<TQrTPanel>& p, const Chaine& ACaption) {
  p = CreerPossede<TQrTPanel>();
  p->SetBounds(0, 0, 90, 34);
  p->SetBevelOuter(bvRaised);
  p->SetBevelWidth(2);
  p->SetBorderWidth(3);
  p->SetBevelInner(bvLowered);
  p->BevelOuterLightColor = 0xFFFFFF;
  p->BevelOuterShadowColor = 0x606060;
  p->BevelInnerLightColor = 0xF0F0F0;
  p->BevelInnerShadowColor = 0x804000;
  p->Caption = ACaption;
  return p.get();
}

// No window is created: WM_PAINT alone, sent with a canvas, is enough to draw the panel.
TEST(Goldens, QrTPanelDeuxBiseauxExact) {
  TPossede<TQrTPanel> p;
  PanneauDeuxBiseaux(p, u"Bis&eaux");
  plat::Bitmap image(90, 34);
  plat::Canvas c(image);
  c.Engine = &plat::FixedMetricsFont::BlockGlyphs();
  p->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  ComparerGolden("qrtpanel-biseaux", image, 0, 0.0);
}

// The skin's button picture, drawn in "Olive", recoloured into "Iris".
TEST(Goldens, ImageDeSkinRecoloreeExacte) {
  TMVbsSkinData s;
  ASSERT_TRUE(s.ChargerSkinDepuisRessource(u"ZVSkin2010.skn"));
  s.SetSkinJeuxCouleurs(JeuCouleursOlive());
  s.SetSkinJeuxCouleurs(JeuCouleursMV(JCMV_IRIS));
  // An ASSERT and not an EXPECT, because the next line dereferences the picture.
  ASSERT_NE(s.ActivePicture(u"Bouton"), nullptr);
  ComparerGolden("skin-bouton-iris", s.ActivePicture(u"Bouton")->Image, 0, 0.0);
}

TEST(Goldens, LegendeDePanneauFreeType) {
  plat::FreeTypeFont& f = plat::FreeTypeFont::Shared();
  // Stops here when the font is absent, with a message that names the package, rather than failing
  // later on pixels.
  ASSERT_FALSE(f.FontFile(plat::Font{}).empty()) << "no font file for Arial (fonts-liberation2)";
  TPossede<TQrTPanel> p;
  PanneauDeuxBiseaux(p, u"Légende du panneau");
  // Widens the helper's 90 pixels to 140 for the longer caption; the bitmap below must have the
  // same size. Its 4760 pixels allow 9 to differ.
  p->SetBounds(0, 0, 140, 34);
  plat::Bitmap image(140, 34);
  plat::Canvas c(image);
  c.Engine = &f;
  p->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  ComparerGolden("freetype-legende-panneau", image, 8, 0.002);
}

// The toolkit's controls, drawn by one engine (block glyphs or FreeType),
// which also measures their texts.
class TMoteurChoisi {
 public:
  // The choice is global to the toolkit, so an object of this class must be alive while controls
  // are measured and painted, and the engine must outlive it.
  explicit TMoteurChoisi(plat::FontEngine& AMoteur) { ChoisirMoteurPolices(&AMoteur); }
  // Runs even when an ASSERT leaves the test early, so the next test does not inherit the engine.
  // It resets to nullptr and not to the engine chosen before, so two of these objects cannot be
  // nested.
  ~TMoteurChoisi() { ChoisirMoteurPolices(nullptr); }
};

// The control's erase and paint messages at (x, y) of the canvas.
void PeindreA(TCanvas& ACanvas, TControl& AControle, int32_t x, int32_t y) {
  ACanvas.Save();
  // The origin moves before the clip is set because ClientRect is in the control's own
  // coordinates. The offset adds to the current origin, and Restore undoes both, so calls can
  // follow one another on one canvas.
  ACanvas.OffsetViewportOrigin(x, y);
  ACanvas.IntersectClipRect(AControle.ClientRect());
  AControle.Perform(WM_ERASEBKGND, reinterpret_cast<intptr_t>(&ACanvas), 0);
  AControle.Perform(WM_PAINT, reinterpret_cast<intptr_t>(&ACanvas), 0);
  ACanvas.Restore();
}

// Push buttons, unskinned then skinned: normal, mouse in, pressed, disabled.
plat::Bitmap DessinBoutons(TMVbsSkinData* ASkin) {
  // Buttons 75 wide start at x = 5, 85, 165 and 245; the last ends at 320, which leaves a margin
  // of 5 in the 325 columns.
  plat::Bitmap image(4 * 80 + 5, 31, 0xF0F0F0);
  TCanvas c(image);
  const char16_t* legendes[] = {u"Ok", u"Annuler", u"Aide", u"Fermer"};
  for (int32_t i = 0; i < 4; ++i) {
    // A new button for each state, so that nothing set for one carries over to the next.
    TPossede<TMVbsSkinButton> b = CreerPossede<TMVbsSkinButton>();
    b->SetText(legendes[i]);
    b->SetBounds(0, 0, 75, 26);
    if (ASkin) b->SetSkinData(ASkin);
    // The pressed button (2) receives the mouse as well, as it would under a real click.
    if (i == 1 || i == 2) b->Perform(CM_MOUSEENTER, 0, 0);
    if (i == 2) b->SetDown(true);
    if (i == 3) b->SetEnabled(false);
    PeindreA(c, *b, 5 + 80 * i, 3);
  }
  return image;
}

TEST(Goldens, BoutonsExacts) {
  TMoteurChoisi m(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("boutons", DessinBoutons(nullptr), 0, 0.0);
  // Declared outside DessinBoutons, so the skin data outlives the buttons that are given its
  // address.
  TMVbsSkinData s;
  ASSERT_TRUE(s.ChargerSkinDepuisRessource(u"ZVSkin2010.skn"));
  s.SetSkinJeuxCouleurs(JeuCouleursOlive());
  ComparerGolden("boutons-skin", DessinBoutons(&s), 0, 0.0);
}

// A column of check boxes (unchecked, checked, grayed, disabled) and two
// radio buttons, the second checked.
plat::Bitmap DessinCases() {
  // Six rows of 20 pixels, the first at y = 2 and the last at y = 102, in a picture 124 high.
  plat::Bitmap image(110, 6 * 20 + 4, 0xF2F2F2);
  TCanvas c(image);
  TPossede<TCustomControl> parent = CreerPossede<TCustomControl>();
  // The same colour as the picture, so that a control which takes its parent's background blends
  // into it.
  parent->Color = 0xF2F2F2;
  const char16_t* legendes[] = {u"Aucune", u"Coch&ee", u"Grisee", u"Inactive", u"Radio un", u"Radio deux"};
  for (int32_t i = 0; i < 6; ++i) {
    // Destroyed at the end of each turn, and so before the parent declared outside the loop.
    TPossede<TMVCustomCBRB> b;
    if (i < 4)
      b = CreerPossede<TMVCheckBox>();
    else
      b = CreerPossede<TMVCustomRadioButton>();
    b->SetParent(parent.get());
    b->SetText(legendes[i]);
    // The disabled box (3) is also checked, so the golden covers a mark in its disabled look.
    if (i == 1 || i == 3 || i == 5) b->InitialiserChecked(true);
    if (i == 2) b->InitialiserEtat(cbGrayed);
    if (i == 3) b->SetEnabled(false);
    // No bounds are set here: the size is the one the control gives itself, and a change of that
    // size changes the golden.
    PeindreA(c, *b, 4, 2 + 20 * i);
  }
  return image;
}

TEST(Goldens, CasesACocherExactes) {
  TMoteurChoisi m(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("cases", DessinCases(), 0, 0.0);
}

// A balloon pointing from its top-left corner, through its shape.
plat::Bitmap DessinBulle() {
  TPossede<TMVHintBulle> b = CreerPossede<TMVHintBulle>();
  b->Caption = u"Une bulle d'aide sur deux lignes de texte";
  // The text is wrapped within 200 pixels and measured with the engine in use, so the caller must
  // have chosen it already. The bounds are set from the result before Forme is asked for the
  // outline.
  const plat::Rect r = b->CalcHintRect(200, b->Caption, nullptr);
  b->SetBounds(0, 0, r.Width(), r.Height());
  // Two spare columns and rows keep the balloon's right and bottom edges visible against the dark
  // ground.
  plat::Bitmap image(r.Width() + 2, r.Height() + 2, 0x3C3C3C);
  TCanvas c(image);
  plat::Region forme = b->Forme();
  // PeindreA only intersects its clip with this one, so the balloon's shape still limits both
  // messages.
  c.SelectClipRegion(forme);
  PeindreA(c, *b, 0, 0);
  return image;
}

TEST(Goldens, BulleExacte) {
  TMoteurChoisi m(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("bulle", DessinBulle(), 0, 0.0);
}

// A title band with close and help on its gradient.
plat::Bitmap DessinBandeau() {
  TPossede<TMVPanelTitre> t = CreerPossede<TMVPanelTitre>();
  t->SetBounds(0, 0, 220, 22);
  t->SetBoutonFermer(true);
  t->SetBoutonAide(true);
  t->SetTitre(u"Emploi du temps");
  // The height is read back from the band rather than repeated as 22, so the picture fits whatever
  // height the control settles on.
  plat::Bitmap image(220, t->Height);
  TCanvas c(image);
  PeindreA(c, *t, 0, 0);
  return image;
}

TEST(Goldens, BandeauTitreExact) {
  TMoteurChoisi m(plat::FixedMetricsFont::BlockGlyphs());
  ComparerGolden("bandeau-titre", DessinBandeau(), 0, 0.0);
}

// Reuses the drawings of the exact tests with real glyphs, hence the tolerance: the 325 x 31
// button picture has 10075 pixels, of which 20 may differ.
TEST(Goldens, ControlesFreeType) {
  plat::FreeTypeFont& f = plat::FreeTypeFont::Shared();
  ASSERT_FALSE(f.FontFile(plat::Font{}).empty()) << "no font file for Arial (fonts-liberation2)";
  TMoteurChoisi m(f);
  ComparerGolden("freetype-boutons", DessinBoutons(nullptr), 8, 0.002);
  ComparerGolden("freetype-cases", DessinCases(), 8, 0.002);
  ComparerGolden("freetype-bandeau-titre", DessinBandeau(), 8, 0.002);
}

}  // namespace
