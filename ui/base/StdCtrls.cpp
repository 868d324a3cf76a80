/*
 * Sizes and paints a text label, and paints a picture. Changes to the label's auto-size,
 * word-wrap, caption, font or wrapped width lead to AdjustBounds, which measures the text with the
 * format Paint draws it with. AdjustBounds sets the new size through SetBounds, which can call it
 * back, so a flag stops the second entry.
 */
#include "ui/base/StdCtrls.h"

#include "platform/canvas/TextLayout.h"
#include "platform/window/Window.h"

namespace {
constexpr int32_t KPpi = 96;
}

TLabel::TLabel() {
  Width = 65;
  Height = 17;
  ControlStyle |= csReplicatable;
}

void TLabel::SetAutoSize(bool AAutoSize) {
  if (AAutoSize == FAutoSize) return;
  FAutoSize = AAutoSize;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool AWordWrap) {
  if (AWordWrap == FWordWrap) return;
  FWordWrap = AWordWrap;
  AdjustBounds();
  Invalidate();
}

// The size of the text does not depend on its alignment, so a repaint is enough.
void TLabel::SetAlignment(TAlignment AAlignment) {
  if (AAlignment == Alignment) return;
  Alignment = AAlignment;
  Invalidate();
}

uint32_t TLabel::FormatTexte() const {
  uint32_t f = plat::kDtExpandTabs;
  f |= Alignment == taCenter ? plat::kDtCenter : Alignment == taRightJustify ? plat::kDtRight : plat::kDtLeft;
  if (FWordWrap) f |= plat::kDtWordBreak;
  if (!ShowAccelChar) f |= plat::kDtNoPrefix;
  return f;
}

void TLabel::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // Compared before the inherited call changes Width. Only a wrapped text gets another height from
  // another width.
  const bool largeur = AWidth != Width;
  TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (largeur && FWordWrap) AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!FAutoSize || FAjustement) return;
  FAjustement = true;
  const plat::Rect r{0, 0, FWordWrap ? Width : 0, 0};
  // An empty caption is measured as a space, so the label keeps the height of one line.
  const Chaine texte = Caption.empty() ? Chaine(u" ") : Caption;
  const plat::LaidOutText l = plat::LayoutText(MoteurPolices(), Font, KPpi, r, texte, FormatTexte() | plat::kDtCalcRect);
  const int32_t largeur = FWordWrap ? Width : l.Bounds.Width();
  // Right-aligned, the right edge stays; centred, the middle.
  int32_t gauche = Left;
  // With Left 100, Width 65 and a text 45 wide, a right-aligned label moves to 120 (right edge
  // still 165) and a centred one to 110.
  if (!FWordWrap && Alignment == taRightJustify) gauche += Width - largeur;
  if (!FWordWrap && Alignment == taCenter) gauche += (Width - largeur) / 2;
  SetBounds(gauche, Top, largeur, l.Height);
  FAjustement = false;
}

void TLabel::WndProc(TMessage& AMessage) {
  TGraphicControl::WndProc(AMessage);
  if (AMessage.Msg == CM_TEXTCHANGED || AMessage.Msg == CM_FONTCHANGED) {
    AdjustBounds();
    Invalidate();
  }
}

void TLabel::Paint() {
  plat::Canvas& c = *Canvas();
  if (!Transparent) {
    c.Brush = plat::kBrushSolid;
    c.BrushColor = Color;
    c.FillRect(ClientRect());
  }
  c.Brush = plat::kBrushClear;
  c.CurrentFont = Font;
  // Changes the canvas's font only; the label's own Font keeps its colour for when it is enabled
  // again.
  if (!Enabled) c.CurrentFont.FontColor = plat::SystemColour(plat::SystemColor::kBtnShadow);
  plat::Rect r = ClientRect();
  (void)c.DrawText(r, Caption, FormatTexte());
}

void TImage::SetTransparent(bool ATransparent) {
  Transparent = ATransparent;
  // Reaches the bitmap held at the time of the call; other kinds of graphic are left as they are.
  if (auto* b = dynamic_cast<TBitmap*>(Picture.Graphic())) b->Transparent = ATransparent;
  Invalidate();
}

void TImage::Paint() {
  const TGraphic* g = Picture.Graphic();
  if (!g || g->Empty()) return;
  const plat::Rect r = Stretch ? ClientRect() : plat::Rect{0, 0, g->Width(), g->Height()};
  g->Draw(*Canvas(), r);
}
