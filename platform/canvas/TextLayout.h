// Texts laid out in a rectangle, as the windowing systems' DrawText does,
// with the same format bits.
//
// - Lines: with kDtSingleLine the whole text is one line (CR and LF stay
//   characters); otherwise CR LF, LF and CR end lines, and with
//   kDtWordBreak a line wider than the rectangle is broken at its last
//   blank that lets the part before fit (the blanks at the break are
//   dropped; a word wider than the rectangle stays whole on its line).
// - Prefixes: unless kDtNoPrefix, "&&" is an "&" and "&" before another
//   character underlines that character (the last one marked wins); a
//   final lone "&" is dropped.
// - Tabs: with kDtExpandTabs a tab moves to the next multiple of eight
//   advances of "x" from the line's start; otherwise it is a character.
// - Placement: each line left-aligned, centred ((width − line width) / 2,
//   truncated) or right-aligned; lines follow one another from the top by
//   the font's line height. kDtVCenter ((height − line height) / 2) and
//   kDtBottom apply to a single line only, as in DrawText.
// - kDtCalcRect: the rectangle keeps its top-left corner and becomes as
//   wide as the widest line and as high as the lines (the layout is not
//   drawn).
//
// Thread contract: pure functions over the engine given.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/canvas/FontEngine.h"
#include "platform/canvas/Geometry.h"
#include "platform/text/Text.h"

namespace plat {

enum TextFormat : uint32_t {
  kDtLeft = 0x0,
  kDtCenter = 0x1,
  kDtRight = 0x2,
  kDtVCenter = 0x4,
  kDtBottom = 0x8,
  kDtWordBreak = 0x10,
  kDtSingleLine = 0x20,
  kDtExpandTabs = 0x40,
  kDtNoClip = 0x100,
  kDtCalcRect = 0x400,
  kDtNoPrefix = 0x800,
};

struct LaidOutText {
  struct Piece {
    int32_t X = 0, Y = 0;  // cell's top-left
    Chaine Text;
  };
  std::vector<Piece> Pieces;
  std::vector<Rect> Underlines;  // under the prefixed characters, 1 pixel high
  Rect Bounds;                   // what the lines cover (kDtCalcRect's answer)
  int32_t Height = 0;            // the lines' height
};

LaidOutText LayoutText(FontEngine& engine, const Font& font, int32_t ppi, const Rect& r, std::u16string_view text,
                       uint32_t format);

}  // namespace plat
