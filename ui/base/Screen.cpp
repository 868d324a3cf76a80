#include "ui/base/Screen.h"

#include "platform/canvas/Canvas.h"

HCURSOR TScreen::CurseurDuControle(const TControl& AControl) const {
  const auto it = Cursors.find(AControl.Cursor);
  return it != Cursors.end() && it->second ? it->second : CurseurParDefaut();
}

HCURSOR TScreen::CurseurParDefaut() {
  static const HCURSOR fleche = [] {
    auto e = std::make_shared<plat::IconEntry>();
    const plat::Region forme = plat::Region::Polygon({{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}});
    e->Picture = {plat::Bitmap(32, 32, plat::kWhite), std::vector<uint8_t>(32 * 32)};
    plat::Canvas c(e->Picture.Pixels);
    c.BrushColor = plat::kBlack;
    c.FillRegion(forme.Frame(1, 1));
    for (const plat::Rect& r : forme.Rects())
      for (int32_t y = r.Top; y < r.Bottom; ++y)
        for (int32_t x = r.Left; x < r.Right; ++x) e->Picture.Alpha[static_cast<size_t>(y * 32 + x)] = 255;
    return HCURSOR(std::move(e));
  }();
  return fleche;
}

TScreen& Screen() {
  // Never destroyed: a form held by a static object may go after the end
  // of main and still takes itself off the list.
  static TScreen* const ecran = new TScreen;
  return *ecran;
}
