/*
 * Sizes, places and paints the hint popup. A caller measures the text with CalcHintRect, moves the
 * rectangle where it wants it and passes it to ActivateHint, which stores the text, creates the
 * window on first need and shows it. Paint later draws the stored Caption.
 */
#include "ui/base/HintWindow.h"

#include <algorithm>

#include "platform/canvas/TextLayout.h"
#include "platform/window/Window.h"
#include "ui/base/Monitors.h"

const TClasseHintWindow THintWindow::Classe{u"THintWindow", []() -> THintWindow* { return Creer<THintWindow>(); }};

THintWindow::THintWindow() {
  Color = plat::SystemColour(plat::SystemColor::kInfoBk);
  Visible = true;
}

uint32_t THintWindow::StyleFenetre() const {
  return plat::kStylePopup | plat::kStyleTopmost | plat::kStyleNoActivate | plat::kStyleVisible;
}

plat::Rect THintWindow::CalcHintRect(int32_t AMaxWidth, const Chaine& AHint, TObject*) {
  const plat::LaidOutText l = plat::LayoutText(MoteurPolices(), Font, 96, {0, 0, AMaxWidth, 0}, AHint,
                                               plat::kDtCalcRect | plat::kDtLeft | plat::kDtWordBreak | plat::kDtNoPrefix);
  // A text measured 80 by 13 gives 86 by 15. Paint starts 2 pixels in, so it has 84 pixels of
  // width and breaks no line earlier than measured.
  return {0, 0, l.Bounds.Width() + 6, l.Height + 2};
}

void THintWindow::ActivateHint(plat::Rect ARect, const Chaine& AHint) {
  Caption = AHint;
  ARect.Bottom += 4;
  plat::WindowSystem* f = FenetresDuControle(HintControl);
  if (auto* bureau = dynamic_cast<plat::HeadlessDesktop*>(f)) {
    const plat::Rect d = bureau->DesktopBounds();
    // Taken before Left and Top move, since the size is worked out from the edges.
    const int32_t w = ARect.Width(), h = ARect.Height();
    // With a desktop from 0 to 1024, a hint 86 wide asked for at 1000 lands at 938. The outer max
    // wins for a hint wider than the desktop, which then starts at its left edge.
    ARect.Left = std::max(std::min(ARect.Left, d.Right - w), d.Left);
    ARect.Top = std::max(std::min(ARect.Top, d.Bottom - h), d.Top);
    ARect.Right = ARect.Left + w;
    ARect.Bottom = ARect.Top + h;
  }
  SetBounds(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  if (!f) return;  // nowhere to show it
  if (!HandleAllocated()) CreateHandle(*f);
  f->Show(Handle(), true);
  f->BringToTop(Handle());
  Invalidate();
}

// The data is not read here; the parameter owns it, so it is freed when the call ends.
void THintWindow::ActivateHintData(plat::Rect ARect, const Chaine& AHint, TPossede<TObject>) { ActivateHint(ARect, AHint); }

bool THintWindow::IsHintMsg(const TMessage& AMessage) {
  const uint32_t m = AMessage.Msg;
  // The mouse range starts just after WM_MOUSEMOVE, so a plain move leaves the hint up.
  return (m >= WM_KEYDOWN && m <= WM_CHAR) || m == CM_ACTIVATE || m == CM_DEACTIVATE || m == CM_APPKEYDOWN ||
         m == CM_APPSYSCOMMAND || m == WM_COMMAND || (m > WM_MOUSEMOVE && m <= WM_MOUSELAST) || m == WM_NCMOUSEMOVE;
}

void THintWindow::Paint() {
  plat::Canvas& c = *Canvas();
  c.Brush = plat::kBrushClear;
  c.CurrentFont = Font;
  plat::Rect r{2, 2, Width, Height};
  (void)c.DrawText(r, Caption, plat::kDtLeft | plat::kDtNoPrefix | plat::kDtWordBreak);
}

TPossede<THintWindow> CreerHintWindow(THintWindowClass AClasse) {
  return TPossede<THintWindow>((AClasse ? AClasse : &THintWindow::Classe)->Creer());
}
