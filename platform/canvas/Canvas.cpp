#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

void Canvas::FillRect(const Rect& r) {
  for (int32_t y = std::max(r.Top, 0); y < std::min(r.Bottom, target_.Height()); ++y)
    for (int32_t x = std::max(r.Left, 0); x < std::min(r.Right, target_.Width()); ++x) target_.SetPixel(x, y, BrushColor);
}

void Canvas::LineTo(int32_t x, int32_t y) {
  // Bresenham from the pen to (x, y), the last point left out.
  const int32_t dx = std::abs(x - penX_), dy = -std::abs(y - penY_);
  const int32_t sx = penX_ < x ? 1 : -1, sy = penY_ < y ? 1 : -1;
  int32_t err = dx + dy, cx = penX_, cy = penY_;
  while (cx != x || cy != y) {
    target_.SetPixel(cx, cy, PenColor);
    const int32_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      cx += sx;
    }
    if (e2 <= dx) {
      err += dx;
      cy += sy;
    }
  }
  MoveTo(x, y);
}

void Canvas::StretchDraw(const Rect& r, const Bitmap& picture) {
  if (picture.Empty() || r.IsEmpty()) return;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x) {
      const auto px = static_cast<int32_t>(static_cast<int64_t>(x - r.Left) * picture.Width() / r.Width());
      const auto py = static_cast<int32_t>(static_cast<int64_t>(y - r.Top) * picture.Height() / r.Height());
      target_.SetPixel(x, y, picture.Pixel(px, py));
    }
}

int32_t Canvas::FontPixelHeight() const { return std::max((CurrentFont.Size * PixelsPerInch + 36) / 72, 1); }

int32_t Canvas::TextWidth(const Chaine& text) const {
  return static_cast<int32_t>(text.size()) * std::max(FontPixelHeight() * 3 / 5, 1);
}

int32_t Canvas::TextHeight(const Chaine&) const { return FontPixelHeight() * 5 / 4; }

void Canvas::TextOut(int32_t x, int32_t y, const Chaine& text) { texts_.push_back({x, y, text, CurrentFont}); }

}  // namespace plat
