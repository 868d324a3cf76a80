// Popup windows: top-level windows without border that stay above the
// others, are never activated by the mouse and may have a shape (the
// drop-down of a combo box or a calendar, a menu).
//
// `TPopupDe<Base>` makes any windowed control class a popup; `IPopup` is
// what its users call (a date edit showing its calendar).
//
// Headless rule: the window is created when the popup is first shown, on
// the window system it is shown on, never before.
//
// Thread contract: main thread only.
#pragma once

#include <optional>

#include "platform/canvas/Region.h"
#include "ui/base/Controls.h"

struct IPopup {
  // Shows the popup at a desktop point (its window created when needed),
  // on top of the others.
  virtual void Montrer(plat::WindowSystem& AFenetres, int32_t AX, int32_t AY) = 0;
  virtual void Cacher() = 0;
  virtual bool Montre() const = 0;

 protected:
  ~IPopup() = default;
};

template <class TBase>
class TPopupDe : public TBase, public IPopup {
 public:
  template <class... A>
  explicit TPopupDe(A&&... AArguments) : TBase(std::forward<A>(AArguments)...) {
    this->Visible = false;
  }
  void Montrer(plat::WindowSystem& AFenetres, int32_t AX, int32_t AY) override {
    if (this->HandleAllocated() && this->Fenetres() != &AFenetres) this->DestroyHandle();
    this->SetBounds(AX, AY, this->Width, this->Height);
    this->Visible = true;
    this->CreateHandle(AFenetres);
    if (!this->HandleAllocated()) return;
    AFenetres.Show(this->Handle(), true);
    AFenetres.BringToTop(this->Handle());
    this->Invalidate();
  }
  void Cacher() override {
    this->Visible = false;
    if (this->HandleAllocated()) this->Fenetres()->Show(this->Handle(), false);
  }
  bool Montre() const override { return this->HandleAllocated() && this->Fenetres()->Visible(this->Handle()); }
  // The window's shape, in its own coordinates; nil for the rectangle.
  void SetForme(std::optional<plat::Region> AForme) {
    if (this->HandleAllocated()) this->Fenetres()->SetShape(this->Handle(), std::move(AForme));
  }
  // With the tool-window style (the calendar's drop-down).
  bool FenetreOutil = false;

 protected:
  uint32_t StyleFenetre() const override {
    return plat::kStylePopup | plat::kStyleTopmost | plat::kStyleNoActivate | (FenetreOutil ? plat::kStyleTool : 0u);
  }
};

using TFenetrePopup = TPopupDe<TCustomControl>;
