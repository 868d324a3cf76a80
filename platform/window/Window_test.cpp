/*
 * Drives a headless desktop with synthetic input and checks which window procedures are called,
 * with what and in what order. Two fixtures each own an event loop, a desktop on it and lists that
 * the window procedures append to; a test acts, then compares the lists with literal text. Sent
 * messages land there during the call, while paints and timers need the loop to be pumped, unless
 * Update forces the paint. Expected texts hold decimal message numbers: 513 is 0x0201,
 * kWmLButtonDown.
 */
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using plat::WindowId;

// A desktop whose windows note every message they get, as "window:message".
struct Bureau {
  // The desktop keeps a reference to the loop, so the loop must be declared first, to be destroyed
  // last.
  plat::EventLoop loop;
  plat::HeadlessDesktop desktop{loop};
  std::vector<std::string> journal;
  std::vector<std::pair<WindowId, plat::Point>> clics;

  WindowId Fenetre(WindowId parent, const plat::Rect& r, uint32_t style, const char* nom, plat::Color fond = 0xFFFFFF) {
    return desktop.Create(parent, r, style | plat::kStyleVisible, [this, nom, fond, r](const plat::WindowMessage& m) -> intptr_t {
      journal.push_back(std::string(nom) + ":" + std::to_string(m.Msg));
      // The second press of a double click counts as well; the point is in the receiver's client
      // coordinates.
      if (m.Msg == plat::kWmLButtonDown || m.Msg == plat::kWmLButtonDblClk) clics.push_back({m.Window, plat::ParamPoint(m.LParam)});
      if (m.Msg == plat::kWmEraseBkgnd) {
        auto* dc = reinterpret_cast<plat::Canvas*>(m.WParam);
        dc->BrushColor = fond;
        dc->FillRect({0, 0, r.Width(), r.Height()});
        return 1;
      }
      return m.Msg == plat::kWmNcHitTest ? plat::kHitClient : 0;
    });
  }
  size_t Compte(const std::string& entree) const {
    return static_cast<size_t>(std::count(journal.begin(), journal.end(), entree));
  }
};

TEST(Window, AClickReachesTheTopmostWindowUnderThePointThroughItsShape) {
  Bureau b;
  const WindowId a = b.Fenetre(plat::kNoWindow, {0, 0, 100, 100}, 0, "a");
  const WindowId dessus = b.Fenetre(plat::kNoWindow, {50, 50, 150, 150}, 0, "b");
  const WindowId enfant = b.Fenetre(dessus, {30, 30, 60, 60}, plat::kStyleChild, "c");
  // On the desktop this shape covers 75 to 150 both ways, and the child 80 to 110.
  b.desktop.SetShape(dessus, plat::Region::Rectangle(25, 25, 100, 100));
  EXPECT_EQ(b.desktop.Shape(dessus), plat::Region::Rectangle(25, 25, 100, 100));  // read back
  b.journal.clear();
  // 60 less b's corner at 50 is 10, before the shape's start at 25, so the press falls through to
  // a.
  b.desktop.Click({60, 60});  // in b's rectangle, outside its shape
  b.desktop.Click({130, 130});  // in b's shape, beside its child
  b.desktop.Click({85, 85});  // b's child
  ASSERT_EQ(b.clics.size(), 3u);
  EXPECT_EQ(b.clics[0], (std::pair<WindowId, plat::Point>{a, {60, 60}}));
  EXPECT_EQ(b.clics[1], (std::pair<WindowId, plat::Point>{dessus, {80, 80}}));
  EXPECT_EQ(b.clics[2], (std::pair<WindowId, plat::Point>{enfant, {5, 5}}));
  // The first press, in order: entered, hit test, cursor, activation, the press.
  const std::vector<std::string> premier(b.journal.begin(), b.journal.begin() + 7);
  // The seventh entry is already the hit test of the release. No deactivation precedes a's
  // activation, as creating the windows made none active.
  EXPECT_EQ(premier, (std::vector<std::string>{"a:673", "a:132", "a:32", "a:134", "a:6", "a:513", "a:132"}));
  EXPECT_EQ(b.desktop.Active(), dessus);  // the child's top-level window
  EXPECT_EQ(b.Compte("a:675"), 1u);       // left once
}

TEST(Window, TheCaptureKeepsTheMouse) {
  Bureau b;
  const WindowId a = b.Fenetre(plat::kNoWindow, {0, 0, 100, 100}, 0, "a");
  b.Fenetre(plat::kNoWindow, {200, 0, 300, 100}, 0, "b");
  b.desktop.SetCapture(a);
  b.journal.clear();
  b.desktop.Click({250, 50});
  ASSERT_EQ(b.clics.size(), 1u);
  // The point stays relative to a although it lies over b, so x is 250 in a window 100 wide.
  EXPECT_EQ(b.clics[0], (std::pair<WindowId, plat::Point>{a, {250, 50}}));
  EXPECT_EQ(b.Compte("a:32"), 0u);  // no cursor asked while captured
  EXPECT_EQ(b.Compte("b:513"), 0u);
  b.desktop.ReleaseCapture();
  EXPECT_EQ(b.Compte("a:533"), 1u);  // capture changed
  b.desktop.Click({250, 50});
  EXPECT_EQ(b.Compte("b:513"), 1u);
}

TEST(Window, InvalidationsAreCoalescedIntoOnePaint) {
  Bureau b;
  const WindowId a = b.Fenetre(plat::kNoWindow, {10, 10, 60, 40}, 0, "a", 0x0000FF);
  const WindowId c = b.Fenetre(a, {5, 5, 15, 10}, plat::kStyleChild, "c", 0x00FF00);
  // Runs any paint that creation left pending, so that the journal then holds only the paint under
  // test.
  b.loop.ProcessPending();
  b.journal.clear();
  b.desktop.Invalidate(a);
  b.desktop.Invalidate(a, plat::Rect{0, 0, 5, 5});
  b.desktop.Invalidate(a);
  EXPECT_TRUE(b.journal.empty());  // nothing painted yet
  b.loop.ProcessPending();
  EXPECT_EQ(b.journal, (std::vector<std::string>{"a:20", "a:15", "c:20", "c:15"}));
  EXPECT_FALSE(b.desktop.PaintPending());
  // A reference, not a copy: the later checks read the same live picture after Update and after
  // drawing through dc.
  const plat::Bitmap& surface = b.desktop.Surface(a);
  EXPECT_EQ(surface.Pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(surface.Pixel(5, 5), 0x00FF00u);   // the child at its place
  // Right and bottom edges are exclusive: the child ends at (14, 9), so this pixel is a's again.
  EXPECT_EQ(surface.Pixel(15, 10), 0x0000FFu);
  // Update paints at once; a device context draws outside a paint.
  b.journal.clear();
  b.desktop.Invalidate(c);
  b.desktop.Update(c);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"c:20", "c:15"}));
  auto dc = b.desktop.GetDC(c);
  dc->BrushColor = 0;
  dc->FillRect({0, 0, 100, 100});  // clipped to the child
  EXPECT_EQ(surface.Pixel(14, 9), 0u);
  EXPECT_EQ(surface.Pixel(15, 9), 0x0000FFu);
  const plat::Bitmap shot = b.desktop.Screenshot(0x111111);
  EXPECT_EQ(shot.Pixel(9, 9), 0x111111u);
  EXPECT_EQ(shot.Pixel(10, 10), 0x0000FFu);
  // Desktop (15, 15) less a's corner (10, 10) is surface pixel (5, 5), which dc has just
  // blackened.
  EXPECT_EQ(shot.Pixel(15, 15), 0u);
}

TEST(Window, FocusKeysDoubleClicksAndTimers) {
  Bureau b;
  const WindowId a = b.Fenetre(plat::kNoWindow, {0, 0, 100, 100}, 0, "a");
  const WindowId c = b.Fenetre(a, {0, 0, 10, 10}, plat::kStyleChild, "c");
  b.desktop.SetFocus(a);
  b.desktop.SetFocus(c);
  b.journal.clear();
  b.desktop.Key(65, true);
  b.desktop.Character(u'a');
  b.desktop.Key(65, false);
  EXPECT_EQ(b.journal, (std::vector<std::string>{"c:256", "c:258", "c:257"}));
  EXPECT_EQ(b.Compte("a:8"), 0u);
  // The point lies outside c, which ends at 10, so a gets the first press as 513 and the second as
  // 515.
  b.desktop.DoubleClick({50, 50});
  EXPECT_EQ(b.Compte("a:515"), 1u);
  EXPECT_EQ(b.Compte("a:513"), 1u);
  // The input clock is moved by hand, so the gap is a full second however fast the test runs.
  b.desktop.AdvanceInputTime(std::chrono::milliseconds(1000));
  b.desktop.Click({50, 50});
  EXPECT_EQ(b.Compte("a:513"), 2u);  // too late for a double click
  b.desktop.SetTimer(a, 7, std::chrono::milliseconds(1));
  // Two ticks are awaited because one would not show that the timer repeats; the 30 seconds only
  // bound the wait.
  EXPECT_TRUE(b.loop.RunUntil([&] { return b.Compte("a:275") >= 2; }, std::chrono::seconds(30)));
  b.desktop.KillTimer(a, 7);
  // Destroying a takes its child c along. The focus was given to c, and it must not go on naming a
  // destroyed window.
  b.desktop.Destroy(a);
  EXPECT_FALSE(b.desktop.Exists(c));
  EXPECT_EQ(b.desktop.Focus(), plat::kNoWindow);
  b.desktop.TheClipboard().SetText(u"copié");
  EXPECT_EQ(b.desktop.TheClipboard().Text(), Chaine(u"copié"));
  EXPECT_EQ(plat::SystemColour(plat::SystemColor::kBtnFace), 0xF0F0F0u);
  EXPECT_EQ(plat::SystemMetricValue(plat::SystemMetric::kScrollBarWidth), 17);
}


TEST(Window, TopmostWindowsStayAboveAndNoActivateOnesDoNotActivate) {
  Bureau b;
  const WindowId haut = b.Fenetre(plat::kNoWindow, {0, 0, 50, 50}, plat::kStyleTopmost | plat::kStyleNoActivate, "t");
  const WindowId a = b.Fenetre(plat::kNoWindow, {0, 0, 100, 100}, plat::kStylePopup, "a");
  EXPECT_EQ(b.desktop.TopLevels(), (std::vector<WindowId>{a, haut}));  // created later, still below
  // Raising a cannot lift it over the topmost haut, which still wins the point both cover.
  b.desktop.BringToTop(a);
  EXPECT_EQ(b.desktop.WindowFromPoint({10, 10}), haut);
  b.desktop.Click({10, 10});
  EXPECT_EQ(b.desktop.Active(), plat::kNoWindow);  // no activation
  EXPECT_EQ(b.clics.size(), 1u);
  b.desktop.Click({70, 70});
  EXPECT_EQ(b.desktop.Active(), a);
  b.desktop.Show(haut, false);
  EXPECT_EQ(b.desktop.WindowFromPoint({10, 10}), a);
  b.journal.clear();
  b.desktop.MouseWheel({10, 10}, -120);  // no focus: the window under the mouse
  ASSERT_EQ(b.journal.size(), 1u);
  EXPECT_EQ(b.journal[0], "a:522");
  ASSERT_EQ(b.desktop.Monitors.size(), 1u);
  EXPECT_EQ(b.desktop.Monitors[0].WorkArea, (plat::Rect{0, 0, 1920, 1040}));
  b.desktop.Monitors.push_back({{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}});
  // The union of both monitors: the right edge comes from the second, the bottom from the taller
  // first.
  EXPECT_EQ(b.desktop.DesktopBounds(), (plat::Rect{0, 0, 3200, 1080}));
}

}  // namespace

namespace {

// A top-level window with scroll bars that notes its scroll messages as
// "code:position" and the rectangles it is asked to paint.
struct FenetreDefilee {
  plat::EventLoop loop;
  plat::HeadlessDesktop desktop{loop};
  std::vector<std::string> defilements;
  std::vector<plat::Rect> peints;
  // Declared last because its initialiser calls Create on the desktop with a procedure that writes
  // to both lists; members are built in declaration order.
  WindowId w = desktop.Create(plat::kNoWindow, {0, 0, 200, 100},
                              plat::kStyleVisible | plat::kStyleHScroll | plat::kStyleVScroll,
                              [this](const plat::WindowMessage& m) -> intptr_t {
                                if (m.Msg == plat::kWmHScroll || m.Msg == plat::kWmVScroll)
                                  defilements.push_back(std::string(m.Msg == plat::kWmHScroll ? "h" : "v") +
                                                        std::to_string(m.WParam & 0xFFFF) + ":" +
                                                        std::to_string((m.WParam >> 16) & 0xFFFF));
                                if (m.Msg == plat::kWmPaint) {
                                  auto* dc = reinterpret_cast<plat::Canvas*>(m.WParam);
                                  peints.push_back(dc->ClipRegion()->Bounds());
                                }
                                return m.Msg == plat::kWmNcHitTest ? plat::kHitClient : 0;
                              });
};

TEST(WindowScrollBars, ABarIsShownWhileItsRangeIsNotEmptyAndTakesItsPlaceOutOfTheClient) {
  FenetreDefilee f;
  EXPECT_EQ(f.desktop.ClientRect(f.w), (plat::Rect{0, 0, 200, 100}));
  f.desktop.SetScrollRange(f.w, plat::kScrollVert, 0, 32767);
  EXPECT_TRUE(f.desktop.ScrollBarShown(f.w, plat::kScrollVert));
  EXPECT_FALSE(f.desktop.ScrollBarShown(f.w, plat::kScrollHorz));
  EXPECT_EQ(f.desktop.ClientRect(f.w), (plat::Rect{0, 0, 183, 100}));
  EXPECT_EQ(f.desktop.ScrollBarRect(f.w, plat::kScrollVert), (plat::Rect{183, 0, 200, 100}));
  // 40000 is beyond the range and is held to its maximum.
  f.desktop.SetScrollPos(f.w, plat::kScrollVert, 40000);
  EXPECT_EQ(f.desktop.GetScrollInfo(f.w, plat::kScrollVert).Pos, 32767);
  f.loop.ProcessPending();
  // Painting stays in the client; the bar is drawn by the window system.
  ASSERT_FALSE(f.peints.empty());
  EXPECT_EQ(f.peints.back(), (plat::Rect{0, 0, 183, 100}));
  // This is bare track: at the maximum position the thumb sits at 66 to 83, just above the lower
  // arrow.
  EXPECT_EQ(f.desktop.Surface(f.w).Pixel(190, 50), 0xF0F0F0u);
  f.desktop.SetScrollRange(f.w, plat::kScrollVert, 0, 0);
  EXPECT_EQ(f.desktop.ClientRect(f.w), (plat::Rect{0, 0, 200, 100}));
}

TEST(WindowScrollBars, ArrowsTrackAndThumbSendTheirCodes) {
  FenetreDefilee f;
  // The numbers below follow from a bar 100 long: arrows at 0 to 17 and 83 to 100, and a 17-pixel
  // thumb that starts at 17 for position 0. That leaves 66 - 17 = 49 pixels of travel for the
  // range of 100.
  f.desktop.SetScrollRange(f.w, plat::kScrollVert, 0, 100);
  // Arrows at both ends, then the track below the thumb (at position 0).
  f.desktop.Click({190, 5});
  f.desktop.Click({190, 95});
  f.desktop.Click({190, 60});
  // Each click gives its line or page code, then 8 for the end; the release of the button adds
  // nothing.
  EXPECT_EQ(f.defilements, (std::vector<std::string>{"v0:0", "v8:0", "v1:0", "v8:0", "v3:0", "v8:0"}));
  f.defilements.clear();
  // The thumb: a press, moves that track, the release that gives the position.
  f.desktop.MouseButton({190, 25}, false, true);
  EXPECT_TRUE(f.desktop.GetScrollInfo(f.w, plat::kScrollVert).Tracking);
  f.desktop.MouseMove({190, 45});
  f.desktop.MouseMove({190, 200});
  f.desktop.MouseButton({190, 200}, false, false);
  // The press at 25 holds the thumb 8 pixels from its start and sends nothing. At 45 the thumb
  // starts at 37, 20 pixels along, and 20 * 100 / 49 = 40.8 is given as 40. At 200 the mouse is
  // past the bar, and the position stops at 100.
  EXPECT_EQ(f.defilements, (std::vector<std::string>{"v5:40", "v5:100", "v4:100", "v8:0"}));
  EXPECT_FALSE(f.desktop.GetScrollInfo(f.w, plat::kScrollVert).Tracking);
  // The position is the window's to set.
  EXPECT_EQ(f.desktop.GetScrollInfo(f.w, plat::kScrollVert).Pos, 0);
}

TEST(WindowScrollBars, AScrollMovesThePixelsAndInvalidatesOnlyTheUncoveredStrip) {
  FenetreDefilee f;
  f.loop.ProcessPending();
  f.peints.clear();
  // Draws the marker straight into the picture, outside any window paint, so that it invalidates
  // nothing.
  plat::Canvas dc(const_cast<plat::Bitmap&>(f.desktop.Surface(f.w)));
  dc.SetPixel(10, 50, 0x0000FF);
  // The marker moves from row 50 to 26; rows 76 to 100 of the area have no source inside it and
  // are uncovered.
  f.desktop.ScrollWindow(f.w, 0, -24, {0, 20, 150, 100});
  EXPECT_EQ(f.desktop.Surface(f.w).Pixel(10, 26), 0x0000FFu);
  EXPECT_NE(f.desktop.Surface(f.w).Pixel(10, 50), 0x0000FFu);
  f.loop.ProcessPending();
  // The strip is as wide as the area, 150, not the window. A paint still pending from creation
  // would have widened it, hence the earlier pumping.
  EXPECT_EQ(f.peints, (std::vector<plat::Rect>{{0, 76, 150, 100}}));
}

}  // namespace

namespace {

TEST(Window, ThePointerShowsWhileItsDisplayCountIsNotNegative) {
  Bureau b;
  EXPECT_TRUE(b.desktop.CursorShown());
  EXPECT_EQ(b.desktop.ShowCursor(false), -1);
  EXPECT_EQ(b.desktop.ShowCursor(false), -2);
  EXPECT_FALSE(b.desktop.CursorShown());
  // Two hides need two shows: after the first the count is still negative.
  EXPECT_EQ(b.desktop.ShowCursor(true), -1);
  EXPECT_FALSE(b.desktop.CursorShown());
  EXPECT_EQ(b.desktop.ShowCursor(true), 0);
  EXPECT_TRUE(b.desktop.CursorShown());
}

}  // namespace
