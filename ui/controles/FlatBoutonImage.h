// The window-less image button of the title bands: drawn from a glyph
// strip of six frames side by side, each one sixth of the strip's width:
//
//   0 enabled, up, not pressed, mouse away   3 enabled, down, mouse away
//   1 disabled                               4 enabled, up, not pressed, mouse over
//   2 enabled, up, being pressed             5 enabled, down, mouse over
//
// The state picture is the current frame with the caption centred on one
// line, in `CaptionRect` when it is at least 1 pixel wide and high, else on
// the whole button; it is rebuilt whenever the state, the caption or the
// strip changes, and drawn at (0, 0) (its `TransparentColor` left out when
// `Transparent`).
//
// A button of a group (`GroupIndex` not 0) is a toggle: a click puts it
// down, or up again only with `AllowAllUp`; then CM_BUTTONPRESSED goes to
// every child of its parent, and a down button of the same group comes up
// when the sender is down; every member of the group takes the sender's
// `AllowAllUp`. A button without group is never down.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/object/Possede.h"
#include "ui/base/Graphics.h"

enum TEStateBouton : uint8_t { TE_Normal, TE_Disabled, TE_Click, TE_Down, TE_MouseOn };
// A set of TEStateBouton, one bit per value.
class TEStatesBouton {
 public:
  TEStatesBouton() = default;
  TEStatesBouton(std::initializer_list<TEStateBouton> AEtats) {
    for (auto e : AEtats) Inclure(e);
  }
  bool Contient(TEStateBouton AEtat) const { return (FBits >> AEtat) & 1u; }
  void Inclure(TEStateBouton AEtat) { FBits = static_cast<uint8_t>(FBits | (1u << AEtat)); }
  void Exclure(TEStateBouton AEtat) { FBits = static_cast<uint8_t>(FBits & ~(1u << AEtat)); }
  void Changer(TEStateBouton AEtat, bool AInclus) { AInclus ? Inclure(AEtat) : Exclure(AEtat); }
  friend bool operator==(TEStatesBouton, TEStatesBouton) = default;

 private:
  uint8_t FBits = 0;
};

class TMVFlatBoutonImage : public TGraphicControl {
 public:
  TMVFlatBoutonImage();

  // The strip: a PNG with `Transparent` is blended onto it over
  // `TransparentColor`, any other graphic copied; the button takes the
  // graphic's height and a sixth of its width. Nil frees the strip.
  void SetGraphic(const TGraphic* AGraphic);
  void AffecterGlyphDepuisRessourcePng(std::u16string_view ANomRessource);
  void AffecterGlyphDepuisRessourceBmp(std::u16string_view ANomRessource);
  // The strip set again (size and picture made again).
  void Refresh();
  void Click() override;

  TBitmap* Bitmap() const { return FGlyph.get(); }
  // The state picture (built when missing; nil without a strip).
  TBitmap* BitmapActif();
  TEStatesBouton Etats() const { return FEtats; }
  // The frame the state shows.
  int32_t Image() const;

  bool Down() const { return FEtats.Contient(TE_Down); }
  void SetDown(bool ADown);
  bool MouseOn() const { return FEtats.Contient(TE_MouseOn); }
  void SetMouseOn(bool AMouseOn);
  int32_t GroupIndex = 0;
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AAllowAllUp);
  void SetCaption(const Chaine& ACaption);
  plat::Rect CaptionRect;
  plat::Color TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(plat::Color AColor);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool ATransparent);
  TNotifyEvent OnMouseEnter, OnMouseLeave;

  void WndProc(TMessage& AMessage) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  void Reconstruire();
  void NotifierGroupe();
  TPossede<TBitmap> FGlyph, FActif;
  TEStatesBouton FEtats{TE_Normal};
  bool FAllowAllUp = false;
  plat::Color FTransparentColor = 0xFF00FF;
  bool FTransparent = true;
};
