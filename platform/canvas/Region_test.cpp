/*
 * Checks Region against pixel counts worked out by hand, and against regions that must come out
 * equal when built another way. The shapes come first, then the limits of the rounded corners,
 * then set operations, frames and moves. Right and bottom edges are exclusive throughout, so a
 * rectangle from 0 to 4 covers pixels 0 to 3.
 */
#include "platform/canvas/Region.h"

#include <gtest/gtest.h>

namespace {

using plat::Point;
using plat::Region;

TEST(Region, ShapesHoldTheHandCountedPixels) {
  // The square traced twice winds two times round each inner pixel: an even count is outside under
  // the alternate rule, but nonzero is inside under winding, hence 0 against 16.
  const struct {
    const char* name;
    Region region;
    int64_t area;
  } cas[] = {
      {"rectangle 4 x 3", Region::Rectangle(0, 0, 4, 3), 12},
      {"rectangle given upside down", Region::Rectangle(4, 3, 0, 0), 12},
      // 5 x 5 pixels (the last row and column left out): rows 3, 5, 5, 5, 3.
      {"ellipse 6 x 6", Region::Ellipse(0, 0, 6, 6), 21},
      // 4 x 3 pixels: rows 2, 4, 2.
      {"ellipse 5 x 4", Region::Ellipse(0, 0, 5, 4), 8},
      // 10 x 10, corner ellipse 5 x 5: one pixel off each corner of the first and last rows.
      {"round rect 5 x 5", Region::RoundRect(0, 0, 11, 11, 5, 5), 96},
      // Rows of 3, 2, 1 and 0 pixels under the hypotenuse.
      {"triangle", Region::Polygon({{0, 0}, {4, 0}, {0, 4}}), 6},
      {"polygon square", Region::Polygon({{1, 1}, {4, 1}, {4, 3}, {1, 3}}), 6},
      {"twice around, alternate", Region::Polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}}), 0},
      {"twice around, winding",
       Region::Polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}}, true), 16},
      {"two points", Region::Polygon({{0, 0}, {4, 4}}), 0},
  };
  for (const auto& c : cas) EXPECT_EQ(c.region.Area(), c.area) << c.name;
  const Region e = Region::Ellipse(0, 0, 6, 6);
  EXPECT_FALSE(e.Contains(0, 0));
  EXPECT_TRUE(e.Contains(1, 0));
  // Row 0 holds three pixels, x = 1 to 3, so both of its ends are probed.
  EXPECT_FALSE(e.Contains(4, 0));
  EXPECT_TRUE(e.Contains(0, 2));
  EXPECT_FALSE(e.Contains(5, 2));
  EXPECT_EQ(e.Bounds(), (plat::Rect{0, 0, 5, 5}));
}

TEST(Region, AnEllipseLargerThanItsRectangleIsClamped) {
  EXPECT_EQ(Region::RoundRect(0, 0, 11, 7, 30, 40), Region::Ellipse(0, 0, 11, 7));
  // With no corner ellipse the last row and column are still left out: 11 x 7 gives 10 x 6.
  EXPECT_EQ(Region::RoundRect(0, 0, 11, 7, 0, 0), Region::Rectangle(0, 0, 10, 6));
}

TEST(Region, CombinationsFramesAndOffsets) {
  const Region plein = Region::Rectangle(0, 0, 4, 4);
  const Region trou = plein.Difference(Region::Rectangle(1, 1, 3, 3));
  EXPECT_EQ(trou.Area(), 12);
  // Rectangles are compared in order, bands from top to bottom and left to right within a band;
  // the hole splits the middle band in two.
  EXPECT_EQ(trou.Rects(), (std::vector<plat::Rect>{{0, 0, 4, 1}, {0, 1, 1, 3}, {3, 1, 4, 3}, {0, 3, 4, 4}}));
  EXPECT_EQ(trou.Union(Region::Rectangle(1, 1, 3, 3)), plein);  // bands merged back
  EXPECT_EQ(plein.Frame(1, 1), trou);
  EXPECT_EQ(plein.Frame(2, 1).Area(), 16 - 0);  // 4 wide: nothing is 2 pixels from both sides
  EXPECT_EQ(plein.Intersection(Region::Rectangle(2, 2, 9, 9)), Region::Rectangle(2, 2, 4, 4));
  Region moved = trou;
  moved.Offset(10, -1);
  EXPECT_TRUE(moved.Contains(10, -1));
  // The hole's first pixel (1, 1) has moved to (11, 0).
  EXPECT_FALSE(moved.Contains(11, 0));
  EXPECT_EQ(moved.Bounds(), (plat::Rect{10, -1, 14, 3}));
  EXPECT_TRUE(Region().Empty());
  EXPECT_TRUE(plein.Difference(plein).Empty());
}

}  // namespace
