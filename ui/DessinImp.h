// The drawing routines that printed documents and their previews share:
// a picture stretched into a rectangle and the sides of a frame.
//
// Thread contract: stateless; a canvas belongs to one thread.
#pragma once

#include <cstdint>

#include "platform/canvas/Canvas.h"

// The sides of a frame, as bits.
enum : uint32_t { impTraitHaut = 1, impTraitBas = 2, impTraitGauche = 4, impTraitDroit = 8, impTraitCadre = 16 };

// Stands for the canvas brush's colour as the transparent colour.
inline constexpr uint32_t KCouleurTransparenteBrosse = 0x1FFFFFFF;

struct TDessinImp {
  // The picture stretched into ARect through a 32-bit copy. Our pictures
  // are opaque, so the transparent colour (KCouleurTransparenteBrosse: the
  // brush's) and the flag change nothing yet.
  static void DessinerImageSurCanvas(plat::Canvas& ACanvas, const plat::Rect& ARect, uint32_t ACouleurTransparente,
                                     bool AFlag, const plat::Bitmap& AImage);
  // With the canvas's pen, the sides of ARect that ATraits selects (its
  // last row and column are the bottom and right sides); impTraitCadre:
  // the whole frame as one closed line, top, right, bottom, left.
  static void EncadrerRect(plat::Canvas& ACanvas, const plat::Rect& ARect, uint32_t ATraits);
};
