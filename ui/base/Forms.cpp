#include "ui/base/Forms.h"

#include "ui/base/Focus.h"

TCustomForm::~TCustomForm() {
  if (FActiveControl) RemoveFreeNotification(FActiveControl);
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
