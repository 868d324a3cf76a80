/*
 * Exercises the ghost's life against a test desktop holding one list: its defaults, placement,
 * region, colours and destruction. The tests work through the global pointer, so the fixture
 * destroys any remaining ghost after each one to keep them independent.
 */
#include "ui/listes/Fantome.h"

#include <gtest/gtest.h>

#include "ui/listes/QrTStringList.h"
#include "ui/testing/BureauDeTest.h"

namespace {

class Fantomes : public ::testing::Test {
 protected:
  TBureauDeTest b{400, 300};
  TPossede<TQrTStringList> liste = CreerPossede<TQrTStringList>();
  Fantomes() { b.Enfant(liste, {10, 10, 310, 210}); }
  // This body runs before the members are destroyed, so the ghost goes while its list and desktop
  // still exist.
  ~Fantomes() override { DetruireFantome(); }
};

TEST_F(Fantomes, TheFormAsDesigned) {
  // Built directly and owned here, so the global pointer is not involved.
  TPossede<TFantome> f = CreerPossede<TFantome>();
  EXPECT_EQ(f->Width, 132);
  EXPECT_EQ(f->Height, 23);
  EXPECT_EQ(f->Color, clBtnFace);
  EXPECT_EQ(plat::ToUtf8(f->Font.Name), "System");
  EXPECT_TRUE(f->FNeedCalcRgn);
  EXPECT_FALSE(f->FSurMVSkinListe);
}

TEST_F(Fantomes, ABubbleNearTheRightEdgeFlipsAndStaysInside) {
  liste->EstMVSkinListe = true;
  CreerFantomeBulle(liste.get(), false);
  ASSERT_NE(Fantome, nullptr);
  Fantome->SetText(u"Titre de colonne");
  PlacerFantome({1915, 500}, true);
  EXPECT_TRUE(Fantome->FInverserBulle);
  EXPECT_LE(Fantome->Left + Fantome->Width, 1920 - 3);
  EXPECT_GE(Fantome->Left, 3);
  // A skinned bubble is placed 5 pixels below the point: 500 + 5.
  EXPECT_EQ(Fantome->Top, 505);
  PlacerFantome({200, 500}, true);
  EXPECT_FALSE(Fantome->FInverserBulle);
  EXPECT_EQ(Fantome->Left, 200);
}

TEST_F(Fantomes, TwoLinesGiveTheLongerOnePlus26) {
  liste->EstMVSkinListe = true;
  CreerFantomeListe(liste.get());
  Fantome->SetText(u"court\r\nune ligne plus longue");
  PlacerFantome({100, 100}, false);
  // Uses the same engine and font as the placing code, without which the widths could not be
  // compared.
  plat::Bitmap image(1, 1);
  plat::Canvas c(image);
  c.Engine = &MoteurPolices();
  c.CurrentFont = Fantome->Font;
  EXPECT_EQ(LargeurMaxLignes(&c, Fantome->Caption), c.TextWidth(u"une ligne plus longue"));
  EXPECT_EQ(Fantome->Width, c.TextWidth(u"une ligne plus longue") + 26);
  EXPECT_EQ(LargeurMaxLignes(nullptr, u"x"), 0);
}

TEST_F(Fantomes, ASmallGhostTakesItsSizeAsRadius) {
  liste->EstMVSkinListe = true;
  CreerFantomeListe(liste.get());
  Fantome->SetBounds(0, 0, 40, 10);
  // A radius of 10 on a height of 10: the corner pixels are out.
  const plat::Region r = Fantome->CalculerRegion();
  EXPECT_FALSE(r.Contains(0, 0));
  EXPECT_EQ(r, plat::Region::RoundRect(0, 0, 41, 11, 10, 10));
  Fantome->SetBounds(0, 0, 40, 30);
  EXPECT_EQ(Fantome->CalculerRegion(), plat::Region::RoundRect(0, 0, 41, 31, 16, 16));
}

TEST_F(Fantomes, ColouringByWhereThePointerIs) {
  CreerFantomeListe(liste.get());
  EXPECT_EQ(Fantome->Color, clGreen);
  // X = 350 lies outside a list 300 wide, so the ghost turns red; the second call, at (40, 20), is
  // inside and turns it yellow.
  ColorerFantome({500, 500}, {350, 20}, 300, 200);
  EXPECT_EQ(Fantome->Color, clRed);
  EXPECT_EQ(Fantome->Font.FontColor, clWhite);
  ColorerFantome({150, 150}, {40, 20}, 300, 200);
  EXPECT_EQ(Fantome->Color, clYellow);
  EXPECT_EQ(Fantome->Font.FontColor, clBlack);
}

TEST_F(Fantomes, DestroyingWithoutAGhostDoesNothingAndCreatingReplacesTheOldOne) {
  DetruireFantome();
  EXPECT_EQ(Fantome, nullptr);
  CreerFantomeBulle(liste.get(), true);
  Fantome->Montrer();
  // Counted while the bubble is shown. An unchanged count after the row ghost appears shows that
  // the bubble's window was removed and not just hidden.
  const size_t fenetres = b.Bureau.TopLevels().size();
  CreerFantomeListe(liste.get());
  Fantome->Montrer();
  EXPECT_EQ(b.Bureau.TopLevels().size(), fenetres);
  EXPECT_FALSE(Fantome->PourQrTHint);
  EXPECT_TRUE(b.Bureau.Style(Fantome->Handle()) & plat::kStyleTopmost);
  EXPECT_TRUE(b.Bureau.Style(Fantome->Handle()) & plat::kStyleNoActivate);
  DetruireFantome();
  EXPECT_EQ(b.Bureau.TopLevels().size(), fenetres - 1);
}

TEST_F(Fantomes, AFreedListTakesItsGhostWithIt) {
  CreerFantomeListe(liste.get());
  Fantome->Montrer();
  // Emptying the owner destroys the list, which must also clear the global pointer; the fixture's
  // own call to DetruireFantome then has nothing to do.
  liste.Remplacer();
  EXPECT_EQ(Fantome, nullptr);
}

}  // namespace
