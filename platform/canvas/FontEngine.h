// Fonts and the engines that measure and draw their glyphs.
//
// A `FontEngine` answers a font's metrics and each character's advance in
// whole pixels at a resolution, and draws a text by giving, for every pixel
// a glyph covers, its coverage from 1 to 255 (255: fully covered); the
// canvas blends the text's colour by that coverage. No kerning: a text is
// as wide as the sum of its characters' advances.
//
// `FixedMetricsFont` measures every font alike from its pixel height h
// (the font's size in points at the resolution, rounded: (points × ppi +
// 36) / 72, at least 1): a character is max(3h/5, 1) wide, a line 5h/4
// high, its ascent h. It draws no pixel, unless made with block glyphs:
// each character but a blank (space, tab, CR, LF) is then a filled box of
// full coverage, the columns x to x + advance − 2 and the rows y + 1 to
// y + ascent − 1 of its cell (top-left at (x, y)); these are the pictures
// exact tests compare. `FreeTypeFont` (FreeTypeFont.h) draws real glyphs.
//
// Thread contract: an engine belongs to the thread that uses it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/canvas/Bitmap.h"
#include "platform/text/Text.h"

namespace plat {

enum FontStyle : uint8_t { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };

struct Font {
  Chaine Name = u"Arial";
  int32_t Size = 8;     // points
  uint8_t Style = 0;    // FontStyle bits
  Color FontColor = 0;  // black
  friend bool operator==(const Font&, const Font&) = default;
};

struct FontMetrics {
  int32_t Height = 0;  // a line: Ascent + Descent
  int32_t Ascent = 0;  // from the cell's top to the baseline
  int32_t Descent = 0;
};

// The code points of a UTF-16 text (a lone surrogate stands for itself).
template <typename F>
void ForEachCodePoint(std::u16string_view text, F&& f) {
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    f(c);
  }
}

class FontEngine {
 public:
  using Plot = std::function<void(int32_t x, int32_t y, uint8_t coverage)>;
  virtual ~FontEngine() = default;

  // The font's height in pixels (its em) at ppi pixels an inch.
  static int32_t PixelHeight(const Font& font, int32_t ppi);

  virtual FontMetrics Metrics(const Font& font, int32_t ppi) = 0;
  virtual int32_t Advance(const Font& font, int32_t ppi, char32_t c) = 0;
  // The text's glyphs, its first cell's top-left corner at (x, y).
  virtual void Draw(const Font& font, int32_t ppi, int32_t x, int32_t y, std::u16string_view text,
                    const Plot& plot) = 0;

  int32_t TextWidth(const Font& font, int32_t ppi, std::u16string_view text);
};

class FixedMetricsFont final : public FontEngine {
 public:
  explicit FixedMetricsFont(bool blockGlyphs = false) : blockGlyphs_(blockGlyphs) {}
  // A process-wide engine of each kind (they hold no state).
  static FixedMetricsFont& Measuring();
  static FixedMetricsFont& BlockGlyphs();

  FontMetrics Metrics(const Font& font, int32_t ppi) override;
  int32_t Advance(const Font& font, int32_t ppi, char32_t c) override;
  void Draw(const Font& font, int32_t ppi, int32_t x, int32_t y, std::u16string_view text,
            const Plot& plot) override;

 private:
  bool blockGlyphs_;
};

}  // namespace plat
