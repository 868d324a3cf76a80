/*
 * Measures, paints and shortens text and small shapes for the controls, keeping no state of its
 * own between calls. The sizing routines write straight into the control they are given and
 * measure with the font set on it. The painting routines work on the caller's canvas and put back
 * the brush, origin or clip they change. For a glyph beside a caption, a pure function computes
 * the positions first, and the drawing then uses them.
 */
#include "ui/dessin/OutilsDessin.h"

#include <algorithm>

namespace {

// The parent's background on ADC under the control (DoTrans and
// DessinerFondParent).
void PeindreFond(plat::Canvas& ADC, const TWinControl& AControl, intptr_t ALParamEffacement, bool AAvecPaint,
                 uint32_t AMessagePaint) {
  TWinControl* parent = AControl.Parent();
  if (!parent) return;
  ADC.Save();
  // A control at (30, 20) needs the parent's point (30, 20) to land on its own (0, 0), hence the
  // negative shift. The clip that follows is in the parent's coordinates, so it must come after.
  ADC.OffsetViewportOrigin(-AControl.Left, -AControl.Top);
  ADC.IntersectClipRect(parent->ClientRect());
  const auto dc = reinterpret_cast<intptr_t>(&ADC);
  parent->Perform(WM_ERASEBKGND, dc, ALParamEffacement ? dc : 0);
  if (AAvecPaint) parent->Perform(AMessagePaint, dc, 0);
  ADC.Restore();
}

}  // namespace

// Sizing.

int32_t TMVRetaillageObjet::LargeurTexteSelonPolice(const TFont& AFont, const Chaine& ATexte) {
  return MoteurPolices().TextWidth(AFont, KPixelsParPouceEcran, ATexte);
}

int32_t TMVRetaillageObjet::HauteurTexteSelonPolice(const TFont& AFont, const Chaine&) {
  return MoteurPolices().Metrics(AFont, KPixelsParPouceEcran).Height;
}

void TMVRetaillageObjet::RetaillerComboFonctionContenu(TComboBox& ACombo, bool ASelonCharte) {
  if (ASelonCharte) {
    // The font must be set before the items are measured, or the width would fit the former one.
    ACombo.Font.Name = u"Arial";
    ACombo.Font.Style = plat::kBold;
    ACombo.Font.Size = 8;
    ACombo.Height = 20;
  }
  int32_t plusLarge = 0;
  for (const Chaine& item : ACombo.Items) plusLarge = std::max(plusLarge, LargeurTexteSelonPolice(ACombo.Font, item));
  if (ACombo.ItemIndex == -1) plusLarge = std::max(plusLarge, LargeurTexteSelonPolice(ACombo.Font, ACombo.Text));
  ACombo.Width = 25 + plusLarge;
}

void TMVRetaillageObjet::RetaillerBoutonPourTexte(TButton& ABouton, const Chaine& ATexte, bool ASelonCharte) {
  if (!ASelonCharte) {
    ABouton.Width = LargeurTexteSelonPolice(ABouton.Font, ATexte);
    return;
  }
  ABouton.Font.Name = u"Arial";
  ABouton.Font.Style = 0;
  ABouton.Font.Size = 8;
  ABouton.Height = 26;
  // A text of 40 pixels gives 70 and is raised to 75; one of 60 gives 90.
  ABouton.Width = std::max(LargeurTexteSelonPolice(ABouton.Font, ATexte) + 30, 75);
}

// Drawing.

void TMVDessinerObjet::DoTrans(plat::Canvas& ADC, const TWinControl& AControl, bool APaint) {
  PeindreFond(ADC, AControl, 0, APaint, WM_PAINT);
}

void DessinerFondParent(plat::Canvas& ADC, const TWinControl& AControl, bool AAvecPaint, uint32_t AMessage) {
  PeindreFond(ADC, AControl, 1, AAvecPaint, AMessage);
}

void TMVDessinerObjet::DrawGradient(plat::Canvas& ADC, const plat::Rect& ARect, const std::vector<plat::Color>& ACouleurs,
                                    bool AHorizontal) {
  if (ACouleurs.size() < 2) return;
  const auto n = static_cast<int64_t>(ACouleurs.size() - 1);
  const int64_t le_long = AHorizontal ? ARect.Width() : ARect.Height();
  const int32_t en_travers = AHorizontal ? ARect.Height() : ARect.Width();
  std::vector<plat::GradientVertex> sommets;
  std::vector<std::pair<uint32_t, uint32_t>> rectangles;
  for (int64_t i = 0; i <= n; ++i) {
    // Adding n before dividing by 2 * n rounds to the nearest pixel. Three colours over 5 pixels
    // give 0, 3 and 5: the middle one is (10 + 2) / 4 = 3.
    const auto position = static_cast<int32_t>((2 * i * le_long + n) / (2 * n));
    // Alternating sides makes two consecutive vertices opposite corners of their rectangle, so an
    // inner vertex can serve both rectangles it touches.
    const int32_t travers = i % 2 == 1 ? en_travers : 0;
    const plat::Color c = ACouleurs[static_cast<size_t>(i)];
    sommets.push_back({AHorizontal ? position : travers, AHorizontal ? travers : position,
                       static_cast<uint16_t>((c & 0xFF) << 8), static_cast<uint16_t>(((c >> 8) & 0xFF) << 8),
                       static_cast<uint16_t>(((c >> 16) & 0xFF) << 8), 0});
    if (i > 0) rectangles.push_back({static_cast<uint32_t>(i - 1), static_cast<uint32_t>(i)});
  }
  ADC.GradientFill(sommets, rectangles, AHorizontal);
}

void TMVDessinerObjet::DessinerHachures(TBitmap& ABitmap, const plat::Rect& ARect, uint32_t AEspacement,
                                        uint32_t AEpaisseur, plat::Color ACouleur) {
  plat::Canvas& c = ABitmap.Canvas();
  const plat::Color brosse = c.BrushColor;
  c.BrushColor = ACouleur;
  const int64_t espacement = AEspacement, epaisseur = AEpaisseur;
  for (int32_t y = ARect.Top; y < ARect.Bottom; ++y) {
    int64_t x = ARect.Left;
    // With a spacing of 3 and a thickness of 2, rows 0 to 3 start with 1, 2, 3 and 0 filled
    // pixels. Row 0 from x = 0 fills 0, skips 1 and 2, then fills 3 to 5.
    const int64_t debut = (y - ARect.Top + 1) % (espacement + 1);
    for (int64_t k = 0; k < debut && x < ARect.Right; ++k, ++x) c.SetPixel(static_cast<int32_t>(x), y, ACouleur);
    while (x < ARect.Right) {
      x += epaisseur;
      for (int64_t k = 0; k < espacement && x < ARect.Right; ++k, ++x) c.SetPixel(static_cast<int32_t>(x), y, ACouleur);
      // With both at 0, x would never advance and the loop would not end.
      if (epaisseur == 0 && espacement == 0) break;
    }
  }
  c.BrushColor = brosse;
}

// Text.

void TMVEcrireTexte::AfficherChaineDansCanvas(plat::Canvas& ACanvas, const plat::Rect& ARect, const Chaine& AText,
                                              uint16_t AFormat) {
  const plat::BrushStyle fond = ACanvas.Brush;
  ACanvas.Brush = plat::kBrushClear;
  plat::Rect r = ARect;
  uint32_t format = AFormat | plat::kDtNoPrefix;
  if (!(format & plat::kDtWordBreak)) format |= plat::kDtSingleLine;
  // In a rectangle 50 wide, a text of 47 is still centred (51 < 51 fails), while one of 48 goes
  // left.
  if ((format & plat::kDtCenter) && r.Width() + 1 < ACanvas.TextWidth(AText) + 4) {
    r.Left += 3;
    r.Right -= 3;
    format &= ~static_cast<uint32_t>(plat::kDtCenter);
  }
  ACanvas.DrawText(r, AText, format);
  ACanvas.Brush = fond;
}

Chaine TMVEcrireTexte::DoublerEperluette(const Chaine& ACaption) {
  Chaine r;
  for (char16_t c : ACaption) {
    r += c;
    if (c == u'&') r += c;
  }
  return r;
}

void TMVEcrireTexte::Truncate(Chaine& AChaine, plat::Canvas* ACanvas, int32_t ATaille,
                              const Chaine& AStrAAjouterSiDepassement) {
  if (AChaine.empty() || !ACanvas) return;
  if (ATaille <= 0) {
    AChaine.clear();
    return;
  }
  Chaine texte = AChaine, candidat = AChaine;
  // The first candidate has no suffix, so a text that already fits keeps its form. At 10 pixels a
  // character, "abcdef" with "..." and a size of 50 shrinks to "a...", because "ab..." measures
  // exactly 50 and the test needs less.
  while (ACanvas->TextWidth(candidat) >= ATaille && !texte.empty()) {
    texte.pop_back();
    candidat = texte + AStrAAjouterSiDepassement;
  }
  if (!texte.empty()) AChaine = candidat;
}

Chaine TMVEcrireTexte::TruncatePath(const Chaine& APath, plat::Canvas* ACanvas, int32_t ATaille) {
  if (!ACanvas || ACanvas->TextWidth(APath) <= ATaille) return APath;
  // Positions from 1, as the path's characters are counted here.
  auto separateurApres = [&](size_t depuis) {  // the 1-based position of the next "\" from depuis, 0 when none
    const size_t p = APath.find(u'\\', depuis - 1);
    return p == Chaine::npos ? size_t{0} : p + 1;
  };
  size_t i = separateurApres(1);
  // A path such as \\srv\share\dir begins with two separators; the search goes on to the third, at
  // position 6, so the server name stays whole.
  if (!APath.empty() && APath[0] == u'\\') {
    i = separateurApres(i + 1);
    if (i) i = separateurApres(i + 1);
  }
  if (i == 0) return APath;
  i += 1;
  const size_t d = APath.rfind(u'\\') + 1;
  const size_t avantDernier = d >= 2 ? APath.rfind(u'\\', d - 2) : Chaine::npos;
  size_t c = avantDernier == Chaine::npos ? 0 : avantDernier;  // just before that separator (1-based)
  // When the part before the last folder is too short to give up three characters, the cut moves
  // to just before the file's separator, giving up the last folder as well.
  if (c <= i + 3) c = d - 1;
  if (c <= i + 3) return APath;
  // For C:\alpha\beta\gamma\f.txt, i = 4 and c = 13, which gives C:\alpha\b...\gamma\f.txt. The
  // next loop eats leftwards, at most down to C:\...\gamma\f.txt, and the one after it eats what
  // follows the ellipsis if that is still too wide.
  Chaine r = APath.substr(0, c - 3) + u"..." + APath.substr(c);
  size_t points = c - 3;  // 0-based index of the ellipsis
  while (ACanvas->TextWidth(r) >= ATaille && points >= i) {
    r.erase(points - 1, 1);
    --points;
  }
  while (ACanvas->TextWidth(r) >= ATaille && r.size() > points + 3) r.erase(points + 3, 1);
  return r;
}

// The skin-pack wrappers' routines.

TPositionsGlyphe CalculerPositionsGlyphe(int32_t ALayout, const plat::Rect& ARect, int32_t AGlyphLargeur,
                                         int32_t AGlyphHauteur, int32_t ATexteLargeur, int32_t ATexteHauteur,
                                         int32_t AMarge, int32_t AEspacement) {
  const int32_t cx = ARect.Left + ARect.Width() / 2, cy = ARect.Top + ARect.Height() / 2;
  const int32_t gw = AGlyphLargeur, gh = AGlyphHauteur, tw = ATexteLargeur, th = ATexteHauteur, s = AEspacement,
                m = AMarge;
  // Half the extent of glyph, gap and text together. Rounding down narrows the gap by one when the
  // sum is odd: 16 + 41 + 4 = 61 gives 30, and the gap comes out at 3.
  const int32_t demiLarge = (gw + tw + s) / 2, demiHaut = (th + gh + s) / 2;
  TPositionsGlyphe p;
  switch (ALayout) {
    case 1:
      if (m == -1) {
        p.Texte = {cx - demiLarge, cy - th / 2};
        p.Glyphe = {cx + demiLarge - gw, cy - gh / 2};
      } else {
        p.Glyphe = {ARect.Right - gw - m, cy - gh / 2};
        p.Texte = {p.Glyphe.X - s - tw, cy - th / 2};
      }
      break;
    case 2:
      if (m == -1) {
        p.Glyphe = {cx - gw / 2, cy - demiHaut};
        p.Texte = {cx - tw / 2, cy + demiHaut - th};
      } else {
        p.Glyphe = {cx - gw / 2, ARect.Top + m};
        p.Texte = {cx - tw / 2, p.Glyphe.Y + gh + s};
      }
      break;
    case 3:
      if (m == -1) {
        p.Glyphe = {cx - gw / 2, cy + demiHaut - gh};
        p.Texte = {cx - tw / 2, cy - demiHaut};
      } else {
        p.Glyphe = {cx - gw / 2, ARect.Bottom - gh - m};
        p.Texte = {cx - tw / 2, p.Glyphe.Y - s - th};
      }
      break;
    // Layout 0 and any unknown value land here. In a rectangle 100 wide from 0, a glyph of 16, a
    // text of 40 and a gap of 4 are centred with the glyph at 20 and the text at 40.
    default:
      if (m == -1) {
        p.Glyphe = {cx - demiLarge, cy - gh / 2};
        p.Texte = {cx + demiLarge - tw, cy - th / 2};
      } else {
        p.Glyphe = {ARect.Left + m, cy - gh / 2};
        p.Texte = {ARect.Left + m + gw + s, cy - th / 2};
      }
  }
  return p;
}

void DessinerGlypheEtTexte(plat::Canvas& ACanvas, const plat::Rect& ARect, int32_t AMarge, bool AEnfonce,
                           int32_t ANumeroImage, int32_t ANombreImages, const TBitmap& AGlyphe, const Chaine& ACaption,
                           int32_t ALayout, int32_t AEspacement) {
  // A frame count of 0 is treated as no glyph, which keeps the division below defined.
  const bool avecGlyphe = !AGlyphe.Empty() && ANombreImages > 0;
  const int32_t gw = avecGlyphe ? AGlyphe.Width() / ANombreImages : 0, gh = avecGlyphe ? AGlyphe.Height() : 0;
  const int32_t tw = ACanvas.TextWidth(ACaption), th = ACanvas.TextHeight(ACaption);
  // Without a glyph the gap still counts, so a centred caption in layout 0 sits half the gap to
  // the right.
  TPositionsGlyphe p = CalculerPositionsGlyphe(ALayout, ARect, gw, gh, tw, th, AMarge, AEspacement);
  if (AEnfonce) {
    p.Glyphe = {p.Glyphe.X + 1, p.Glyphe.Y + 1};
    p.Texte = {p.Texte.X + 1, p.Texte.Y + 1};
  }
  const plat::BrushStyle fond = ACanvas.Brush;
  ACanvas.Brush = plat::kBrushClear;
  plat::Rect texte{p.Texte.X, p.Texte.Y, p.Texte.X + tw + 2, p.Texte.Y + th};
  ACanvas.DrawText(texte, ACaption, plat::kDtCenter | plat::kDtVCenter | plat::kDtSingleLine);
  ACanvas.Brush = fond;
  if (!avecGlyphe) return;
  plat::Bitmap image(gw, gh);
  plat::Canvas(image).CopyRect({0, 0, gw, gh}, AGlyphe.Image, {gw * ANumeroImage, 0, gw * (ANumeroImage + 1), gh});
  if (AGlyphe.Transparent)
    ACanvas.DrawKeyed(p.Glyphe.X, p.Glyphe.Y, image, AGlyphe.TransparentColor);
  else
    ACanvas.Draw(p.Glyphe.X, p.Glyphe.Y, image);
}

void DessinerCadrePointille(plat::Canvas& ACanvas, const plat::Rect& ARect, plat::Color ACouleur,
                            bool ACommencerParPoint) {
  if (ARect.IsEmpty()) return;
  const int32_t g = ARect.Left, h = ARect.Top, d = ARect.Right - 1, b = ARect.Bottom - 1;
  int64_t k = 0;
  auto point = [&](int32_t x, int32_t y) {
    // k advances on skipped pixels too and runs on through the four edges, so the alternation does
    // not restart at a corner. On a 3 x 3 frame that starts with a dot, the dots fall on k = 0, 2,
    // 4 and 6: the four corners.
    if ((k++ % 2 == 0) == ACommencerParPoint) ACanvas.SetPixel(x, y, ACouleur);
  };
  for (int32_t x = g; x <= d; ++x) point(x, h);
  for (int32_t y = h + 1; y <= b; ++y) point(d, y);
  // This guard and the next keep a frame one pixel high or wide from being walked back over the
  // same pixels.
  if (b > h)
    for (int32_t x = d - 1; x >= g; --x) point(x, b);
  if (d > g)
    for (int32_t y = b - 1; y > h; --y) point(g, y);
}

plat::Region CreerRegionControle(const TControl& AControl, int32_t AKind) {
  const int32_t w = AControl.Width, h = AControl.Height;
  if (AKind == 0) return plat::Region::RoundRect(0, 0, w + 1, h + 1, 5, 5);
  if (AKind != 1) return {};
  plat::Region r = plat::Region::Rectangle(0, 0, w, h);
  const struct {
    int32_t ligne, gauche, droite;  // a row (from the top when ≥ 0, from the bottom when < 0) and its corner pixels
  } coins[] = {{0, 2, 3}, {1, 1, 2}, {2, 0, 1}, {-3, 0, 1}, {-2, 1, 2}, {-1, 2, 3}};
  for (const auto& c : coins) {
    // A negative row counts from the bottom: -3 in a height of 20 is row 17.
    const int32_t y = c.ligne >= 0 ? c.ligne : h + c.ligne;
    if (c.gauche) r = r.Difference(plat::Region::Rectangle(0, y, c.gauche, y + 1));
    r = r.Difference(plat::Region::Rectangle(w - c.droite, y, w, y + 1));
  }
  return r;
}
