/*
 * Turns a text and its format bits into positioned pieces, underlines and bounds, without drawing.
 * The text is first stripped of its prefix marks, then cut into lines, then optionally broken at
 * blanks, and last each line is placed. Lines and the underlined character are kept as indices
 * into the stripped text, so later stages can cut it without moving anything. All widths come from
 * one measuring helper, which keeps breaking, alignment and tab stops in agreement.
 */
#include "platform/canvas/TextLayout.h"

#include <algorithm>

namespace plat {

namespace {

// Holds references to the engine and font, so it must not outlive the call that builds it.
struct Measure {
  FontEngine& Engine;
  const Font& TheFont;
  int32_t Ppi;
  bool ExpandTabs;
  int32_t TabWidth;

  // The width of text placed at x from its line's start, tabs expanded.
  int32_t From(int32_t x, std::u16string_view text) const {
    ForEachCodePoint(text, [&](char32_t c) {
      // A tab always advances, even from a stop: with TabWidth 56, x = 50 goes to 56 and x = 56 to
      // 112. A zero TabWidth would divide by zero, so the tab then takes no room.
      if (c == u'\t' && ExpandTabs)
        x = TabWidth > 0 ? (x / TabWidth + 1) * TabWidth : x;
      else
        x += Engine.Advance(TheFont, Ppi, c);
    });
    return x;
  }
  int32_t Width(std::u16string_view text) const { return From(0, text); }
};

bool Blank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

LaidOutText LayoutText(FontEngine& engine, const Font& font, int32_t ppi, const Rect& r, std::u16string_view text,
                       uint32_t format) {
  // Prefixes.
  Chaine plain;
  size_t prefixAt = Chaine::npos;
  if (format & kDtNoPrefix) {
    plain.assign(text);
  } else {
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != u'&') {
        plain += text[i];
      } else if (i + 1 < text.size()) {
        // The index is taken in plain, not in text: "Save && &Quit" becomes "Save & Quit" with
        // prefixAt 7, the Q.
        if (text[i + 1] != u'&') prefixAt = plain.size();
        plain += text[++i];
      }
    }
  }
  const FontMetrics m = engine.Metrics(font, ppi);
  const Measure measure{engine, font, ppi, (format & kDtExpandTabs) != 0, 8 * engine.Advance(font, ppi, U'x')};

  // Lines, as [begin, end) of plain.
  std::vector<std::pair<size_t, size_t>> lines;
  if (format & kDtSingleLine) {
    lines.push_back({0, plain.size()});
  } else {
    size_t begin = 0;
    // Going one step past the end closes the last line. An empty text therefore gives one empty
    // line, and a final line end adds an empty line that counts in the height.
    for (size_t i = 0; i <= plain.size(); ++i) {
      if (i < plain.size() && plain[i] != u'\r' && plain[i] != u'\n') continue;
      lines.push_back({begin, i});
      if (i + 1 < plain.size() && plain[i] == u'\r' && plain[i + 1] == u'\n') ++i;
      begin = i + 1;
    }
  }
  if ((format & kDtWordBreak) && !(format & kDtSingleLine)) {
    std::vector<std::pair<size_t, size_t>> broken;
    const std::u16string_view p(plain);
    for (auto [begin, end] : lines) {
      // Each pass emits one line. With 10 units a character and a width of 60, "one two three" is
      // cut at 3, since "one two" needs 70, then at 7, and "three" fits as the rest.
      while (true) {
        if (measure.Width(p.substr(begin, end - begin)) <= r.Width()) {
          broken.push_back({begin, end});
          break;
        }
        // The last blank before which the line fits, else the first one.
        size_t cut = Chaine::npos;
        // Starting after begin keeps cut greater than begin, so every pass moves forward. Only the
        // first blank of a run is a candidate, which leaves the run out of the measured width.
        for (size_t i = begin + 1; i < end; ++i) {
          if (!Blank(p[i]) || Blank(p[i - 1])) continue;
          if (measure.Width(p.substr(begin, i - begin)) <= r.Width())
            cut = i;
          else {
            if (cut == Chaine::npos) cut = i;
            break;
          }
        }
        if (cut == Chaine::npos) {
          broken.push_back({begin, end});
          break;
        }
        broken.push_back({begin, cut});
        begin = cut;
        while (begin < end && Blank(p[begin])) ++begin;
        // When only blanks followed the cut, no empty line is added for them.
        if (begin == end) break;
      }
    }
    lines = std::move(broken);
  }

  LaidOutText out;
  out.Height = static_cast<int32_t>(lines.size()) * m.Height;
  int32_t y = r.Top;
  if ((format & kDtSingleLine) && (format & kDtVCenter))
    y = r.Top + (r.Height() - m.Height) / 2;
  else if ((format & kDtSingleLine) && (format & kDtBottom))
    y = r.Bottom - m.Height;
  int32_t widest = 0;
  for (auto [begin, end] : lines) {
    const std::u16string_view line = std::u16string_view(plain).substr(begin, end - begin);
    const int32_t w = measure.Width(line);
    widest = std::max(widest, w);
    int32_t x = r.Left;
    if (format & kDtCenter)
      x = r.Left + (r.Width() - w) / 2;
    else if (format & kDtRight)
      x = r.Right - w;
    // Pieces between tabs when they are expanded.
    size_t from = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
      if (i < line.size() && !(line[i] == u'\t' && measure.ExpandTabs)) continue;
      // The offset is measured from the line's start because tab stops depend on it. Empty pieces,
      // as between two tabs, are not stored.
      if (i > from) out.Pieces.push_back({x + measure.Width(line.substr(0, from)), y, Chaine(line.substr(from, i - from))});
      from = i + 1;
    }
    // A marked character among the blanks dropped at a break lies in no line and gets no
    // underline.
    if (prefixAt != Chaine::npos && prefixAt >= begin && prefixAt < end) {
      const int32_t ux = x + measure.Width(line.substr(0, prefixAt - begin));
      const int32_t uw = measure.Width(line.substr(prefixAt - begin, 1));
      out.Underlines.push_back({ux, y + m.Ascent, ux + uw, y + m.Ascent + 1});
    }
    y += m.Height;
  }
  // The bounds start at the rectangle's top-left corner whatever the alignment, and are filled in
  // for every format.
  out.Bounds = {r.Left, r.Top, r.Left + widest, r.Top + out.Height};
  return out;
}

}  // namespace plat
