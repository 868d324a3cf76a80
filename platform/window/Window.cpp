/*
 * Keeps a tree of windows in memory, paints them into bitmaps and turns mouse and keyboard input
 * into messages for their procedures. Windows are named by id and looked up with Find, which gives
 * null once a window is destroyed. Send runs a procedure at once, and as that procedure may
 * destroy windows, a Window pointer may be dead afterwards. Invalidate records what to repaint and
 * posts a pass to the event loop, which paints parents before children into the top-level window's
 * surface. The headless desktop stacks those surfaces into a screenshot.
 */
#include "platform/window/Window.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

// System colours and metrics.

Color SystemColour(SystemColor c) {
  // Colours keep red in the low byte: 0xD77800 is red 0x00, green 0x78 = 120 and blue 0xD7 = 215.
  switch (c) {
    case SystemColor::kBtnFace: return 0xF0F0F0;
    case SystemColor::kHighlight: return 0xD77800;  // 0, 120, 215
    case SystemColor::kHighlightText: return 0xFFFFFF;
    case SystemColor::kBtnShadow: return 0xA0A0A0;
    case SystemColor::kBtnHighlight: return 0xFFFFFF;
    case SystemColor::kWindow: return 0xFFFFFF;
    case SystemColor::kWindowText: return 0x000000;
    case SystemColor::kInfoBk: return 0xE1FFFF;  // 255, 255, 225
  }
  return 0;
}

namespace {
// Built on first use, so a value can be set even during static initialisation. The window systems
// of a process share this map.
std::map<SystemMetric, int32_t>& ChangedMetrics() {
  static std::map<SystemMetric, int32_t> changed;
  return changed;
}
}  // namespace

// Repaints nothing by itself; a new scroll bar width is picked up when layout or painting next
// asks for it.
void SetSystemMetricValue(SystemMetric m, int32_t value) { ChangedMetrics()[m] = value; }

int32_t SystemMetricValue(SystemMetric m) {
  if (auto i = ChangedMetrics().find(m); i != ChangedMetrics().end()) return i->second;
  switch (m) {
    case SystemMetric::kScrollBarWidth: return 17;
    case SystemMetric::kHintPause: return 500;
    case SystemMetric::kHintShortPause: return 50;
    case SystemMetric::kHintHidePause: return 2500;
    case SystemMetric::kDoubleClickTime: return 500;
    case SystemMetric::kMenuAnimation: return 0;
    case SystemMetric::kTooltipAnimation: return 0;
  }
  return 0;
}

Font MenuFont() {
  Font f;
  f.Name = u"Arial";
  f.Size = 9;
  return f;
}

// Windows.

struct WindowSystem::Window {
  WindowId Id;
  WindowId ParentId;
  // Relative to the parent's corner, or to the screen for a top-level window.
  Rect Bounds;
  uint32_t Style;
  WindowProc Proc;
  std::vector<WindowId> Children;  // bottom to top
  // In the window's own coordinates; it limits both painting and mouse hits. No value means the
  // full rectangle.
  std::optional<Region> Shape;
  std::optional<Region> Invalid;  // client coordinates
  Bitmap Surface;                 // top-level windows only
  ScrollInfo Bars[2];
  bool BarsDirty = false;  // the bars are to be drawn again
};

WindowSystem::WindowSystem(EventLoop& loop) : loop_(loop) {}

WindowSystem::~WindowSystem() {
  // The timer callbacks hold this object's address, so they must not outlive it.
  for (auto& [key, timer] : timers_) loop_.CancelTimer(timer);
}

WindowSystem::Window* WindowSystem::Find(WindowId w) const {
  const auto it = windows_.find(w);
  return it == windows_.end() ? nullptr : it->second.get();
}

bool WindowSystem::Exists(WindowId w) const { return Find(w) != nullptr; }

WindowId WindowSystem::Create(WindowId parent, const Rect& bounds, uint32_t style, WindowProc proc) {
  Window* p = Find(parent);
  // A child needs a live parent. Without the child style the parent argument is ignored and the
  // window becomes top-level.
  if ((style & kStyleChild) && !p) return kNoWindow;
  const WindowId id{++next_};
  auto w = std::make_unique<Window>();
  *w = {id, (style & kStyleChild) ? parent : kNoWindow, bounds, style, std::move(proc), {}, {}, {}, {}, {}, false};
  if (!(style & kStyleChild)) w->Surface = Bitmap(bounds.Width(), bounds.Height(), 0xFFFFFF);
  windows_.emplace(id, std::move(w));
  if (style & kStyleChild)
    p->Children.push_back(id);
  else
    topLevels_.push_back(id);
  // A plain top-level window has just been added above the topmost ones; this moves it below them.
  BringToTop(id);
  if (style & kStyleVisible) Invalidate(id);
  return id;
}

// Takes the children down first, then clears what still refers to the window. Its procedure gets
// no message about this, not even for a lost capture.
void WindowSystem::Destroy(WindowId id) {
  Window* w = Find(id);
  if (!w) return;
  // Loops over a copy, since each child removes itself from the list.
  for (WindowId c : std::vector<WindowId>(w->Children)) Destroy(c);
  for (auto it = timers_.begin(); it != timers_.end();)
    if (it->first.first == id) {
      loop_.CancelTimer(it->second);
      it = timers_.erase(it);
    } else {
      ++it;
    }
  if (focus_ == id) focus_ = kNoWindow;
  if (active_ == id) active_ = kNoWindow;
  if (capture_ == id) capture_ = kNoWindow;
  if (hover_ == id) hover_ = kNoWindow;
  // MouseMove uses the dragged window without a null check, so a drag must end with its window.
  if (thumbDrag_ && thumbDrag_->Window == id) thumbDrag_.reset();
  if (moving_ == id) moving_ = kNoWindow;
  if (Window* p = Find(w->ParentId))
    std::erase(p->Children, id);
  else
    std::erase(topLevels_, id);
  windows_.erase(id);
}

WindowId WindowSystem::Parent(WindowId w) const {
  const Window* x = Find(w);
  return x ? x->ParentId : kNoWindow;
}

std::vector<WindowId> WindowSystem::Children(WindowId w) const {
  const Window* x = Find(w);
  return x ? x->Children : std::vector<WindowId>{};
}

std::vector<WindowId> WindowSystem::TopLevels() const { return topLevels_; }

void WindowSystem::Show(WindowId id, bool visible) {
  Window* w = Find(id);
  if (!w || ((w->Style & kStyleVisible) != 0) == visible) return;
  w->Style = visible ? w->Style | kStyleVisible : w->Style & ~static_cast<uint32_t>(kStyleVisible);
  if (visible) Invalidate(id);
  if (Window* p = Find(w->ParentId)) Invalidate(p->Id);
}

bool WindowSystem::Visible(WindowId id) const {
  for (const Window* w = Find(id); w; w = Find(w->ParentId))
    if (!(w->Style & kStyleVisible)) return false;
  // An unknown id skips the loop and must not count as visible.
  return Find(id) != nullptr;
}

void WindowSystem::SetBounds(WindowId id, const Rect& bounds) {
  Window* w = Find(id);
  if (!w) return;
  w->Bounds = bounds;
  // The new surface is blank even when just the position changed, so the whole client area is
  // invalidated below.
  if (!(w->Style & kStyleChild)) w->Surface = Bitmap(bounds.Width(), bounds.Height(), 0xFFFFFF);
  Invalidate(id);
  if (Window* p = Find(w->ParentId)) Invalidate(p->Id);
}

Rect WindowSystem::Bounds(WindowId id) const {
  const Window* w = Find(id);
  return w ? w->Bounds : Rect{};
}

// Adds up the offsets to the root: a child at (10, 20) in a top-level window at (100, 50) starts
// at (110, 70) on the screen. Null gives (0, 0).
Point WindowSystem::ClientOrigin(const Window* w) const {
  Point o{0, 0};
  for (; w; w = Find(w->ParentId)) o = {o.X + w->Bounds.Left, o.Y + w->Bounds.Top};
  return o;
}

Rect WindowSystem::ScreenBounds(WindowId id) const {
  const Window* w = Find(id);
  if (!w) return {};
  const Point o = ClientOrigin(w);
  return {o.X, o.Y, o.X + w->Bounds.Width(), o.Y + w->Bounds.Height()};
}

uint32_t WindowSystem::Style(WindowId id) const {
  const Window* w = Find(id);
  return w ? w->Style : 0;
}

void WindowSystem::BringToTop(WindowId id) {
  Window* w = Find(id);
  if (!w) return;
  if (Window* p = Find(w->ParentId)) {
    std::erase(p->Children, id);
    p->Children.push_back(id);
    return;
  }
  std::erase(topLevels_, id);
  // Above every window of its kind: a plain window stays below the topmost ones.
  auto at = topLevels_.end();
  // With the list [A, B, T] and T topmost, raising A gives [B, A, T].
  if (!(w->Style & kStyleTopmost))
    at = std::find_if(topLevels_.begin(), topLevels_.end(), [&](WindowId o) { return Find(o)->Style & kStyleTopmost; });
  topLevels_.insert(at, id);
}

void WindowSystem::SetShape(WindowId id, std::optional<Region> shape) {
  Window* w = Find(id);
  if (!w) return;
  w->Shape = std::move(shape);
  Invalidate(id);
}

std::optional<Region> WindowSystem::Shape(WindowId id) const {
  const Window* w = Find(id);
  return w ? w->Shape : std::nullopt;
}

// Searches from the top sibling down, with p in screen coordinates. The first window that holds
// the point ends the search, so the part of a child that sticks out of its parent is not hit.
WindowId WindowSystem::Hit(const std::vector<WindowId>& siblings, Point p) const {
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
    const Window* w = Find(*it);
    if (!(w->Style & kStyleVisible)) continue;
    const Point o = ClientOrigin(w);
    const int32_t x = p.X - o.X, y = p.Y - o.Y;
    if (x < 0 || y < 0 || x >= w->Bounds.Width() || y >= w->Bounds.Height()) continue;
    if (w->Shape && !w->Shape->Contains(x, y)) continue;
    // The bars belong to the window itself, even where a child reaches under them.
    const bool onBar = BarRect(w, kScrollHorz).Contains(x, y) || BarRect(w, kScrollVert).Contains(x, y);
    const WindowId child = onBar ? kNoWindow : Hit(w->Children, p);
    return child != kNoWindow ? child : w->Id;
  }
  return kNoWindow;
}

WindowId WindowSystem::WindowFromPoint(Point p) const { return Hit(topLevels_, p); }

// An unknown id or a window without a procedure gives 0, so callers can send to an id that may be
// gone.
intptr_t WindowSystem::Send(WindowId id, uint32_t msg, intptr_t wparam, intptr_t lparam) {
  Window* w = Find(id);
  if (!w || !w->Proc) return 0;
  const WindowProc proc = w->Proc;  // the window may go while its procedure runs
  return proc({id, msg, wparam, lparam});
}

void WindowSystem::Post(WindowId id, uint32_t msg, intptr_t wparam, intptr_t lparam) {
  // Holds the id and not a pointer: if the window is destroyed before the loop gets here, Send
  // does nothing.
  loop_.Post([this, id, msg, wparam, lparam] { Send(id, msg, wparam, lparam); });
}

// Paint.

WindowSystem::Window* WindowSystem::TopLevelOf(Window* w) const {
  while (w && w->ParentId != kNoWindow) w = Find(w->ParentId);
  return w;
}

// The whole flag adds the window's own scroll bars to its area. Ancestors still count with their
// client area alone, so a child cannot draw over a parent's bars. Siblings lying above are not cut
// out.
Region WindowSystem::Visible(const Window* w, bool whole) const {
  // The window's rectangle and shape within each ancestor's, on the
  // top-level surface (whose origin is the top-level window's corner).
  const Point base = ClientOrigin(TopLevelOf(const_cast<Window*>(w)));
  std::optional<Region> r;
  for (const Window* x = w; x; x = Find(x->ParentId)) {
    Region area = Region::Rectangle(whole && x == w ? Rect{0, 0, x->Bounds.Width(), x->Bounds.Height()} : ClientArea(x));
    if (x->Shape) area = area.Intersection(*x->Shape);
    const Point o = ClientOrigin(x);
    area.Offset(o.X - base.X, o.Y - base.Y);
    r = r ? r->Intersection(area) : area;
  }
  return r ? *r : Region();
}

// The rectangle is in client coordinates, and none means the whole client area. Areas add up until
// the next paint.
void WindowSystem::Invalidate(WindowId id, std::optional<Rect> rect) {
  Window* w = Find(id);
  if (!w) return;
  const Region area = Region::Rectangle(rect ? *rect : ClientArea(w));
  w->Invalid = w->Invalid ? w->Invalid->Union(area) : area;
  SchedulePaint();
}

bool WindowSystem::PaintPending() const {
  return std::any_of(windows_.begin(), windows_.end(), [](const auto& e) { return e.second->Invalid.has_value() || e.second->BarsDirty; });
}

void WindowSystem::SchedulePaint() {
  if (paintPosted_) return;
  paintPosted_ = true;
  loop_.Post([this] {
    // Cleared before painting, so that a window invalidated by a paint handler gets another pass.
    paintPosted_ = false;
    PaintAll();
  });
}

void WindowSystem::PaintAll() {
  for (WindowId t : std::vector<WindowId>(topLevels_))
    if (Window* w = Find(t)) PaintTree(w);
}

void WindowSystem::PaintTree(Window* w) {
  if (!(w->Style & kStyleVisible)) {
    // Nothing is lost by this: Show invalidates the whole client area when the window appears
    // again.
    w->Invalid.reset();
    return;
  }
  if (w->Invalid) {
    Region invalid = *w->Invalid;
    // Cleared before the messages, so an area that a handler invalidates is kept for the next
    // pass.
    w->Invalid.reset();
    Window* top = TopLevelOf(w);
    const Point o = ClientOrigin(w), base = ClientOrigin(top);
    invalid.Offset(o.X - base.X, o.Y - base.Y);
    Canvas dc(top->Surface);
    dc.SetViewportOrigin(o.X - base.X, o.Y - base.Y);
    dc.SelectClipRegion(Visible(w).Intersection(invalid));
    const WindowId id = w->Id;
    // The canvas is a local variable, so the procedure must not keep the pointer.
    Send(id, kWmEraseBkgnd, reinterpret_cast<intptr_t>(&dc));
    if (!Find(id)) return;
    Send(id, kWmPaint, reinterpret_cast<intptr_t>(&dc));
    if (!Find(id)) return;
    PaintBars(w);
    // The children lie over what was painted: they are painted again there.
    for (WindowId c : w->Children)
      if (Window* k = Find(c)) {
        // The area is shifted into the child's coordinates and cut to its size. If 0..100 is
        // invalid both ways and a child of size 50 sits at (80, 80), its part is 0..20 both ways.
        Region part = invalid;
        const Point ko = ClientOrigin(k);
        part.Offset(-(ko.X - base.X), -(ko.Y - base.Y));
        part = part.Intersection(Region::Rectangle(0, 0, k->Bounds.Width(), k->Bounds.Height()));
        if (!part.Empty()) k->Invalid = k->Invalid ? k->Invalid->Union(part) : part;
      }
  } else if (w->BarsDirty) {
    PaintBars(w);
  }
  // Children are visited even if this window had nothing to paint, as they may have invalid areas
  // of their own. The copy and Find let the loop go on when a handler destroys windows.
  for (WindowId c : std::vector<WindowId>(w->Children))
    if (Window* k = Find(c)) PaintTree(k);
}

// Scroll bars.

Rect WindowSystem::ClientArea(const Window* w) const {
  // A bar takes room when its style is set and its range is not empty. With 17-pixel bars, a 200
  // by 100 window showing both keeps 183 by 83.
  const int32_t t = SystemMetricValue(SystemMetric::kScrollBarWidth);
  Rect r{0, 0, w->Bounds.Width(), w->Bounds.Height()};
  if ((w->Style & kStyleVScroll) && w->Bars[kScrollVert].Max > w->Bars[kScrollVert].Min) r.Right = std::max(0, r.Right - t);
  if ((w->Style & kStyleHScroll) && w->Bars[kScrollHorz].Max > w->Bars[kScrollHorz].Min) r.Bottom = std::max(0, r.Bottom - t);
  return r;
}

// Empty when the bar is not shown. Both bars stop at the client edge: in a 200 by 100 window they
// leave a 17-pixel corner that belongs to neither and that PaintBars fills.
Rect WindowSystem::BarRect(const Window* w, ScrollBarKind bar) const {
  const uint32_t style = bar == kScrollHorz ? kStyleHScroll : kStyleVScroll;
  if (!(w->Style & style) || w->Bars[bar].Max <= w->Bars[bar].Min) return {};
  const Rect c = ClientArea(w);
  const int32_t t = SystemMetricValue(SystemMetric::kScrollBarWidth);
  return bar == kScrollHorz ? Rect{0, c.Bottom, c.Right, c.Bottom + t} : Rect{c.Right, 0, c.Right + t, c.Bottom};
}

Rect WindowSystem::ClientRect(WindowId id) const {
  const Window* w = Find(id);
  return w ? ClientArea(w) : Rect{};
}

bool WindowSystem::ScrollBarShown(WindowId id, ScrollBarKind bar) const {
  const Window* w = Find(id);
  return w && !BarRect(w, bar).IsEmpty();
}

Rect WindowSystem::ScrollBarRect(WindowId id, ScrollBarKind bar) const {
  const Window* w = Find(id);
  return w ? BarRect(w, bar) : Rect{};
}

void WindowSystem::SetScrollRange(WindowId id, ScrollBarKind bar, int32_t min, int32_t max) {
  Window* w = Find(id);
  if (!w) return;
  const Rect before = ClientArea(w);
  ScrollInfo& b = w->Bars[bar];
  b.Min = min;
  // A maximum below the minimum is raised to it, which empties the range and hides the bar.
  b.Max = std::max(min, max);
  b.Pos = std::clamp(b.Pos, b.Min, b.Max);
  // Showing or hiding a bar resizes the client area, so the old invalid area is replaced by the
  // whole new one.
  if (ClientArea(w) != before) {
    w->Invalid.reset();
    Invalidate(id);
  }
  w->BarsDirty = true;
  SchedulePaint();
}

// Sends no message. During a thumb drag the thumb is drawn at TrackPos, so the new Pos shows after
// the release.
void WindowSystem::SetScrollPos(WindowId id, ScrollBarKind bar, int32_t pos) {
  Window* w = Find(id);
  if (!w) return;
  ScrollInfo& b = w->Bars[bar];
  b.Pos = std::clamp(pos, b.Min, b.Max);
  w->BarsDirty = true;
  SchedulePaint();
}

ScrollInfo WindowSystem::GetScrollInfo(WindowId id, ScrollBarKind bar) const {
  const Window* w = Find(id);
  if (!w) return {};
  ScrollInfo i = w->Bars[bar];
  i.Tracking = thumbDrag_ && thumbDrag_->Window == id && thumbDrag_->Bar == bar;
  return i;
}

// The thumb's start along the bar (from the bar's start), for a position.
int32_t WindowSystem::ThumbPos(const Window* w, ScrollBarKind bar, int32_t pos) const {
  const Rect r = BarRect(w, bar);
  const int32_t t = SystemMetricValue(SystemMetric::kScrollBarWidth);
  const int32_t length = bar == kScrollHorz ? r.Width() : r.Height();
  // Two buttons and the thumb take t each, and the rest is travel. A bar of 183 with t = 17 leaves
  // 132, so position 50 in 0..100 starts the thumb at 17 + 66 = 83.
  const int32_t travel = std::max(0, length - 3 * t);
  const ScrollInfo& b = w->Bars[bar];
  const int64_t span = b.Max - b.Min;
  // The product is taken in 64 bits, as a wide range times the travel can pass 32 bits.
  return t + (span > 0 ? static_cast<int32_t>(static_cast<int64_t>(pos - b.Min) * travel / span) : 0);
}

void WindowSystem::PaintBars(Window* w) {
  w->BarsDirty = false;
  const Rect h = BarRect(w, kScrollHorz), v = BarRect(w, kScrollVert);
  if (!h.IsEmpty() && !v.IsEmpty()) {
    // The corner between both bars.
    Window* top = TopLevelOf(w);
    const Point o = ClientOrigin(w), base = ClientOrigin(top);
    Canvas dc(top->Surface);
    dc.SetViewportOrigin(o.X - base.X, o.Y - base.Y);
    dc.SelectClipRegion(Visible(w, true));
    dc.BrushColor = 0xF0F0F0;
    dc.FillRect({v.Left, h.Top, v.Right, h.Bottom});
  }
  for (ScrollBarKind bar : {kScrollHorz, kScrollVert}) {
    const Rect r = BarRect(w, bar);
    if (r.IsEmpty()) continue;
    Window* top = TopLevelOf(w);
    const Point o = ClientOrigin(w), base = ClientOrigin(top);
    Canvas dc(top->Surface);
    dc.SetViewportOrigin(o.X - base.X, o.Y - base.Y);
    Region clip = Visible(w, true);
    Region area = Region::Rectangle(r);
    area.Offset(o.X - base.X, o.Y - base.Y);
    dc.SelectClipRegion(clip.Intersection(area));
    const int32_t t = SystemMetricValue(SystemMetric::kScrollBarWidth);
    const ScrollInfo& b = w->Bars[bar];
    // While it is dragged, the thumb follows the mouse even if the window's procedure does not
    // move Pos.
    const int32_t thumb = ThumbPos(w, bar, thumbDrag_ && thumbDrag_->Window == w->Id && thumbDrag_->Bar == bar ? b.TrackPos : b.Pos);
    dc.BrushColor = 0xF0F0F0;
    dc.FillRect(r);
    const auto part = [&](int32_t from) {
      return bar == kScrollHorz ? Rect{r.Left + from, r.Top, r.Left + from + t, r.Bottom}
                                : Rect{r.Left, r.Top + from, r.Right, r.Top + from + t};
    };
    const int32_t length = bar == kScrollHorz ? r.Width() : r.Height();
    dc.BrushColor = 0xCDCDCD;
    for (const Rect& k : {part(0), part(length - t), part(thumb)}) {
      dc.FillRect(k);
      dc.BrushColor = 0xA0A0A0;
      dc.FrameRect(k);
      dc.BrushColor = 0xCDCDCD;
    }
    // The arrows: a small triangle in each button.
    dc.PenColor = 0x606060;
    // The lines grow from the tip: the first spans c to c + 1, the last c - 3 to c + 4. The second
    // line of each pair mirrors the arrow in the far button.
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t c = t / 2;
      if (bar == kScrollHorz) {
        dc.MoveTo(r.Left + c - 2 + i, r.Top + c - i);
        dc.LineTo(r.Left + c - 2 + i, r.Top + c + i + 1);
        dc.MoveTo(r.Left + length - t + c + 1 - i, r.Top + c - i);
        dc.LineTo(r.Left + length - t + c + 1 - i, r.Top + c + i + 1);
      } else {
        dc.MoveTo(r.Left + c - i, r.Top + c - 2 + i);
        dc.LineTo(r.Left + c + i + 1, r.Top + c - 2 + i);
        dc.MoveTo(r.Left + c - i, r.Top + length - t + c + 1 - i);
        dc.LineTo(r.Left + c + i + 1, r.Top + length - t + c + 1 - i);
      }
    }
  }
}

// Takes p in client coordinates. True means that a bar took the press, and the window then gets no
// button-down message.
bool WindowSystem::BarPress(Window* w, Point p) {
  for (ScrollBarKind bar : {kScrollHorz, kScrollVert}) {
    const Rect r = BarRect(w, bar);
    if (!r.Contains(p.X, p.Y)) continue;
    const uint32_t msg = bar == kScrollHorz ? kWmHScroll : kWmVScroll;
    const int32_t t = SystemMetricValue(SystemMetric::kScrollBarWidth);
    const int32_t along = bar == kScrollHorz ? p.X - r.Left : p.Y - r.Top;
    const int32_t length = bar == kScrollHorz ? r.Width() : r.Height();
    const int32_t thumb = ThumbPos(w, bar, w->Bars[bar].Pos);
    const WindowId id = w->Id;
    ScrollCode code;
    // The buttons are tested before the thumb. With a length of 183, t = 17 and the thumb at 83,
    // 0..16 is line up, 17..82 page up, 83..99 the thumb, 100..165 page down and from 166 on line
    // down.
    if (along < t)
      code = kSbLineUp;
    else if (along >= length - t)
      code = kSbLineDown;
    else if (along < thumb)
      code = kSbPageUp;
    else if (along >= thumb + t)
      code = kSbPageDown;
    else {
      w->Bars[bar].TrackPos = w->Bars[bar].Pos;
      // The difference is the grab point inside the thumb, which keeps the thumb from jumping to
      // the pointer.
      thumbDrag_ = ThumbDrag{id, bar, along - thumb};
      return true;
    }
    // Pos is not changed here; the procedure has to call SetScrollPos. It may also destroy the
    // window, so both messages go by the copied id.
    Send(id, msg, ScrollParam(code));
    Send(id, msg, ScrollParam(kSbEndScroll));
    return true;
  }
  return false;
}

// Moves pixels and the invalid area, but neither child windows nor scroll positions.
void WindowSystem::ScrollWindow(WindowId id, int32_t dx, int32_t dy, const Rect& area) {
  Window* w = Find(id);
  if (!w || (dx == 0 && dy == 0)) return;
  const Rect a = area.Intersect(ClientArea(w));
  if (a.IsEmpty()) return;
  Window* top = TopLevelOf(w);
  const Point o = ClientOrigin(w), base = ClientOrigin(top);
  const int32_t ox = o.X - base.X, oy = o.Y - base.Y;
  Bitmap& s = top->Surface;
  // Copy in the order that reads each pixel before it is overwritten.
  const Rect dest = a.Offset(dx, dy).Intersect(a);
  // Reading from a copy makes the loop order irrelevant whichever way the pixels move, at the
  // price of copying the whole surface.
  const Bitmap before = s;
  for (int32_t y = dest.Top; y < dest.Bottom; ++y)
    for (int32_t x = dest.Left; x < dest.Right; ++x) s.SetPixel(x + ox, y + oy, before.Pixel(x - dx + ox, y - dy + oy));
  // The invalid part of the area moves with it; the uncovered strip is invalid.
  Region inside = Region::Rectangle(a);
  if (w->Invalid) {
    Region moved = w->Invalid->Intersection(inside);
    const Region rest = w->Invalid->Difference(inside);
    moved.Offset(dx, dy);
    w->Invalid = rest.Union(moved.Intersection(inside));
    // An empty region would still count as pending paint.
    if (w->Invalid->Empty()) w->Invalid.reset();
  }
  const Region uncovered = inside.Difference(Region::Rectangle(dest));
  if (!uncovered.Empty()) {
    w->Invalid = w->Invalid ? w->Invalid->Union(uncovered) : uncovered;
    SchedulePaint();
  }
}

// Paints the window and its children at once, without waiting for the loop. A pass already posted
// still runs and paints what is left.
void WindowSystem::Update(WindowId id) {
  if (Window* w = Find(id)) PaintTree(w);
}

// The caller owns the canvas. Its origin and clip are worked out once, so they go out of date when
// the window moves or changes shape.
std::unique_ptr<Canvas> WindowSystem::GetDC(WindowId id) {
  Window* w = Find(id);
  if (!w) return nullptr;
  Window* top = TopLevelOf(w);
  const Point o = ClientOrigin(w), base = ClientOrigin(top);
  auto dc = std::make_unique<Canvas>(top->Surface);
  dc->SetViewportOrigin(o.X - base.X, o.Y - base.Y);
  dc->SelectClipRegion(Visible(w));
  return dc;
}

// A child gives its top-level window's surface; an unknown id gives an empty bitmap.
const Bitmap& WindowSystem::Surface(WindowId id) const {
  static const Bitmap none;
  Window* top = TopLevelOf(Find(id));
  return top ? top->Surface : none;
}

// Focus, activation, capture.

void WindowSystem::SetFocus(WindowId id) {
  if (id == focus_ || (id != kNoWindow && !Find(id))) return;
  const WindowId old = focus_;
  // Changed before the messages, so a handler that calls SetFocus starts from the new state.
  focus_ = id;
  if (old != kNoWindow) Send(old, kWmKillFocus, static_cast<intptr_t>(id));
  if (id != kNoWindow) Send(id, kWmSetFocus, static_cast<intptr_t>(old));
}

// Changes neither the stacking order nor the focus. The old window is told before the new one.
void WindowSystem::Activate(Window* top) {
  if (!top || top->Id == active_ || (top->Style & kStyleNoActivate)) return;
  const WindowId old = active_;
  active_ = top->Id;
  if (old != kNoWindow) {
    Send(old, kWmNcActivate, 0);
    Send(old, kWmActivate, 0, static_cast<intptr_t>(top->Id));
  }
  Send(top->Id, kWmNcActivate, 1);
  Send(top->Id, kWmActivate, 1, static_cast<intptr_t>(old));
}

void WindowSystem::SetCapture(WindowId id) {
  if (id == capture_) return;
  const WindowId old = capture_;
  // An unknown id releases the capture.
  capture_ = Find(id) ? id : kNoWindow;
  if (old != kNoWindow) Send(old, kWmCaptureChanged, 0, static_cast<intptr_t>(capture_));
}

void WindowSystem::ReleaseCapture() { SetCapture(kNoWindow); }

// Timers and cursors.

void WindowSystem::SetTimer(WindowId id, uintptr_t number, std::chrono::milliseconds period) {
  if (!Find(id)) return;
  // Without this, the old timer would keep running with no entry left to cancel it.
  KillTimer(id, number);
  timers_[{id, number}] =
      loop_.AddTimer(period, [this, id, number] { Send(id, kWmTimer, static_cast<intptr_t>(number)); }, true);
}

void WindowSystem::KillTimer(WindowId id, uintptr_t number) {
  const auto it = timers_.find({id, number});
  if (it == timers_.end()) return;
  loop_.CancelTimer(it->second);
  timers_.erase(it);
}

std::shared_ptr<const IconEntry> WindowSystem::CursorImage(int32_t handle) const {
  const auto it = cursors_.find(handle);
  return it == cursors_.end() ? nullptr : it->second;
}

// Input.

intptr_t WindowSystem::ClientParam(const Window* w, Point p) const {
  const Point o = ClientOrigin(w);
  return PointParam(p.X - o.X, p.Y - o.Y);
}

WindowSystem::Window* WindowSystem::MouseTarget(Point p, uint32_t msg) {
  cursorPos_ = p;
  const WindowId under = WindowFromPoint(p);
  if (under != hover_) {
    const WindowId old = hover_;
    hover_ = under;
    if (old != kNoWindow) Send(old, kWmMouseLeave);
    if (under != kNoWindow) Send(under, kWmMouseHover, 0, ClientParam(Find(under), p));
  }
  // The capture window gets the mouse wherever it is, while the hover state above still follows
  // the pointer.
  const WindowId target = capture_ != kNoWindow ? capture_ : under;
  Window* w = Find(target);
  if (!w) return nullptr;
  const intptr_t hit = Send(target, kWmNcHitTest, 0, PointParam(p.X, p.Y));
  // A hit result of 0 counts as client. The mouse message is packed above the low 16 bits.
  if (capture_ == kNoWindow) Send(target, kWmSetCursor, static_cast<intptr_t>(target), (hit ? hit : kHitClient) | static_cast<intptr_t>(msg) << 16);
  // Looked up again because the handlers may have destroyed the window; callers must stop on null.
  return Find(target);
}

void WindowSystem::BeginMove(WindowId id) {
  Window* w = Find(id);
  if (!w) return;
  // Dragging a child moves its whole top-level window, starting from the last recorded pointer
  // position.
  moving_ = TopLevelOf(w)->Id;
  moveFrom_ = cursorPos_;
}

void WindowSystem::MouseMove(Point p) {
  // A thumb drag comes first, then a window move. In both, no window gets kWmMouseMove.
  if (thumbDrag_) {
    cursorPos_ = p;
    Window* w = Find(thumbDrag_->Window);
    const ScrollBarKind bar = thumbDrag_->Bar;
    const Rect r = BarRect(w, bar);
    const Point o = ClientOrigin(w);
    const int32_t t = SystemMetricValue(SystemMetric::kScrollBarWidth);
    const int32_t along = (bar == kScrollHorz ? p.X - o.X - r.Left : p.Y - o.Y - r.Top) - thumbDrag_->Offset;
    // At least 1, as it is the divisor below.
    const int32_t travel = std::max(1, (bar == kScrollHorz ? r.Width() : r.Height()) - 3 * t);
    ScrollInfo& b = w->Bars[bar];
    // The inverse of ThumbPos: a thumb start of 83 gives (83 - 17) * 100 / 132 = 50. The clamp
    // keeps the result in range when the pointer leaves the bar.
    const int32_t pos = b.Min + static_cast<int32_t>(static_cast<int64_t>(std::clamp(along - t, 0, travel)) * (b.Max - b.Min) / travel);
    if (pos != b.TrackPos) {
      b.TrackPos = pos;
      w->BarsDirty = true;
      SchedulePaint();
      Send(w->Id, bar == kScrollHorz ? kWmHScroll : kWmVScroll, ScrollParam(kSbThumbTrack, pos));
    }
    return;
  }
  if (moving_ != kNoWindow) {
    Rect b = Bounds(moving_);
    b.Left += p.X - moveFrom_.X;
    b.Right += p.X - moveFrom_.X;
    b.Top += p.Y - moveFrom_.Y;
    b.Bottom += p.Y - moveFrom_.Y;
    moveFrom_ = p;
    cursorPos_ = p;
    SetBounds(moving_, b);
    return;
  }
  if (Window* w = MouseTarget(p, kWmMouseMove)) Send(w->Id, kWmMouseMove, 0, ClientParam(w, p));
}

void WindowSystem::MouseButton(Point p, bool right, bool down) {
  // The release that ends a move is not passed on to a window.
  if (moving_ != kNoWindow && !right && !down) {
    moving_ = kNoWindow;
    cursorPos_ = p;
    return;
  }
  uint32_t msg = right ? (down ? kWmRButtonDown : kWmRButtonUp) : (down ? kWmLButtonDown : kWmLButtonUp);
  if (thumbDrag_ && !right && !down) {
    const ThumbDrag d = *thumbDrag_;
    // Ended before the messages, so handlers see Tracking off and the thumb is painted at Pos
    // again.
    thumbDrag_.reset();
    if (Window* w = Find(d.Window)) {
      const uint32_t m = d.Bar == kScrollHorz ? kWmHScroll : kWmVScroll;
      w->BarsDirty = true;
      SchedulePaint();
      Send(d.Window, m, ScrollParam(kSbThumbPosition, w->Bars[d.Bar].TrackPos));
      Send(d.Window, m, ScrollParam(kSbEndScroll));
    }
    return;
  }
  Window* w = MouseTarget(p, msg);
  if (!w) return;
  const WindowId id = w->Id;
  if (down) {
    Activate(TopLevelOf(w));
    // Activation handlers may have destroyed the window that was pressed.
    if (!Find(id)) return;
    if (!right && capture_ == kNoWindow) {
      const Point o = ClientOrigin(w);
      if (BarPress(w, {p.X - o.X, p.Y - o.Y})) return;
    }
    if (!right) {
      // A second press must hit the same window, within the double-click time and at most 4 pixels
      // away on each axis.
      const bool second = lastLeftPress_ && lastLeftPress_->Window == id &&
                          inputTime_ - lastLeftPress_->When <= std::chrono::milliseconds(SystemMetricValue(SystemMetric::kDoubleClickTime)) &&
                          std::abs(p.X - lastLeftPress_->Where.X) <= 4 && std::abs(p.Y - lastLeftPress_->Where.Y) <= 4;
      if (second) {
        msg = kWmLButtonDblClk;
        // Forgotten, so a quick third press counts as a new first one.
        lastLeftPress_.reset();
      } else {
        lastLeftPress_ = Press{inputTime_, p, id};
      }
    }
  }
  Send(id, msg, 0, ClientParam(Find(id), p));
}

void WindowSystem::MouseWheel(Point p, int32_t delta) {
  const WindowId target = focus_ != kNoWindow ? focus_ : WindowFromPoint(p);
  // The delta sits in the high word as 16 signed bits: -120 becomes 0xFF880000. The position stays
  // in screen coordinates.
  Send(target, kWmMouseWheel, static_cast<intptr_t>(static_cast<uint32_t>(static_cast<int16_t>(delta)) << 16), PointParam(p.X, p.Y));
}

void WindowSystem::Key(uint32_t code, bool down) {
  if (focus_ != kNoWindow) Send(focus_, down ? kWmKeyDown : kWmKeyUp, static_cast<intptr_t>(code));
}

void WindowSystem::Character(char16_t c) {
  if (focus_ != kNoWindow) Send(focus_, kWmChar, static_cast<intptr_t>(c));
}

// The headless desktop.

HeadlessDesktop::HeadlessDesktop(EventLoop& loop) : WindowSystem(loop) {
  Monitors.push_back({{0, 0, 1920, 1080}, {0, 0, 1920, 1040}});
}

Rect HeadlessDesktop::DesktopBounds() const {
  // The empty start is replaced by the first monitor, so (0, 0) is not pulled into the result when
  // the monitors lie elsewhere.
  Rect r;
  for (const Monitor& m : Monitors)
    r = r.IsEmpty() ? m.Bounds
                    : Rect{std::min(r.Left, m.Bounds.Left), std::min(r.Top, m.Bounds.Top), std::max(r.Right, m.Bounds.Right),
                           std::max(r.Bottom, m.Bounds.Bottom)};
  return r;
}

// Shows the surfaces as last painted; pending areas are not painted first. Windows are drawn
// bottom to top, so higher ones cover lower ones.
Bitmap HeadlessDesktop::Screenshot(Color background) const {
  const Rect d = DesktopBounds();
  Bitmap shot(d.Width(), d.Height(), background);
  Canvas c(shot);
  for (WindowId t : TopLevels()) {
    if (!Visible(t)) continue;
    const Rect b = ScreenBounds(t);
    Region area = Shape(t) ? *Shape(t) : Region::Rectangle(0, 0, b.Width(), b.Height());
    // Monitors can lie left of or above (0, 0), so positions are measured from the desktop's
    // corner.
    area.Offset(b.Left - d.Left, b.Top - d.Top);
    c.SelectClipRegion(area);
    c.Draw(b.Left - d.Left, b.Top - d.Top, Surface(t));
  }
  return shot;
}

void HeadlessDesktop::Click(Point p, bool right) {
  MouseButton(p, right, true);
  MouseButton(p, right, false);
}

void HeadlessDesktop::DoubleClick(Point p) {
  Click(p);
  // The 100 ms are below the default double-click time of 500; with a limit set under 100, this
  // would give two single clicks.
  AdvanceInputTime(std::chrono::milliseconds(100));
  Click(p);
}

}  // namespace plat
