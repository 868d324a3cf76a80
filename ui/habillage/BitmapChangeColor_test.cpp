#include "ui/habillage/BitmapChangeColor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

TColor Rvb(uint8_t r, uint8_t g, uint8_t b) { return static_cast<TColor>(TUtilitairesCouleur::SetRGB(r, g, b)); }

// The seven colours of the skin's base set and of the violet set, light to dark.
const std::vector<TColor> KOlive = {Rvb(254, 255, 229), Rvb(241, 242, 194), Rvb(214, 217, 141), Rvb(201, 204, 102),
                                    Rvb(175, 179, 62),  Rvb(137, 140, 28),  Rvb(99, 102, 10)};
const std::vector<TColor> KViolette = {Rvb(250, 242, 255), Rvb(236, 216, 249), Rvb(212, 184, 229), Rvb(203, 161, 229),
                                       Rvb(169, 112, 204), Rvb(128, 66, 166),  Rvb(93, 38, 128)};

void OliveVersViolette(TBitmapChangeColor& c) {
  for (size_t i = 0; i < KOlive.size(); ++i) c.AjouterCouleursEnCorrespondance(KOlive[i], KViolette[i]);
}

// What the curves give, worked out here on the pairs: the points of each
// curve by X (first pair of an X kept, anchors (0, 0) and (100, 100)), the
// segment of the last point at or before x (the end segments extended).
double Courbe(std::map<double, double> points, double x) {
  points.emplace(0, 0);
  points.emplace(100, 100);
  auto apres = points.upper_bound(x);
  if (apres == points.begin()) ++apres;
  if (apres == points.end()) --apres;
  auto avant = std::prev(apres);
  return avant->second + (x - avant->first) * (apres->second - avant->second) / (apres->first - avant->first);
}

TColor Attendue(TColor c) {
  std::map<double, double> valeur, saturation;
  std::vector<size_t> ordre(KOlive.size());
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::sort(ordre.begin(), ordre.end(), [](size_t a, size_t b) { return KOlive[a] < KOlive[b]; });
  double teinte = 0;
  for (size_t i : ordre) {
    double hs, ss, vs, hd, sd, vd;
    TUtilitairesCouleur::RGBtoHSV(KOlive[i], hs, ss, vs);
    TUtilitairesCouleur::RGBtoHSV(KViolette[i], hd, sd, vd);
    valeur.emplace(vs, vd);
    saturation.emplace(ss, sd);
    if (teinte == 0) teinte = hd;
  }
  double h, s, v;
  TUtilitairesCouleur::RGBtoHSV(c, h, s, v);
  return TUtilitairesCouleur::HSVtoRGB(teinte, Courbe(saturation, s), Courbe(valeur, v));
}

TEST(BitmapChangeColor, OliveVersViolette) {
  const TColor entre = Rvb(207, 210, 120);   // value 82, saturation 43: between the 3rd and 4th colours
  const TColor sombre = Rvb(50, 51, 5);      // value 20: below the darkest (40)
  std::vector<TColor> pixels = {0xFF00FF, 0xFFFFFF, 0x000000, 0x808080, 0x3C3C3C, entre, sombre};
  pixels.insert(pixels.end(), KOlive.begin(), KOlive.end());
  plat::Bitmap b(static_cast<int32_t>(pixels.size()), 1);
  for (size_t i = 0; i < pixels.size(); ++i) b.SetPixel(static_cast<int32_t>(i), 0, pixels[i]);
  TBitmapChangeColor c;
  OliveVersViolette(c);
  ASSERT_TRUE(c.ChangeImage(b));
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(b.Pixel(i, 0), pixels[static_cast<size_t>(i)]) << i;  // left alone
  for (size_t i = 0; i < KOlive.size(); ++i) EXPECT_EQ(b.Pixel(7 + static_cast<int32_t>(i), 0), KViolette[i]) << i;
  EXPECT_EQ(b.Pixel(5, 0), Attendue(entre));
  EXPECT_EQ(b.Pixel(6, 0), Attendue(sombre));
  // The hue is that of the violet set's darkest colour, the first source in ascending order.
  double h, s, v, hv, sv, vv;
  TUtilitairesCouleur::RGBtoHSV(b.Pixel(5, 0), h, s, v);
  TUtilitairesCouleur::RGBtoHSV(KViolette[6], hv, sv, vv);
  EXPECT_NEAR(h, hv, 1);
  plat::Bitmap vide;
  EXPECT_FALSE(c.ChangeImage(vide));
}

TEST(BitmapChangeColor, UnePaireAjouteeApresNeChangeQueSaCouleur) {
  const TColor a = Rvb(180, 150, 60), autre = Rvb(120, 160, 90);
  TBitmapChangeColor c, temoin;
  OliveVersViolette(c);
  OliveVersViolette(temoin);
  plat::Bitmap premiere(1, 1, KOlive[0]);
  c.ChangeImage(premiere);
  c.AjouterCouleursEnCorrespondance(a, 0x123456);
  plat::Bitmap b(2, 1, a), t(2, 1, a);
  b.SetPixel(1, 0, autre);
  t.SetPixel(1, 0, autre);
  c.ChangeImage(b);
  temoin.ChangeImage(t);
  EXPECT_EQ(b.Pixel(0, 0), 0x123456u);
  EXPECT_EQ(b.Pixel(1, 0), t.Pixel(1, 0));  // the curves unchanged
  EXPECT_NE(t.Pixel(0, 0), 0x123456u);
}

TEST(BitmapChangeColor, OptionsDesPixelsLaissesTranquilles) {
  TBitmapChangeColor c;
  OliveVersViolette(c);
  c.ChangeSeulementCouleursDuJeuDeCouleur = true;
  c.IgnoreNiveauxGris = false;
  c.Transparent = false;
  c.AjouterCouleursEnCorrespondance(0x808080, 0x0000FF);
  c.AjouterCouleursEnCorrespondance(0xFF00FF, 0x00FF00);
  plat::Bitmap b(3, 1, 0x808080);
  b.SetPixel(1, 0, Rvb(207, 210, 120));
  b.SetPixel(2, 0, 0xFF00FF);
  c.ChangeImage(b);
  EXPECT_EQ(b.Pixel(0, 0), 0x0000FFu);           // a grey with a correspondence
  EXPECT_EQ(b.Pixel(1, 0), Rvb(207, 210, 120));  // not in the set
  EXPECT_EQ(b.Pixel(2, 0), 0x00FF00u);           // magenta is no longer kept
  c.Clear();
  plat::Bitmap d(1, 1, KOlive[0]);
  c.ChangeImage(d);
  EXPECT_EQ(d.Pixel(0, 0), KOlive[0]);
}

}  // namespace
