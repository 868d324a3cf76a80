// The glyph strips of the title band's buttons: six 18 × 18 frames on the
// transparent magenta (normal, disabled, pressed, down, mouse over, down
// with the mouse over), a white symbol on the state's colour of "Olive", so
// that the skin data recolours them into any set.
#include <functional>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Region.h"
#include "platform/image/Image.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/testing/DessinsRessources.h"

namespace {

using plat::Region;

Region Rect(int32_t l, int32_t t, int32_t r, int32_t b) { return Region::Rectangle(l, t, r, b); }

// The symbols, in an 18 × 18 frame.
Region Croix() {
  return Region::Polygon({{4, 5}, {5, 4}, {9, 8}, {13, 4}, {14, 5}, {10, 9}, {14, 13}, {13, 14}, {9, 10}, {5, 14},
                          {4, 13}, {8, 9}});
}
Region PleinEcran() {
  // Four corner brackets, each made of two bars that overlap at the corner. They keep 3 pixels
  // from each side of the frame.
  return Rect(3, 3, 8, 5).Union(Rect(3, 3, 5, 8)).Union(Rect(10, 3, 15, 5)).Union(Rect(13, 3, 15, 8))
      .Union(Rect(3, 13, 8, 15)).Union(Rect(3, 10, 5, 15)).Union(Rect(10, 13, 15, 15)).Union(Rect(13, 10, 15, 15));
}
Region Outils() {
  // A slanted handle and a round head; the head loses its upper right quarter, which opens the jaw
  // of the tool.
  return Region::Polygon({{4, 13}, {10, 7}, {11, 8}, {5, 14}}).Union(Region::Ellipse(9, 3, 15, 9).Difference(Rect(12, 3, 15, 6)));
}
Region Aide() {
  return Rect(6, 3, 12, 5).Union(Rect(10, 3, 12, 9)).Union(Rect(8, 8, 12, 10)).Union(Rect(8, 8, 10, 12))
      .Union(Rect(8, 13, 10, 15));
}
Region Punaise() {
  return Region::Ellipse(5, 3, 13, 10).Union(Rect(8, 9, 10, 15));
}
Region Contact() {
  return Region::Ellipse(6, 3, 12, 9).Union(Region::RoundRect(4, 10, 14, 16, 6, 6));
}
Region Photo() {
  // The lens is taken out of the finished body, so the colour behind the symbol shows through it.
  return Rect(3, 6, 15, 14).Union(Rect(6, 4, 10, 6)).Difference(Region::Ellipse(7, 7, 12, 12));
}
Region Assistant() {
  return Region::Polygon({{4, 12}, {11, 5}, {13, 7}, {6, 14}, {3, 15}});
}
Region Maximiser() { return Rect(3, 3, 15, 15).Difference(Rect(5, 6, 13, 13)); }
Region Personnalisee() {
  // Each window is hollowed out before the two are joined. A union only adds, so the edges of the
  // rear window that cross the hollow of the front one stay visible.
  return Rect(6, 3, 15, 12).Difference(Rect(8, 5, 13, 10)).Union(Rect(3, 6, 12, 15).Difference(Rect(5, 8, 10, 13)));
}

plat::Image Bande(const std::function<Region()>& ASymbole) {
  const TJeuxCouleurs o = JeuCouleursOlive();
  // Magenta here means that the frame gets no background, which is the case of normal and
  // disabled.
  const plat::Color fonds[6] = {0xFF00FF, 0xFF00FF, o.CouleurSombre, o.CouleurFoncee, o.CouleurMoyen1, o.CouleurMoyen2};
  plat::Image image{plat::Bitmap(108, 18, 0xFF00FF), std::vector<uint8_t>(108 * 18)};
  plat::Canvas c(image.Pixels);
  for (int32_t f = 0; f < 6; ++f) {
    Region fond = Region::RoundRect(0, 0, 19, 19, 5, 5);
    // The symbol is made afresh for each frame because `Offset` moves a region in place; with a
    // single region the shifts would add up. The pressed frame (f = 2) moves one pixel further
    // right and down, so by (37, 1).
    Region symbole = ASymbole();
    fond.Offset(18 * f, 0);
    symbole.Offset(18 * f + (f == 2 ? 1 : 0), f == 2 ? 1 : 0);
    if (fonds[f] != 0xFF00FF) {
      c.BrushColor = fonds[f];
      c.FillRegion(fond);
    }
    c.BrushColor = f == 1 ? 0xB3B3B3 : 0xFFFFFF;
    c.FillRegion(symbole);
    // With no background behind them, the first two symbols get a dark outline, drawn after the
    // fill so that it stays on top.
    if (f < 2) {
      c.BrushColor = o.CouleurSombre;
      c.FillRegion(symbole.Frame(1, 1));
    }
  }
  // The alpha plane is read off the finished pixels, so this has to follow all the drawing: what
  // is still magenta becomes transparent, the rest opaque. The plane is stored row by row, so
  // pixel (20, 2) is at 2 * 108 + 20 = 236.
  for (int32_t y = 0; y < 18; ++y)
    for (int32_t x = 0; x < 108; ++x)
      image.Alpha[static_cast<size_t>(y * 108 + x)] = image.Pixels.Pixel(x, y) == 0xFF00FF ? 0 : 255;
  return image;
}

}  // namespace

void AjouterGlyphesTitre(std::vector<std::pair<std::string, std::string>>& AFichiers) {
  const std::pair<const char*, Region (*)()> bitmaps[] = {
      {"CroixPourFermetureFenetre", Croix}, {"PleinEcranPourBandeauTitre", PleinEcran},
      {"OutilsPourBandeauTitre", Outils},   {"MonsieurFiche", Aide},
      {"PunaisePourBandeauTitre", Punaise}, {"ContactPourBandeauTitre", Contact},
      {"PhotoPourBandeauTitre", Photo},     {"AssistantSaisieAppreciation", Assistant},
  };
  // Only the pixels go into a BMP here, so the magenta alone marks what is transparent; the two
  // PNG files below are given the alpha plane as well.
  for (const auto& [nom, symbole] : bitmaps)
    AFichiers.push_back({std::string("bitmap/") + nom + ".bmp", Bande(symbole).Pixels.ToBmp()});
  AFichiers.push_back({"png/FenetreTailleMaximiser.png", plat::WritePng(Bande(Maximiser))});
  AFichiers.push_back({"png/FenetreTaillePersonnalisee.png", plat::WritePng(Bande(Personnalisee))});
}
