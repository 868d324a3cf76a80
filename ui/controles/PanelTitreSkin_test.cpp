/*
 * Checks the skinned bands against a skin data in the violet set: colours, font and close glyph of
 * a main title, the change to secondary, the active and inactive dialog title, and the resource
 * glyph kept in design mode.
 */
#include "ui/controles/PanelTitreSkin.h"

#include <gtest/gtest.h>

#include "ui/habillage/GraphiquesRessources.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/testing/BureauDeTest.h"

namespace {

// Red sits in the low byte: Rvb(128, 66, 166) gives 0xA64280.
plat::Color Rvb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

// A skin data in "Violette" with the close glyph to skin.
struct TSkinViolette {
  TMVbsSkinData S;
  TSkinViolette() {
    S.SetSkinJeuxCouleurs(JeuCouleursOlive());
    TPossede<TGraphic> g = ChargerGraphiqueDepuisRessource(&TBitmap::Classe, u"CroixPourFermetureFenetre");
    // Detacher gives up the graphic, so b is its one owner until S takes it; the cast holds
    // because the resource was loaded with the TBitmap class.
    TPossede<TBitmap> b(static_cast<TBitmap*>(g.Detacher()));
    S.AddImageASkinnee(std::move(b), u"CroixPourFermetureFenetre", false, nullptr);
    S.SetSkinJeuxCouleurs(JeuCouleursMV(JCMV_VIOLETTE));
  }
};

TEST(PanelTitreSkin, UnTitrePrincipalSousViolette) {
  // Declared before the band, so destroyed after it: the band holds a plain pointer to v.S.
  TSkinViolette v;
  auto t = CreerPossede<TMVSkinPanelTitre>();
  // The button must exist before the skin is set, since a glyph is only given to a present button.
  t->SetBoutonFermer(true);
  t->SetMVSkinData(&v.S);
  EXPECT_EQ(t->Color, Rvb(128, 66, 166));
  EXPECT_EQ(t->CouleurDebutDegrade(), Rvb(128, 66, 166));
  EXPECT_EQ(t->CouleurFinDegrade(), Rvb(203, 161, 229));
  EXPECT_EQ(t->Font, (TFont{u"Arial", 8, plat::kBold, 0xFFFFFF}));
  EXPECT_EQ(t->Label().Font, t->Font);
  // The close glyph is the skin's recoloured picture.
  EXPECT_EQ(t->ControleBouton(btFermer)->Bitmap()->Image, v.S.GetImageSkinnee(u"CroixPourFermetureFenetre")->Image);
  EXPECT_FALSE(t->GetParentRayonCourbure());
  // Secondary: re-coloured at once, flat.
  t->SetTypeTitre(TT_Secondaire);
  EXPECT_EQ(t->Color, Rvb(203, 161, 229));
  EXPECT_EQ(t->CouleurDebutDegrade(), Rvb(203, 161, 229));
  EXPECT_EQ(t->CouleurFinDegrade(), Rvb(203, 161, 229));
  EXPECT_EQ(t->Font.FontColor, 0x000000u);
}

TEST(PanelTitreSkin, UnTitreDeDialogueInactifEcritEnCouleurLight) {
  TSkinViolette v;
  auto t = CreerPossede<TMVSkinPanelTitreDlg>();
  EXPECT_FALSE(t->Degrade());
  t->SetMVSkinData(&v.S);
  EXPECT_EQ(t->Font.FontColor, 0xFFFFFFu);
  t->SetActive(false);
  EXPECT_EQ(t->Color, Rvb(203, 161, 229));
  EXPECT_EQ(t->Font.FontColor, JeuCouleursMV(JCMV_VIOLETTE).CouleurLight);
  EXPECT_EQ(t->CouleurDebutDegrade(), t->Color);
  t->SetActive(true);
  EXPECT_EQ(t->Color, Rvb(128, 66, 166));
  EXPECT_EQ(t->Font.FontColor, v.S.GetFont(MF_PANELTITRE).FontColor);
}

TEST(PanelTitreSkin, EnConceptionLesGlyphesDesRessources) {
  TSkinViolette v;
  auto t = CreerPossede<TMVSkinPanelTitre>();
  // Set before the skin, because the design state is looked at each time a glyph is given.
  t->ComponentState |= csDesigning;
  t->SetBoutonFermer(true);
  t->SetMVSkinData(&v.S);
  auto nu = CreerPossede<TMVPanelTitre>();
  nu->SetBoutonFermer(true);
  EXPECT_EQ(t->ControleBouton(btFermer)->Bitmap()->Image, nu->ControleBouton(btFermer)->Bitmap()->Image);
  // Shows that the two pictures differ, without which the equality above would prove nothing.
  EXPECT_NE(t->ControleBouton(btFermer)->Bitmap()->Image, v.S.GetImageSkinnee(u"CroixPourFermetureFenetre")->Image);
}

}  // namespace
