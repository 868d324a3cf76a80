/*
 * Draws by turning logical coordinates into picture coordinates and writing pixels that pass the
 * clip. Single pixels go through Put or Blend, and rectangles through FillDevice, which cuts them
 * to the picture and the clip first; FloodFill does its own visibility test. The public calls add
 * the origin exactly once on the way down, so the private helpers working in picture coordinates
 * must not add it again. Pen, brush, font, mode, origin and clip are shared state that Save and
 * Restore treat as a stack.
 */
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/canvas/TextLayout.h"

namespace plat {

namespace {

uint32_t Channel(Color c, int shift) { return (c >> shift) & 0xFF; }

}  // namespace

// Origin and clip.

void Canvas::IntersectClipRect(const Rect& r) {
  // The rectangle is moved into picture coordinates now, so a later change of origin does not move
  // the clip.
  const Region area = Region::Rectangle(r.Offset(origin_.X, origin_.Y));
  clip_ = clip_ ? clip_->Intersection(area) : area;
}

void Canvas::Save() {
  // The values follow the field order of State, so a field added there needs its place here. Pen
  // position, PixelsPerInch and Engine are not saved.
  saved_.push_back({BrushColor, Brush, PenColor, PenWidth, Pen, Mode, CurrentFont, origin_, clip_});
}

void Canvas::Restore() {
  if (saved_.empty()) return;
  // A reference into the stack, so the entry may be popped only after its font and clip are moved
  // out.
  State& s = saved_.back();
  BrushColor = s.BrushColor;
  Brush = s.Brush;
  PenColor = s.PenColor;
  PenWidth = s.PenWidth;
  Pen = s.Pen;
  Mode = s.Mode;
  CurrentFont = std::move(s.CurrentFont);
  origin_ = s.Origin;
  clip_ = std::move(s.Clip);
  saved_.pop_back();
}

// Pixels.

bool Canvas::Visible(int32_t px, int32_t py) const {
  return px >= 0 && py >= 0 && px < target_.Width() && py < target_.Height() && (!clip_ || clip_->Contains(px, py));
}

void Canvas::Put(int32_t px, int32_t py, Color color, PenMode mode) {
  if (!Visible(px, py)) return;
  const Color d = target_.Pixel(px, py);
  // Under kModeXor, drawing the same colour twice brings the pixel back. The complement also sets
  // the high byte, which SetPixel masks off.
  target_.SetPixel(px, py, mode == kModeCopy ? color : mode == kModeXor ? d ^ color : ~d);
}

void Canvas::Blend(int32_t px, int32_t py, Color color, uint32_t alpha) {
  if (alpha == 0 || !Visible(px, py)) return;
  if (alpha >= 255) {
    target_.SetPixel(px, py, color);
    return;
  }
  const Color d = target_.Pixel(px, py);
  Color out = 0;
  // Each channel is a weighted mean, with 127 added before dividing so that it rounds to the
  // nearest: 200 over 100 at alpha 64 gives (12800 + 19100 + 127) / 255 = 125.
  for (int shift : {0, 8, 16})
    out |= ((Channel(color, shift) * alpha + Channel(d, shift) * (255 - alpha) + 127) / 255) << shift;
  target_.SetPixel(px, py, out);
}

void Canvas::SetPixel(int32_t x, int32_t y, Color color) { Put(x + origin_.X, y + origin_.Y, color, kModeCopy); }

// Fills.

void Canvas::FillDevice(const Rect& r, Color color, PenMode mode) {
  // Cutting to the picture once lets the span write without a Visible test on each pixel.
  const Rect a = r.Intersect({0, 0, target_.Width(), target_.Height()});
  if (a.IsEmpty()) return;
  auto span = [&](int32_t y, int32_t l, int32_t rr) {
    for (int32_t x = l; x < rr; ++x) {
      const Color d = target_.Pixel(x, y);
      target_.SetPixel(x, y, mode == kModeCopy ? color : mode == kModeXor ? d ^ color : ~d);
    }
  };
  if (!clip_) {
    for (int32_t y = a.Top; y < a.Bottom; ++y) span(y, a.Left, a.Right);
    return;
  }
  // Each clip rectangle is painted separately, so under kModeXor a pixel lying in two of them
  // would flip twice; this counts on the region's rectangles not overlapping.
  for (const Rect& c : clip_->Rects()) {
    const Rect p = c.Intersect(a);
    if (p.IsEmpty()) continue;
    for (int32_t y = p.Top; y < p.Bottom; ++y) span(y, p.Left, p.Right);
  }
}

void Canvas::FillRect(const Rect& r) {
  if (Brush == kBrushClear) return;
  FillDevice(r.Offset(origin_.X, origin_.Y), BrushColor, Mode);
}

void Canvas::FrameRect(const Rect& r) {
  if (r.IsEmpty() || Brush == kBrushClear) return;
  FillRegion(Region::Rectangle(r).Frame(1, 1));
}

void Canvas::FillRegion(const Region& region) {
  if (Brush == kBrushClear) return;
  for (const Rect& r : region.Rects()) FillDevice(r.Offset(origin_.X, origin_.Y), BrushColor, Mode);
}

void Canvas::FrameRegion(const Region& region, int32_t w, int32_t h) { FillRegion(region.Frame(w, h)); }

void Canvas::Rectangle(const Rect& r) {
  if (r.IsEmpty()) return;
  // Inset by one, so a one-pixel pen does not cross the fill, which matters under kModeXor.
  FillRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
  // Each side leaves out its end point, which the next side draws as its start, so a 5 x 4 outline
  // is 4 + 3 + 4 + 3 = 14 pixels with no corner drawn twice. The caller's pen position is put back
  // afterwards.
  const Point keep = PenPos();
  MoveTo(r.Left, r.Top);
  LineTo(r.Right - 1, r.Top);
  LineTo(r.Right - 1, r.Bottom - 1);
  LineTo(r.Left, r.Bottom - 1);
  LineTo(r.Left, r.Top);
  MoveTo(keep.X, keep.Y);
}

void Canvas::GradientFill(const std::vector<GradientVertex>& vertices,
                          const std::vector<std::pair<uint32_t, uint32_t>>& rects, bool horizontal) {
  for (const auto& [i, j] : rects) {
    if (i >= vertices.size() || j >= vertices.size()) continue;
    GradientVertex a = vertices[i], b = vertices[j];
    // Puts the vertices in ascending order along the gradient, each keeping its colour, so that d
    // is positive; the other axis is ordered by min and max.
    if (horizontal ? a.X > b.X : a.Y > b.Y) std::swap(a, b);
    const int32_t top = std::min(a.Y, b.Y), bottom = std::max(a.Y, b.Y);
    const int32_t left = std::min(a.X, b.X), right = std::max(a.X, b.X);
    const int64_t from = horizontal ? a.X : a.Y, to = horizontal ? b.X : b.Y, d = to - from;
    if (d <= 0) continue;
    auto at = [&](uint16_t c0, uint16_t c1, int64_t p) {
      // The weights add up to d. Red from 0 to 0xFF00 over 4 columns gives 65280 / 4 = 16320 in
      // column 1, and 16320 >> 8 = 63. The far vertex's own colour is not reached, as p stops
      // before it.
      return static_cast<uint32_t>(((c0 * (to - p) + c1 * (p - from)) / d) >> 8);
    };
    for (int64_t p = from; p < to; ++p) {
      const Color c = at(a.Red, b.Red, p) | at(a.Green, b.Green, p) << 8 | at(a.Blue, b.Blue, p) << 16;
      const Rect line = horizontal ? Rect{static_cast<int32_t>(p), top, static_cast<int32_t>(p) + 1, bottom}
                                   : Rect{left, static_cast<int32_t>(p), right, static_cast<int32_t>(p) + 1};
      // Obeys the clip, but neither the brush style nor Mode plays a part.
      FillDevice(line.Offset(origin_.X, origin_.Y), c, kModeCopy);
    }
  }
}

void Canvas::FloodFill(int32_t x, int32_t y, Color color, FloodFillKind kind) {
  if (Brush == kBrushClear) return;
  // Pixels written by SetPixel have no high byte, so the colour compared with them must not have
  // one either.
  color &= 0xFFFFFF;
  const int32_t w = target_.Width(), h = target_.Height();
  // Pixels outside the picture or the clip are not fillable, so the fill stops there as at a
  // border.
  auto fillable = [&](int32_t px, int32_t py) {
    if (!Visible(px, py)) return false;
    const Color c = target_.Pixel(px, py);
    return kind == FloodFillKind::kBorder ? c != color : c == color;
  };
  const int32_t sx = x + origin_.X, sy = y + origin_.Y;
  // Also keeps a start outside the picture from being used as an index into seen.
  if (!fillable(sx, sy)) return;
  // Pixels are marked as seen, so that a fill of the border's own colour
  // (or of the surface's) ends.
  std::vector<bool> seen(static_cast<size_t>(w) * static_cast<size_t>(h));
  auto index = [&](int32_t px, int32_t py) { return static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px); };
  std::vector<Point> stack{{sx, sy}};
  while (!stack.empty()) {
    const Point p = stack.back();
    stack.pop_back();
    // A pixel can be pushed from several runs before it is popped, so it is tested again here.
    if (seen[index(p.X, p.Y)] || !fillable(p.X, p.Y)) continue;
    // The popped pixel is widened to the whole run on its row; the run is marked, its fillable
    // neighbours above and below are pushed, and then it is painted. BrushColor is written
    // directly, whatever Mode is.
    int32_t l = p.X, r = p.X;
    while (l > 0 && !seen[index(l - 1, p.Y)] && fillable(l - 1, p.Y)) --l;
    while (r + 1 < w && !seen[index(r + 1, p.Y)] && fillable(r + 1, p.Y)) ++r;
    for (int32_t px = l; px <= r; ++px) seen[index(px, p.Y)] = true;
    for (int32_t px = l; px <= r; ++px)
      for (const int32_t ny : {p.Y - 1, p.Y + 1})
        if (ny >= 0 && ny < h && !seen[index(px, ny)] && fillable(px, ny)) stack.push_back({px, ny});
    for (int32_t px = l; px <= r; ++px) target_.SetPixel(px, p.Y, BrushColor);
  }
}

// Lines.

void Canvas::PenDot(int32_t x, int32_t y) {
  const int32_t px = x + origin_.X, py = y + origin_.Y;
  if (PenWidth <= 1) {
    Put(px, py, PenColor, Mode);
    return;
  }
  // An even width reaches one pixel further right and down: width 4 gives from = 1 and covers px -
  // 1 to px + 2.
  const int32_t from = (PenWidth - 1) / 2;
  FillDevice({px - from, py - from, px - from + PenWidth, py - from + PenWidth}, PenColor, Mode);
}

void Canvas::LineTo(int32_t x, int32_t y) {
  // Bresenham from the pen to (x, y), the last point left out.
  const int32_t dx = std::abs(x - penX_), dy = -std::abs(y - penY_);
  const int32_t sx = penX_ < x ? 1 : -1, sy = penY_ < y ? 1 : -1;
  // dy is negative, so err balances the two axes and one step may move along both. From (0, 0) to
  // (3, 1), err starts at 2 and the dots fall on (0, 0), (1, 0) and (2, 1).
  int32_t err = dx + dy, cx = penX_, cy = penY_;
  int64_t step = 0;
  while (cx != x || cy != y) {
    // The count starts again in each call, so every side of a dotted outline begins with a drawn
    // pixel.
    if (Pen == kPenSolid || (Pen == kPenDot && step % 2 == 0)) PenDot(cx, cy);
    ++step;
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

// Pictures.

void Canvas::Draw(int32_t x, int32_t y, const Bitmap& picture) {
  for (int32_t py = 0; py < picture.Height(); ++py)
    for (int32_t px = 0; px < picture.Width(); ++px)
      Put(x + px + origin_.X, y + py + origin_.Y, picture.Pixel(px, py), kModeCopy);
}

void Canvas::DrawKeyed(int32_t x, int32_t y, const Bitmap& picture, Color key) {
  key &= 0xFFFFFF;
  for (int32_t py = 0; py < picture.Height(); ++py)
    for (int32_t px = 0; px < picture.Width(); ++px)
      if (const Color c = picture.Pixel(px, py); c != key) Put(x + px + origin_.X, y + py + origin_.Y, c, kModeCopy);
}

void Canvas::AlphaBlend(int32_t x, int32_t y, const Bitmap& picture, const std::vector<uint8_t>& alpha,
                        uint8_t constantAlpha) {
  // A plane whose size does not match the picture is ignored and the picture counts as opaque, so
  // the index below stays in range.
  const bool plane = alpha.size() == static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height());
  for (int32_t py = 0; py < picture.Height(); ++py)
    for (int32_t px = 0; px < picture.Width(); ++px) {
      const uint32_t a =
          plane ? alpha[static_cast<size_t>(py) * static_cast<size_t>(picture.Width()) + static_cast<size_t>(px)] : 255u;
      // Both alphas are merged into one with rounding: 128 and 128 give (16384 + 127) / 255 = 64.
      Blend(x + px + origin_.X, y + py + origin_.Y, picture.Pixel(px, py), (a * constantAlpha + 127) / 255);
    }
}

void Canvas::StretchDraw(const Rect& r, const Bitmap& picture) {
  CopyRect(r, picture, {0, 0, picture.Width(), picture.Height()});
}

void Canvas::CopyRect(const Rect& dest, const Bitmap& picture, const Rect& src) {
  if (picture.Empty() || dest.IsEmpty() || src.IsEmpty()) return;
  for (int32_t y = dest.Top; y < dest.Bottom; ++y)
    for (int32_t x = dest.Left; x < dest.Right; ++x) {
      // Rounds down, so the offset stays below the source width: 6 columns from 3 take source
      // columns 0, 0, 1, 1, 2, 2. The product is taken in 64 bits to avoid overflow.
      const auto px = src.Left + static_cast<int32_t>(static_cast<int64_t>(x - dest.Left) * src.Width() / dest.Width());
      const auto py = src.Top + static_cast<int32_t>(static_cast<int64_t>(y - dest.Top) * src.Height() / dest.Height());
      Put(x + origin_.X, y + origin_.Y, picture.Pixel(px, py), kModeCopy);
    }
}

// Text.

FontEngine& Canvas::Fonts() const { return Engine ? *Engine : FixedMetricsFont::Measuring(); }

int32_t Canvas::FontPixelHeight() const { return FontEngine::PixelHeight(CurrentFont, PixelsPerInch); }

FontMetrics Canvas::Metrics() const { return Fonts().Metrics(CurrentFont, PixelsPerInch); }

int32_t Canvas::TextWidth(const Chaine& text) const { return Fonts().TextWidth(CurrentFont, PixelsPerInch, text); }

int32_t Canvas::TextHeight(const Chaine&) const { return Metrics().Height; }

void Canvas::TextOut(int32_t x, int32_t y, const Chaine& text) {
  // Recorded before the engine test, so texts are kept even when nothing is drawn, at logical
  // coordinates without the origin.
  texts_.push_back({x, y, text, CurrentFont});
  if (!Engine) return;
  const FontMetrics m = Metrics();
  const int32_t w = TextWidth(text);
  // The background must go down first, since the glyphs are blended over what is already there.
  if (Brush == kBrushSolid) FillDevice(Rect{x, y, x + w, y + m.Height}.Offset(origin_.X, origin_.Y), BrushColor, kModeCopy);
  const Color color = CurrentFont.FontColor & 0xFFFFFF;
  Engine->Draw(CurrentFont, PixelsPerInch, x, y, text,
               [&](int32_t px, int32_t py, uint8_t coverage) { Blend(px + origin_.X, py + origin_.Y, color, coverage); });
  // A twelfth of the font's height but at least one pixel: 30 gives 2, and 8 gives 1.
  const int32_t line = std::max(FontPixelHeight() / 12, 1);
  if (CurrentFont.Style & kUnderline)
    FillDevice(Rect{x, y + m.Ascent + 1, x + w, y + m.Ascent + 1 + line}.Offset(origin_.X, origin_.Y), color, kModeCopy);
  if (CurrentFont.Style & kStrikeOut) {
    // A third of the ascent above the baseline: ascent 8 puts the line at y + 6.
    const int32_t sy = y + m.Ascent - m.Ascent / 3;
    FillDevice(Rect{x, sy, x + w, sy + line}.Offset(origin_.X, origin_.Y), color, kModeCopy);
  }
}

int32_t Canvas::DrawText(Rect& r, std::u16string_view text, uint32_t format) {
  const LaidOutText laid = LayoutText(Fonts(), CurrentFont, PixelsPerInch, r, text, format);
  // Leaves before Save, so the stack stays balanced and no text is recorded.
  if (format & kDtCalcRect) {
    r = laid.Bounds;
    return laid.Height;
  }
  // Undoes the clip set for this text once the pieces and underlines are drawn.
  Save();
  if (!(format & kDtNoClip)) IntersectClipRect(r);
  for (const LaidOutText::Piece& p : laid.Pieces) TextOut(p.X, p.Y, p.Text);
  if (Engine)
    for (const Rect& u : laid.Underlines) FillDevice(u.Offset(origin_.X, origin_.Y), CurrentFont.FontColor & 0xFFFFFF, kModeCopy);
  Restore();
  return laid.Height;
}

}  // namespace plat
