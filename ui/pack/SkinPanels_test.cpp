/*
 * Checks the caption area, the gauge's limits and drawing, and the calendar's date handling,
 * without a desktop.
 */
#include "ui/pack/SkinPanels.h"

#include <gtest/gtest.h>

namespace {

TEST(PanneauxPack, LegendeEtJauge) {
  TPossede<TbsSkinPanel> p = CreerPossede<TbsSkinPanel>();
  p->SetBounds(0, 0, 60, 40);
  plat::Rect r = p->ClientRect();
  p->AdjustClientRect(r);
  EXPECT_EQ(r.Top, 0);
  p->SetCaptionMode(true);
  p->SetDefaultCaptionHeight(12);
  r = p->ClientRect();
  p->AdjustClientRect(r);
  EXPECT_EQ(r, (plat::Rect{0, 12, 60, 40}));

  TPossede<TbsSkinGauge> g = CreerPossede<TbsSkinGauge>();
  g->SetBounds(0, 0, 52, 10);
  g->SetValue(150);
  EXPECT_EQ(g->Value(), 100);
  g->SetValue(25);
  plat::Bitmap image(52, 10, 0xFFFFFF);
  plat::Canvas c(image);
  // The canvas travels in the message's first parameter, so the gauge paints on the bitmap and
  // needs no window.
  g->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  EXPECT_EQ(image.Pixel(12, 5), 0x33FF33u);  // a quarter of the 50 inner pixels
  EXPECT_NE(image.Pixel(14, 5), 0x33FF33u);
  // Lowering the maximum to 10 pulls the value down from 25.
  g->SetMaxValue(10);
  EXPECT_EQ(g->Value(), 10);
}

TEST(PanneauxPack, CalendrierDuPack) {
  // The added half day shows that the time is removed from today's date.
  ChoisirAujourdhuiCalendrier([] { return plat::EncodeDate(2026, 1, 2) + 0.5; });
  TPossede<TbsSkinMonthCalendar> c = CreerPossede<TbsSkinMonthCalendar>();
  EXPECT_EQ(c->Date(), plat::EncodeDate(2026, 1, 2));
  c->SetDate(plat::EncodeDate(2026, 5, 4) + 0.25);
  EXPECT_EQ(c->Date(), plat::EncodeDate(2026, 5, 4));
  // The source is static and would otherwise stay in force for later tests.
  ChoisirAujourdhuiCalendrier(nullptr);
}

}  // namespace
