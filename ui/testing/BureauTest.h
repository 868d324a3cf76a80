// A headless desktop for the toolkit's tests, its texts measured and drawn
// in block glyphs (the toolkit's engine chosen for the test, given back
// after it).
#pragma once

#include <gtest/gtest.h>

#include "platform/window/Window.h"
#include "ui/base/Controls.h"

class TBureauTest : public ::testing::Test {
 protected:
  TBureauTest() { ChoisirMoteurPolices(&plat::FixedMetricsFont::BlockGlyphs()); }
  ~TBureauTest() override { ChoisirMoteurPolices(nullptr); }
  // The characters typed, one by one, to the window with the focus.
  void Taper(const Chaine& ATexte) {
    for (char16_t c : ATexte) bureau.Character(c);
  }
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau{boucle};
};
