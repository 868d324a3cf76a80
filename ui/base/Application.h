// The application's UI half: hint pauses and colour, the hint handler
// (`OnShowHint`), the hint window class, and the show and hide timers.
//
// When the mouse moves over a control (`HintMouseMessage`, which the
// controls call on each mouse move) that shows a hint (`ShowHint` and a
// text), the show timer starts: after `HintPause` (`HintShortPause` when a
// hint was shown a moment ago, i.e. one is still shown) the hint is made:
// `OnShowHint` may change its text, forbid it or change its information
// (the window class, the data given to the window, the colour, the maximum
// width); then a window of that class is shown below the mouse and the
// hide timer starts (`HintHidePause`). The hint goes (`CancelHint`) when
// the hide timer ends, when the mouse goes to another control, when that
// control is freed, or when a message reaching a control of the toolkit is
// one that the hint window's `IsHintMsg` names and `ShouldHideHint` agrees.
// No timer exists until a control with a hint is under the mouse.
//
// Thread contract: main thread only (`EstThreadPrincipal`: the thread that
// first asked for it).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>

#include "foundation/object/Possede.h"
#include "ui/base/HintWindow.h"
#include "ui/base/Timer.h"

struct THintInfo {
  TControl* HintControl = nullptr;
  THintWindowClass HintWindowClass = nullptr;
  plat::Point HintPos;  // on the desktop
  int32_t HintMaxWidth = 0;
  plat::Color HintColor = 0;
  Chaine HintStr;
  TPossede<TObject> HintData;
};
using TShowHintEvent = std::function<void(Chaine& AHintStr, bool& ACanShow, THintInfo& AHintInfo)>;

class TApplicationUi {
 public:
  TApplicationUi();
  ~TApplicationUi();
  uint32_t HintPause = 500, HintShortPause = 50, HintHidePause = 2500;
  plat::Color HintColor;
  bool ShowHint = true;
  THintWindowClass HintWindowClass = &THintWindow::Classe;
  TShowHintEvent OnShowHint;
  // The application's handler of the exceptions that leave the handling of
  // a message in a pump the toolkit runs (a pop-up entry's loop); none: they
  // propagate.
  std::function<void(std::exception_ptr)> OnException;

  void HintMouseMessage(TControl* AControl, plat::Point AEcran);
  // Shows the hint of the control under the mouse now (the show timer's end).
  void ActivateHint();
  void CancelHint();
  // A message reaching a control: hides the hint when the window says so.
  void FiltrerMessage(const TMessage& AMessage);
  THintWindow* HintWindow() const { return FHintWindow.get(); }
  TControl* HintControl() const;
  TTimer* MinuterieAffichage() const { return FAffichage.get(); }
  TTimer* MinuterieMasquage() const { return FMasquage.get(); }

 private:
  class TSurveillant;
  TPossede<TSurveillant> FSurveillant;
  TPossede<THintWindow> FHintWindow;
  TPossede<TTimer> FAffichage, FMasquage;
  plat::Point FSouris;
};

TApplicationUi& ApplicationUi();
bool EstThreadPrincipal();
