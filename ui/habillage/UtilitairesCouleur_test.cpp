/*
 * Checks the colour conversions, byte order, grey test and dominant colour against values worked
 * out by hand, then the lines and piecewise curve of Geometrie2D. Results are compared exactly
 * where the code rounds to whole numbers, and within a tolerance or as doubles where it may not.
 */
#include "ui/habillage/UtilitairesCouleur.h"

#include <gtest/gtest.h>

#include "ui/habillage/Geometrie2D.h"

namespace {

TEST(UtilitairesCouleur, ConversionsHsvEtHsl) {
  const struct {
    TColor couleur;
    double h, s, v;
  } cas[] = {
      {0x0000FF, 0, 100, 100},    // red
      {0xFF0000, 240, 100, 100},  // blue
      {0x00FF00, 120, 100, 100},
      {0x808080, 0, 0, 50},  // 128/255 = 50.2
      {0x000000, 0, 0, 0},
  };
  for (const auto& c : cas) {
    double h, s, v;
    TUtilitairesCouleur::RGBtoHSV(c.couleur, h, s, v);
    EXPECT_EQ(h, c.h) << std::hex << c.couleur;
    EXPECT_EQ(s, c.s) << std::hex << c.couleur;
    EXPECT_EQ(v, c.v) << std::hex << c.couleur;
  }
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(200, 0, 50), 0x808080u);  // 127.5: ties to even
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(0, 100, 100), 0x0000FFu);
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(240, 100, 100), 0xFF0000u);
  double h, s, l;
  TUtilitairesCouleur::RGBtoHSL(0x0000FF, h, s, l);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(s, 100);
  EXPECT_EQ(l, 50);
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(0, 100, 50), 0x0000FFu);
  // With no saturation the hue of 120 has no effect: 0.2 * 255 = 51, or 0x33, in each channel.
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(120, 0, 20), 0x333333u);
}

TEST(UtilitairesCouleur, OrdreDesOctetsEtGris) {
  // The top byte, 0x7F, has no place in the record, so converting back gives 0x123456 and not the
  // original number.
  const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(0x7F123456);
  EXPECT_EQ(rgb.Rouge, 0x56);
  EXPECT_EQ(rgb.Vert, 0x34);
  EXPECT_EQ(rgb.Bleu, 0x12);
  EXPECT_EQ(rgb.Reserved, 0);
  EXPECT_EQ(TUtilitairesCouleur::SetRGB(rgb), 0x123456);
  EXPECT_EQ(TUtilitairesCouleur::SetRGB(1, 2, 3), 0x030201);
  EXPECT_TRUE(TUtilitairesCouleur::EstUnNiveauDeGris(TColor{0x414141}));
  // Only the lowest byte, red, differs, and by one: the grey test has no tolerance.
  EXPECT_FALSE(TUtilitairesCouleur::EstUnNiveauDeGris(TColor{0x414142}));
  // The records differ only in their fourth field, Reserved, which the comparison leaves out.
  EXPECT_TRUE(TUtilitairesCouleur::CouleursIdentique({1, 2, 3, 9}, {1, 2, 3, 0}));
}

TEST(UtilitairesCouleur, CouleurDominanteDepuisLaDerniereLigne) {
  // Two of each: counted from the bottom row, the first to reach two wins.
  auto image = [](TColor haut1, TColor haut2, TColor bas1, TColor bas2) {
    plat::Bitmap b(2, 2);
    b.SetPixel(0, 0, haut1);
    b.SetPixel(1, 0, haut2);
    b.SetPixel(0, 1, bas1);
    b.SetPixel(1, 1, bas2);
    return b;
  };
  const TColor a = 0x222222, b = 0x111111;
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(image(b, a, a, b)), b);  // a, b, b: b first
  // Counted from the bottom row: b, a, a, so a is the first to reach two.
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(image(a, b, b, a)), a);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(image(a, a, a, b)), a);
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(plat::Bitmap()), 0u);
}

TEST(Geometrie2D, DroitesEtCourbe) {
  // d is y = x and autre is y = 2 - x, which meet at (1, 1). The direction opposite to that of d
  // is expected not to count as parallel, while its multiple (2, 2) does.
  const TDroite2D d({1, 1}, {0, 0}, true), opposee({-1, -1}, {0, 1}, true), autre({1, -1}, {0, 2}, true);
  EXPECT_FALSE(d.EstParallele(opposee));
  EXPECT_TRUE(d.EstParallele(TDroite2D({2, 2}, {5, 0}, true)));
  EXPECT_FALSE(d.EstParallele(TDroite2D()));
  TPoint2D p;
  ASSERT_TRUE(d.GetPointIntersection(autre, &p));
  EXPECT_TRUE(p.EstEgalA({1, 1}));
  double distance;
  ASSERT_TRUE(d.DistancePoint({0, 2}, distance, &p));
  EXPECT_NEAR(distance, std::sqrt(2.0), 1e-12);
  EXPECT_TRUE(p.EstEgalA({1, 1}));
  EXPECT_TRUE(TPoint2D(3, 4).Divise(0).EstEgalA({3, 4}));
  EXPECT_EQ(TPoint2D(3, 4).Norme(), 5);

  TDroitesParMorceaux c;
  double y;
  c.AjoutePoint(10, 20);
  // A single point does not define a segment, so no Y can be computed yet.
  EXPECT_FALSE(c.CalculeYFromX(5, y));
  c.AjoutePoint(0, 0);
  c.AjoutePoint(20, 20);
  c.AjoutePoint(10, 99);  // the first point of an X wins
  EXPECT_EQ(c.NombrePoints(), 3u);
  // The curve rises by 2 per unit up to X = 10, then stays flat at 20. Outside the points the end
  // segments are extended: -5 gives -10 and 30 gives 20.
  const struct {
    double x, y;
  } cas[] = {{5, 10}, {10, 20}, {15, 20}, {-5, -10}, {30, 20}};
  for (const auto& k : cas) {
    ASSERT_TRUE(c.CalculeYFromX(k.x, y));
    EXPECT_DOUBLE_EQ(y, k.y) << k.x;
  }
}

}  // namespace
