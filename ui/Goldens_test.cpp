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
#include "ui/controles/PanelArrondi.h"
#include "ui/dessin/OutilsDessin.h"
#include "ui/dessin/PanelsQrT.h"
#include "ui/habillage/MVbsSkinData.h"
#include "ui/testing/Goldens.h"
#include "ui/testing/Sha256.h"

namespace {

// Gradients, regions, hatching, a dotted frame and block-glyph texts.
plat::Bitmap DessinBlocs() {
  TPossede<TBitmap> b = CreerPossede<TBitmap>();
  b->Image = plat::Bitmap(160, 100, 0xF0F0F0);
  TCanvas& c = b->Canvas();
  c.Engine = &plat::FixedMetricsFont::BlockGlyphs();
  TMVDessinerObjet::DrawGradient(c, {0, 0, 160, 20}, {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF}, true);
  c.Save();
  c.SetViewportOrigin(0, 22);
  TMVDessinerObjet::DrawGradient(c, {0, 0, 20, 40}, {0x000000, 0x00C0FF}, false);
  c.Restore();
  TPossede<TButton> controle = CreerPossede<TButton>();
  controle->SetBounds(0, 0, 30, 14);
  c.BrushColor = 0x804000;
  for (const auto& [kind, x] : {std::pair{0, 26}, std::pair{1, 60}}) {
    plat::Region r = CreerRegionControle(*controle, kind);
    r.Offset(x, 24);
    c.FillRegion(r);
  }
  c.BrushColor = 0x0080FF;
  plat::Region e = plat::Region::Ellipse(96, 22, 120, 40);
  c.FillRegion(e);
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

TEST(Goldens, BlocsExacts) { ComparerGolden("blocs", DessinBlocs(), 0, 0.0); }

TEST(Goldens, TexteFreeTypeArial8) {
  plat::FreeTypeFont& f = plat::FreeTypeFont::Shared();
  plat::Font arial;
  const std::string fichier = f.FontFile(arial);
  ASSERT_FALSE(fichier.empty()) << "no font file for Arial (fonts-liberation2)";
  const std::string empreinte = "police " + Sha256Hex(LireFichier(fichier)) + "\nfreetype " + f.Version() + "\n";
  const std::filesystem::path sidecar = DossierGoldens() / "freetype.txt";
  if (EcrireGoldens()) PoserFichier(sidecar, empreinte);
  const std::string attendue = LireFichier(sidecar);
  auto ligne = [](const std::string& s, const std::string& cle) {
    const size_t p = s.find(cle + " ");
    return p == std::string::npos ? std::string() : s.substr(p, s.find('\n', p) - p);
  };
  EXPECT_EQ(ligne(empreinte, "police"), ligne(attendue, "police")) << "the font file " << fichier << " changed";
  EXPECT_EQ(ligne(empreinte, "freetype"), ligne(attendue, "freetype")) << "FreeType's version changed";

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
  ComparerGolden("freetype-arial8", b, 8, 0.002);
}

// A rounded panel with a border, on the headless desktop: its window's
// shape and its border, through block glyphs.
TEST(Goldens, PanneauArrondiBordeExact) {
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau(boucle);
  TPossede<TMVPanelArrondi> p = CreerPossede<TMVPanelArrondi>();
  p->SetBounds(0, 0, 64, 40);
  p->Color = 0xE0F0FF;
  p->SetBordure(true);
  p->SetLargeurBordure(2);
  p->GetCouleurBordure()->SetCouleurActive(0x800000);
  p->CreateHandle(bureau);
  plat::Bitmap image(64, 40, 0xFFFFFF);
  plat::Canvas c(image);
  p->Perform(WM_ERASEBKGND, reinterpret_cast<intptr_t>(&c), 0);
  p->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  // Outside the window's shape: the desktop.
  const plat::Region forme = *bureau.Shape(p->Handle());
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 64; ++x)
      if (!forme.Contains(x, y)) image.SetPixel(x, y, 0x3C3C3C);
  ComparerGolden("panneau-arrondi", image, 0, 0.0);
}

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
  ASSERT_NE(s.ActivePicture(u"Bouton"), nullptr);
  ComparerGolden("skin-bouton-iris", s.ActivePicture(u"Bouton")->Image, 0, 0.0);
}

TEST(Goldens, LegendeDePanneauFreeType) {
  plat::FreeTypeFont& f = plat::FreeTypeFont::Shared();
  ASSERT_FALSE(f.FontFile(plat::Font{}).empty()) << "no font file for Arial (fonts-liberation2)";
  TPossede<TQrTPanel> p;
  PanneauDeuxBiseaux(p, u"Légende du panneau");
  p->SetBounds(0, 0, 140, 34);
  plat::Bitmap image(140, 34);
  plat::Canvas c(image);
  c.Engine = &f;
  p->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  ComparerGolden("freetype-legende-panneau", image, 8, 0.002);
}

}  // namespace
