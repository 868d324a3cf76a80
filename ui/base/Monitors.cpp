/*
 * Holds the desktop the toolkit shows its windows on, and finds the monitor or the window system
 * that suits a point or a control. The desktop pointer is borrowed: nothing here deletes it.
 */
#include "ui/base/Monitors.h"

#include <cstdlib>
#include <limits>

namespace {
plat::HeadlessDesktop* GBureau = nullptr;

// Squared distance to a rectangle, 0 inside it; squares sort like distances, so no root is needed.
// Right and Bottom are exclusive, hence the + 1: with Right at 1920, X = 1919 gives 0 and X = 1920
// gives 1.
int64_t Distance(const plat::Rect& r, plat::Point p) {
  const int64_t dx = p.X < r.Left ? r.Left - p.X : p.X >= r.Right ? p.X - r.Right + 1 : 0;
  const int64_t dy = p.Y < r.Top ? r.Top - p.Y : p.Y >= r.Bottom ? p.Y - r.Bottom + 1 : 0;
  return dx * dx + dy * dy;
}
}  // namespace

plat::HeadlessDesktop* BureauToolkit() { return GBureau; }
void ChoisirBureauToolkit(plat::HeadlessDesktop* ABureau) { GBureau = ABureau; }

std::vector<TMonitor> Moniteurs(const plat::HeadlessDesktop& ABureau) {
  std::vector<TMonitor> v;
  for (size_t i = 0; i < ABureau.Monitors.size(); ++i)
    v.push_back({static_cast<int32_t>(i), ABureau.Monitors[i].Bounds, ABureau.Monitors[i].WorkArea});
  return v;
}

TMonitor MonitorFromPoint(const plat::HeadlessDesktop& ABureau, plat::Point APoint) {
  TMonitor meilleur{0, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}};
  int64_t d = std::numeric_limits<int64_t>::max();
  for (const TMonitor& m : Moniteurs(ABureau))
    if (const int64_t e = Distance(m.BoundsRect, APoint); e < d) {
      d = e;
      meilleur = m;
    }
  return meilleur;
}

plat::WindowSystem* FenetresDuControle(const TControl* AControl) {
  // An ancestor whose window is not created yet is passed over and the search goes on upwards.
  for (const TControl* c = AControl; c; c = c->Parent())
    if (auto* w = dynamic_cast<const TWinControl*>(c); w && w->HandleAllocated()) return w->Fenetres();
  return GBureau;
}
