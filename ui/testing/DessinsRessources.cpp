#include "ui/testing/DessinsRessources.h"

#include <algorithm>

#include "platform/canvas/Canvas.h"
#include "platform/image/Image.h"

const char* const KNomsCurseursDessines[31] = {
    "CurseurDoubleClic", "CurseurClicDroit", "CurseurFlecheAvecPoigneeVersLeBas", "CurseurFlecheAvecPoigneeVersLeHaut",
    "CurseurFlecheAvecPoigneeDoubleVerticale", "CurseurFlecheAvecPoigneeVersLaDroite",
    "CurseurFlecheAvecPoigneeVersLaGauche", "CurseurFlecheAvecPoigneeDoubleHorizontale", "CurDeplacerFichier",
    "CurRangerFichier", "CurDetruireFichier", "CurseurAbsence", "CurseurRetard", "CurseurEclusion",
    "CurseurSensInterdit", "CurseurPinceau", "CurseurPinceauBleu", "CurseurPinceauMagenta", "CurseurPinceauViolet",
    "CurseurPinceauBleuClair", "CurseurPinceauOrange", "CurseurPinceauRouge", "CurseurPinceauVert", "CurseurCliclong",
    "CurseurMainOuverte", "CurseurCreationCours", "CurseurInfirmerie", "CurseurClic", "CurseurPinceauGris",
    "CurseurAssistantActive", "CurseurPeriodeCloturee"};

namespace {

// An image being drawn: its pixels and alpha plane, both from a region.
struct Dessin {
  plat::Image Image;
  plat::Canvas C;
  explicit Dessin(int32_t w, int32_t h) : Image{plat::Bitmap(w, h, 0xFF00FF), std::vector<uint8_t>(static_cast<size_t>(w * h))},
                                          C(Image.Pixels) {}
  void Remplir(const plat::Region& r, plat::Color c) {
    C.BrushColor = c;
    C.FillRegion(r);
    for (const plat::Rect& k : r.Rects())
      for (int32_t y = std::max(k.Top, 0); y < std::min(k.Bottom, Image.Pixels.Height()); ++y)
        for (int32_t x = std::max(k.Left, 0); x < std::min(k.Right, Image.Pixels.Width()); ++x)
          Image.Alpha[static_cast<size_t>(y * Image.Pixels.Width() + x)] = 255;
  }
  void Contour(const plat::Region& r, plat::Color interieur, plat::Color bord) {
    Remplir(r, interieur);
    Remplir(r.Frame(1, 1), bord);
  }
};

plat::Color Rvb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

std::string Curseur(int numero) {
  Dessin d(32, 32);
  // The arrow, white with a black border, its point the hot spot.
  d.Contour(plat::Region::Polygon({{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}}), 0xFFFFFF, 0);
  const std::string nom = KNomsCurseursDessines[numero - 1];
  if (nom.find("Pinceau") != std::string::npos) {
    // A brush: a brown handle, a tip of the brush's colour.
    plat::Color pointe = 0x202020;
    const struct {
      const char* suffixe;
      plat::Color couleur;
    } couleurs[] = {{"Bleu", Rvb(0, 64, 224)},       {"Magenta", Rvb(224, 0, 224)}, {"Violet", Rvb(128, 48, 176)},
                    {"BleuClair", Rvb(96, 176, 255)}, {"Orange", Rvb(255, 144, 0)},  {"Rouge", Rvb(224, 0, 0)},
                    {"Vert", Rvb(0, 176, 48)},        {"Gris", Rvb(144, 144, 144)}};
    for (const auto& c : couleurs)
      if (nom == std::string("CurseurPinceau") + c.suffixe) pointe = c.couleur;
    d.Contour(plat::Region::Polygon({{26, 14}, {30, 18}, {22, 26}, {18, 22}}), Rvb(150, 90, 40), 0);
    d.Contour(plat::Region::Polygon({{18, 22}, {22, 26}, {17, 31}, {13, 31}, {13, 27}}), pointe, 0);
    return plat::WriteIcon({{d.Image, 0, 0}}, true);
  }
  // Any other: a round badge of the cursor's family colour, its number in
  // dots (five bits, the top one first).
  plat::Color fond = Rvb(40, 120, 220);
  if (nom.find("Poignee") != std::string::npos) fond = Rvb(60, 160, 60);
  if (nom.find("Fichier") != std::string::npos) fond = Rvb(200, 150, 30);
  if (nom == "CurseurSensInterdit" || nom == "CurDetruireFichier" || nom == "CurseurPeriodeCloturee")
    fond = Rvb(210, 30, 30);
  d.Contour(plat::Region::Ellipse(15, 13, 32, 30), fond, 0);
  for (int bit = 0; bit < 5; ++bit)
    if (numero & (16 >> bit)) d.Remplir(plat::Region::Rectangle(16 + 3 * bit, 20, 18 + 3 * bit, 23), 0xFFFFFF);
  return plat::WriteIcon({{d.Image, 0, 0}}, true);
}

// A padlock, red or green; the colour-blind variants add a sign that does
// not rest on the colour (a cross for red, a tick for green).
std::string Verrou(plat::Color couleur, bool daltonien, bool vert) {
  Dessin d(16, 16);
  d.Contour(plat::Region::RoundRect(3, 0, 14, 10, 8, 8).Difference(plat::Region::Rectangle(6, 3, 10, 8)), Rvb(96, 96, 96), 0);
  d.Contour(plat::Region::Rectangle(1, 7, 15, 16), couleur, 0);
  if (daltonien) {
    if (vert)
      d.Remplir(plat::Region::Polygon({{4, 11}, {6, 13}, {11, 8}, {12, 9}, {6, 15}, {3, 12}}), 0xFFFFFF);
    else
      d.Remplir(plat::Region::Polygon({{4, 9}, {5, 9}, {12, 14}, {11, 14}}).Union(
                    plat::Region::Polygon({{11, 9}, {12, 9}, {5, 14}, {4, 14}})),
                0xFFFFFF);
  }
  return plat::WritePng(d.Image);
}

// The icons of the message boxes, 18 x 18: a round badge with a sign, an
// "i" for an information, a "?" for a confirmation.
std::string IconeMessage(plat::Color fond, bool question) {
  Dessin d(18, 18);
  d.Contour(plat::Region::Ellipse(0, 0, 18, 18), fond, Rvb(60, 60, 60));
  if (question) {
    d.Remplir(plat::Region::Rectangle(6, 3, 12, 5)
                  .Union(plat::Region::Rectangle(11, 4, 13, 9))
                  .Union(plat::Region::Rectangle(8, 8, 12, 10))
                  .Union(plat::Region::Rectangle(8, 9, 10, 12))
                  .Union(plat::Region::Rectangle(8, 13, 10, 15)),
              0xFFFFFF);
  } else {
    d.Remplir(plat::Region::Rectangle(8, 3, 10, 5).Union(plat::Region::Rectangle(8, 7, 10, 15)), 0xFFFFFF);
  }
  return plat::WritePng(d.Image);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DessinsRessourcesUi() {
  std::vector<std::pair<std::string, std::string>> fichiers;
  for (int n = 1; n <= 31; ++n) fichiers.push_back({std::string("curseur/") + KNomsCurseursDessines[n - 1] + ".cur", Curseur(n)});
  fichiers.push_back({"png/VerrouRouge.png", Verrou(Rvb(210, 30, 30), false, false)});
  fichiers.push_back({"png/DaltonienVerrouRouge.png", Verrou(Rvb(210, 30, 30), true, false)});
  fichiers.push_back({"png/VerrouVert.png", Verrou(Rvb(30, 170, 60), false, true)});
  fichiers.push_back({"png/DaltonienVerrouVert.png", Verrou(Rvb(30, 170, 60), true, true)});
  fichiers.push_back({"png/MessageInformationIcone.png", IconeMessage(Rvb(40, 150, 60), false)});
  fichiers.push_back({"png/MessageConfirmationIcone.png", IconeMessage(Rvb(200, 60, 60), true)});
  // A bitmap glyph on the transparent magenta: a blue square and a tick.
  plat::Bitmap coche(16, 16, 0xFF00FF);
  plat::Canvas c(coche);
  c.BrushColor = Rvb(40, 80, 200);
  c.FillRect({1, 1, 15, 15});
  c.BrushColor = 0xFFFFFF;
  c.FillRegion(plat::Region::Polygon({{3, 8}, {6, 11}, {12, 4}, {13, 5}, {6, 13}, {2, 9}}));
  fichiers.push_back({"bitmap/Coche.bmp", coche.ToBmp()});
  // A small application icon and a photograph-like gradient.
  Dessin icone(32, 32);
  icone.Contour(plat::Region::RoundRect(0, 0, 33, 33, 10, 10), Rvb(40, 80, 200), 0);
  icone.Remplir(plat::Region::Rectangle(8, 8, 24, 12).Union(plat::Region::Rectangle(14, 12, 18, 25)), 0xFFFFFF);
  fichiers.push_back({"icone/Application.ico", plat::WriteIcon({{icone.Image, 0, 0}}, false)});
  plat::Bitmap photo(24, 16);
  plat::Canvas cp(photo);
  cp.GradientFill({{0, 0, 0x2000, 0x6000, 0xC000, 0}, {24, 16, 0xF000, 0xD000, 0x4000, 0}}, {{0, 1}}, false);
  fichiers.push_back({"jpeg/Photo.jpg", plat::WriteJpeg(photo, 85)});
  fichiers.push_back({"skin/ZVSkin2010.skn", EcrireFichierSkin(SkinZVDessinee())});
  fichiers.push_back({"bitmap/PuceTitre.bmp", PuceTitreDessinee()});
  // The grid list's creation marks on the transparent silver: arrows
  // pointing into the creation row from either end, and a plus.
  const auto marque = [&](const char* nom, const plat::Region& forme) {
    plat::Bitmap m(12, 12, 0xC0C0C0);
    plat::Canvas cm(m);
    cm.BrushColor = Rvb(20, 110, 40);
    cm.FillRegion(forme);
    fichiers.push_back({std::string("bitmap/") + nom + ".bmp", m.ToBmp()});
  };
  marque("CREATIONGAUCHE", plat::Region::Polygon({{2, 1}, {10, 6}, {2, 11}}));
  marque("CREATIONDROITE", plat::Region::Polygon({{10, 1}, {2, 6}, {10, 11}}));
  marque("CREATIONPLUS", plat::Region::Rectangle(5, 1, 7, 11).Union(plat::Region::Rectangle(1, 5, 11, 7)));
  // The sorted list's cursors on the transparent silver: an arrow pointing
  // down at the column sorted on, dark for the first sort, light for the
  // second.
  const auto curseurTri = [&](const char* nom, plat::Color couleur) {
    plat::Bitmap m(12, 12, 0xC0C0C0);
    plat::Canvas cm(m);
    cm.BrushColor = couleur;
    cm.FillRegion(plat::Region::Polygon({{1, 3}, {11, 3}, {6, 9}}));
    fichiers.push_back({std::string("bitmap/") + nom + ".bmp", m.ToBmp()});
  };
  curseurTri("CURSEURTRI1", Rvb(30, 50, 150));
  curseurTri("CURSEURTRI2", Rvb(110, 150, 220));
  AjouterGlyphesTitre(fichiers);
  std::sort(fichiers.begin(), fichiers.end());
  return fichiers;
}
