/*
 * Loads pictures by class and name, swapping in the colour-blind name when the mode is on and the
 * pair was declared, then writes text on them or flattens them onto a bitmap. The class
 * descriptor's address selects the resource type, while its name makes the key of a declared
 * variant. The mode flag and the list of variants are shared by the whole process and are
 * consulted at each load, so a picture already loaded does not change when the mode does.
 */
#include "ui/habillage/GraphiquesRessources.h"

#include <algorithm>
#include <vector>

#include "ui/base/Ressources.h"

// The address of this object identifies the class: `Charger` compares pointers, so a descriptor
// with the same name elsewhere would not match.
const TClasseGraphique TMVPngImage::Classe{u"TMVPngImage", []() -> TGraphic* { return Creer<TMVPngImage>(); }};

namespace {

bool GModeDaltonien = false;

// The declared variants, created on first use.
std::vector<Chaine>& Variantes() {
  // A local static is built on the first call, so a variant can be declared even while other
  // globals are still being initialised.
  static std::vector<Chaine> liste;
  return liste;
}

// Class and name together make the key: TMVPngImage and "VerrouRouge" give
// "TMVPngImage-#VerrouRouge", which a TBitmap of the same name does not match.
Chaine Entree(TGraphicClass AClassGraphic, std::u16string_view ANomRessource) {
  return Chaine(AClassGraphic->Nom) + u"-#" + Chaine(ANomRessource);
}

// False means the resource is missing, empty or unreadable, and makes the caller substitute a 2 x
// 2 picture. An unsupported class returns true, so its graphic is left as created.
bool Charger(TGraphic& AGraphic, TGraphicClass AClasse, std::u16string_view ANom) {
  TTypeRessource type;
  if (AClasse == &TBitmap::Classe)
    type = TTypeRessource::Bitmap;
  else if (AClasse == &TIcon::Classe)
    type = TTypeRessource::Icone;
  else if (AClasse == &TMVPngImage::Classe)
    type = TTypeRessource::Png;
  else if (AClasse == &TJPEGImage::Classe)
    type = TTypeRessource::Jpeg;
  else
    return true;  // stays empty
  const std::string_view octets = TrouverRessource(type, ANom);
  return !octets.empty() && AGraphic.LoadFromBytes(octets, nullptr);
}

}  // namespace

void AffecterModeDaltonien(bool AModeDaltonien) { GModeDaltonien = AModeDaltonien; }
bool ModeDaltonien() { return GModeDaltonien; }

void DeclarerRessourceDaltonien(TGraphicClass AClassGraphic, std::u16string_view ANomRessource) {
  Variantes().push_back(Entree(AClassGraphic, ANomRessource));
}

bool RessourceDaltonienDeclaree(TGraphicClass AClassGraphic, std::u16string_view ANomRessource) {
  const std::vector<Chaine>& v = Variantes();
  return std::find(v.begin(), v.end(), Entree(AClassGraphic, ANomRessource)) != v.end();
}

TPossede<TGraphic> ChargerGraphiqueDepuisRessource(TGraphicClass AClassGraphic, std::u16string_view ANomRessource) {
  // The declaration is looked up under the plain name, before the prefix is added. If the prefixed
  // picture cannot be loaded, the result is the 2 x 2 picture, not the ordinary variant.
  const Chaine nom = GModeDaltonien && RessourceDaltonienDeclaree(AClassGraphic, ANomRessource)
                         ? u"Daltonien" + Chaine(ANomRessource)
                         : Chaine(ANomRessource);
  TPossede<TGraphic> g(AClassGraphic->Creer());
  if (!Charger(*g, AClassGraphic, nom)) {
    if (auto* png = dynamic_cast<TMVPngImage*>(g.get())) {
      TPossede<TBitmap> blanc = CreerPossede<TBitmap>();
      blanc->SetSize(2, 2);
      png->AssignBitmap(*blanc);
    } else {
      g->SetSize(2, 2);
    }
  }
  return g;
}

// A bitmap is written on directly. Anything else is drawn onto a temporary bitmap, written on
// there, and its pixels are then copied back according to its class.
void EcrireTexteSurGraphique(TGraphic& AGraphic, const Chaine& ATexte, const TFont& AFont) {
  auto* bitmap = dynamic_cast<TBitmap*>(&AGraphic);
  TPossede<TBitmap> temporaire;
  if (!bitmap) {
    temporaire = CreerPossede<TBitmap>();
    temporaire->Image = plat::Bitmap(AGraphic.Width(), AGraphic.Height(), 0xFF00FF);
    AGraphic.Draw(temporaire->Canvas(), {0, 0, AGraphic.Width(), AGraphic.Height()});
    bitmap = temporaire.get();
  }
  TCanvas& c = bitmap->Canvas();
  c.CurrentFont = AFont;
  const plat::BrushStyle fond = c.Brush;
  // With a solid brush, `TextOut` would fill the box behind the letters and hide the picture.
  c.Brush = plat::kBrushClear;
  const int32_t w = bitmap->Width(), h = bitmap->Height();
  // Each half is an integer division of its own: on 16 x 16 with a text 4 wide and 10 high, the
  // corner is (8 - 2, 8 - 5) = (6, 3).
  c.TextOut(w / 2 - c.TextWidth(ATexte) / 2, h / 2 - c.TextHeight(ATexte) / 2, ATexte);
  c.Brush = fond;
  if (!temporaire) return;
  // Tested before `TAlphaGraphic`: a TMVPngImage is one of those too, and that branch would not
  // set the transparent colour.
  if (auto* png = dynamic_cast<TPngImage*>(&AGraphic)) {
    png->AssignBitmap(*temporaire);
    png->TransparentColor = 0xFF00FF;
  } else if (auto* alpha = dynamic_cast<TAlphaGraphic*>(&AGraphic)) {
    alpha->Image = {temporaire->Image, {}};
  } else if (auto* jpeg = dynamic_cast<TJPEGImage*>(&AGraphic)) {
    jpeg->Image = temporaire->Image;
  }
}

void TMVPngImage::InitTransparentBitmap(TBitmap& ABitmap, plat::Color ATransparentColor) const {
  ABitmap.SetSize(Width(), Height());
  TCanvas& c = ABitmap.Canvas();
  const plat::Color couleur = c.BrushColor;
  const plat::BrushStyle style = c.Brush;
  c.BrushColor = ATransparentColor;
  c.Brush = plat::kBrushSolid;
  // The fill must come before the picture is drawn: pixels of alpha 0 keep exactly this colour and
  // so become transparent, while partly transparent ones blend with it and stay visible as a
  // mixture.
  c.FillRect({0, 0, Width(), Height()});
  Draw(c, {0, 0, Width(), Height()});
  ABitmap.Transparent = true;
  ABitmap.TransparentColor = ATransparentColor;
  c.BrushColor = couleur;
  c.Brush = style;
}

// Only stores the parameters. The picture is loaded in `Traitement`, so the colour-blind mode that
// counts is the one in force then.
TTraitementImageEcriture::TTraitementImageEcriture(TGraphicClass AClassGraphic, const Chaine& ANomRessource,
                                                   const Chaine& ATexte, const Chaine& AFontName, uint32_t AFontSize,
                                                   plat::Color AFontColor, uint8_t AFontStyle)
    : FClassGraphic(AClassGraphic),
      FNomRessource(ANomRessource),
      FTexte(ATexte),
      FFontName(AFontName),
      FFontSize(AFontSize),
      FFontColor(AFontColor),
      FFontStyle(AFontStyle) {}

TPossede<TGraphic> TTraitementImageEcriture::Traitement() {
  TPossede<TGraphic> g = ChargerGraphiqueDepuisRessource(FClassGraphic, FNomRessource);
  if (g) {
    TFont f;
    f.Name = FFontName;
    f.Size = static_cast<int32_t>(FFontSize);
    f.FontColor = FFontColor;
    f.Style = FFontStyle;
    EcrireTexteSurGraphique(*g, FTexte, f);
  }
  return g;
}
