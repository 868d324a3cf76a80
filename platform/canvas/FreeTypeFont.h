// Real glyphs: a font engine over FreeType, its fonts found by fontconfig.
//
// The font's name is the family asked of fontconfig, but for two names the
// program's pictures are drawn in: "Arial" is Liberation Sans (same
// metrics) and "System" is DejaVu Sans; bold and italic ask for the weight
// and slant. Glyphs are hinted at the font's pixel height
// (FontEngine::PixelHeight), their advances whole pixels, drawn in grey
// levels (antialiased), without kerning. Ascent and descent are those of
// the sized face (whole pixels).
//
// Nothing is opened until a font is first measured or drawn: the engine
// opens libfreetype and libfontconfig on that first use (LazyLibrary), then
// each font file once. Where either library or a font cannot be had, the
// engine measures as FixedMetricsFont and draws nothing; the reason is said
// once on the standard error.
//
// Thread contract: an engine belongs to one thread; `Shared()` is the main
// thread's.
#pragma once

#include <memory>
#include <string>

#include "platform/canvas/FontEngine.h"

namespace plat {

class FreeTypeFont final : public FontEngine {
 public:
  FreeTypeFont();
  ~FreeTypeFont() override;
  static FreeTypeFont& Shared();

  // The family fontconfig is asked for.
  static Chaine Family(const Chaine& name);
  // The file that draws the font; empty when there is none.
  std::string FontFile(const Font& font);
  // FreeType's version ("2.12.1"); empty when it cannot be opened.
  std::string Version();

  FontMetrics Metrics(const Font& font, int32_t ppi) override;
  int32_t Advance(const Font& font, int32_t ppi, char32_t c) override;
  void Draw(const Font& font, int32_t ppi, int32_t x, int32_t y, std::u16string_view text,
            const Plot& plot) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
