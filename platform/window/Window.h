// An in-process window model: windows in a tree with a z-order, the
// messages they receive, paint, focus, activation, capture, timers,
// cursors, a clipboard and the system's colours and metrics, over a
// headless desktop of virtual monitors. Nothing is shown: each top-level
// window draws into a picture of its own, and `HeadlessDesktop::Screenshot`
// composes them as a compositor would.
//
// Windows. `Create` makes a window, a child (`kStyleChild`, bounds in its
// parent's client coordinates) or a top-level one (bounds on the desktop).
// Siblings are kept in z-order, the last one on top; a window created or
// raised goes on top of its siblings, except that a top-level window
// without `kStyleTopmost` stays below the topmost ones. A window's shape
// (`SetShape`, window coordinates) limits where it is hit and drawn;
// `Shape` reads it back.
//
// Messages. `Send` calls the window's procedure at once; `Post` queues the
// message on the event loop. Mouse messages carry the point in the
// window's client coordinates in LParam (x in the low 16 bits, y in the
// high 16 bits, each signed), keys the key code in WParam, characters the
// UTF-16 unit in WParam. A mouse event goes to the window that holds the
// capture, or else to the topmost visible window whose shape holds the
// point, its deepest child first. In this order: when the window under the
// mouse changed, WM_MOUSELEAVE to the old one and WM_MOUSEHOVER (here: the
// mouse entered) to the new one; the target gets WM_NCHITTEST, then,
// without a capture, WM_SETCURSOR (WParam the window, LParam the hit test in
// the low 16 bits and the mouse message in the high 16 bits); a button press
// activates its top-level window (unless `kStyleNoActivate`), which first
// gets WM_NCACTIVATE and WM_ACTIVATE (the old one gets them with WParam 0);
// then the mouse message itself. A second press of the left button on the
// same window within the double-click time and 4 pixels of the first
// becomes WM_LBUTTONDBLCLK; input times are the desktop's input clock
// (`AdvanceInputTime`), so that synthetic input is the same on any machine. Keys and
// characters go to the window with the focus; `SetFocus` sends
// WM_KILLFOCUS to the old window, then WM_SETFOCUS to the new one.
//
// Paint. `Invalidate` adds a rectangle to a window's invalid area; the
// invalidations are coalesced and painted by one item posted on the event
// loop (so it runs after the messages posted before it, in a nested pump as
// well), or at once by `Update`. Painting a window sends it WM_ERASEBKGND
// and then WM_PAINT, WParam a `plat::Canvas*` over its top-level window's
// picture, its origin at the window's client corner and its clip the
// window's visible part within the invalid area; its children are painted
// after it. Outside a paint, `GetDC` gives such a canvas over the whole
// window (a device context), valid until the window is moved or destroyed.
//
// Scroll bars. A window created with `kStyleHScroll` or `kStyleVScroll`
// has that scroll bar of its own, drawn by the window system along its
// bottom (horizontal) or right (vertical) edge, `SystemMetric::
// kScrollBarWidth` thick, shown while its range is not empty (Max > Min).
// A shown bar is outside the client area (`ClientRect`): paints, clips and
// children stay out of it. The bar is two arrow buttons of its thickness at
// its ends and a square thumb between them at the place of its position.
// A left press on an arrow sends WM_HSCROLL or WM_VSCROLL with
// kSbLineUp/kSbLineDown, on the track before or after the thumb
// kSbPageUp/kSbPageDown, each followed by kSbEndScroll; a press on the
// thumb starts tracking: each move sends kSbThumbTrack with the position
// under the mouse, the release kSbThumbPosition with it, then
// kSbEndScroll. The message's WParam is the code in its low 16 bits and,
// for the thumb codes, the position in the high 16 bits. The window system
// never moves the position itself: the window sets it (`SetScrollPos`).
// A press on a bar is not a mouse message of the window.
//
// `ScrollWindow` moves the pixels of an area of the client (client
// coordinates) by (dx, dy) in the window's picture, as a window scroll
// does: what leaves the area is lost, the uncovered strip is invalidated,
// and the part of the invalid area inside the area moves with it.
//
// The system commands (kWmSysCommand) are the window's to handle; the
// window model offers what they ask for: `BeginMove` (the move command,
// kScMove) makes the top-level window of a window follow the mouse from
// where it is, by as much as the mouse moves, until the left button is
// released; meanwhile the mouse moves and that release reach no window.
//
// Timers run on the event loop: `SetTimer` posts WM_TIMER (WParam the
// timer's number) every period until `KillTimer` or the window's end.
//
// Thread contract: the event loop's owner thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Region.h"
#include "platform/image/Image.h"
#include "platform/loop/EventLoop.h"
#include "platform/text/Text.h"

namespace plat {

enum class WindowId : uint32_t {};
inline constexpr WindowId kNoWindow{};

enum WindowStyle : uint32_t {
  kStyleChild = 1,
  kStylePopup = 2,
  kStyleTool = 4,
  kStyleTopmost = 8,
  kStyleNoActivate = 16,
  kStyleBorder = 32,
  kStyleVisible = 64,
  kStyleHScroll = 128,
  kStyleVScroll = 256,
};

enum WindowMessageId : uint32_t {
  kWmActivate = 0x0006,
  kWmSetFocus = 0x0007,
  kWmKillFocus = 0x0008,
  kWmPaint = 0x000F,
  kWmEraseBkgnd = 0x0014,
  kWmSetCursor = 0x0020,
  kWmNcHitTest = 0x0084,
  kWmNcActivate = 0x0086,
  kWmKeyDown = 0x0100,
  kWmKeyUp = 0x0101,
  kWmChar = 0x0102,
  kWmSysCommand = 0x0112,
  kWmTimer = 0x0113,
  kWmHScroll = 0x0114,
  kWmVScroll = 0x0115,
  kWmMouseMove = 0x0200,
  kWmLButtonDown = 0x0201,
  kWmLButtonUp = 0x0202,
  kWmLButtonDblClk = 0x0203,
  kWmRButtonDown = 0x0204,
  kWmRButtonUp = 0x0205,
  kWmMouseWheel = 0x020A,
  kWmCaptureChanged = 0x0215,
  kWmMouseHover = 0x02A1,
  kWmMouseLeave = 0x02A3,
};

inline constexpr intptr_t kHitClient = 1;
// System commands (WParam of kWmSysCommand).
inline constexpr intptr_t kScMove = 0xF010, kScClose = 0xF060;

enum ScrollBarKind : uint8_t { kScrollHorz, kScrollVert };
enum ScrollCode : uint16_t {
  kSbLineUp = 0,
  kSbLineDown = 1,
  kSbPageUp = 2,
  kSbPageDown = 3,
  kSbThumbPosition = 4,
  kSbThumbTrack = 5,
  kSbTop = 6,
  kSbBottom = 7,
  kSbEndScroll = 8,
};
struct ScrollInfo {
  int32_t Min = 0, Max = 0, Pos = 0;
  bool Tracking = false;
  int32_t TrackPos = 0;
};
inline intptr_t ScrollParam(ScrollCode code, int32_t pos = 0) {
  return static_cast<intptr_t>(code | static_cast<uint32_t>(static_cast<uint16_t>(pos)) << 16);
}

struct WindowMessage {
  WindowId Window = kNoWindow;
  uint32_t Msg = 0;
  intptr_t WParam = 0, LParam = 0;
};
using WindowProc = std::function<intptr_t(const WindowMessage&)>;

inline intptr_t PointParam(int32_t x, int32_t y) {
  return static_cast<intptr_t>(static_cast<uint16_t>(x) | static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16);
}
inline Point ParamPoint(intptr_t l) {
  return {static_cast<int16_t>(l & 0xFFFF), static_cast<int16_t>((l >> 16) & 0xFFFF)};
}

// The system's colours and metrics, one table.
enum class SystemColor { kBtnFace, kHighlight, kHighlightText, kBtnShadow, kBtnHighlight, kWindow, kWindowText, kInfoBk };
enum class SystemMetric { kScrollBarWidth, kHintPause, kHintShortPause, kHintHidePause, kDoubleClickTime, kMenuAnimation,
                          kTooltipAnimation };
Color SystemColour(SystemColor c);
int32_t SystemMetricValue(SystemMetric m);
// Changes a system setting for the whole process (what a program switches
// off for a while, such as the menu animation).
void SetSystemMetricValue(SystemMetric m, int32_t value);
Font MenuFont();

// An in-process clipboard of texts.
class Clipboard {
 public:
  void SetText(const Chaine& text) { text_ = text; }
  const std::optional<Chaine>& Text() const { return text_; }
  void Clear() { text_.reset(); }

 private:
  std::optional<Chaine> text_;
};

struct Monitor {
  Rect Bounds, WorkArea;
};

class WindowSystem {
 public:
  explicit WindowSystem(EventLoop& loop);
  virtual ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  WindowId Create(WindowId parent, const Rect& bounds, uint32_t style, WindowProc proc);
  void Destroy(WindowId w);
  bool Exists(WindowId w) const;
  WindowId Parent(WindowId w) const;
  // Children from the bottom of the z-order to the top.
  std::vector<WindowId> Children(WindowId w) const;
  std::vector<WindowId> TopLevels() const;  // bottom to top
  void Show(WindowId w, bool visible);
  bool Visible(WindowId w) const;
  void SetBounds(WindowId w, const Rect& bounds);
  Rect Bounds(WindowId w) const;        // in the parent's client coordinates (the desktop's for a top-level)
  Rect ScreenBounds(WindowId w) const;  // on the desktop
  uint32_t Style(WindowId w) const;
  void BringToTop(WindowId w);
  void SetShape(WindowId w, std::optional<Region> shape);
  std::optional<Region> Shape(WindowId w) const;
  // The topmost visible window under a desktop point, its deepest child.
  WindowId WindowFromPoint(Point p) const;

  intptr_t Send(WindowId w, uint32_t msg, intptr_t wparam = 0, intptr_t lparam = 0);
  void Post(WindowId w, uint32_t msg, intptr_t wparam = 0, intptr_t lparam = 0);

  // The client area: the window less its shown scroll bars.
  Rect ClientRect(WindowId w) const;
  void SetScrollRange(WindowId w, ScrollBarKind bar, int32_t min, int32_t max);
  void SetScrollPos(WindowId w, ScrollBarKind bar, int32_t pos);
  ScrollInfo GetScrollInfo(WindowId w, ScrollBarKind bar) const;
  // Whether the bar is shown: the window has it and its range is not empty.
  bool ScrollBarShown(WindowId w, ScrollBarKind bar) const;
  // The bar's rectangle in the window's client coordinates (empty when not shown).
  Rect ScrollBarRect(WindowId w, ScrollBarKind bar) const;
  void ScrollWindow(WindowId w, int32_t dx, int32_t dy, const Rect& area);

  void Invalidate(WindowId w, std::optional<Rect> r = std::nullopt);
  void Update(WindowId w);
  bool PaintPending() const;
  // A device context over the window's client area.
  std::unique_ptr<Canvas> GetDC(WindowId w);
  // The picture a top-level window draws into.
  const Bitmap& Surface(WindowId w) const;

  void SetFocus(WindowId w);
  WindowId Focus() const { return focus_; }
  WindowId Active() const { return active_; }
  void SetCapture(WindowId w);
  void ReleaseCapture();
  WindowId Capture() const { return capture_; }
  // The move command (see above); the window being moved, kNoWindow when none.
  void BeginMove(WindowId w);
  WindowId Moving() const { return moving_; }

  void SetTimer(WindowId w, uintptr_t id, std::chrono::milliseconds period);
  void KillTimer(WindowId w, uintptr_t id);

  // Cursors by handle number; the one shown now.
  void RegisterCursor(int32_t handle, std::shared_ptr<const IconEntry> cursor) { cursors_[handle] = std::move(cursor); }
  std::shared_ptr<const IconEntry> CursorImage(int32_t handle) const;
  void SetCursor(int32_t handle) { cursor_ = handle; }
  int32_t CurrentCursor() const { return cursor_; }
  // The pointer's display count: each hide lowers it, each show raises it,
  // and the pointer shows while it is not negative. Returns the new count.
  int32_t ShowCursor(bool show) { return cursorCount_ += show ? 1 : -1; }
  bool CursorShown() const { return cursorCount_ >= 0; }
  // Where the mouse was last, on the desktop.
  Point CursorPos() const { return cursorPos_; }

  Clipboard& TheClipboard() { return clipboard_; }
  EventLoop& Loop() { return loop_; }

  // The input clock: what input is stamped with.
  void AdvanceInputTime(std::chrono::milliseconds d) { inputTime_ += d; }
  // Input from outside, at a desktop point.
  void MouseMove(Point p);
  void MouseButton(Point p, bool right, bool down);
  void MouseWheel(Point p, int32_t delta);
  void Key(uint32_t code, bool down);
  void Character(char16_t c);

 private:
  struct Window;
  Window* Find(WindowId w) const;
  Window* TopLevelOf(Window* w) const;
  Point ClientOrigin(const Window* w) const;  // its client corner on the desktop
  // On its top-level's surface: its client area, or (whole) the window with its bars.
  Region Visible(const Window* w, bool whole = false) const;
  WindowId Hit(const std::vector<WindowId>& siblings, Point p) const;
  void Activate(Window* top);
  void SchedulePaint();
  void PaintAll();
  void PaintTree(Window* w);
  Rect ClientArea(const Window* w) const;
  Rect BarRect(const Window* w, ScrollBarKind bar) const;
  void PaintBars(Window* w);
  // A left press on a scroll bar of w at client point p; False when p is on none.
  bool BarPress(Window* w, Point p);
  int32_t ThumbPos(const Window* w, ScrollBarKind bar, int32_t along) const;
  // The window a mouse event at p goes to, its hover and cursor messages sent.
  Window* MouseTarget(Point p, uint32_t msg);
  intptr_t ClientParam(const Window* w, Point p) const;

  EventLoop& loop_;
  std::map<WindowId, std::unique_ptr<Window>> windows_;
  std::vector<WindowId> topLevels_;
  uint32_t next_ = 0;
  WindowId focus_ = kNoWindow, active_ = kNoWindow, capture_ = kNoWindow, hover_ = kNoWindow;
  WindowId moving_ = kNoWindow;
  Point moveFrom_;
  bool paintPosted_ = false;
  std::map<int32_t, std::shared_ptr<const IconEntry>> cursors_;
  int32_t cursor_ = 0;
  int32_t cursorCount_ = 0;
  Point cursorPos_;
  Clipboard clipboard_;
  struct Press {
    std::chrono::milliseconds When;
    Point Where;
    WindowId Window;
  };
  std::optional<Press> lastLeftPress_;
  struct ThumbDrag {
    WindowId Window;
    ScrollBarKind Bar;
    int32_t Offset;  // from the thumb's start to the press, along the bar
  };
  std::optional<ThumbDrag> thumbDrag_;
  std::chrono::milliseconds inputTime_{0};
  std::map<std::pair<WindowId, uintptr_t>, EventLoop::TimerId> timers_;
};

// The desktop of a process without a display: virtual monitors and their
// work areas, the windows composed into a screenshot.
class HeadlessDesktop : public WindowSystem {
 public:
  // One monitor of 1920 x 1080, its work area above a 40-pixel task bar.
  explicit HeadlessDesktop(EventLoop& loop);
  std::vector<Monitor> Monitors;
  Rect DesktopBounds() const;
  // Every visible top-level window, bottom first, through its shape, on the
  // desktop's background colour.
  Bitmap Screenshot(Color background = 0x3C3C3C) const;
  // A click: press and release of the left (or right) button.
  void Click(Point p, bool right = false);
  void DoubleClick(Point p);
};

}  // namespace plat
