// The toolkit's form, at its least: a modal result, the active control and
// the routing of dialog keys (Focus.h). Showing a form modally and its
// loop come with the dialogs.
//
// `ActiveControl` is the control of the form that has (or will get) the
// focus; `SetActiveControl` focuses it when the form has its window. The
// form forgets a control that is freed.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

#include "ui/base/Panels.h"

using TModalResult = int32_t;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                              mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

class TCustomForm : public TScrollingWinControl {
 public:
  ~TCustomForm() override;
  TModalResult ModalResult = mrNone;
  TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* AControl);
  // A control of the form got the focus: it becomes the active control and
  // every control of the form hears CM_FOCUSCHANGED.
  void FocusControlChanged(TWinControl* AControl);
  void WndProc(TMessage& AMessage) override;

 protected:
  void Notification(TControl* AComposant, TOperation AOperation) override;

 private:
  TWinControl* FActiveControl = nullptr;  // not owned
};

class TForm : public TCustomForm {};

// The nearest form among the control and its parents; nil without one.
TCustomForm* GetParentForm(const TControl& AControl);
