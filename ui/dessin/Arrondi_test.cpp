/*
 * Checks how rounded controls compute their region, hand radius and corners down to nested panels,
 * repaint, and shape their window. CalculerRegion is tested directly, and its result then serves
 * as the reference for the shape the desktop holds. The nesting tests share the Imbriques fixture,
 * while the painting test reads single pixels back from a bitmap. The last test swaps the
 * design-error handler and puts the former one back at the end.
 */
#include "ui/dessin/Arrondi.h"

#include <gtest/gtest.h>

#include "platform/window/Window.h"

namespace {

using TPanneauArrondi = TArrondissable<TCustomControl>;

TEST(Arrondi, CoinsEtRayonDeLaRegion) {
  // Top-left only: the three other corners are square.
  const plat::Region r = *TMVCustomArrondi::CalculerRegion({0, 0, 40, 30}, {akHautGauche}, 8);
  // The far corners are probed at 39 and 29 because the right and bottom sides of a 40 x 30
  // rectangle are exclusive.
  EXPECT_FALSE(r.Contains(0, 0));
  EXPECT_TRUE(r.Contains(39, 0));
  EXPECT_TRUE(r.Contains(0, 29));
  EXPECT_TRUE(r.Contains(39, 29));
  // 10 x 10 at radius 8 uses 10 (the smaller side), as the product draws
  // it: the same region as radius 10.
  EXPECT_EQ(*TMVCustomArrondi::CalculerRegion({0, 0, 10, 10}, {akHautGauche, akBasDroit}, 8),
            *TMVCustomArrondi::CalculerRegion({0, 0, 10, 10}, {akHautGauche, akBasDroit}, 10));
  // Radius 4 on the same square gives another shape than 8, so the smaller side does not replace
  // every radius.
  EXPECT_NE(*TMVCustomArrondi::CalculerRegion({0, 0, 10, 10}, {akHautGauche}, 8),
            *TMVCustomArrondi::CalculerRegion({0, 0, 10, 10}, {akHautGauche}, 4));
  // A rectangle without width gives no region at all, so a caller must test the result before
  // dereferencing it.
  EXPECT_FALSE(TMVCustomArrondi::CalculerRegion({0, 0, 0, 10}, {}, 8));
}

TEST(Arrondi, ValeursALaCreation) {
  TPossede<TPanneauArrondi> p = CreerPossede<TPanneauArrondi>();
  EXPECT_EQ(p->GetRayonCourbure(), 8);
  EXPECT_EQ(p->GetCoinsArrondis(), (TCoinsArrondis{akBasGauche, akHautDroit, akBasDroit}));
  EXPECT_EQ(p->GetCoinsArrondis().Bits(), 0b1110);
  EXPECT_FALSE(p->GetBordure());
  EXPECT_EQ(p->GetLargeurBordure(), 2u);
  EXPECT_EQ(p->GetCouleurBordure()->CouleurActive(), 0xB3B3B3u);
  EXPECT_EQ(p->GetCouleurBordure()->CouleurInactive(), 0xB3B3B3u);
  EXPECT_TRUE(p->GetParentRayonCourbure());
  // The flag starts raised, as no region has been built yet; AppliquerArrondis lowers it and a
  // resize raises it again.
  EXPECT_TRUE(p->GetMAJRegion());
}

// externe > plat > milieu (rounded) ; externe > plat2 > interne (rounded)
struct Imbriques {
  TPossede<TPanneauArrondi> Externe = CreerPossede<TPanneauArrondi>(), Milieu = CreerPossede<TPanneauArrondi>(),
                            Interne = CreerPossede<TPanneauArrondi>();
  TPossede<TCustomControl> Plat = CreerPossede<TCustomControl>(), Plat2 = CreerPossede<TCustomControl>();
  // The parents set here form a single chain: Externe, Plat, Milieu, Plat2, Interne. A value must
  // therefore cross a plain control to reach the next rounded panel.
  Imbriques() {
    Plat->SetParent(Externe.get());
    Milieu->SetParent(Plat.get());
    Plat2->SetParent(Milieu.get());
    Interne->SetParent(Plat2.get());
  }
};

TEST(Arrondi, LeRayonAtteintUneFoisLesPanneauxQuiEnHeritentLesCoinsToujours) {
  Imbriques t;
  t.Externe->SetRayonCourbure(12);
  EXPECT_EQ(t.Milieu->GetRayonCourbure(), 12);
  EXPECT_EQ(t.Interne->GetRayonCourbure(), 12);
  EXPECT_FALSE(t.Milieu->GetParentRayonCourbure());
  // The push of 12 left Milieu with ParentRayonCourbure false, so the 4 reaches neither inner
  // panel.
  t.Externe->SetRayonCourbure(4);
  EXPECT_EQ(t.Milieu->GetRayonCourbure(), 12);
  EXPECT_EQ(t.Interne->GetRayonCourbure(), 12);
  const TCoinsArrondis a{akHautGauche}, b{akHautGauche, akBasDroit};
  t.Externe->SetCoinsArrondis(a);
  EXPECT_EQ(t.Interne->GetCoinsArrondis(), a);
  EXPECT_TRUE(t.Interne->GetParentCoinsArrondis());
  // Corners keep their inheritance flag after a push, which is why a second change still gets
  // through.
  t.Externe->SetCoinsArrondis(b);
  EXPECT_EQ(t.Milieu->GetCoinsArrondis(), b);
  EXPECT_EQ(t.Interne->GetCoinsArrondis(), b);
  // Inheriting again copies the ancestor's radius.
  t.Milieu->SetParentRayonCourbure(true);
  EXPECT_EQ(t.Milieu->GetRayonCourbure(), 4);
}

TEST(Arrondi, UneValeurEgaleNeRepeintNiNePousse) {
  Imbriques t;
  const int32_t avant = t.Externe->Invalidations();
  t.Externe->SetRayonCourbure(8);
  t.Externe->SetCoinsArrondis(t.Externe->GetCoinsArrondis());
  t.Externe->SetBordure(false);
  t.Externe->SetLargeurBordure(2);
  EXPECT_EQ(t.Externe->Invalidations(), avant);
  // A push would have cleared this flag, as the radius test above shows; still true, it proves
  // that setting 8 over 8 went no further.
  EXPECT_TRUE(t.Milieu->GetParentRayonCourbure());
  t.Externe->SetBordure(true);
  EXPECT_EQ(t.Externe->Invalidations(), avant + 1);
}

TEST(Arrondi, ContourDeFenetreBordureEtRedimensionnement) {
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau(boucle);
  TPossede<TPanneauArrondi> p = CreerPossede<TPanneauArrondi>();
  p->SetBounds(10, 10, 40, 30);
  p->CreateHandle(bureau);
  p->SetBordure(true);
  p->GetCouleurBordure()->SetCouleurActive(0x0000FF);
  p->GetCouleurBordure()->SetCouleurInactive(0x00FF00);
  std::optional<plat::Region> region;
  plat::Bitmap image(40, 30, 0xFFFFFF);
  plat::Canvas c(image);
  p->AppliquerArrondis(true, &c, region, p->ClientRect(), true);
  ASSERT_TRUE(bureau.Shape(p->Handle()));
  EXPECT_EQ(*bureau.Shape(p->Handle()), *TMVCustomArrondi::CalculerRegion(p->ClientRect(), p->GetCoinsArrondis(), 8));
  EXPECT_FALSE(p->GetMAJRegion());
  EXPECT_EQ(image.Pixel(0, 0), 0x0000FFu);    // the square top-left corner, framed
  EXPECT_EQ(image.Pixel(39, 0), 0xFFFFFFu);   // outside the rounded top right
  EXPECT_EQ(c.BrushColor, plat::kWhite);      // the brush given back
  // Disabled: the inactive colour.
  p->Enabled = false;
  p->AppliquerArrondis(true, &c, region, p->ClientRect(), true);
  EXPECT_EQ(image.Pixel(0, 0), 0x00FF00u);
  // A resize rebuilds the region at the next paint.
  p->SetBounds(10, 10, 60, 30);
  EXPECT_TRUE(p->GetMAJRegion());
  p->AppliquerArrondis(true, &c, region, p->ClientRect(), true);
  EXPECT_EQ(*bureau.Shape(p->Handle()), *TMVCustomArrondi::CalculerRegion({0, 0, 60, 30}, p->GetCoinsArrondis(), 8));
}

Chaine GErreur;
TEST(Arrondi, UnControleNonFenetreEnConceptionEstSignale) {
  using TGraphiqueArrondi = TArrondissable<TGraphicControl>;
  TPossede<TGraphiqueArrondi> g = CreerPossede<TGraphiqueArrondi>();
  // The former handler is kept for the end of the test. A failing EXPECT does not stop the test,
  // so the restore is still reached.
  const TAfficherErreurConception ancien = DefinirAfficherErreurConception([](const Chaine& m) { GErreur = m; });
  std::optional<plat::Region> region;
  g->AppliquerArrondis(true, nullptr, region, {0, 0, 10, 10}, false);
  EXPECT_TRUE(GErreur.empty());
  g->ComponentState |= csDesigning;
  g->AppliquerArrondis(true, nullptr, region, {0, 0, 10, 10}, false);
  EXPECT_EQ(GErreur, u"Le composant doit dériver de TwinControl pour que son contour soit arrondissable");
  DefinirAfficherErreurConception(ancien);
  void* i = nullptr;
  EXPECT_EQ(static_cast<IMVArrondi*>(g.get())->QueryInterface(IMVArrondi::IID, &i), S_OK);
  // Both sides are taken as IMVArrondi before becoming void*, because an object with several bases
  // can have a different address for each.
  EXPECT_EQ(i, static_cast<void*>(static_cast<IMVArrondi*>(g.get())));
}

}  // namespace
