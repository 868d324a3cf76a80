/*
 * Keeps two bitmaps: the strip `FGlyph` and the state picture `FActif` made from it. Mouse events,
 * clicks and setters change bits in `FEtats` and call Reconstruire, which copies the frame chosen
 * by Image, writes the caption over it and asks for a repaint; Paint then draws the result. A new
 * strip or transparency setting drops `FActif`, which is made again when next needed. Buttons of a
 * group talk through CM_BUTTONPRESSED, and its receivers read the sender's state, so a sender must
 * update itself before it notifies.
 */
#include "ui/controles/FlatBoutonImage.h"

#include "platform/canvas/TextLayout.h"
#include "ui/base/Focus.h"
#include "ui/dessin/OutilsDessin.h"
#include "ui/habillage/GraphiquesRessources.h"

TMVFlatBoutonImage::TMVFlatBoutonImage() {
  ControlStyle |= csReplicatable | csPannable;
  Width = 20;
  Height = 20;
}

void TMVFlatBoutonImage::SetGraphic(const TGraphic* AGraphic) {
  if (AGraphic) {
    // An existing strip object is reused, so a pointer obtained from Bitmap() stays valid until
    // the strip is set to nil.
    if (!FGlyph) FGlyph = CreerPossede<TBitmap>();
    const auto* png = dynamic_cast<const TPngImage*>(AGraphic);
    if (png && FTransparent) {
      // Blended over the transparent colour, which the strip then leaves out.
      FGlyph->Image = plat::Bitmap(AGraphic->Width(), AGraphic->Height(), FTransparentColor);
      AGraphic->Draw(FGlyph->Canvas(), {0, 0, AGraphic->Width(), AGraphic->Height()});
      FGlyph->Transparent = true;
      FGlyph->TransparentColor = FTransparentColor;
    } else if (const auto* b = dynamic_cast<const TBitmap*>(AGraphic); b && b != FGlyph.get()) {
      // Skipped when the graphic is the strip itself, as Refresh passes it: the pixels are already
      // there, and just the size and the picture are made again.
      FGlyph->Image = b->Image;
      FGlyph->Transparent = b->Transparent;
      FGlyph->TransparentColor = b->TransparentColor;
    } else if (!b) {
      // Other graphics, including a PNG when `FTransparent` is off, are drawn over white.
      FGlyph->Image = plat::Bitmap(AGraphic->Width(), AGraphic->Height(), plat::kWhite);
      AGraphic->Draw(FGlyph->Canvas(), {0, 0, AGraphic->Width(), AGraphic->Height()});
    }
    // Integer division: a strip 120 wide gives 20, and so does one of 125, whose last 5 columns
    // are never shown.
    SetBounds(Left, Top, AGraphic->Width() / 6, AGraphic->Height());
    // Dropped because its size was fixed from the old Width and Height; Reconstruire makes one of
    // the new size.
    FActif = {};
  } else {
    FGlyph = {};
    FActif = {};
  }
  Reconstruire();
}

void TMVFlatBoutonImage::AffecterGlyphDepuisRessourcePng(std::u16string_view ANomRessource) {
  // The loaded graphic is freed on return, which works because SetGraphic keeps no pointer to it.
  TPossede<TGraphic> g = ChargerGraphiqueDepuisRessource(&TMVPngImage::Classe, ANomRessource);
  SetGraphic(g.get());
}

void TMVFlatBoutonImage::AffecterGlyphDepuisRessourceBmp(std::u16string_view ANomRessource) {
  TPossede<TGraphic> g = ChargerGraphiqueDepuisRessource(&TBitmap::Classe, ANomRessource);
  SetGraphic(g.get());
}

void TMVFlatBoutonImage::Refresh() { SetGraphic(FGlyph.get()); }

int32_t TMVFlatBoutonImage::Image() const {
  // The order of the tests is the priority: disabled hides everything else, and down comes before
  // pressed.
  if (FEtats.Contient(TE_Disabled)) return 1;
  if (Down()) return MouseOn() ? 5 : 3;
  if (FEtats.Contient(TE_Click)) return 2;
  return MouseOn() ? 4 : 0;
}

TBitmap* TMVFlatBoutonImage::BitmapActif() {
  if (!FActif) Reconstruire();
  return FActif.get();
}

void TMVFlatBoutonImage::Reconstruire() {
  if (!FGlyph) return;
  // The picture is kept from one state to the next; its size and transparency are set just here,
  // so changing them requires dropping it first.
  if (!FActif) {
    FActif = CreerPossede<TBitmap>();
    FActif->Image = plat::Bitmap(Width, Height, plat::kWhite);
    FActif->Transparent = FTransparent;
    FActif->TransparentColor = FTransparentColor;
  }
  const int32_t l = FGlyph->Width() / 6, f = Image();
  TCanvas& c = FActif->Canvas();
  // Covers the whole picture, which also wipes the previous caption. With a strip of 120, l = 20
  // and frame 4 is columns 80 to 99.
  c.CopyRect({0, 0, FActif->Width(), FActif->Height()}, FGlyph->Image, {f * l, 0, (f + 1) * l, FGlyph->Height()});
  if (!Caption.empty()) {
    c.Save();
    c.CurrentFont = Font;
    const bool rect = CaptionRect.Width() >= 1 && CaptionRect.Height() >= 1;
    TMVEcrireTexte::AfficherChaineDansCanvas(c, rect ? CaptionRect : ClientRect(), Caption,
                                             plat::kDtCenter | plat::kDtVCenter | plat::kDtSingleLine);
    c.Restore();
  }
  Invalidate();
}

void TMVFlatBoutonImage::NotifierGroupe() {
  if (GroupIndex == 0 || !Parent()) return;
  // The cast to TControl* comes first because WndProc turns LParam back into exactly that type
  // before its dynamic_cast.
  TMessage m{CM_BUTTONPRESSED, GroupIndex, reinterpret_cast<intptr_t>(static_cast<TControl*>(this)), 0};
  (void)Broadcast(*Parent(), m);
}

void TMVFlatBoutonImage::Click() {
  // A group button that is down without `FAllowAllUp` passes through unchanged, yet the group is
  // still notified and the base Click still runs.
  if (GroupIndex == 0)
    FEtats.Exclure(TE_Down);
  else if (!Down())
    FEtats.Inclure(TE_Down);
  else if (FAllowAllUp)
    FEtats.Exclure(TE_Down);
  Reconstruire();
  // After the state change, since receivers test the sender's Down(), and before the base Click,
  // so the group is settled by then.
  NotifierGroupe();
  TGraphicControl::Click();
}

void TMVFlatBoutonImage::SetDown(bool ADown) {
  // Without a group, true falls to the second branch, so the call can raise the button but never
  // put it down.
  if (GroupIndex != 0 && ADown) {
    if (Down()) return;
    FEtats.Inclure(TE_Down);
    Reconstruire();
    NotifierGroupe();
  } else if (Down()) {
    FEtats.Exclure(TE_Down);
    Reconstruire();
  }
}

void TMVFlatBoutonImage::SetMouseOn(bool AMouseOn) {
  FEtats.Changer(TE_MouseOn, AMouseOn);
  Reconstruire();
}

void TMVFlatBoutonImage::SetAllowAllUp(bool AAllowAllUp) {
  if (AAllowAllUp == FAllowAllUp) return;
  FAllowAllUp = AAllowAllUp;
  // Receivers copy the value, so setting it on one button sets it for its group.
  NotifierGroupe();
}

void TMVFlatBoutonImage::SetCaption(const Chaine& ACaption) {
  if (ACaption == Caption) return;
  Caption = ACaption;
  Reconstruire();
}

void TMVFlatBoutonImage::SetTransparentColor(plat::Color AColor) {
  FTransparentColor = AColor;
  // Reconstruire would reuse the existing picture with its old colour; dropping it forces a new
  // one.
  FActif = {};
}

void TMVFlatBoutonImage::SetTransparent(bool ATransparent) {
  FTransparent = ATransparent;
  FActif = {};
}

void TMVFlatBoutonImage::WndProc(TMessage& AMessage) {
  switch (AMessage.Msg) {
    case CM_BUTTONPRESSED: {
      auto* emetteur = dynamic_cast<TMVFlatBoutonImage*>(reinterpret_cast<TControl*>(AMessage.LParam));
      // The sender gets its own broadcast back and must ignore it, or it would raise itself.
      // Buttons without group never match, as NotifierGroupe does not send index 0.
      if (AMessage.WParam != GroupIndex || !emetteur || emetteur == this) return;
      if (emetteur->Down() && Down()) {
        FEtats.Exclure(TE_Down);
        Reconstruire();
      }
      // Written straight to the field: SetAllowAllUp would broadcast again.
      FAllowAllUp = emetteur->FAllowAllUp;
      return;
    }
    case CM_ENABLEDCHANGED:
      FEtats.Changer(TE_Disabled, !Enabled);
      Reconstruire();
      return;
    default:
      TGraphicControl::WndProc(AMessage);
  }
}

void TMVFlatBoutonImage::MouseEnter() {
  FEtats.Inclure(TE_MouseOn);
  // Before the handler, so that it already finds the new frame.
  Reconstruire();
  if (OnMouseEnter) OnMouseEnter(this);
}

void TMVFlatBoutonImage::MouseLeave() {
  FEtats.Exclure(TE_MouseOn);
  Reconstruire();
  if (OnMouseLeave) OnMouseLeave(this);
}

void TMVFlatBoutonImage::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  // A button that is already down keeps its down frame while pressed.
  if (AButton == mbLeft && Enabled && !Down()) {
    FEtats.Inclure(TE_Click);
    // Not set again on release, so frame 0 shows until the mouse next enters, even with the
    // pointer still over the button.
    FEtats.Exclure(TE_MouseOn);
    Reconstruire();
  }
  TGraphicControl::MouseDown(AButton, AShift, X, Y);
}

void TMVFlatBoutonImage::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  FEtats.Exclure(TE_Click);
  Reconstruire();
  TGraphicControl::MouseUp(AButton, AShift, X, Y);
}

void TMVFlatBoutonImage::Paint() {
  plat::Canvas& c = *Canvas();
  if (EnConception()) {
    c.Pen = plat::kPenDot;
    c.PenColor = plat::kBlack;
    c.Brush = plat::kBrushClear;
    c.Rectangle(ClientRect());
    // Put back to solid so that later drawing on this canvas is not dotted.
    c.Pen = plat::kPenSolid;
  }
  if (TBitmap* b = BitmapActif()) b->Draw(c, {0, 0, b->Width(), b->Height()});
}
