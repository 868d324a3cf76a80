/*
 * Builds pixel sets as bands of column spans and combines them. RoundRect and Polygon work out a
 * span list for each row, which FromRows hands to Append; Combine feeds Append strip by strip.
 * Append is the one place that adds bands, and it must be called from top to bottom with sorted,
 * non-touching spans. The queries lean on that form: they search by halves and take a band's first
 * and last span without testing for emptiness.
 */
#include "platform/canvas/Region.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plat {

// Merging needs both touching rows and equal spans: {0, 5} on [0, 2) then on [2, 3) becomes one
// band [0, 3), while a gap in the rows keeps two.
void Region::Append(int32_t top, int32_t bottom, std::vector<Span> spans) {
  if (spans.empty() || bottom <= top) return;
  if (!bands_.empty() && bands_.back().Bottom == top && bands_.back().Spans == spans) {
    bands_.back().Bottom = bottom;
    return;
  }
  bands_.push_back({top, bottom, std::move(spans)});
}

Region Region::FromRows(int32_t top, const std::vector<std::vector<Span>>& rows) {
  Region r;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t y = top + static_cast<int32_t>(i);
    r.Append(y, y + 1, rows[i]);
  }
  return r;
}

Region Region::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  Region g;
  // Append drops an empty row range but not a span of no width, so that case is stopped here.
  if (r > l) g.Append(t, b, {{l, r}});
  return g;
}

Region Region::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t ew, int32_t eh) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  const int32_t w = r - l - 1, h = b - t - 1;
  // Returning here also keeps the clamps below valid: std::clamp needs a low bound not above the
  // high one.
  if (w <= 0 || h <= 0) return {};
  ew = std::clamp(std::abs(ew), 0, w);
  eh = std::clamp(std::abs(eh), 0, h);
  std::vector<std::vector<Span>> rows(static_cast<size_t>(h));
  const int64_t ew2 = int64_t{ew} * ew, eh2 = int64_t{eh} * eh;
  for (int32_t y = 0; y < h; ++y) {
    int32_t inset = 0;
    int32_t yy = -1;
    if (2 * y + 1 < eh)
      yy = y;
    else if (2 * (h - 1 - y) + 1 < eh)
      yy = h - 1 - y;
    if (yy >= 0 && ew > 0) {
      // Distances are doubled so that pixel centres stay whole numbers. With ew = eh = 4 and yy =
      // 0, dy is -3 and reste is 256 - 144 = 112; inset 0 gives 9 * 16 = 144, still outside, and
      // inset 1 gives 16, so the row loses one pixel at each end.
      const int64_t dy = 2 * int64_t{yy} + 1 - eh;
      const int64_t reste = ew2 * eh2 - dy * dy * ew2;
      const int32_t limite = (ew + 1) / 2;
      while (inset < limite) {
        const int64_t dx = 2 * int64_t{inset} + 1 - ew;
        if (dx * dx * eh2 <= reste) break;
        ++inset;
      }
    }
    if (2 * inset < w) rows[static_cast<size_t>(y)].push_back({l + inset, l + w - inset});
  }
  return FromRows(t, rows);
}

Region Region::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) {
  // These are the w and h RoundRect works out itself; for r = l this passes 1 after its abs, but
  // RoundRect has returned empty by then.
  return RoundRect(l, t, r, b, std::abs(r - l) - 1, std::abs(b - t) - 1);
}

Region Region::Polygon(const std::vector<Point>& points, bool winding) {
  if (points.size() < 3) return {};
  int32_t top = points[0].Y, bottom = points[0].Y;
  for (const Point& p : points) {
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  std::vector<std::vector<Span>> rows(static_cast<size_t>(bottom - top));
  struct Crossing {
    double X;
    int Direction;
  };
  std::vector<Crossing> crossings;
  for (int32_t y = top; y < bottom; ++y) {
    // Vertices have whole coordinates, so a line at a half never passes through one and no
    // crossing is counted twice.
    const double yc = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point a = points[i], b = points[(i + 1) % points.size()];
      if (a.Y == b.Y) continue;
      const bool descend = a.Y < b.Y;
      const double y0 = descend ? a.Y : b.Y, y1 = descend ? b.Y : a.Y;
      if (yc < y0 || yc >= y1) continue;
      const double x = a.X + (yc - a.Y) * (b.X - a.X) / (b.Y - a.Y);
      crossings.push_back({x, descend ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& p, const Crossing& q) { return p.X < q.X; });
    std::vector<Span>& row = rows[static_cast<size_t>(y - top)];
    int count = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      // Tells whether the stretch from this crossing to the next is inside: a running sum of edge
      // directions, or a bit flipped at each crossing.
      count = winding ? count + crossings[i].Direction : count ^ 1;
      if (count == 0) continue;
      // Pixels whose centre lies in [xa, xb).
      const auto first = static_cast<int32_t>(std::ceil(crossings[i].X - 0.5));
      // Crossings at 1.5 and 4.2 give first = 1 and end = 4: the centres 1.5 to 3.5 are in, 4.5 is
      // out.
      const auto end = static_cast<int32_t>(std::ceil(crossings[i + 1].X - 0.5));
      if (end <= first) continue;
      if (!row.empty() && row.back().Right >= first)
        row.back().Right = std::max(row.back().Right, end);
      else
        row.push_back({first, end});
    }
  }
  return FromRows(top, rows);
}

// Cuts the rows at the band edges of both regions, so that within a strip each operand has one
// span list, then cuts the columns at the span edges. Membership at a piece's left end thus holds
// for the whole piece.
Region Region::Combine(const Region& other, Op op) const {
  std::vector<int32_t> ys;
  for (const Region* g : {this, &other})
    for (const Band& b : g->bands_) {
      ys.push_back(b.Top);
      ys.push_back(b.Bottom);
    }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  Region out;
  size_t ia = 0, ib = 0;
  static const std::vector<Span> kNone;
  // The index only moves forward, which works because the ys are ascending. Rows a region does not
  // cover give kNone, static because a reference to it is returned.
  auto at = [](const std::vector<Band>& bands, size_t& i, int32_t y) -> const std::vector<Span>& {
    while (i < bands.size() && bands[i].Bottom <= y) ++i;
    return i < bands.size() && bands[i].Top <= y ? bands[i].Spans : kNone;
  };
  for (size_t k = 0; k + 1 < ys.size(); ++k) {
    const std::vector<Span>& a = at(bands_, ia, ys[k]);
    const std::vector<Span>& b = at(other.bands_, ib, ys[k]);
    // A sweep over the span ends of both.
    std::vector<int32_t> xs;
    for (const Span& s : a) xs.insert(xs.end(), {s.Left, s.Right});
    for (const Span& s : b) xs.insert(xs.end(), {s.Left, s.Right});
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Span> spans;
    size_t ja = 0, jb = 0;
    for (size_t m = 0; m + 1 < xs.size(); ++m) {
      const int32_t x = xs[m];
      while (ja < a.size() && a[ja].Right <= x) ++ja;
      while (jb < b.size() && b[jb].Right <= x) ++jb;
      const bool inA = ja < a.size() && a[ja].Left <= x, inB = jb < b.size() && b[jb].Left <= x;
      const bool in = op == Op::kUnion ? inA || inB : op == Op::kDifference ? inA && !inB : inA && inB;
      if (!in) continue;
      // Joins touching pieces, as == needs: the union of {0, 4} and {4, 9} ends as {0, 9}, not as
      // two spans.
      if (!spans.empty() && spans.back().Right == x)
        spans.back().Right = xs[m + 1];
      else
        spans.push_back({x, xs[m + 1]});
    }
    out.Append(ys[k], ys[k + 1], std::move(spans));
  }
  return out;
}

Region Region::Union(const Region& other) const { return Combine(other, Op::kUnion); }
Region Region::Difference(const Region& other) const { return Combine(other, Op::kDifference); }
Region Region::Intersection(const Region& other) const { return Combine(other, Op::kIntersection); }

Region Region::Frame(int32_t w, int32_t h) const {
  Region interior = *this;
  // For columns 0 to 9 and w = 2 the interior keeps 2 to 7, which leaves 0, 1, 8 and 9 to the
  // frame.
  for (const Point d : {Point{-w, 0}, Point{w, 0}, Point{0, -h}, Point{0, h}}) {
    Region moved = *this;
    moved.Offset(d.X, d.Y);
    interior = interior.Intersection(moved);
  }
  return Difference(interior);
}

void Region::Offset(int32_t dx, int32_t dy) {
  for (Band& b : bands_) {
    b.Top += dy;
    b.Bottom += dy;
    for (Span& s : b.Spans) {
      s.Left += dx;
      s.Right += dx;
    }
  }
}

bool Region::Contains(int32_t x, int32_t y) const {
  // Finds the first band that ends after y; when y falls in a gap that band starts below it, hence
  // the Top test. Spans are searched the same way.
  auto b = std::upper_bound(bands_.begin(), bands_.end(), y, [](int32_t v, const Band& band) { return v < band.Bottom; });
  if (b == bands_.end() || b->Top > y) return false;
  auto s = std::upper_bound(b->Spans.begin(), b->Spans.end(), x, [](int32_t v, const Span& sp) { return v < sp.Right; });
  return s != b->Spans.end() && s->Left <= x;
}

Rect Region::Bounds() const {
  if (bands_.empty()) return {};
  Rect r{bands_[0].Spans.front().Left, bands_.front().Top, bands_[0].Spans.back().Right, bands_.back().Bottom};
  // Band order gives the top and bottom at once, but any band may reach furthest left or right.
  for (const Band& b : bands_) {
    r.Left = std::min(r.Left, b.Spans.front().Left);
    r.Right = std::max(r.Right, b.Spans.back().Right);
  }
  return r;
}

std::vector<Rect> Region::Rects() const {
  std::vector<Rect> out;
  for (const Band& b : bands_)
    for (const Span& s : b.Spans) out.push_back({s.Left, b.Top, s.Right, b.Bottom});
  return out;
}

int64_t Region::Area() const {
  int64_t n = 0;
  // The width is widened to 64 bits before the product, so a large rectangle does not overflow 32
  // bits.
  for (const Band& b : bands_)
    for (const Span& s : b.Spans) n += int64_t{s.Right - s.Left} * (b.Bottom - b.Top);
  return n;
}

}  // namespace plat
