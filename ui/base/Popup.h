// Popup windows: top-level windows without border that stay above the
// others, are never activated by the mouse and may have a shape (the
// drop-down of a combo box or a calendar, a menu).
//
// Headless rule: the window is created when the popup is first shown, on
// the window system it is shown on, never before.
//
// Thread contract: main thread only.
#pragma once

#include <optional>

#include "platform/canvas/Region.h"
#include "ui/base/Controls.h"

class TFenetrePopup : public TCustomControl {
 public:
  TFenetrePopup() { Visible = false; }
  // Shows the popup at a desktop point (its window created when needed),
  // on top of the others.
  void Montrer(plat::WindowSystem& AFenetres, int32_t AX, int32_t AY);
  void Cacher();
  bool Montre() const { return HandleAllocated() && Fenetres()->Visible(Handle()); }
  // The window's shape, in its own coordinates; nil for the rectangle.
  void SetForme(std::optional<plat::Region> AForme);
  // With the tool-window style (the calendar's drop-down).
  bool FenetreOutil = false;

 protected:
  uint32_t StyleFenetre() const override;
};
