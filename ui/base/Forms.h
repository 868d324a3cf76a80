// The toolkit's form: a modal result, the active control, the routing of
// dialog keys (Focus.h), key preview, closing and the modal display.
//
// `ActiveControl` is the control of the form that has (or will get) the
// focus; `SetActiveControl` focuses it when the form has its window. The
// form forgets a control that is freed.
//
// Key preview: with `KeyPreview`, a key pressed in a control of the form
// reaches the form's `OnKeyDown` first; a handler that sets the key to 0
// keeps it from the control (and from the dialog-key routing).
//
// `ShowModal`: the form gets its windows (its own, top-level, on the window
// system of its parent chain or else the toolkit's desktop, and every
// windowed descendant's), is shown on top and activated, `OnShow` fires,
// its active control (else the first control in tab order) takes the focus,
// and the event loop's modal pump (`plat::EventLoop::RunModal`) runs until
// `ModalResult` is not 0. Then `OnClose` fires with the action `caHide`
// (`caNone` goes on waiting, with `ModalResult` back to 0); the form is
// hidden, `OnHide` fires, and with `caFree` it is released (below). A pump
// ended by a quit or by an enclosing wait's deadline closes the form as
// without a button (`ModalResult` 0). Without a window system nothing is
// shown: the answer is 0 at once.
//
// `Close`: while shown modally, `ModalResult` becomes `mrCancel` unless it
// already holds an answer; otherwise the `OnClose` action decides (hide,
// or release with `caFree`). The system commands (WM_SYSCOMMAND): close
// calls `Close`, move starts the window model's move with the mouse.
//
// `Release` frees the form by an item posted on the event loop, so that
// code still running in it (the modal loop that just returned, its caller
// reading the answer) finishes first; the form must own itself then (no
// owner, held by no handle).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/base/Panels.h"

using TModalResult = int32_t;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                              mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* ASender, TCloseAction& AAction)>;

class TCustomForm : public TScrollingWinControl {
 public:
  // Listed among the screen's forms (Screen.h) while it exists.
  TCustomForm();
  ~TCustomForm() override;
  TModalResult ModalResult = mrNone;
  bool KeyPreview = false;
  TNotifyEvent OnShow, OnHide;
  TCloseEvent OnClose;

  // Shows the form modally and returns its modal result (see above).
  TModalResult ShowModal();
  // Whether the form is being shown modally now.
  bool EnModal() const { return FEnModal; }
  void Close();
  void Release();
  uint32_t StyleFenetre() const override;
  TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* AControl);
  // A control of the form got the focus: it becomes the active control and
  // every control of the form hears CM_FOCUSCHANGED.
  void FocusControlChanged(TWinControl* AControl);
  void WndProc(TMessage& AMessage) override;

 protected:
  void Notification(TControl* AComposant, TOperation AOperation) override;
  virtual void DoShow() {
    if (OnShow) OnShow(this);
  }
  virtual void DoHide() {
    if (OnHide) OnHide(this);
  }
  // Hides the window after OnClose; false when OnClose kept the form.
  bool TerminerFermeture(TCloseAction& AAction);

 private:
  TWinControl* FActiveControl = nullptr;  // not owned
  bool FEnModal = false;
  // Posted releases that have not run yet learn that the form is gone.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

// Makes the windows of a control and of its windowed descendants that have
// none (each visible as its control), and shows or hides those that exist
// as their controls are visible.
void CreerFenetres(TWinControl& AControl, plat::WindowSystem& AFenetres);

class TForm : public TCustomForm {};

// Closes every shown form of the process (modal, or with its window
// visible) but AGarder (nil: none kept), each with `Close`; answers
// whether there was one to close. A modal form closes once its loop has
// returned, a form released by its OnClose once the loop has freed it: a
// caller that waits for them asks again later.
bool FermerFenetresSecondaires(TCustomForm* AGarder);

// The nearest form among the control and its parents; nil without one.
TCustomForm* GetParentForm(const TControl& AControl);
