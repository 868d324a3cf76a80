/*
 * Paints panels from the outside in, keeps their border width and child layout up to date, and
 * draws text centred, wrapped or fitted into a cell. Painting passes one rectangle through the
 * outer bevel, the band and the inner bevel; each shrinks it, and what remains is the face that
 * carries the caption. The free text routines switch the brush to clear while they write and give
 * the former style back. The colour functions pick black or white text for a background, and the
 * trace functions share one global list.
 */
#include "ui/dessin/PanelsQrT.h"

#include <algorithm>
#include <string>

#include "platform/canvas/TextLayout.h"

namespace {

// A 3D frame of one pixel: top-left in one colour, bottom-right in the
// other; the rectangle shrinks by one.
void Cadre3D(plat::Canvas& c, plat::Rect& r, TColor hautGauche, TColor basDroit, int32_t largeur) {
  // Draws one ring a turn and moves inwards: {0, 0, 10, 5} with a width of 2 leaves {2, 2, 8, 3}.
  // The loop ends early when the rectangle is used up, so a border wider than the panel does no
  // harm.
  for (int32_t i = 0; i < largeur && !r.IsEmpty(); ++i) {
    c.BrushColor = hautGauche;
    // The top and left lines stop a pixel short, which gives the top right and bottom left corners
    // to the other colour.
    c.FillRect({r.Left, r.Top, r.Right - 1, r.Top + 1});
    c.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom - 1});
    c.BrushColor = basDroit;
    c.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
    c.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
}

// Lowered is the raised bevel with its two colours exchanged. With bvNone the rectangle is not
// shrunk, so the next layer starts at the same edge.
void Biseau(plat::Canvas& c, plat::Rect& r, TBevelCut biseau, TColor clair, TColor ombre, int32_t largeur) {
  if (biseau == bvNone) return;
  if (biseau == bvLowered)
    Cadre3D(c, r, ombre, clair, largeur);
  else
    Cadre3D(c, r, clair, ombre, largeur);
}

bool GTrace = false;
std::vector<Chaine> GTraces;

}  // namespace

// The size is written straight into the fields, so no resize event or alignment runs during
// construction.
TQrTCustomPanel::TQrTCustomPanel() {
  Width = 185;
  Height = 41;
  Color = clBtnFace;
  CalculerLargeurBord();
}

// Cached, so whatever changes one of these fields has to call this again, as Bord does. Two bevels
// of 2 and a band of 3 give 7, or 8 with bsSingle.
void TQrTCustomPanel::CalculerLargeurBord() {
  FLargeurBord = FBorderWidth + (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0) +
                 (FBorderStyle == bsSingle ? 1 : 0);
}

// The value goes down from panel to panel; the descent stops at a child that is not a
// TQrTCustomPanel, even if it contains one.
void TQrTCustomPanel::SetParamWidth(int32_t AValeur) {
  FParamWidth = AValeur;
  for (int32_t i = 0; i < ControlCount(); ++i)
    if (auto* p = dynamic_cast<TQrTCustomPanel*>(Controls(i))) p->SetParamWidth(AValeur);
}

void TQrTCustomPanel::SetParamHeight(int32_t AValeur) {
  FParamHeight = AValeur;
  for (int32_t i = 0; i < ControlCount(); ++i)
    if (auto* p = dynamic_cast<TQrTCustomPanel*>(Controls(i))) p->SetParamHeight(AValeur);
}

// The size is compared before the base call overwrites it. PreResize still sees the old size, and
// PostResize sees the new one with the children already aligned. A plain move does neither, and
// loading silences the events but not the alignment.
void TQrTCustomPanel::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  const bool taille = AWidth != Width || AHeight != Height;
  const bool notifier = taille && !(ComponentState & csLoading);
  if (notifier) PreResize();
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (taille) AlignerEnfants();
  if (notifier) PostResize();
}

// Children take the panel's new state whatever their own was, so one disabled by hand is enabled
// again with the panel. An unchanged state leaves them alone.
void TQrTCustomPanel::SetEnabled(bool AEnabled) {
  if (AEnabled == Enabled) return;
  TCustomControl::SetEnabled(AEnabled);
  for (int32_t i = 0; i < ControlCount(); ++i) Controls(i)->SetEnabled(AEnabled);
}

void TQrTCustomPanel::SetCaption(const Chaine& ACaption) {
  if (ACaption == Caption) return;
  Caption = ACaption;
  Invalidate();
}

void TQrTCustomPanel::InvalidateChilds() {
  for (int32_t i = 0; i < ControlCount(); ++i) Controls(i)->Invalidate();
}

bool TQrTCustomPanel::LirePropriete(std::u16string_view ANom, bool AValeur) {
  if (ANom != u"ShowHints") return false;
  ShowHint = AValeur;
  return true;
}

void TQrTCustomPanel::Paint() {
  plat::Canvas* c = Canvas();
  if (!c) return;
  plat::Rect r = ClientRect();
  Biseau(*c, r, FBevelOuter, BevelOuterLightColor, BevelOuterShadowColor, FBevelWidth);
  Cadre3D(*c, r, Color, Color, FBorderWidth);
  Biseau(*c, r, FBevelInner, BevelInnerLightColor, BevelInnerShadowColor, FBevelWidth);
  c->BrushColor = !Enabled && FDisabledColor != clNone ? FDisabledColor : Color;
  c->FillRect(r);
  if (Caption.empty()) return;
  c->Brush = plat::kBrushClear;
  c->CurrentFont = Font;
  const int32_t h = c->TextHeight(u"W");
  // The sum of top and bottom is twice the middle of the face: with 1 and 40 and a line of 13, the
  // text runs from 14 to 27.
  if (h < r.Top + r.Bottom) {
    r.Top = (r.Top + r.Bottom - h) / 2;
    r.Bottom = r.Top + h;
  }
  Chaine texte = Caption;
  // DrawText takes a single ampersand as an underline mark for the next character; a doubled one
  // is printed once.
  if (AvecEtCommercial) {
    Chaine double_;
    for (char16_t ch : texte) {
      double_.push_back(ch);
      if (ch == u'&') double_.push_back(u'&');
    }
    texte = std::move(double_);
  }
  // Cut after the doubling, so the added ampersands count towards the 255.
  if (texte.size() > 255) texte.resize(255);
  const uint32_t alignement = FAlignment == taLeftJustify ? plat::kDtLeft : FAlignment == taRightJustify ? plat::kDtRight
                                                                                                       : plat::kDtCenter;
  c->DrawText(r, texte, alignement | plat::kDtExpandTabs | plat::kDtVCenter | plat::kDtSingleLine);
  c->Brush = plat::kBrushSolid;
}

plat::Rect TQrTPanel::RectAlignement() const {
  // LargeurBord() cannot serve here, because it includes the pixel of bsSingle that this margin
  // leaves out.
  const int32_t m = BorderWidth() + (BevelOuter() != bvNone ? BevelWidth() : 0) + (BevelInner() != bvNone ? BevelWidth() : 0);
  return {m, m, Width - m, Height - m};
}

void TGraphicPanel::Paint() {
  TPanel::Paint();
  if (OnPaint) OnPaint(this);
}

// Measures the wrapped text first, then narrows the rectangle evenly around it. The background is
// filled with the current brush even when there is no text.
void DessinerTexteCentreMultiligne(plat::Canvas& ACanvas, const plat::Rect& ARect, const Chaine& AText,
                                   bool AEnabled) {
  ACanvas.FillRect(ARect);
  if (AText.empty()) return;
  plat::Rect mesure = ARect;
  ACanvas.DrawText(mesure, AText, plat::kDtCalcRect | plat::kDtWordBreak | plat::kDtCenter);
  plat::Rect r = ARect;
  // The 4 spare pixels keep the line breaks as measured. For 100 pixels and a text of 40 the slack
  // is 56: 27 a side when enabled, leaving 46, or 28 when disabled, leaving 44. Without slack the
  // full side is kept.
  const int32_t jeuH = ARect.Width() - (mesure.Width() + 4);
  if (jeuH > 0) {
    const int32_t d = AEnabled ? (jeuH - 1) / 2 : jeuH / 2;
    r.Left += d;
    r.Right -= d;
  }
  const int32_t jeuV = ARect.Height() - mesure.Height();
  if (jeuV > 0) {
    const int32_t d = AEnabled ? (jeuV - 1) / 2 : jeuV / 2;
    r.Top += d;
    r.Bottom -= d;
  }
  const plat::BrushStyle ancien = ACanvas.Brush;
  ACanvas.Brush = plat::kBrushClear;
  const uint32_t format = plat::kDtWordBreak | plat::kDtCenter;
  if (AEnabled) {
    ACanvas.DrawText(r, AText, format);
  } else {
    const plat::Color couleur = ACanvas.CurrentFont.FontColor;
    // The light copy goes down first, one pixel right and below, so that the grey text covers it
    // and an engraved edge remains.
    plat::Rect decale = r.Offset(1, 1);
    ACanvas.CurrentFont.FontColor = clBtnHighlight;
    ACanvas.DrawText(decale, AText, format);
    ACanvas.CurrentFont.FontColor = clBtnShadow;
    ACanvas.DrawText(r, AText, format);
    ACanvas.CurrentFont.FontColor = couleur;
  }
  ACanvas.Brush = ancien;
}

void DessinerTexteDansCellule(plat::Canvas& ACanvas, const plat::Rect& ARect, int32_t AMarge, uint32_t AFlags,
                              const Chaine& AText, int32_t AMargeHaut) {
  // The whole cell is filled before the margins are taken off, because the text itself is written
  // without a background.
  ACanvas.FillRect(ARect);
  DessinerTexteDansRect(ACanvas, {ARect.Left + AMarge, ARect.Top + AMargeHaut, ARect.Right - AMarge, ARect.Bottom},
                        AText, AFlags);
}

void DessinerTexteDansRect(plat::Canvas& ACanvas, const plat::Rect& ARect, const Chaine& AText, uint32_t AFlags) {
  const plat::BrushStyle ancien = ACanvas.Brush;
  ACanvas.Brush = plat::kBrushClear;
  plat::Rect r = ARect;
  uint32_t format = AFlags;
  // In a rectangle 20 wide, a text of 17 is still centred and one of 18 is not. It then starts 3
  // pixels inside on the left, so its beginning stays readable; wrapped text keeps its centring.
  if ((AFlags & plat::kDtCenter) && r.Width() + 1 < ACanvas.TextWidth(AText) + 4) {
    r = {r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3};
    if (!(AFlags & plat::kDtWordBreak)) format &= ~static_cast<uint32_t>(plat::kDtCenter);
  }
  format |= plat::kDtNoPrefix;
  if (!(AFlags & plat::kDtWordBreak)) format |= plat::kDtSingleLine;
  ACanvas.DrawText(r, AText, format);
  ACanvas.Brush = ancien;
}

void CouleurVersTLS(TColor AColor, int32_t& H, int32_t& L, int32_t& S) {
  const int32_t rouge = static_cast<int32_t>(AColor & 0xFF), vert = static_cast<int32_t>((AColor >> 8) & 0xFF),
                bleu = static_cast<int32_t>((AColor >> 16) & 0xFF);
  const int32_t mx = std::max({rouge, vert, bleu}), mn = std::min({rouge, vert, bleu});
  const int32_t somme = mx + mn, delta = mx - mn;
  L = (somme * 240 + 255) / 510;
  // A grey has no hue, and the divisions by delta below would fail, so it gets a fixed one.
  if (mx == mn) {
    S = 0;
    H = 160;
    return;
  }
  // Neither divisor can be zero here: with mx above mn, the sum lies strictly between 0 and 510.
  S = L <= 120 ? (delta * 240 + somme / 2) / somme : (delta * 240 + (510 - somme) / 2) / (510 - somme);
  auto d = [&](int32_t x) { return ((mx - x) * 40 + delta / 2) / delta; };
  if (rouge == mx)
    H = d(bleu) - d(vert);
  else if (vert == mx)
    H = 80 + d(rouge) - d(bleu);
  else
    H = 160 + d(vert) - d(rouge);
  // A red leaning to blue falls below zero: 0x8000FF gives 20 - 40 = -20, which wraps to 220.
  if (H < 0) H += 240;
  if (H > 240) H -= 240;
}

TColor CouleurTexteContrastee(TColor AColor) {
  int32_t h = 0, l = 0, s = 0;
  CouleurVersTLS(AColor & 0xFFFFFF, h, l, s);
  // Pure blue and yellow both have lightness 120; the hue decides, 160 giving white on blue and 40
  // giving black on yellow.
  return l <= 90 || (l < 161 && h > 120) ? 0xFFFFFF : 0x000000;
}

// Switching off also drops the texts, so they have to be read before that.
void ActiverTraceEntreesSorties(bool AActif) {
  GTrace = AActif;
  if (!AActif) GTraces.clear();
}

void TracerEntree(const Chaine& AText, int32_t ANiveau) {
  if (GTrace) GTraces.push_back(u"> " + AText + u" " + plat::FromUtf8(std::to_string(ANiveau)));
}

void TracerSortie(const Chaine& AText, int32_t ANiveau) {
  if (GTrace) GTraces.push_back(u"< " + AText + u" " + plat::FromUtf8(std::to_string(ANiveau)));
}

std::vector<Chaine> TracesEntreesSorties() { return GTraces; }
