// Points and rectangles of pixels.
//
// Rectangles are half-open, as the windowing systems draw them: Right and
// Bottom are the first column and row outside.
//
// Thread contract: plain values.
#pragma once

#include <algorithm>
#include <cstdint>

namespace plat {

struct Point {
  int32_t X = 0, Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int32_t x, int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  Rect Offset(int32_t dx, int32_t dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  Rect Intersect(const Rect& o) const {
    return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace plat
