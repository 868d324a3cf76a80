/*
 * Turns point sizes into whole pixel heights, and derives from the height alone the metrics,
 * advances and boxes of the fixed-metrics engine.
 */
#include "platform/canvas/FontEngine.h"

#include <algorithm>

namespace plat {

// Adding 36, half of 72, rounds to nearest: 8 points at 96 ppi give 804 / 72 = 11. A size of 0
// still gives 1.
int32_t FontEngine::PixelHeight(const Font& font, int32_t ppi) { return std::max((font.Size * ppi + 36) / 72, 1); }

int32_t FontEngine::TextWidth(const Font& font, int32_t ppi, std::u16string_view text) {
  int32_t w = 0;
  ForEachCodePoint(text, [&](char32_t c) { w += Advance(font, ppi, c); });
  return w;
}

FixedMetricsFont& FixedMetricsFont::Measuring() {
  static FixedMetricsFont engine(false);
  return engine;
}

FixedMetricsFont& FixedMetricsFont::BlockGlyphs() {
  static FixedMetricsFont engine(true);
  return engine;
}

FontMetrics FixedMetricsFont::Metrics(const Font& font, int32_t ppi) {
  const int32_t h = PixelHeight(font, ppi);
  // The descent is the rest of the height, so the sum holds despite rounding: h = 11 gives 13, 11
  // and 2.
  return {h * 5 / 4, h, h * 5 / 4 - h};
}

int32_t FixedMetricsFont::Advance(const Font& font, int32_t ppi, char32_t) {
  return std::max(PixelHeight(font, ppi) * 3 / 5, 1);
}

void FixedMetricsFont::Draw(const Font& font, int32_t ppi, int32_t x, int32_t y, std::u16string_view text,
                            const Plot& plot) {
  if (!blockGlyphs_) return;
  const int32_t advance = Advance(font, ppi, 0), ascent = Metrics(font, ppi).Ascent;
  ForEachCodePoint(text, [&](char32_t c) {
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
      for (int32_t py = y + 1; py < y + ascent; ++py)
        for (int32_t px = x; px < x + advance - 1; ++px) plot(px, py, 255);
    // Blanks move the pen too, as TextWidth counts them.
    x += advance;
  });
}

}  // namespace plat
