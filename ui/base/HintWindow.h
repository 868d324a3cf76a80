// The base of the toolkit's hint windows: a bare top-level popup that never
// takes the activation, over everything, showing a text.
//
// `CalcHintRect` gives the text's rectangle for a maximum width (word
// breaks, prefixes not interpreted) plus 6 pixels in width and 2 in
// height; `ActivateHint` shows the window there (4 pixels higher, kept on
// the desktop) on the window system of the hint's control or the toolkit's
// desktop; `ReleaseHandle` hides it. `IsHintMsg` tells whether a message
// hides the hint: keys, the activation and application messages, the
// command message, the mouse buttons and wheel, and the non-client mouse
// move. The text is painted 2 pixels in from the top-left corner.
//
// A hint window class is named by a class reference (`THintWindowClass`).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/object/Possede.h"
#include "ui/base/Controls.h"

enum : uint32_t {
  WM_NCMOUSEMOVE = 0x00A0, WM_COMMAND = 0x0111, WM_MOUSELAST = 0x020E,
  CM_ACTIVATE = CM_BASE + 0x100, CM_DEACTIVATE, CM_APPKEYDOWN, CM_APPSYSCOMMAND,
};

class THintWindow;
struct TClasseHintWindow {
  std::u16string_view Nom;
  THintWindow* (*Creer)();
};
using THintWindowClass = const TClasseHintWindow*;
// In a hint window class: its class reference and the answer of ClassType;
// ZV_DEFINIR_CLASSE_HINT(T) defines it in the class's .cpp.
#define ZV_CLASSE_HINT                          \
  static const TClasseHintWindow Classe;        \
  THintWindowClass ClassType() const override { return &Classe; }
#define ZV_DEFINIR_CLASSE_HINT(T) \
  const TClasseHintWindow T::Classe{u"" #T, []() -> THintWindow* { return Creer<T>(); }}

class THintWindow : public TCustomControl {
 public:
  static const TClasseHintWindow Classe;
  THintWindow();
  virtual THintWindowClass ClassType() const { return &Classe; }
  // The control the hint is about, whose window system shows it (may be nil).
  TControl* HintControl = nullptr;

  virtual plat::Rect CalcHintRect(int32_t AMaxWidth, const Chaine& AHint, TObject* AData);
  virtual void ActivateHint(plat::Rect ARect, const Chaine& AHint);
  // The data goes to the hint window, which frees it.
  virtual void ActivateHintData(plat::Rect ARect, const Chaine& AHint, TPossede<TObject> AData);
  virtual bool IsHintMsg(const TMessage& AMessage);
  virtual bool ShouldHideHint() { return true; }
  void ReleaseHandle() { DestroyHandle(); }
  uint32_t StyleFenetre() const override;

 protected:
  void Paint() override;
};

// A hint window of the class (THintWindow's without one).
TPossede<THintWindow> CreerHintWindow(THintWindowClass AClasse);
