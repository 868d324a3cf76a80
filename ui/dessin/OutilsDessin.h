// Small drawing and text routines the controls share: sizing of combo
// boxes and buttons to their texts, a parent's background under a
// transparent control, gradients, hatching, single-line text in a
// rectangle, texts and paths shortened with an ellipsis, and the drawing
// routines of the skin-pack wrappers (a glyph beside a caption, a dotted
// focus frame, control regions).
//
// Texts are measured with the toolkit's engine (MoteurPolices()) at the
// screen's resolution, KPixelsParPouceEcran.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Region.h"
#include "platform/canvas/TextLayout.h"
#include "ui/base/Controls.h"
#include "ui/base/Graphics.h"

inline constexpr int32_t KPixelsParPouceEcran = 96;

struct TMVRetaillageObjet {
  // With the house style first font "Arial" bold 8 and height 20; the width
  // becomes 25 plus the widest item and, when none is selected, the text.
  static void RetaillerComboFonctionContenu(TComboBox& ACombo, bool ASelonCharte);
  // With the house style: font "Arial" regular 8, height 26, width the
  // text's plus 30 but at least 75; without: width the text's exactly.
  static void RetaillerBoutonPourTexte(TButton& ABouton, const Chaine& ATexte, bool ASelonCharte);
  static int32_t LargeurTexteSelonPolice(const TFont& AFont, const Chaine& ATexte);
  static int32_t HauteurTexteSelonPolice(const TFont& AFont, const Chaine& ATexte);
};

struct TMVDessinerObjet {
  // The parent's background under AControl, drawn on the context: its
  // origin moved by minus the control's position, clipped to the parent's
  // client area, the parent sent an erase-background message and, with
  // APaint, a paint message; the context's state restored. Nothing without
  // a parent.
  static void DoTrans(plat::Canvas& ADC, const TWinControl& AControl, bool APaint);
  // One vertex a colour, i × size / n along the axis (n + 1 colours,
  // nearest pixel, halves up), alternately at 0 and at the full size
  // across it; consecutive vertices fill a gradient rectangle. The
  // rectangle gives the size only: the gradient starts at (0, 0). Fewer
  // than two colours draw nothing.
  static void DrawGradient(plat::Canvas& ADC, const plat::Rect& ARect, const std::vector<plat::Color>& ACouleurs,
                           bool AHorizontal);
  // Diagonal hatching: in row y the first (y − top + 1) mod (spacing + 1)
  // pixels are filled, then gaps of AEpaisseur pixels alternate with runs
  // of AEspacement filled ones to the right edge, a gap first.
  static void DessinerHachures(TBitmap& ABitmap, const plat::Rect& ARect, uint32_t AEspacement, uint32_t AEpaisseur,
                               plat::Color ACouleur);
};

struct TMVEcrireTexte {
  // The text with a transparent background; asked to centre a text wider
  // than the rectangle (width + 1 < text width + 4), it is written
  // left-aligned 3 pixels inside instead. Prefixes are never interpreted;
  // one line unless the format asks for word breaks.
  static void AfficherChaineDansCanvas(plat::Canvas& ACanvas, const plat::Rect& ARect, const Chaine& AText,
                                       uint16_t AFormat);
  static Chaine DoublerEperluette(const Chaine& ACaption);
  // Shortens the text from its end, followed by the suffix, until it is
  // narrower than ATaille; left unchanged when not one character fits.
  static void Truncate(Chaine& AChaine, plat::Canvas* ACanvas, int32_t ATaille, const Chaine& AStrAAjouterSiDepassement);
  // A path narrower than ATaille, its middle folders given up for "..."
  // (it ends with the ellipsis, a separator, the last folder and the file).
  static Chaine TruncatePath(const Chaine& APath, plat::Canvas* ACanvas, int32_t ATaille);
};

// As DoTrans, the erase message carrying the context in both parameters;
// with AAvecPaint the message AMessage follows.
void DessinerFondParent(plat::Canvas& ADC, const TWinControl& AControl, bool AAvecPaint, uint32_t AMessage);

struct TPositionsGlyphe {
  plat::Point Glyphe, Texte;
  friend bool operator==(const TPositionsGlyphe&, const TPositionsGlyphe&) = default;
};
// Layout 0: glyph left of the text; 1: right; 2: above; 3: below. A
// margin of −1 centres the pair.
TPositionsGlyphe CalculerPositionsGlyphe(int32_t ALayout, const plat::Rect& ARect, int32_t AGlyphLargeur,
                                         int32_t AGlyphHauteur, int32_t ATexteLargeur, int32_t ATexteHauteur,
                                         int32_t AMarge, int32_t AEspacement);
// Frame ANumeroImage (from 0) of a strip of ANombreImages frames beside
// the caption; pressed, both move one pixel right and down.
void DessinerGlypheEtTexte(plat::Canvas& ACanvas, const plat::Rect& ARect, int32_t AMarge, bool AEnfonce,
                           int32_t ANumeroImage, int32_t ANombreImages, const TBitmap& AGlyphe, const Chaine& ACaption,
                           int32_t ALayout, int32_t AEspacement);
// A dot on every other pixel of the perimeter, clockwise from the top-left
// corner (top, right, bottom, left edges), the first one drawn with
// ACommencerParPoint; nothing for an empty rectangle.
void DessinerCadrePointille(plat::Canvas& ACanvas, const plat::Rect& ARect, plat::Color ACouleur,
                            bool ACommencerParPoint);
// Kind 0: a round rectangle (0, 0, width + 1, height + 1), corner ellipse
// 5 × 5. Kind 1: the control's rectangle less 2, 1 pixels at the left of
// the first two and last two rows, and 3, 2, 1 at the right of the first
// three rows and 1, 2, 3 of the last three. Any other kind: empty.
plat::Region CreerRegionControle(const TControl& AControl, int32_t AKind);
