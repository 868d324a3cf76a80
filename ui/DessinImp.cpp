/*
 * Draws a picture stretched into a rectangle, and frames a rectangle either as one closed line or
 * side by side.
 */
#include "ui/DessinImp.h"

void TDessinImp::DessinerImageSurCanvas(plat::Canvas& ACanvas, const plat::Rect& ARect, uint32_t, bool,
                                        const plat::Bitmap& AImage) {
  ACanvas.StretchDraw(ARect, AImage);  // our pictures are already of 32-bit pixels
}

void TDessinImp::EncadrerRect(plat::Canvas& ACanvas, const plat::Rect& ARect, uint32_t ATraits) {
  if (ARect.IsEmpty()) return;
  // Right and bottom are exclusive: a rectangle from 0 to 10 has its last column at 9.
  const int32_t g = ARect.Left, h = ARect.Top, d = ARect.Right - 1, b = ARect.Bottom - 1;
  if (ATraits & impTraitCadre) {
    ACanvas.MoveTo(g, h);
    ACanvas.LineTo(d, h);
    ACanvas.LineTo(d, b);
    ACanvas.LineTo(g, b);
    ACanvas.LineTo(g, h);
    return;
  }
  // Each side includes both its corners.
  auto cote = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ACanvas.MoveTo(x1, y1);
    // LineTo leaves out its end point, so a side from 0 to 9 is drawn towards 10.
    ACanvas.LineTo(x2 + (x2 > x1), y2 + (y2 > y1));
  };
  if (ATraits & impTraitHaut) cote(g, h, d, h);
  if (ATraits & impTraitDroit) cote(d, h, d, b);
  if (ATraits & impTraitBas) cote(g, b, d, b);
  if (ATraits & impTraitGauche) cote(g, h, g, b);
}
