// The toolkit's controls, at their least: the parent chain and children,
// bounds, enabled and visible states, a font, a cursor, and the paint and
// erase-background messages.
//
// Messages: `Perform` hands a message to the control's `WndProc`, at once,
// on the calling thread. The paint and erase messages carry the device
// context they draw on, a `plat::Canvas*`, in WParam (what a window system
// passes as its HDC):
// - WM_ERASEBKGND: a windowed control fills its client area with `Color`;
//   Result 1.
// - WM_PAINT: a windowed control paints itself (`PaintWindow`: a custom
//   control's `Paint` on a `TCanvas` over that context), then each visible
//   graphic child, its viewport origin moved to the child and clipped to
//   it, in the order of the child list.
//
// Windows: a windowed control gets its window of the window system with
// `CreateHandle` (a child window of its parent's, which must have one, or a
// top-level window without parent); the window's messages then reach its
// `WndProc`, and WM_SETCURSOR shows the cursor of its `Cursor` number
// (Screen.h). Its bounds follow `SetBounds`; the window goes with it.
//
// Ownership: a parent does not own its children (whoever made a control
// frees it); a control leaves its parent's list when it is freed, and a
// parent freed first leaves its children without parent.
//
// Text: the toolkit measures and draws texts with `MoteurPolices()`, the
// FreeType engine unless a program (or a test) chose another one.
//
// Input (the rules of each are in Input.h beside Focus.h): mouse messages
// reach a windowed control in its client coordinates and are passed on to
// the graphic child under the point (or the one holding the capture); the
// control under the mouse gets CM_MOUSEENTER and CM_MOUSELEAVE; a left press
// and release inside a control with csClickEvents clicks it. Keys and
// characters go to the focused control, the keys it does not want and the
// characters it does not take to its form (CM_DIALOGKEY, CM_DIALOGCHAR).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/object/Interface.h"
#include "foundation/object/Possede.h"
#include "foundation/object/TObject.h"
#include "platform/canvas/Canvas.h"
#include "platform/window/Window.h"
#include "platform/text/Text.h"

using TFont = plat::Font;
using TCursor = int32_t;
inline constexpr TCursor crDefault = 0;

enum : uint32_t { WM_PAINT = 0x000F, WM_ERASEBKGND = 0x0014, WM_SETCURSOR = 0x0020 };
enum : uint32_t {
  WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102,
  WM_TIMER = 0x0113, WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205, WM_MOUSEWHEEL = 0x020A,
  WM_CAPTURECHANGED = 0x0215, WM_MOUSEHOVER = 0x02A1, WM_MOUSELEAVE = 0x02A3,
};
// The toolkit's own control messages.
enum : uint32_t {
  CM_BASE = 0xB000,
  CM_ENABLEDCHANGED,  // after Enabled changed
  CM_MOUSEENTER,      // the mouse came over the control
  CM_MOUSELEAVE,      // the mouse left it
  CM_BUTTONPRESSED,   // a toggle of group WParam (LParam the sender, a TControl*) went down or changed
  CM_DIALOGKEY,       // a key (WParam) the focused control left to its form; Result 1 when taken
  CM_DIALOGCHAR,      // a character (WParam) the focused control left to its form; Result 1 when taken
  CM_FOCUSCHANGED,    // the focus moved within the form to LParam (a TWinControl*)
  CM_TEXTCHANGED,     // after the caption changed
  CM_FONTCHANGED,     // after the font changed
};

using TNotifyEvent = std::function<void(TObject* ASender)>;
enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
// Shift keys and mouse buttons held.
using TShiftState = uint8_t;
enum : uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssDouble = 32 };
using TMouseEvent = std::function<void(TObject* ASender, TMouseButton, TShiftState, int32_t X, int32_t Y)>;
using TMouseMoveEvent = std::function<void(TObject* ASender, TShiftState, int32_t X, int32_t Y)>;
// The control's behaviour under the mouse.
enum TControlStyleFlag : uint32_t {
  csClickEvents = 1,   // a left press and release inside clicks it
  csCaptureMouse = 2,  // a press captures the mouse until the release
  csDoubleClicks = 4,  // a double click is a double click (else a second press)
  csReplicatable = 8,
  csPannable = 16,
};

struct TMessage {
  uint32_t Msg = 0;
  intptr_t WParam = 0, LParam = 0, Result = 0;
};

// The engine the toolkit's texts are measured and drawn with; nil brings
// back the FreeType engine.
plat::FontEngine& MoteurPolices();
void ChoisirMoteurPolices(plat::FontEngine* AMoteur);

// A canvas of the toolkit: a device context over a picture, its texts
// through the toolkit's engine.
class TCanvas : public plat::Canvas {
 public:
  explicit TCanvas(plat::Bitmap& ASurface) : plat::Canvas(ASurface) { Engine = &MoteurPolices(); }
};

class TWinControl;

// Where a control goes in its parent's area when the parent aligns its
// children (`AlignerControles`).
enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum class TOperation : uint8_t { opInsert, opRemove };

// A component's states: being loaded from a form, shown in the form
// designer (a state tests set), being freed (from the start of its
// destruction).
enum TComponentStateFlag : uint8_t { csLoading = 1, csDesigning = 2, csDestroying = 4 };

class TControl : public TObject {
 public:
  TControl() = default;
  ~TControl() override;
  // Marks the control as being freed, tells the controls that asked for
  // it (Notification with opRemove), leaves its owner and frees the
  // controls it owns, last first.
  void BeforeDestruction() override;

  // Ownership: the owner frees what it owns when it is freed; a control
  // freed by someone else first leaves its owner's list.
  TControl* Owner() const { return FOwner; }
  void InsertComponent(TPossede<TControl> AComposant);
  // Gives the control back to the caller (nil when it is not owned here).
  [[nodiscard]] TPossede<TControl> RemoveComponent(TControl* AComposant);
  int32_t ComponentCount() const { return static_cast<int32_t>(FComposants.size()); }
  TControl* Components(int32_t AIndex) const { return FComposants[static_cast<size_t>(AIndex)].get(); }
  // AAutre is told (Notification with opRemove) when this control is
  // freed, and this one when AAutre is.
  void FreeNotification(TControl* AAutre);
  void RemoveFreeNotification(TControl* AAutre);

  uint8_t ComponentState = 0;
  bool EnConception() const { return ComponentState & csDesigning; }
  bool EnDestruction() const { return ComponentState & csDestroying; }

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);

  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  virtual void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
  plat::Rect BoundsRect() const { return {Left, Top, Left + Width, Top + Height}; }
  plat::Rect ClientRect() const { return {0, 0, Width, Height}; }
  TAlign Align = alNone;
  bool Enabled = true;
  // Changes `Enabled`; a control that relays its state overrides it.
  virtual void SetEnabled(bool AEnabled) {
    if (AEnabled == Enabled) return;
    Enabled = AEnabled;
    Perform(CM_ENABLEDCHANGED, 0, 0);
    Invalidate();
  }
  bool Visible = true;
  TFont Font;
  TCursor Cursor = crDefault;
  Chaine Caption;
  plat::Color Color = 0xF0F0F0;  // clBtnFace

  intptr_t Perform(uint32_t AMsg, intptr_t AWParam, intptr_t ALParam);
  virtual void WndProc(TMessage& AMessage);

  // Input (Input.h).
  uint32_t ControlStyle = csClickEvents | csCaptureMouse | csDoubleClicks;
  int32_t Tag = 0;
  Chaine Hint;
  bool ShowHint = false;
  TNotifyEvent OnClick, OnDblClick;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  // Stores the caption; CM_TEXTCHANGED follows when it changed.
  void SetText(const Chaine& ACaption);
  // Copies the font; CM_FONTCHANGED follows when it changed.
  void SetFont(const TFont& AFont);
  // Whether the control holds the mouse capture (graphic controls through
  // their parent's window); setting it takes or releases it.
  bool MouseCapture() const;
  void SetMouseCapture(bool ACapture);
  // The control's origin on the desktop (its parent chain's, with a window).
  plat::Point ClientToScreen(plat::Point APoint) const;
  plat::Point ScreenToClient(plat::Point APoint) const;
  virtual void Click();
  virtual void DblClick();

  // Asks for a repaint: the window's (or the parent window's) area is
  // invalidated when it exists; `Invalidations` counts the requests.
  void Invalidate();
  int32_t Invalidations() const { return FInvalidations; }

 protected:
  // What the control draws of itself on the context.
  virtual void PaintWindow(plat::Canvas&) {}
  // A control this one asked to hear of is being freed.
  virtual void Notification(TControl* AComposant, TOperation AOperation) {}
  virtual void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y);
  virtual void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y);
  virtual void MouseMove(TShiftState AShift, int32_t X, int32_t Y);
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}

 private:
  friend class TWinControl;
  friend void TraiterSouris(TControl& AControl, TMessage& AMessage);
  bool FClicking = false;
  TWinControl* FParent = nullptr;
  int32_t FInvalidations = 0;
  TControl* FOwner = nullptr;
  std::vector<TPossede<TControl>> FComposants;
  std::vector<TControl*> FNotifies;  // not owned
};

class TWinControl : public TControl {
 public:
  ~TWinControl() override;
  int32_t ControlCount() const { return static_cast<int32_t>(FControls.size()); }
  TControl* Controls(int32_t AIndex) const { return FControls[static_cast<size_t>(AIndex)]; }
  void WndProc(TMessage& AMessage) override;
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

  void CreateHandle(plat::WindowSystem& AFenetres);
  // Styles the window is created with, besides child and visible: a
  // top-level window (a popup, a hint) asks for its own.
  virtual uint32_t StyleFenetre() const { return 0; }
  void DestroyHandle();
  bool HandleAllocated() const { return FFenetres != nullptr; }
  plat::WindowId Handle() const { return FHandle; }
  // The window system of the window; nil without a window.
  plat::WindowSystem* Fenetres() const { return FFenetres; }
  // The control of a window of the toolkit (nil for another window).
  static TWinControl* FindControl(plat::WindowId AWindow);

  // Focus and tab order (Focus.h).
  bool TabStop = false;
  int32_t TabOrder() const;
  void SetTabOrder(int32_t AOrder);
  // The windowed children in tab order.
  const std::vector<TWinControl*>& TabList() const { return FTabList; }
  bool Focused() const;
  // Visible, enabled, with a window, up to the top of its chain.
  virtual bool CanFocus() const;
  // Takes the focus (its window is made when the parent has one); False
  // when it cannot.
  bool SetFocus();
  // Whether the focused control keeps this key for itself (else it goes to
  // the form as a dialog key: Tab, Enter, Escape, the arrows).
  virtual bool WantsKey(uint32_t) const { return false; }
  // Whether it takes characters (else they go to the form as dialog
  // characters, after KeyPress).
  virtual bool WantsChars() const { return false; }
  TNotifyEvent OnEnter, OnExit;
  std::function<void(TObject*, uint16_t&, TShiftState)> OnKeyDown, OnKeyUp;
  std::function<void(TObject*, char16_t&)> OnKeyPress;

 protected:
  virtual void KeyDown(uint16_t& AKey, TShiftState AShift);
  virtual void KeyUp(uint16_t& AKey, TShiftState AShift);
  virtual void KeyPress(char16_t& AKey);
  // The focus came (AAvant: the window that had it) or went.
  virtual void FocusGained(plat::WindowId AAvant);
  virtual void FocusLost();

 private:
  friend class TControl;
  friend bool TraiterEntreeFenetre(TWinControl& AControl, TMessage& AMessage);
  std::vector<TControl*> FControls;  // not owned
  std::vector<TWinControl*> FTabList;  // not owned
  TControl* FCaptureControl = nullptr;  // the graphic child holding the capture
  TControl* FMouseControl = nullptr;    // the graphic child under the mouse
  plat::WindowSystem* FFenetres = nullptr;
  plat::WindowId FHandle = plat::kNoWindow;
};

// The interfaces a control implements (IMVSkinnable, IMVArrondi...): no
// reference counting (the control's owner frees it); `QueryInterface`
// answers every interface registered with ZV_INTERFACE_CONTROLE that the
// control's class implements.
struct TInterfaceControle : virtual IInterface {
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }
  using TConversion = void* (*)(TInterfaceControle*);
  static bool Enregistrer(const TGUID& AIid, TConversion AConversion);

 protected:
  ~TInterfaceControle() = default;
};
#define ZV_INTERFACE_CONTROLE(I)                                                                            \
  [[maybe_unused]] static const bool ZvInterfaceControle##I = TInterfaceControle::Enregistrer(               \
      I::IID, [](TInterfaceControle* p) -> void* { return static_cast<void*>(dynamic_cast<I*>(p)); })

// Lays out the visible children of AParent that have an Align in ARect: the
// top ones from the top down, then the bottom ones from the bottom up, the
// left ones, the right ones, and the client ones in what remains; in the
// order of the child list.
void AlignerControles(TWinControl& AParent, plat::Rect ARect);

// A control that draws itself in `Paint` on `Canvas()`, the context of the
// paint message, valid during the paint only (its state restored after).
template <class TBase>
class TControlePeint : public TBase {
 protected:
  void PaintWindow(plat::Canvas& ADC) override {
    FCanvas = &ADC;
    // A context without its own engine draws with the toolkit's.
    plat::FontEngine* moteur = ADC.Engine;
    if (!moteur) ADC.Engine = &MoteurPolices();
    ADC.Save();
    Paint();
    ADC.Restore();
    ADC.Engine = moteur;
    FCanvas = nullptr;
  }
  virtual void Paint() {}
  plat::Canvas* Canvas() const { return FCanvas; }

 private:
  plat::Canvas* FCanvas = nullptr;
};

class TCustomControl : public TControlePeint<TWinControl> {};

class TGraphicControl : public TControlePeint<TControl> {
 public:
  void WndProc(TMessage& AMessage) override;
};

class TButton : public TWinControl {};

class TComboBox : public TWinControl {
 public:
  std::vector<Chaine> Items;
  int32_t ItemIndex = -1;
  Chaine Text;
};
