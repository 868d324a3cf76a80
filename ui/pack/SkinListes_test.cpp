#include "ui/pack/SkinListes.h"

#include <gtest/gtest.h>

namespace {

// A picture of 10 columns: 2 red, 6 green, 2 blue (the same down 10 rows
// for the vertical case: 2 red rows, 6 green, 2 blue).
plat::Bitmap Bandes(bool vertical) {
  plat::Bitmap b(10, 10);
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 10; ++x) {
      const int32_t i = vertical ? y : x;
      b.SetPixel(x, y, i < 2 ? 0x0000FF : i < 8 ? 0x00FF00 : 0xFF0000);
    }
  return b;
}

TEST(ListesPack, ImageEtireeSelonLeMode) {
  struct Cas {
    int32_t Mode;
    int32_t Position;              // along the stretched direction, in a 30-pixel destination
    plat::Color Attendu;
  };
  const Cas cas[] = {
      {2, 0, 0x0000FF}, {2, 1, 0x0000FF}, {2, 2, 0x00FF00}, {2, 27, 0x00FF00}, {2, 28, 0xFF0000}, {2, 29, 0xFF0000},
      {3, 1, 0x0000FF}, {3, 15, 0x00FF00}, {3, 28, 0xFF0000},
      // Neither: stretched whole, so the red part is 6 pixels wide.
      {0, 5, 0x0000FF}, {0, 6, 0x00FF00},
  };
  for (const Cas& c : cas) {
    const bool vertical = c.Mode == 3;
    plat::Bitmap dest(vertical ? 10 : 30, vertical ? 30 : 10, 0xFFFFFF);
    plat::Canvas canvas(dest);
    TbsSkinScrollBar::DessinerImageEtiree(canvas, {0, 0, dest.Width(), dest.Height()}, Bandes(c.Mode == 3), {0, 0, 10, 10},
                                          c.Mode, 2, 2, true);
    const plat::Color p = vertical ? dest.Pixel(5, c.Position) : dest.Pixel(c.Position, 5);
    EXPECT_EQ(p, c.Attendu) << "mode " << c.Mode << " at " << c.Position;
  }
}

TEST(ListesPack, ComboEtSaListe) {
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau(boucle);
  TPossede<TbsSkinComboBox> c = CreerPossede<TbsSkinComboBox>();
  c->SetBounds(50, 50, 90, 17);
  c->CreateHandle(bureau);
  for (const char16_t* t : {u"un", u"deux", u"trois"}) c->AddItem(t);
  std::vector<int32_t> changements;
  c->OnChange = [&](TObject*) { changements.push_back(c->ItemIndex()); };
  bureau.SetFocus(c->Handle());
  bureau.Key(0x28, true);
  bureau.Key(0x28, true);
  EXPECT_EQ(c->Text(), u"deux");
  bureau.Click({60, 55});
  ASSERT_TRUE(c->DroppedDown());
  const plat::Rect l = bureau.ScreenBounds(c->ListBox().Handle());
  EXPECT_EQ(l, (plat::Rect{50, 67, 140, 67 + 3 * 16 + 2}));
  bureau.Click({60, 67 + 1 + 2 * 16 + 5});  // the third row
  EXPECT_FALSE(c->DroppedDown());
  EXPECT_EQ(changements, (std::vector<int32_t>{0, 1, 2}));
  c->SetItemIndex(7);  // out of range: none
  EXPECT_EQ(c->ItemIndex(), -1);
}

}  // namespace
