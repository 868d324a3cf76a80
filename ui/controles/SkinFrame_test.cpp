/*
 * Checks that a plain skinned frame starts empty and passes its skin on, that a derived frame
 * without a description is refused, and that a group box relays its state and paints its parts in
 * place. A last test closes the shown forms other than the one to keep.
 */
#include "ui/controles/SkinFrame.h"

#include <gtest/gtest.h>

#include "ui/base/StdCtrls.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/habillage/MVbsSkinData.h"
#include "ui/testing/BureauDeTest.h"

namespace {

TEST(SkinFrame, SeuleElleEstVideEtDonneSaPeauAuxControles) {
  TPossede<TMVCustomFrame> p = CreerFrame(&TMVSkinFrame::Classe);
  EXPECT_EQ(p->Width, 320);
  EXPECT_EQ(p->Height, 240);
  EXPECT_EQ(p->ClassName(), u"TMVSkinFrame");
  auto& f = static_cast<TMVSkinFrame&>(*p);
  TMVSkinGroupBox* g = f.Ajouter<TMVSkinGroupBox>();
  // With ParentColor on, the box would ignore the skin's colour.
  g->ParentColor = false;
  TMVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  f.SetMVSkinData(&skin);
  EXPECT_EQ(g->GetMVSkinData(), &skin);
  EXPECT_EQ(g->Color, JeuCouleursOlive().CouleurLight);
}

// Declared ahead because the struct returns its address, while its definition needs the complete
// struct for the factory.
extern const TClasseFrame KClasseSansDescription;
struct TSansDescription : TMVSkinFrame {
  TMVCustomFrameClass ClasseFrame() const override { return &KClasseSansDescription; }
};
const TClasseFrame KClasseSansDescription{u"TSansDescriptionSkin", &TMVSkinFrame::Classe,
                                          []() -> TMVCustomFrame* { return Creer<TSansDescription>(); }};

TEST(SkinFrame, UneClasseDeriveeSansDescriptionEstRefusee) {
  EXPECT_THROW(CreerFrame(&KClasseSansDescription), EResNotFound);
}

TEST(GroupBox, RelaieSonEtatEtEcritSaLegendeSurLeContour) {
  TBureauDeTest b;
  TPossede<TMVGroupBox> g = CreerPossede<TMVGroupBox>();
  b.Enfant(g, {10, 10, 160, 70});
  g->SetText(u"Options");
  TPossede<TLabel> l = CreerPossede<TLabel>();
  l->SetParent(g.get());
  l->SetBounds(20, 30, 10, 10);
  g->SetEnabled(false);
  EXPECT_FALSE(l->Enabled);
  g->SetEnabled(true);
  EXPECT_TRUE(l->Enabled);
  EXPECT_EQ(g->GetRayonCourbure(), 4);
  // The box spans 10 to 160 and 10 to 70, hence 150 x 60. The odd fill colour makes any pixel left
  // unpainted stand out.
  plat::Bitmap image(150, 60, 0x123456);
  plat::Canvas c(image);
  g->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  // The caption at x 8 in black blocks; the outline below it, grey.
  EXPECT_EQ(image.Pixel(9, 4), 0x000000u);
  const int32_t milieu = c.TextHeight(u"W") / 2;
  // Samples the bottom row and then the left column, both clear of the corners of radius 4.
  EXPECT_EQ(image.Pixel(75, 59), g->Arrondi().CouleurBordure()->CouleurActive());
  EXPECT_EQ(image.Pixel(0, milieu + 10), g->Arrondi().CouleurBordure()->CouleurActive());
  EXPECT_EQ(image.Pixel(5, milieu + 10), 0xF0F0F0u);
  const plat::Rect z = g->ZoneInterieure();
  EXPECT_GT(z.Top, milieu);
}

TEST(FermerFenetresSecondaires, FermeLesFichesMontreesSaufCelleAGarder) {
  TBureauDeTest b;
  TPossede<TForm> autre = CreerPossede<TForm>(), cachee = CreerPossede<TForm>();
  autre->CreateHandle(b.Bureau);
  b.Bureau.Show(autre->Handle(), true);
  cachee->CreateHandle(b.Bureau);
  b.Bureau.Show(cachee->Handle(), false);
  int fermetures = 0;
  cachee->OnClose = [&](TObject*, TCloseAction&) { ++fermetures; };
  // True because autre was closed; the second call returns false, as only the form to keep is
  // still shown.
  EXPECT_TRUE(FermerFenetresSecondaires(b.Fiche.get()));
  EXPECT_FALSE(b.Bureau.Visible(autre->Handle()));
  EXPECT_TRUE(b.Bureau.Visible(b.Fiche->Handle()));
  EXPECT_EQ(fermetures, 0);  // not shown: not closed
  EXPECT_FALSE(FermerFenetresSecondaires(b.Fiche.get()));
}

}  // namespace
