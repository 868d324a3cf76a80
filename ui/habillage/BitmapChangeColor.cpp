/*
 * Recolours a bitmap in place, one pixel at a time. ChangeImage has the curves built from the
 * pairs while the value curve is empty, and Convertir then answers from the association first and
 * from the curves and the fixed hue otherwise.
 */
#include "ui/habillage/BitmapChangeColor.h"

TBitmapChangeColor::TBitmapChangeColor()
    : FAssociationCouleurs(CreerPossede<TAssociationCardinalCardinal>(0u, false)) {}

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
  FAssociationCouleurs->SetValeur(AColorSrc, AColorDest);
}

void TBitmapChangeColor::Clear() {
  FAssociationCouleurs->Vider();
  FCourbeValeur.Clear();
  FCourbeSaturation.Clear();
}

void TBitmapChangeColor::ConstruireCourbes() {
  uint32_t source;
  for (bool encore = FAssociationCouleurs->PremiereCle(source); encore;
       encore = FAssociationCouleurs->CleSuivante(source)) {
    double hs, ss, vs, hd, sd, vd;
    TUtilitairesCouleur::RGBtoHSV(source, hs, ss, vs);
    TUtilitairesCouleur::RGBtoHSV(FAssociationCouleurs->GetValeur(source), hd, sd, vd);
    FCourbeValeur.AjoutePoint(vs, vd);
    FCourbeSaturation.AjoutePoint(ss, sd);
    // Zero doubles as "not chosen yet", so destinations of hue 0 are passed over until another hue
    // turns up.
    if (FTeinte == 0) FTeinte = hd;
  }
  // Added after the pairs because the first point of an X wins: a pair at 0 or 100 keeps its own
  // value. They also give each curve the two points it needs.
  for (TDroitesParMorceaux* courbe : {&FCourbeValeur, &FCourbeSaturation}) {
    courbe->AjoutePoint(0, 0);
    courbe->AjoutePoint(100, 100);
  }
}

TColor TBitmapChangeColor::Convertir(TColor APixel) {
  const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(static_cast<int32_t>(APixel));
  if (Transparent && TUtilitairesCouleur::CouleursIdentique(rgb, FColorTransparent)) return APixel;
  if (IgnoreNiveauxGris && TUtilitairesCouleur::EstUnNiveauDeGris(rgb)) return APixel;
  const bool connue = FAssociationCouleurs->CleEstPresente(APixel);
  // These exits come before the lookup, so a pair for white or black has no effect, and one for a
  // grey counts only when IgnoreNiveauxGris is off.
  if ((ChangeSeulementCouleursDuJeuDeCouleur && !connue) || APixel == 0xFFFFFF || APixel == 0) return APixel;
  if (connue) return FAssociationCouleurs->GetValeur(APixel);
  double h, s, v, s2, v2;
  TUtilitairesCouleur::RGBtoHSV(APixel, h, s, v);
  if (!FCourbeValeur.CalculeYFromX(v, v2) || !FCourbeSaturation.CalculeYFromX(s, s2)) return APixel;
  const TColor nouvelle = TUtilitairesCouleur::HSVtoRGB(FTeinte, s2, v2);
  FAssociationCouleurs->SetValeur(APixel, nouvelle);
  return nouvelle;
}

bool TBitmapChangeColor::ChangeImage(plat::Bitmap& ABitmap) {
  if (ABitmap.Empty()) return false;
  if (FCourbeValeur.NombrePoints() == 0) ConstruireCourbes();
  // Rows in memory order: a bitmap's lowest scan line is its bottom row.
  for (int32_t y = ABitmap.Height() - 1; y >= 0; --y)
    for (int32_t x = 0; x < ABitmap.Width(); ++x) ABitmap.SetPixel(x, y, Convertir(ABitmap.Pixel(x, y)));
  return true;
}
