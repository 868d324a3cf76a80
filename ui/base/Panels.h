// The toolkit's panel: a custom control with bevels, a border, a caption
// aligned in it, and a resize hook.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

#include "ui/base/Controls.h"

enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
enum TBorderStyle : uint8_t { bsNone, bsSingle };
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment : uint8_t { taAlignTop, taAlignBottom, taVerticalCenter };

class TCustomPanel : public TCustomControl {
 public:
  TBevelCut BevelOuter = bvRaised;
  TBevelCut BevelInner = bvNone;
  int32_t BevelWidth = 1;
  TBorderStyle BorderStyle = bsNone;
  int32_t BorderWidth = 0;
  TAlignment Alignment = taCenter;
  TVerticalAlignment VerticalAlignment = taVerticalCenter;
  bool FullRepaint = true;
  bool Ctl3D = true;
  bool ParentCtl3D = true;
  bool ParentColor = false;
  bool AutoSize = false;

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override {
    const bool taille = AWidth != Width || AHeight != Height;
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (taille) Resize();
  }
  // The parent's colour when the panel takes it.
  plat::Color CouleurEffective() const { return ParentColor && Parent() ? Parent()->Color : Color; }

 protected:
  // After a change of size.
  virtual void Resize() {}
};

class TPanel : public TCustomPanel {};

// A windowed control that scrolls its children when they do not fit.
class TScrollingWinControl : public TWinControl {
 public:
  bool AutoScroll = true;
  plat::Point Defilement;  // how far the children are scrolled
};
