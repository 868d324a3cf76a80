// The monitors of the desktop the toolkit shows its windows on.
//
// The toolkit's desktop is the one a program (or a test) gives: until then
// there is none, and nothing is shown (a process without a display keeps
// its journal-and-default-answer message boxes). The monitors are the
// desktop's virtual ones; the nearest monitor to a point is the one that
// holds it, else the one whose rectangle is the closest (the first among
// equals).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/window/Window.h"
#include "ui/base/Controls.h"

plat::HeadlessDesktop* BureauToolkit();
void ChoisirBureauToolkit(plat::HeadlessDesktop* ABureau);

struct TMonitor {
  int32_t MonitorNum = 0;
  plat::Rect BoundsRect, WorkareaRect;
};

std::vector<TMonitor> Moniteurs(const plat::HeadlessDesktop& ABureau);
// The monitor nearest to the point (a 1920 × 1080 one without monitors).
TMonitor MonitorFromPoint(const plat::HeadlessDesktop& ABureau, plat::Point APoint);
// The window system of the control's nearest windowed ancestor (itself
// included) that has a window; else the toolkit's desktop; nil without.
plat::WindowSystem* FenetresDuControle(const TControl* AControl);
