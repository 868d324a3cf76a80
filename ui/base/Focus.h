// Focus and tab order, "&" accelerators, dialog keys and characters, the
// mouse's way to the controls, and the broadcast of a control message.
//
// Focus. A windowed control takes the focus with `SetFocus` when it
// `CanFocus`: it is visible and enabled, has its window, and so have all
// its parents. The control that gets the focus tells its form (Forms.h),
// which makes it the active control and sends CM_FOCUSCHANGED (LParam the
// control) to every control of the form; then its `FocusGained` runs
// (OnEnter). The one that loses it runs `FocusLost` (OnExit).
//
// Tab order: the windowed children of a parent in `TabList` order, the
// order they were given the parent in, changed by `SetTabOrder`. The walk
// of `FindNextControl` goes through every windowed descendant, each parent
// before its children, and wraps around.
//
// Keys. A key goes to the focused control. Tab, Enter, Escape and the
// arrows that the control does not want (`WantsKey`) go first to its form as
// CM_DIALOGKEY; when the form takes it (Result 1) the control sees nothing
// of it. Otherwise `KeyDown` (OnKeyDown) runs; `KeyUp` on the release. A
// character goes to `KeyPress` (OnKeyPress, which may clear it); when it is
// left and the control does not take characters (`WantsChars`) or Alt is
// held, the form gets it as CM_DIALOGCHAR. A windowed control that does not
// take CM_DIALOGKEY or CM_DIALOGCHAR itself broadcasts it to its children;
// a control whose caption's accelerator is the character (`IsAccel`)
// takes it. The form handles Tab (the next tab stop, Shift the previous
// one) and the arrows (the next control of the active control's parent)
// before it broadcasts.
//
// Mouse. A windowed control gets the mouse messages of its window; it
// passes them on (coordinates made the child's) to the graphic child that
// holds the capture, else to the topmost visible graphic child under the
// point, enabled for the buttons' messages; otherwise it takes them itself.
// The graphic child under the mouse gets CM_MOUSEENTER and CM_MOUSELEAVE as
// the mouse moves; a window gets them when the mouse enters and leaves it
// (its graphic child under the mouse leaves first). On a control: a left
// press captures the mouse (csCaptureMouse) and starts a click
// (csClickEvents); a double click (csDoubleClicks, else a plain press)
// runs `DblClick` before MouseDown; a left release frees the capture and
// clicks when a click was started and the release is inside the control
// (`Click` before `MouseUp`).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

#include "ui/base/Controls.h"
#include "ui/base/Touches.h"


// The shift keys and mouse buttons held, as the toolkit saw them go down.
TShiftState EtatTouches();

// Whether AChar is the accelerator of ACaption: the character after a
// single "&" ("&&" is a plain "&"), letters compared without case.
bool IsAccel(char16_t AChar, const Chaine& ACaption);

// Hands the message to each child of AParent in the child list's order,
// and stops at the first that sets a Result other than 0; answers it.
intptr_t Broadcast(TWinControl& AParent, TMessage& AMessage);

// The next control after ACurrent (or the first, ACurrent nil) among the
// windowed descendants of AParent in tab order, backwards when AGoForward
// is False, wrapping around: one that can take the focus and, with
// ACheckTabStop, is a tab stop. Nil when there is none.
TWinControl* FindNextControl(TWinControl& AParent, TWinControl* ACurrent, bool AGoForward, bool ACheckTabStop);
// Focuses FindNextControl's answer; False when there is none.
bool SelectNext(TWinControl& AParent, TWinControl* ACurrent, bool AGoForward, bool ACheckTabStop = true);

// The graphic child of AParent at a client point (the topmost visible one;
// with AEnabledOnly an enabled one). Nil when there is none.
TControl* ControlAtPos(const TWinControl& AParent, plat::Point APoint, bool AEnabledOnly);

// What Controls.cpp hands to the input rules.
void TraiterSouris(TControl& AControl, TMessage& AMessage);
bool TraiterEntreeFenetre(TWinControl& AControl, TMessage& AMessage);
void EnregistrerFenetre(plat::WindowId AWindow, TWinControl* AControl);
