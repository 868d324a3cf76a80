// A set of pixels kept as rectangles, as the windowing systems keep window
// shapes and clip areas.
//
// A region is a list of horizontal bands, top to bottom; each band holds the
// sorted, disjoint, non-touching column spans its rows share, and two
// neighbouring bands never hold the same spans (they are merged). So two
// regions of the same pixels hold the same rectangles, and `==` compares
// pixel sets.
//
// Scan conversion, in integers (pixel (x, y) stands for its centre
// (x + 1/2, y + 1/2)):
// - `Rectangle(l, t, r, b)`: the columns l to r − 1 of the rows t to b − 1
//   (a rectangle with r < l or b < t is turned the right way round first).
// - `RoundRect(l, t, r, b, ew, eh)` and `Ellipse(l, t, r, b)`: these leave
//   out the last column and the last row of their rectangle, as the
//   windowing systems do: the shape lies in the W × H pixels from (l, t),
//   W = r − l − 1, H = b − t − 1. The corner ellipse is clamped to W × H
//   (an ellipse larger than its rectangle becomes the rectangle's own
//   ellipse). In a row y (0 ≤ y < H) whose centre lies within eh/2 of the
//   top or of the bottom, let yy be y or H − 1 − y, the nearer the edge; the
//   row loses i pixels at each end, i the least x ≥ 0 with
//       (2x + 1 − ew)² · eh² + (2yy + 1 − eh)² · ew² ≤ ew² · eh²
//   (the pixel's centre inside the corner ellipse of box (0, 0, ew, eh)),
//   searched up to ⌈ew/2⌉; other rows are whole. `Ellipse` is the round
//   rectangle whose corner ellipse is W × H.
// - `Polygon(points, winding)`: pixel (x, y) is in when its centre lies
//   inside the closed polygon, by the even-odd rule (alternate) or by a
//   non-zero winding number; in a row the crossings are those of the edges
//   with the line y + 1/2, and the pixels between two crossings xa ≤ xb are
//   those with xa ≤ x + 1/2 < xb.
// - `Frame(w, h)`: the pixels of the region that are not in all four of the
//   region moved by w left, w right, h up and h down (the border FrameRgn
//   paints).
//
// Thread contract: a plain value; no shared state.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/Geometry.h"

namespace plat {

class Region {
 public:
  Region() = default;  // empty
  static Region Rectangle(int32_t l, int32_t t, int32_t r, int32_t b);
  static Region Rectangle(const Rect& r) { return Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  static Region RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t ew, int32_t eh);
  static Region Ellipse(int32_t l, int32_t t, int32_t r, int32_t b);
  static Region Polygon(const std::vector<Point>& points, bool winding = false);

  Region Union(const Region& other) const;
  Region Difference(const Region& other) const;  // this minus other
  Region Intersection(const Region& other) const;
  Region Frame(int32_t w, int32_t h) const;
  void Offset(int32_t dx, int32_t dy);

  bool Empty() const { return bands_.empty(); }
  bool Contains(int32_t x, int32_t y) const;
  // The smallest rectangle holding every pixel (empty: all zero).
  Rect Bounds() const;
  // Every band's spans as rectangles, top to bottom, left to right.
  std::vector<Rect> Rects() const;
  // The number of pixels.
  int64_t Area() const;

  friend bool operator==(const Region&, const Region&) = default;

 private:
  struct Span {
    int32_t Left, Right;
    friend bool operator==(const Span&, const Span&) = default;
  };
  struct Band {
    int32_t Top, Bottom;
    std::vector<Span> Spans;
    friend bool operator==(const Band&, const Band&) = default;
  };
  enum class Op { kUnion, kDifference, kIntersection };
  Region Combine(const Region& other, Op op) const;
  // Appends a band of the rows [top, bottom), merged with the last one when
  // their spans are the same.
  void Append(int32_t top, int32_t bottom, std::vector<Span> spans);
  static Region FromRows(int32_t top, const std::vector<std::vector<Span>>& rows);

  std::vector<Band> bands_;
};

}  // namespace plat
