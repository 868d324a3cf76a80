// A drawing surface over an off-screen picture: a brush that fills, a pen
// that draws 1-pixel lines, a font that measures and writes text, and the
// stretching of a picture into a rectangle.
//
// Rectangles are half-open, as the windowing systems draw them: Right and
// Bottom are the first column and row outside. Lines go from the pen's
// position to the point given, that point excluded.
//
// Text: until a font engine draws the glyphs, the canvas measures a text
// with fixed metrics of its font (a character is 3/5 of the font's pixel
// height wide, a line 5/4 of it high) and keeps each text written, with
// where and in which font, in `Texts()`; no glyph pixels are drawn.
//
// Thread contract: a canvas and its picture belong to one thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/Bitmap.h"
#include "platform/text/Text.h"

namespace plat {

struct Rect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum FontStyle : uint8_t { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };

struct Font {
  Chaine Name = u"Arial";
  int32_t Size = 8;     // points
  uint8_t Style = 0;    // FontStyle bits
  Color FontColor = kBlack;
  friend bool operator==(const Font&, const Font&) = default;
};

// A text written on the canvas.
struct TextRun {
  int32_t X = 0, Y = 0;
  Chaine Text;
  Font TextFont;
};

class Canvas {
 public:
  explicit Canvas(Bitmap& target) : target_(target) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Bitmap& Target() { return target_; }
  Color BrushColor = kWhite;
  Color PenColor = kBlack;
  Font CurrentFont;
  int32_t PixelsPerInch = 96;

  void FillRect(const Rect& r);
  void MoveTo(int32_t x, int32_t y) {
    penX_ = x;
    penY_ = y;
  }
  void LineTo(int32_t x, int32_t y);
  // The picture scaled into r (nearest pixel); nothing for an empty one.
  void StretchDraw(const Rect& r, const Bitmap& picture);

  // The font's height in pixels at the canvas's resolution.
  int32_t FontPixelHeight() const;
  int32_t TextWidth(const Chaine& text) const;
  int32_t TextHeight(const Chaine& text) const;
  void TextOut(int32_t x, int32_t y, const Chaine& text);
  const std::vector<TextRun>& Texts() const { return texts_; }

 private:
  Bitmap& target_;
  int32_t penX_ = 0, penY_ = 0;
  std::vector<TextRun> texts_;
};

}  // namespace plat
