// A drawing surface over an off-screen picture, as a device context draws:
// a pen for lines and outlines, a brush for fills, a font for texts,
// pictures copied, keyed, blended and stretched, gradients, flood fills,
// and a clip area and viewport origin saved and restored.
//
// Rectangles are half-open (Geometry.h). Lines go from the pen's position
// to the point given, that point excluded (Bresenham's steps).
//
// Coordinates: every call takes logical coordinates; a pixel (x, y) is
// drawn at (x + origin x, y + origin y) of the picture (`ViewportOrigin`).
// The clip area, when one is set, is a region in picture coordinates; no
// call draws outside it or outside the picture. `Save` pushes the pen,
// brush, font, mode, origin and clip; `Restore` pops them.
//
// Pens: `PenWidth` 1 draws the line's own pixels; a wider pen puts a
// square of PenWidth × PenWidth pixels, centred ((w − 1)/2 before the
// point), on each of them. `kPenDot` draws the first pixel of a line and
// then every other one (one on, one off); `kPenClear` draws nothing.
// Brushes: `kBrushSolid` fills with `BrushColor`; `kBrushClear` fills
// nothing (and texts are written without background).
// Modes: `kModeCopy` writes the colour, `kModeXor` the exclusive or of the
// colour and the pixel, `kModeNot` the pixel's complement; they apply to
// pens, brushes and region fills.
//
// Gradients (`GradientFill`): each rectangle spans two vertices; across a
// horizontal one, from the left vertex (x0, channel c0) to the right one
// (x1, c1), column x (x0 ≤ x < x1) gets for each channel
//     ((c0 × (x1 − x) + c1 × (x − x0)) / (x1 − x0)) >> 8
// (16-bit channels, integer division), from the upper vertex's row to the
// lower one's excluded; a vertical one the same along the rows.
//
// Text: through the font engine `Engine` (FontEngine.h). Without one the
// canvas measures with fixed metrics and draws nothing: no glyph, no
// background (what printing relies on until it has its engine). Every text
// written is also kept, with where and in which font, in `Texts()`.
//
// Thread contract: a canvas and its picture belong to one thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/FontEngine.h"
#include "platform/canvas/Geometry.h"
#include "platform/canvas/Region.h"
#include "platform/text/Text.h"

namespace plat {

// A text written on the canvas.
struct TextRun {
  int32_t X = 0, Y = 0;
  Chaine Text;
  Font TextFont;
};

enum PenStyle : uint8_t { kPenSolid, kPenDot, kPenClear };
enum BrushStyle : uint8_t { kBrushSolid, kBrushClear };
enum PenMode : uint8_t { kModeCopy, kModeXor, kModeNot };
enum class FloodFillKind : uint8_t { kBorder, kSurface };

struct GradientVertex {
  int32_t X = 0, Y = 0;
  uint16_t Red = 0, Green = 0, Blue = 0, Alpha = 0;
};

class Canvas {
 public:
  explicit Canvas(Bitmap& target) : target_(target) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Bitmap& Target() { return target_; }
  Color BrushColor = kWhite;
  BrushStyle Brush = kBrushSolid;
  Color PenColor = kBlack;
  int32_t PenWidth = 1;
  PenStyle Pen = kPenSolid;
  PenMode Mode = kModeCopy;
  Font CurrentFont;
  int32_t PixelsPerInch = 96;
  FontEngine* Engine = nullptr;  // none: measured with fixed metrics, not drawn

  // Origin and clip.
  Point ViewportOrigin() const { return origin_; }
  void SetViewportOrigin(int32_t x, int32_t y) { origin_ = {x, y}; }
  void OffsetViewportOrigin(int32_t dx, int32_t dy) { origin_ = {origin_.X + dx, origin_.Y + dy}; }
  // The clip area becomes its intersection with r (logical coordinates).
  void IntersectClipRect(const Rect& r);
  // The clip area becomes the region (picture coordinates); none: no clip.
  void SelectClipRegion(const std::optional<Region>& region) { clip_ = region; }
  const std::optional<Region>& ClipRegion() const { return clip_; }
  // Saves the state; Restore brings back the last one saved (nothing when
  // none is).
  void Save();
  void Restore();

  // Pixels (logical coordinates; black outside the picture).
  Color Pixel(int32_t x, int32_t y) const { return target_.Pixel(x + origin_.X, y + origin_.Y); }
  void SetPixel(int32_t x, int32_t y, Color color);

  // Brush fills.
  void FillRect(const Rect& r);
  // The 1-pixel border of r with the brush.
  void FrameRect(const Rect& r);
  void FillRegion(const Region& region);  // logical coordinates
  void FrameRegion(const Region& region, int32_t w, int32_t h);
  // The pen's outline of r (its last row and column inside r) around the
  // brush's fill.
  void Rectangle(const Rect& r);
  void GradientFill(const std::vector<GradientVertex>& vertices, const std::vector<std::pair<uint32_t, uint32_t>>& rects,
                    bool horizontal);
  // From (x, y), the 4-connected pixels up to the border colour (kBorder) or
  // of that colour (kSurface), filled with the brush.
  void FloodFill(int32_t x, int32_t y, Color color, FloodFillKind kind);

  // Lines.
  void MoveTo(int32_t x, int32_t y) {
    penX_ = x;
    penY_ = y;
  }
  Point PenPos() const { return {penX_, penY_}; }
  void LineTo(int32_t x, int32_t y);

  // Pictures.
  void Draw(int32_t x, int32_t y, const Bitmap& picture);
  // The picture's pixels but those of the key colour.
  void DrawKeyed(int32_t x, int32_t y, const Bitmap& picture, Color key);
  // The picture blended by its alpha plane (one byte a pixel, rows from the
  // top; empty: opaque) times constantAlpha / 255.
  void AlphaBlend(int32_t x, int32_t y, const Bitmap& picture, const std::vector<uint8_t>& alpha,
                  uint8_t constantAlpha = 255);
  // The picture scaled into r (nearest pixel); nothing for an empty one.
  void StretchDraw(const Rect& r, const Bitmap& picture);
  // The part src of the picture scaled into dest.
  void CopyRect(const Rect& dest, const Bitmap& picture, const Rect& src);

  // Text.
  // The font's height in pixels at the canvas's resolution.
  int32_t FontPixelHeight() const;
  FontMetrics Metrics() const;
  int32_t TextWidth(const Chaine& text) const;
  int32_t TextHeight(const Chaine& text) const;
  // The text, its cell's top-left at (x, y), on the brush's colour unless
  // the brush is clear (an engine only).
  void TextOut(int32_t x, int32_t y, const Chaine& text);
  // The text laid out in r by the format (TextLayout.h); returns its
  // height. With kDtCalcRect it only sets r to the rectangle the text
  // needs.
  int32_t DrawText(Rect& r, std::u16string_view text, uint32_t format);
  const std::vector<TextRun>& Texts() const { return texts_; }

 private:
  struct State {
    Color BrushColor;
    BrushStyle Brush;
    Color PenColor;
    int32_t PenWidth;
    PenStyle Pen;
    PenMode Mode;
    Font CurrentFont;
    Point Origin;
    std::optional<Region> Clip;
  };
  FontEngine& Fonts() const;
  bool Visible(int32_t px, int32_t py) const;  // picture coordinates
  // Writes at picture coordinates through the mode and the clip.
  void Put(int32_t px, int32_t py, Color color, PenMode mode);
  void Blend(int32_t px, int32_t py, Color color, uint32_t alpha);
  void FillDevice(const Rect& r, Color color, PenMode mode);  // picture coordinates
  void PenDot(int32_t x, int32_t y);

  Bitmap& target_;
  int32_t penX_ = 0, penY_ = 0;
  Point origin_;
  std::optional<Region> clip_;
  std::vector<State> saved_;
  std::vector<TextRun> texts_;
};

}  // namespace plat
