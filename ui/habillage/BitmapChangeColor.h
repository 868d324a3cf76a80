// Recolours pictures from one colour set into another.
//
// The correspondences map colours of a source set exactly onto colours of
// a destination set; every other colour is carried through two curves
// fitted on those pairs in HSV (value to value, saturation to saturation)
// and given one fixed hue, the first non-zero hue among the destinations.
// The curves are built at the first `ChangeImage` (from the pairs in
// ascending order of the source colour, with the anchors (0, 0) and
// (100, 100)); pairs added later map their own colour exactly but leave the
// curves as they are until `Clear`.
//
// A pixel is left alone when it is the transparent colour (`Transparent`),
// a grey (`IgnoreNiveauxGris`), white or black, or, with
// `ChangeSeulementCouleursDuJeuDeCouleur`, a colour without a
// correspondence. Each colour computed through the curves joins the
// correspondences, which are also the cache of converted colours.
//
// Thread contract: one thread at a time.
#pragma once

#include "foundation/containers/Association.h"
#include "foundation/object/Possede.h"
#include "platform/canvas/Bitmap.h"
#include "ui/habillage/Geometrie2D.h"
#include "ui/habillage/UtilitairesCouleur.h"

class TBitmapChangeColor {
 public:
  TBitmapChangeColor();

  bool Transparent = true;
  TColor TransparentColor() const { return static_cast<TColor>(TUtilitairesCouleur::SetRGB(FColorTransparent)); }
  void SetTransparentColor(TColor AColor) { FColorTransparent = TUtilitairesCouleur::GetRGB(static_cast<int32_t>(AColor)); }
  bool IgnoreNiveauxGris = true;
  bool ChangeSeulementCouleursDuJeuDeCouleur = false;

  // Sets (or replaces) the destination of a source colour.
  void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);
  // Recolours every pixel; false for a picture without pixels.
  bool ChangeImage(plat::Bitmap& ABitmap);
  // Empties the correspondences and both curves.
  void Clear();

 private:
  void ConstruireCourbes();
  // The new colour of a pixel, or the pixel itself when it is left alone.
  TColor Convertir(TColor APixel);

  TypeCouleurRGB FColorTransparent{255, 0, 255, 0};
  double FTeinte = 0;
  TDroitesParMorceaux FCourbeValeur, FCourbeSaturation;
  TPossede<TAssociationCardinalCardinal> FAssociationCouleurs;
};
