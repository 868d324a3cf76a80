#include "ui/base/Forms.h"

#include <algorithm>

#include "ui/base/Focus.h"
#include "ui/base/Monitors.h"
#include "ui/base/Screen.h"

TCustomForm::TCustomForm() { Screen().AjouterForm(this); }

TCustomForm::~TCustomForm() {
  Screen().RetirerForm(this);
  *FVivant = false;
  if (FActiveControl) RemoveFreeNotification(FActiveControl);
}

uint32_t TCustomForm::StyleFenetre() const { return Parent() ? 0u : uint32_t{plat::kStylePopup}; }

void CreerFenetres(TWinControl& AControl, plat::WindowSystem& AFenetres) {
  if (!AControl.HandleAllocated()) {
    AControl.CreateHandle(AFenetres);
  } else {
    AFenetres.Show(AControl.Handle(), AControl.Visible);
  }
  for (int32_t i = 0; i < AControl.ControlCount(); ++i)
    if (auto* enfant = dynamic_cast<TWinControl*>(AControl.Controls(i))) CreerFenetres(*enfant, AFenetres);
}

TModalResult TCustomForm::ShowModal() {
  plat::WindowSystem* fenetres = FenetresDuControle(this);
  plat::EventLoop* boucle = plat::EventLoop::Current();
  ModalResult = mrNone;
  if (!fenetres || !boucle) return mrNone;
  Visible = true;
  CreerFenetres(*this, *fenetres);
  fenetres->Show(Handle(), true);
  fenetres->BringToTop(Handle());
  FEnModal = true;
  const std::shared_ptr<bool> vivant = FVivant;
  struct TFinModal {
    bool& FEnModal;
    const std::shared_ptr<bool>& FVivant;
    ~TFinModal() {
      if (*FVivant) FEnModal = false;
    }
  } fin{FEnModal, vivant};
  DoShow();
  TWinControl* premier = ActiveControl();
  if (!premier) premier = FindNextControl(*this, nullptr, true, true);
  if (premier) {
    SetActiveControl(premier);
  } else {
    fenetres->SetFocus(Handle());
  }
  TCloseAction action = caHide;
  for (;;) {
    if (!boucle->RunModal([&] { return !*vivant || ModalResult != mrNone; })) {
      // A quit or an enclosing deadline: closed as without a button.
      if (!*vivant) return mrNone;
      ModalResult = mrNone;
      action = caHide;
      (void)TerminerFermeture(action);
      break;
    }
    if (!*vivant) return mrNone;
    action = caHide;
    if (TerminerFermeture(action)) break;
    ModalResult = mrNone;
  }
  const TModalResult resultat = ModalResult;
  if (action == caFree) Release();
  return resultat;
}

bool TCustomForm::TerminerFermeture(TCloseAction& AAction) {
  if (OnClose) OnClose(this, AAction);
  if (AAction == caNone) return false;
  Visible = false;
  if (HandleAllocated()) Fenetres()->Show(Handle(), false);
  DoHide();
  return true;
}

void TCustomForm::Close() {
  if (FEnModal) {
    if (ModalResult == mrNone) ModalResult = mrCancel;
    return;
  }
  TCloseAction action = caHide;
  if (TerminerFermeture(action) && action == caFree) Release();
}

bool FermerFenetresSecondaires(TCustomForm* AGarder) {
  // A copy: a form may go while others close.
  const std::vector<TCustomForm*> formes = Screen().Forms();
  bool restantes = false;
  for (TCustomForm* f : formes) {
    const std::vector<TCustomForm*>& actuelles = Screen().Forms();
    if (f == AGarder || std::find(actuelles.begin(), actuelles.end(), f) == actuelles.end()) continue;
    const bool montree = f->EnModal() || (f->HandleAllocated() && f->Visible && f->Fenetres()->Visible(f->Handle()));
    if (!montree) continue;
    restantes = true;
    f->Close();
  }
  return restantes;
}

void TCustomForm::Release() {
  plat::EventLoop* boucle = plat::EventLoop::Current();
  if (!boucle) return;
  boucle->Post([this, vivant = FVivant] {
    if (*vivant) Free();
  });
}

void TCustomForm::SetActiveControl(TWinControl* AControl) {
  if (AControl != FActiveControl) {
    if (FActiveControl) RemoveFreeNotification(FActiveControl);
    FActiveControl = AControl;
    if (FActiveControl) FreeNotification(FActiveControl);
  }
  if (AControl && HandleAllocated() && !AControl->Focused()) (void)AControl->SetFocus();
}

void TCustomForm::FocusControlChanged(TWinControl* AControl) {
  if (AControl == this) AControl = nullptr;  // the form itself is no active control
  if (AControl != FActiveControl) {
    if (FActiveControl) RemoveFreeNotification(FActiveControl);
    FActiveControl = AControl;
    if (FActiveControl) FreeNotification(FActiveControl);
  }
  Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<intptr_t>(AControl));
}

void TCustomForm::Notification(TControl* AComposant, TOperation AOperation) {
  TScrollingWinControl::Notification(AComposant, AOperation);
  if (AOperation == TOperation::opRemove && AComposant == FActiveControl) FActiveControl = nullptr;
}

void TCustomForm::WndProc(TMessage& AMessage) {
  if (AMessage.Msg == plat::kWmSysCommand) {
    switch (AMessage.WParam & 0xFFF0) {
      case plat::kScClose:
        Close();
        return;
      case plat::kScMove:
        if (HandleAllocated()) Fenetres()->BeginMove(Handle());
        return;
      default:
        return;
    }
  }
  if (AMessage.Msg == CM_DIALOGKEY && !(EtatTouches() & (ssAlt | ssCtrl))) {
    switch (AMessage.WParam) {
      case VK_TAB:
        (void)SelectNext(*this, FActiveControl, !(EtatTouches() & ssShift), true);
        AMessage.Result = 1;
        return;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        if (FActiveControl && FActiveControl->Parent()) {
          (void)SelectNext(*FActiveControl->Parent(), FActiveControl,
                           AMessage.WParam == VK_RIGHT || AMessage.WParam == VK_DOWN, false);
          AMessage.Result = 1;
          return;
        }
        break;
      default:
        break;
    }
  }
  TScrollingWinControl::WndProc(AMessage);
}

TCustomForm* GetParentForm(const TControl& AControl) {
  for (const TControl* c = &AControl; c; c = c->Parent())
    if (auto* f = dynamic_cast<const TCustomForm*>(c)) return const_cast<TCustomForm*>(f);
  return nullptr;
}
