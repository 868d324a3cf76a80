// The program's pictures loaded from its resources, the colour-blind
// variants, and treatments that make a picture by loading and changing one.
//
// A picture whose colour carries meaning exists a second time under its
// name prefixed with "Daltonien"; while the colour-blind mode is on, a
// picture declared so (its class and name) is loaded under that name.
// `ChargerGraphiqueDepuisRessource` never fails: a picture that cannot be
// loaded is 2 x 2 pixels (a blank one for a PNG).
//
// Thread contract: main thread only (the flag and the list are
// process-wide).
#pragma once

#include <string_view>

#include "foundation/object/Possede.h"
#include "platform/text/Text.h"
#include "ui/base/Graphics.h"

// The PNG image of the toolkit: drawn onto a bitmap over a transparent
// colour.
class TMVPngImage : public TPngImage {
 public:
  static const TClasseGraphique Classe;
  TGraphicClass ClassType() const override { return &Classe; }
  // ABitmap takes the picture's size, is filled with the colour, gets the
  // picture blended over it, and becomes transparent with that colour; the
  // brush of its canvas is given back.
  void InitTransparentBitmap(TBitmap& ABitmap, plat::Color ATransparentColor) const;
};

void AffecterModeDaltonien(bool AModeDaltonien);
bool ModeDaltonien();
// Records "%s-#%s" of the class's name and the resource's name.
void DeclarerRessourceDaltonien(TGraphicClass AClassGraphic, std::u16string_view ANomRessource);
bool RessourceDaltonienDeclaree(TGraphicClass AClassGraphic, std::u16string_view ANomRessource);

// A new graphic of the class, loaded by the exact class from the resources
// of its type: a bitmap, an icon, a TMVPngImage from a PNG, a TJPEGImage
// from a JPEG; any other class stays empty.
TPossede<TGraphic> ChargerGraphiqueDepuisRessource(TGraphicClass AClassGraphic, std::u16string_view ANomRessource);

// The text centred on the graphic, in the font, on a transparent
// background; a graphic other than a bitmap is drawn over magenta first,
// and a PNG image then keeps magenta as its transparent colour.
void EcrireTexteSurGraphique(TGraphic& AGraphic, const Chaine& ATexte, const TFont& AFont);

class TTraitementImage : public TObject {
 public:
  // A new graphic, owned by the caller.
  virtual TPossede<TGraphic> Traitement() = 0;
};

// Loads a picture and writes a text in its middle.
class TTraitementImageEcriture : public TTraitementImage {
 public:
  TTraitementImageEcriture(TGraphicClass AClassGraphic, const Chaine& ANomRessource, const Chaine& ATexte,
                           const Chaine& AFontName, uint32_t AFontSize, plat::Color AFontColor, uint8_t AFontStyle);
  TPossede<TGraphic> Traitement() override;

 private:
  TGraphicClass FClassGraphic;
  Chaine FNomRessource, FTexte, FFontName;
  uint32_t FFontSize;
  plat::Color FFontColor;
  uint8_t FFontStyle;
};
