/*
 * Turns window messages into control events, and keeps tab order, focus and capture.
 * `TraiterEntreeFenetre` sees a windowed control's messages first: it shows some to the hint
 * filter, records held keys and buttons in `GEtat`, then passes mouse messages to a graphic child
 * through `VersEnfant` and keys to the form or the control. A mouse message that no child takes
 * returns False, and `TWinControl::WndProc` brings it to `TraiterSouris` for the control itself. A
 * child receives its message through `Perform`, in its own coordinates.
 */
#include "ui/base/Focus.h"

#include <algorithm>
#include <map>

#include "ui/base/Application.h"
#include "ui/base/Forms.h"

namespace {

// One state for all windows, built from the messages that pass here. `ssDouble` is not stored:
// `Etat` adds it for a single event.
TShiftState GEtat = 0;

std::map<plat::WindowId, TWinControl*>& Repertoire() {
  static std::map<plat::WindowId, TWinControl*> t;
  return t;
}

void Noter(uint8_t ABit, bool ABas) { GEtat = ABas ? (GEtat | ABit) : (GEtat & ~ABit); }

uint8_t BitTouche(uintptr_t ATouche) {
  switch (ATouche) {
    case VK_SHIFT: return ssShift;
    case VK_CONTROL: return ssCtrl;
    case VK_MENU: return ssAlt;
    default: return 0;
  }
}

char16_t Minuscule(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
  // Latin-1 capitals lie 0x20 below their small letters (0xC9 gives 0xE9); 0xD7 is the
  // multiplication sign and has none.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
  return c;
}

void Descendants(TWinControl& AParent, std::vector<TWinControl*>& AListe) {
  for (TWinControl* c : AParent.TabList()) {
    // A container comes before its own children, so tabbing goes through a group before its next
    // sibling.
    AListe.push_back(c);
    Descendants(*c, AListe);
  }
}

bool EstSouris(uint32_t AMsg) {
  return AMsg == WM_MOUSEMOVE || AMsg == WM_LBUTTONDOWN || AMsg == WM_LBUTTONUP || AMsg == WM_LBUTTONDBLCLK ||
         AMsg == WM_RBUTTONDOWN || AMsg == WM_RBUTTONUP;
}

TShiftState Etat(TShiftState AAutres) { return GEtat | AAutres; }

}  // namespace

TShiftState EtatTouches() { return GEtat; }

bool IsAccel(char16_t AChar, const Chaine& ACaption) {
  // `i + 1 < size` leaves a final `&` without meaning and copes with an empty caption. The first
  // single `&` decides: in `R&&D &Open` the pair at 1 is skipped and the `&` at 5 makes O the key.
  for (size_t i = 0; i + 1 < ACaption.size(); ++i) {
    if (ACaption[i] != u'&') continue;
    if (ACaption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return Minuscule(ACaption[i + 1]) == Minuscule(AChar);
  }
  return false;
}

intptr_t Broadcast(TWinControl& AParent, TMessage& AMessage) {
  // A handler may change the list (a control made or freed): walk a copy.
  const std::vector<TControl*> enfants = [&] {
    std::vector<TControl*> v;
    for (int32_t i = 0; i < AParent.ControlCount(); ++i) v.push_back(AParent.Controls(i));
    return v;
  }();
  for (TControl* c : enfants) {
    // The same message goes to each child, so an answer stays in `Result` for the caller; it must
    // be 0 on entry, or the walk ends after one child.
    c->WndProc(AMessage);
    if (AMessage.Result != 0) return AMessage.Result;
  }
  return 0;
}

TWinControl* FindNextControl(TWinControl& AParent, TWinControl* ACurrent, bool AGoForward, bool ACheckTabStop) {
  std::vector<TWinControl*> liste;
  Descendants(AParent, liste);
  if (liste.empty()) return nullptr;
  const auto n = static_cast<int64_t>(liste.size());
  const auto it = std::find(liste.begin(), liste.end(), ACurrent);
  // A current control that is not in the list starts just outside it, so the first step lands on
  // the first or the last entry.
  int64_t i = it == liste.end() ? (AGoForward ? -1 : n) : it - liste.begin();
  for (int64_t k = 0; k < n; ++k) {
    // The `+ n` serves the backward direction: with 3 entries, from 0, -1 % 3 is -1 and becomes 2.
    i = ((AGoForward ? i + 1 : i - 1) % n + n) % n;
    TWinControl* c = liste[static_cast<size_t>(i)];
    if (c == ACurrent) break;
    if (c->CanFocus() && (!ACheckTabStop || c->TabStop)) return c;
  }
  return nullptr;
}

bool SelectNext(TWinControl& AParent, TWinControl* ACurrent, bool AGoForward, bool ACheckTabStop) {
  TWinControl* c = FindNextControl(AParent, ACurrent, AGoForward, ACheckTabStop);
  return c && c->SetFocus();
}

TControl* ControlAtPos(const TWinControl& AParent, plat::Point APoint, bool AEnabledOnly) {
  // Last child first, since it is painted on top. Windowed children get their mouse messages
  // through their own windows.
  for (int32_t i = AParent.ControlCount() - 1; i >= 0; --i) {
    TControl* c = AParent.Controls(i);
    if (dynamic_cast<TWinControl*>(c) || !c->Visible || (AEnabledOnly && !c->Enabled)) continue;
    if (c->BoundsRect().Contains(APoint.X, APoint.Y)) return c;
  }
  return nullptr;
}

void EnregistrerFenetre(plat::WindowId AWindow, TWinControl* AControl) {
  if (AControl)
    Repertoire()[AWindow] = AControl;
  else
    Repertoire().erase(AWindow);
}

TWinControl* TWinControl::FindControl(plat::WindowId AWindow) {
  const auto it = Repertoire().find(AWindow);
  return it == Repertoire().end() ? nullptr : it->second;
}

// The control's own mouse messages.
void TraiterSouris(TControl& AControl, TMessage& AMessage) {
  const plat::Point p = plat::ParamPoint(AMessage.LParam);
  switch (AMessage.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const bool dbl = AMessage.Msg == WM_LBUTTONDBLCLK && (AControl.ControlStyle & csDoubleClicks);
      // Captured so that a release outside the control still arrives here and ends the press.
      if (AControl.ControlStyle & csCaptureMouse) AControl.SetMouseCapture(true);
      if (AControl.ControlStyle & csClickEvents) AControl.FClicking = true;
      if (dbl) AControl.DblClick();
      AControl.MouseDown(mbLeft, Etat(dbl ? ssDouble : 0), p.X, p.Y);
      return;
    }
    case WM_RBUTTONDOWN:
      AControl.MouseDown(mbRight, Etat(0), p.X, p.Y);
      return;
    case WM_LBUTTONUP: {
      // Cleared before any handler runs, so one press gives at most one click.
      const bool clic = std::exchange(AControl.FClicking, false);
      if (AControl.MouseCapture()) AControl.SetMouseCapture(false);
      // With an 80 by 20 control, a release at (90, 10) runs `MouseUp` but not `Click`. The
      // capture is already released, so a click handler may take it elsewhere.
      if (clic && AControl.ClientRect().Contains(p.X, p.Y)) AControl.Click();
      AControl.MouseUp(mbLeft, Etat(0), p.X, p.Y);
      return;
    }
    case WM_RBUTTONUP:
      AControl.MouseUp(mbRight, Etat(0), p.X, p.Y);
      return;
    case WM_MOUSEMOVE:
      ApplicationUi().HintMouseMessage(&AControl, AControl.ClientToScreen(p));
      AControl.MouseMove(Etat(0), p.X, p.Y);
      return;
    case CM_MOUSEENTER:
      AControl.MouseEnter();
      return;
    case CM_MOUSELEAVE:
      AControl.MouseLeave();
      return;
    default:
      return;
  }
}

namespace {

// Passes a mouse message on to a graphic child; False when none takes it.
bool VersEnfant(TWinControl& AControl, TControl*& ACapture, TControl*& ASouris, TMessage& AMessage) {
  const plat::Point p = plat::ParamPoint(AMessage.LParam);
  if (AMessage.Msg == WM_MOUSEMOVE) {
    TControl* dessous = ControlAtPos(AControl, p, false);
    if (dessous != ASouris) {
      if (TControl* avant = std::exchange(ASouris, dessous)) avant->Perform(CM_MOUSELEAVE, 0, 0);
      if (dessous) dessous->Perform(CM_MOUSEENTER, 0, 0);
    }
  }
  // The holder of the capture gets the message wherever the mouse is, so the translated point may
  // be negative or beyond its size.
  TControl* cible = ACapture ? ACapture : ControlAtPos(AControl, p, AMessage.Msg != WM_MOUSEMOVE);
  if (!cible) return false;
  cible->Perform(AMessage.Msg, AMessage.WParam, plat::PointParam(p.X - cible->Left, p.Y - cible->Top));
  return true;
}

}  // namespace

bool TraiterEntreeFenetre(TWinControl& AControl, TMessage& AMessage) {
  // Mouse moves are left out; they reach the hint through `HintMouseMessage`.
  if ((AMessage.Msg >= WM_KEYDOWN && AMessage.Msg <= WM_CHAR) || (AMessage.Msg > WM_MOUSEMOVE && AMessage.Msg <= WM_MOUSELAST))
    ApplicationUi().FiltrerMessage(AMessage);
  // Recorded before the event goes out: a left press reports `ssLeft`, its release no longer does.
  switch (AMessage.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Noter(ssLeft, true);
      break;
    case WM_LBUTTONUP:
      Noter(ssLeft, false);
      break;
    case WM_RBUTTONDOWN:
      Noter(ssRight, true);
      break;
    case WM_RBUTTONUP:
      Noter(ssRight, false);
      break;
    default:
      break;
  }
  if (EstSouris(AMessage.Msg)) return VersEnfant(AControl, AControl.FCaptureControl, AControl.FMouseControl, AMessage);
  switch (AMessage.Msg) {
    case WM_MOUSEHOVER:
      AControl.Perform(CM_MOUSEENTER, 0, 0);
      return true;
    case WM_MOUSELEAVE:
      if (TControl* avant = std::exchange(AControl.FMouseControl, nullptr)) avant->Perform(CM_MOUSELEAVE, 0, 0);
      AControl.Perform(CM_MOUSELEAVE, 0, 0);
      return true;
    case WM_CAPTURECHANGED:
      AControl.FCaptureControl = nullptr;
      return true;
    case WM_KEYDOWN: {
      if (const uint8_t b = BitTouche(static_cast<uintptr_t>(AMessage.WParam))) Noter(b, true);
      auto touche = static_cast<uint16_t>(AMessage.WParam);
      // Key preview: the form hears the key first and may keep it.
      if (TCustomForm* f = GetParentForm(AControl); f && f != &AControl && f->KeyPreview) {
        // `KeyDown` is protected and this function is a friend of `TWinControl`, hence the cast;
        // the call stays virtual. A handler that sets the key to 0 keeps it, another value
        // replaces it below.
        static_cast<TWinControl*>(f)->KeyDown(touche, GEtat);
        if (touche == 0) return true;
      }
      const bool dialogue = touche == VK_TAB || touche == VK_RETURN || touche == VK_ESCAPE ||
                            (touche >= VK_LEFT && touche <= VK_DOWN);
      // The form is asked first, and a key it does not take still reaches `KeyDown`.
      if (dialogue && !AControl.WantsKey(touche))
        if (TCustomForm* f = GetParentForm(AControl); f && f->Perform(CM_DIALOGKEY, touche, 0) != 0) return true;
      AControl.KeyDown(touche, GEtat);
      return true;
    }
    case WM_KEYUP: {
      if (const uint8_t b = BitTouche(static_cast<uintptr_t>(AMessage.WParam))) Noter(b, false);
      auto touche = static_cast<uint16_t>(AMessage.WParam);
      AControl.KeyUp(touche, GEtat);
      return true;
    }
    case WM_CHAR: {
      auto c = static_cast<char16_t>(AMessage.WParam);
      AControl.KeyPress(c);
      // A `KeyPress` that set the character to 0 has used it up. With Alt held, even a control
      // that takes characters lets the form see it.
      if (c != 0 && (!AControl.WantsChars() || (GEtat & ssAlt)))
        if (TCustomForm* f = GetParentForm(AControl)) (void)f->Perform(CM_DIALOGCHAR, c, 0);
      return true;
    }
    case WM_SETFOCUS:
      if (TCustomForm* f = GetParentForm(AControl)) f->FocusControlChanged(&AControl);
      AControl.FocusGained(static_cast<plat::WindowId>(AMessage.WParam));
      return true;
    case WM_KILLFOCUS:
      AControl.FocusLost();
      return true;
    // Goes down the tree: a windowed child comes back through here for its own children, until one
    // sets `Result`.
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED:
      (void)Broadcast(AControl, AMessage);
      return true;
    default:
      return false;
  }
}

void TWinControl::KeyDown(uint16_t& AKey, TShiftState AShift) {
  if (OnKeyDown) OnKeyDown(this, AKey, AShift);
}
void TWinControl::KeyUp(uint16_t& AKey, TShiftState AShift) {
  if (OnKeyUp) OnKeyUp(this, AKey, AShift);
}
void TWinControl::KeyPress(char16_t& AKey) {
  if (OnKeyPress) OnKeyPress(this, AKey);
}
void TWinControl::FocusGained(plat::WindowId) {
  Invalidate();
  if (OnEnter) OnEnter(this);
}
void TWinControl::FocusLost() {
  Invalidate();
  if (OnExit) OnExit(this);
}

int32_t TWinControl::TabOrder() const {
  if (!Parent()) return 0;
  const auto& l = Parent()->FTabList;
  const auto it = std::find(l.begin(), l.end(), this);
  return it == l.end() ? -1 : static_cast<int32_t>(it - l.begin());
}

void TWinControl::SetTabOrder(int32_t AOrder) {
  if (!Parent()) return;
  auto& l = Parent()->FTabList;
  std::erase(l, this);
  // Counted without this control, so with two siblings an order of 9 becomes 2, the last place,
  // and -1 becomes 0.
  const auto n = static_cast<int32_t>(l.size());
  l.insert(l.begin() + std::clamp(AOrder, 0, n), this);
}

bool TWinControl::Focused() const { return FFenetres && FFenetres->Focus() == FHandle; }

bool TWinControl::CanFocus() const {
  for (const TWinControl* c = this; c; c = c->Parent())
    if (!c->Visible || !c->Enabled || !c->HandleAllocated()) return false;
  return true;
}

bool TWinControl::SetFocus() {
  if (!CanFocus()) return false;
  if (!Focused()) FFenetres->SetFocus(FHandle);
  // Read back rather than assumed: a focus handler may have moved the focus on.
  return Focused();
}

void TControl::SetText(const Chaine& ACaption) {
  if (ACaption == Caption) return;
  Caption = ACaption;
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetFont(const TFont& AFont) {
  if (AFont == Font) return;
  Font = AFont;
  Perform(CM_FONTCHANGED, 0, 0);
}

bool TControl::MouseCapture() const {
  // Also True while a graphic child holds the capture, since that child captures through this
  // window.
  if (auto* w = dynamic_cast<const TWinControl*>(this)) return w->HandleAllocated() && w->Fenetres()->Capture() == w->Handle();
  return FParent && FParent->FCaptureControl == this && FParent->MouseCapture();
}

void TControl::SetMouseCapture(bool ACapture) {
  auto* w = dynamic_cast<TWinControl*>(this);
  TWinControl* fenetre = w ? w : FParent;
  if (!fenetre) return;
  if (ACapture) {
    if (fenetre->HandleAllocated()) fenetre->Fenetres()->SetCapture(fenetre->Handle());
    if (!w) fenetre->FCaptureControl = this;  // after: the change of capture clears it
  } else {
    if (!w) fenetre->FCaptureControl = nullptr;
    if (fenetre->HandleAllocated() && fenetre->Fenetres()->Capture() == fenetre->Handle())
      fenetre->Fenetres()->ReleaseCapture();
  }
}

plat::Point TControl::ClientToScreen(plat::Point APoint) const {
  plat::Point p = APoint;
  for (const TControl* c = this; c; c = c->Parent()) {
    auto* w = dynamic_cast<const TWinControl*>(c);
    if (w && w->HandleAllocated()) {
      // The nearest window ends the climb. For a graphic child at (10, 5) in a window at (200,
      // 100), (3, 4) becomes (13, 9), then (213, 109).
      const plat::Rect r = w->Fenetres()->ScreenBounds(w->Handle());
      return {p.X + r.Left, p.Y + r.Top};
    }
    p = {p.X + c->Left, p.Y + c->Top};
  }
  return p;
}

plat::Point TControl::ScreenToClient(plat::Point APoint) const {
  // The mapping only shifts, so subtracting the mapped origin reverses it: (213, 109) less (210,
  // 105) is (3, 4).
  const plat::Point o = ClientToScreen({0, 0});
  return {APoint.X - o.X, APoint.Y - o.Y};
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}
void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}
void TControl::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  if (OnMouseDown) OnMouseDown(this, AButton, AShift, X, Y);
}
void TControl::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  if (OnMouseUp) OnMouseUp(this, AButton, AShift, X, Y);
}
void TControl::MouseMove(TShiftState AShift, int32_t X, int32_t Y) {
  if (OnMouseMove) OnMouseMove(this, AShift, X, Y);
}
