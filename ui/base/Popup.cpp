/*
 * Shows, hides and shapes a popup whose window is created on its first showing and reused while
 * the window system stays the same.
 */
#include "ui/base/Popup.h"

uint32_t TFenetrePopup::StyleFenetre() const {
  return plat::kStylePopup | plat::kStyleTopmost | plat::kStyleNoActivate | (FenetreOutil ? plat::kStyleTool : 0u);
}

void TFenetrePopup::Montrer(plat::WindowSystem& AFenetres, int32_t AX, int32_t AY) {
  // A handle belongs to one window system, so it is destroyed before CreateHandle makes another
  // elsewhere.
  if (HandleAllocated() && Fenetres() != &AFenetres) DestroyHandle();
  SetBounds(AX, AY, Width, Height);
  Visible = true;
  CreateHandle(AFenetres);
  if (!HandleAllocated()) return;
  AFenetres.Show(Handle(), true);
  AFenetres.BringToTop(Handle());
  Invalidate();
}

void TFenetrePopup::Cacher() {
  Visible = false;
  if (HandleAllocated()) Fenetres()->Show(Handle(), false);
}

// Needs the window: before the first Montrer it does nothing.
void TFenetrePopup::SetForme(std::optional<plat::Region> AForme) {
  if (HandleAllocated()) Fenetres()->SetShape(Handle(), std::move(AForme));
}
