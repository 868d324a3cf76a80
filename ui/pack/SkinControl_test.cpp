#include "ui/pack/SkinControl.h"

#include <gtest/gtest.h>

namespace {

// A skin of one object, "panel", whose normal state is a red 2 x 2
// picture and whose disabled state is blue.
TbsSkinData& Skin() {
  static TbsSkinData s;
  if (s.Empty()) {
    TbsFichierSkin f;
    f.Images.push_back({u"Panneau", plat::Bitmap(4, 2, 0x0000FF)});
    for (int32_t y = 0; y < 2; ++y)
      for (int32_t x = 2; x < 4; ++x) f.Images[0].Image.SetPixel(x, y, 0xFF0000);
    f.Objets.push_back({u"panel", TbsModeRedimension::Etirer, {0, 0, 2, 2},
                        {{u"normal", 0, {0, 0, 2, 2}}, {u"inactif", 0, {2, 0, 4, 2}}}, {}, {}});
    s.ChargerSkin(EcrireFichierSkin(f));
  }
  return s;
}

plat::Color PixelPeint(TbsSkinCustomControl& c) {
  plat::Bitmap image(c.Width, c.Height, 0xFFFFFF);
  plat::Canvas canvas(image);
  c.Perform(WM_PAINT, reinterpret_cast<intptr_t>(&canvas), 0);
  return image.Pixel(c.Width / 2, c.Height / 2);
}

TEST(bsSkinCustomControl, ObjetParNomEtPositionEtDessins) {
  TPossede<TbsSkinCustomControl> c = CreerPossede<TbsSkinCustomControl>();
  c->SetBounds(0, 0, 10, 6);
  c->Color = 0x00FF00;
  EXPECT_EQ(c->SkinObjetIndex(), -1);
  EXPECT_EQ(PixelPeint(*c), 0x00FF00u);  // unskinned: its colour
  c->SetSkinDataName(u"panel");
  EXPECT_EQ(c->SkinObjetIndex(), -1);  // no skin yet
  const int32_t avant = c->Invalidations();
  c->SetSkinData(&Skin());
  EXPECT_EQ(c->SkinObjetIndex(), 0);
  EXPECT_EQ(c->Invalidations(), avant + 1);
  EXPECT_EQ(PixelPeint(*c), 0x0000FFu);  // the normal state, stretched
  c->SetEnabled(false);
  EXPECT_EQ(PixelPeint(*c), 0xFF0000u);  // the disabled state
  c->SetSkinDataName(u"button");
  EXPECT_EQ(c->SkinObjetIndex(), -1);  // no object of that name
  EXPECT_EQ(PixelPeint(*c), 0x00FF00u);
  EXPECT_FALSE(c->Region());
}

}  // namespace
