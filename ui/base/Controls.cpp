/*
 * Keeps the links between controls consistent and carries messages to them: owner, notification
 * and parent links are held on both sides and changed together. A message enters through `Perform`
 * and reaches the virtual `WndProc`; a windowed control offers it first to `TraiterEntreeFenetre`,
 * then handles cursor, erase and paint, and leaves the rest to `TraiterSouris`. Window system
 * messages come in by the same `Perform`, through the callback given in `CreateHandle`. Teardown
 * starts in `BeforeDestruction`, while the derived object is still whole, and ends in the
 * destructors.
 */
#include "ui/base/Controls.h"

#include <algorithm>
#include <utility>

#include "platform/canvas/FreeTypeFont.h"
#include "ui/base/Focus.h"
#include "ui/base/Screen.h"

namespace {
plat::FontEngine* GMoteur = nullptr;
}  // namespace

plat::FontEngine& MoteurPolices() { return GMoteur ? *GMoteur : plat::FreeTypeFont::Shared(); }

void ChoisirMoteurPolices(plat::FontEngine* AMoteur) { GMoteur = AMoteur; }

TControl::~TControl() { SetParent(nullptr); }

void TControl::BeforeDestruction() {
  ComponentState |= csDestroying;
  // The list is emptied before the walk, so a `Notification` that adds or removes links does not
  // disturb the iteration.
  for (TControl* c : std::exchange(FNotifies, {})) {
    std::erase(c->FNotifies, this);
    c->Notification(this, TOperation::opRemove);
  }
  // Detached, not freed: this object is already being destroyed and the returned pointer would
  // destroy it again.
  if (FOwner) (void)FOwner->RemoveComponent(this).Detacher();
  // Each component leaves the list and loses its owner before it is freed at the end of the turn,
  // so its own `BeforeDestruction` does not reach back into this list.
  while (!FComposants.empty()) {
    TPossede<TControl> dernier = std::move(FComposants.back());
    FComposants.pop_back();
    dernier->FOwner = nullptr;
  }
}

void TControl::InsertComponent(TPossede<TControl> AComposant) {
  if (!AComposant) return;
  if (AComposant->FOwner) (void)AComposant->FOwner->RemoveComponent(AComposant.get()).Detacher();
  AComposant->FOwner = this;
  FComposants.push_back(std::move(AComposant));
}

TPossede<TControl> TControl::RemoveComponent(TControl* AComposant) {
  for (auto it = FComposants.begin(); it != FComposants.end(); ++it)
    if (it->get() == AComposant) {
      TPossede<TControl> c = std::move(*it);
      FComposants.erase(it);
      c->FOwner = nullptr;
      return c;
    }
  return {};
}

void TControl::FreeNotification(TControl* AAutre) {
  if (!AAutre || AAutre == this) return;
  if (std::find(FNotifies.begin(), FNotifies.end(), AAutre) == FNotifies.end()) FNotifies.push_back(AAutre);
  if (std::find(AAutre->FNotifies.begin(), AAutre->FNotifies.end(), this) == AAutre->FNotifies.end())
    AAutre->FNotifies.push_back(this);
}

void TControl::RemoveFreeNotification(TControl* AAutre) {
  if (!AAutre) return;
  std::erase(FNotifies, AAutre);
  std::erase(AAutre->FNotifies, this);
}

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent) return;
  auto* fenetre = dynamic_cast<TWinControl*>(this);
  if (FParent) {
    // The old parent must forget the control entirely: a capture or mouse pointer left behind
    // would still receive messages after the control is gone.
    std::erase(FParent->FControls, this);
    if (fenetre) std::erase(FParent->FTabList, fenetre);
    if (FParent->FCaptureControl == this) FParent->FCaptureControl = nullptr;
    if (FParent->FMouseControl == this) FParent->FMouseControl = nullptr;
  }
  FParent = AParent;
  if (FParent) {
    FParent->FControls.push_back(this);
    if (fenetre) FParent->FTabList.push_back(fenetre);
  }
}

void TControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  Left = ALeft;
  Top = ATop;
  Width = AWidth;
  Height = AHeight;
}

intptr_t TControl::Perform(uint32_t AMsg, intptr_t AWParam, intptr_t ALParam) {
  TMessage m{AMsg, AWParam, ALParam, 0};
  WndProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& AMessage) { TraiterSouris(*this, AMessage); }

void TControl::Invalidate() {
  ++FInvalidations;
  if (auto* w = dynamic_cast<TWinControl*>(this); w && w->HandleAllocated()) {
    w->Fenetres()->Invalidate(w->Handle());
  } else if (FParent && FParent->HandleAllocated()) {
    FParent->Fenetres()->Invalidate(FParent->Handle(), BoundsRect());
  }
}

namespace {
std::vector<std::pair<TGUID, TInterfaceControle::TConversion>>& Conversions() {
  // A local static, because registrations run while source files initialise their statics, in no
  // fixed order between files, and the table must exist by the first one.
  static std::vector<std::pair<TGUID, TInterfaceControle::TConversion>> t;
  return t;
}
}  // namespace

bool TInterfaceControle::Enregistrer(const TGUID& AIid, TConversion AConversion) {
  Conversions().push_back({AIid, AConversion});
  return true;
}

HRESULT TInterfaceControle::QueryInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  if (iid == IInterface::IID) {
    *obj = static_cast<IInterface*>(this);
    return S_OK;
  }
  // Without a break the last entry for an IID decides; a conversion registered by the macro gives
  // null when the class lacks the interface.
  for (const auto& [guid, conversion] : Conversions())
    if (guid == iid) *obj = conversion(this);
  return *obj ? S_OK : E_NOINTERFACE;
}

TWinControl::~TWinControl() {
  // Needed before `~TControl`, where `dynamic_cast` no longer sees a `TWinControl` and `SetParent`
  // would leave the tab list alone.
  if (Parent()) std::erase(Parent()->FTabList, this);
  DestroyHandle();
  // `SetParent(nullptr)` would erase from the list being walked; clearing the back pointer is
  // enough, as the list goes with this object.
  for (TControl* c : FControls) c->FParent = nullptr;
}

void TWinControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (FFenetres) FFenetres->SetBounds(FHandle, BoundsRect());
}

void TWinControl::CreateHandle(plat::WindowSystem& AFenetres) {
  if (FFenetres) return;
  auto* parent = Parent();
  const bool enfant = parent && parent->HandleAllocated();
  uint32_t style = (enfant ? uint32_t{plat::kStyleChild} : 0u) | StyleFenetre();
  if (Visible) style |= plat::kStyleVisible;
  FHandle = AFenetres.Create(enfant ? parent->Handle() : plat::kNoWindow, BoundsRect(), style,
                             [this](const plat::WindowMessage& m) { return Perform(m.Msg, m.WParam, m.LParam); });
  if (FHandle != plat::kNoWindow) {
    FFenetres = &AFenetres;
    EnregistrerFenetre(FHandle, this);
  }
}

void TWinControl::DestroyHandle() {
  if (!FFenetres) return;
  plat::WindowSystem* f = FFenetres;
  // Cleared first, so a message sent while the window is destroyed finds no window and a nested
  // call returns at once.
  FFenetres = nullptr;
  EnregistrerFenetre(FHandle, nullptr);
  f->Destroy(FHandle);
  FHandle = plat::kNoWindow;
}

void TWinControl::WndProc(TMessage& AMessage) {
  if (TraiterEntreeFenetre(*this, AMessage)) return;
  if (AMessage.Msg == WM_SETCURSOR) {
    if (FFenetres) {
      FFenetres->RegisterCursor(Cursor, Screen().CurseurDuControle(*this));
      FFenetres->SetCursor(Cursor);
      AMessage.Result = 1;
    }
    return;
  }
  auto* dc = reinterpret_cast<plat::Canvas*>(AMessage.WParam);
  if (!dc) return TControl::WndProc(AMessage);
  switch (AMessage.Msg) {
    case WM_ERASEBKGND: {
      dc->Save();
      dc->Brush = plat::kBrushSolid;
      dc->BrushColor = Color;
      dc->Mode = plat::kModeCopy;
      dc->FillRect(ClientRect());
      dc->Restore();
      AMessage.Result = 1;
      return;
    }
    case WM_PAINT:
      PaintWindow(*dc);
      for (TControl* c : FControls) {
        if (!c->Visible || dynamic_cast<TWinControl*>(c)) continue;
        dc->Save();
        // Origin first, so the clip is given in the child's coordinates: a 30 by 20 child at (10,
        // 5) is limited to (10, 5)-(40, 25) of the parent.
        dc->OffsetViewportOrigin(c->Left, c->Top);
        dc->IntersectClipRect(c->ClientRect());
        c->Perform(WM_PAINT, AMessage.WParam, 0);
        dc->Restore();
      }
      return;
    default:
      TControl::WndProc(AMessage);
  }
}

void TGraphicControl::WndProc(TMessage& AMessage) {
  if (AMessage.Msg == WM_PAINT && AMessage.WParam) {
    PaintWindow(*reinterpret_cast<plat::Canvas*>(AMessage.WParam));
    return;
  }
  TControl::WndProc(AMessage);
}

void AlignerControles(TWinControl& AParent, plat::Rect ARect) {
  // One pass per alignment, each taking its strips from the local copy of the rectangle. In 100 by
  // 80 with a top child 10 high, a bottom one 20 high and a left one 30 wide, a client child gets
  // `SetBounds(30, 10, 70, 50)`.
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient})
    for (int32_t i = 0; i < AParent.ControlCount(); ++i) {
      TControl* c = AParent.Controls(i);
      if (!c->Visible || c->Align != a) continue;
      switch (a) {
        case alTop:
          c->SetBounds(ARect.Left, ARect.Top, ARect.Width(), c->Height);
          ARect.Top += c->Height;
          break;
        case alBottom:
          c->SetBounds(ARect.Left, ARect.Bottom - c->Height, ARect.Width(), c->Height);
          ARect.Bottom -= c->Height;
          break;
        case alLeft:
          c->SetBounds(ARect.Left, ARect.Top, c->Width, ARect.Height());
          ARect.Left += c->Width;
          break;
        case alRight:
          c->SetBounds(ARect.Right - c->Width, ARect.Top, c->Width, ARect.Height());
          ARect.Right -= c->Width;
          break;
        default:
          // Takes nothing off the rectangle, so several client children get the same area.
          c->SetBounds(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
      }
    }
}
