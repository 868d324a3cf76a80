/*
 * Drives the check boxes and radio buttons through a test desktop that plays mouse and key input,
 * and through direct calls where no input is needed. State changes are watched in two ways: by the
 * value the control reports and by an OnClick counter, which separates the silent `Initialiser…`
 * calls from the others. Sizes are checked against sums written out from the caption, and painting
 * by rendering a control into a bitmap and reading its pixels. The last tests compare colours and
 * fonts with the colour set or skin they come from.
 */
#include "ui/controles/CBRB.h"

#include <gtest/gtest.h>

#include "ui/habillage/JeuxCouleurs.h"
#include "ui/habillage/MVbsSkinData.h"
#include "ui/testing/BureauDeTest.h"

namespace {

// Sends a full press and release, because a check box is clicked when the key comes up. The caller
// must have given a control the focus first.
void Espace(TBureauDeTest& t) {
  t.Bureau.Key(VK_SPACE, true);
  t.Bureau.Key(VK_SPACE, false);
}

TEST(CaseACocher, LesClicsParcourentLesEtats) {
  struct Cas {
    bool AllowGrayed;
    std::vector<TCheckBoxState> Etats;
  };
  for (const Cas& c : {Cas{true, {cbGrayed, cbChecked, cbUnchecked}}, Cas{false, {cbChecked, cbUnchecked, cbChecked}}}) {
    TBureauDeTest t;
    auto b = CreerPossede<TMVCheckBox>();
    t.Enfant(b, {10, 10, 100, 27});
    b->AllowGrayed = c.AllowGrayed;
    int clics = 0;
    b->OnClick = [&](TObject*) { ++clics; };
    std::vector<TCheckBoxState> vus;
    for (int i = 0; i < 3; ++i) {
      // One second apart, longer than the usual double-click time, so that the three clicks count
      // as separate ones.
      t.Bureau.AdvanceInputTime(std::chrono::seconds(1));
      // The point lies 5 pixels inside the box, so it still hits when a box without caption
      // shrinks to 13 pixels wide.
      t.Bureau.Click(t.Ecran(15, 15));
      vus.push_back(b->State());
    }
    EXPECT_EQ(vus, c.Etats);
    EXPECT_EQ(clics, 3);
  }
}

TEST(CaseACocher, InitialiserNeDeclenchePasOnClick) {
  TBureauDeTest t;
  auto b = CreerPossede<TMVCheckBox>();
  int clics = 0;
  b->OnClick = [&](TObject*) { ++clics; };
  b->InitialiserChecked(true);
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(clics, 0);
  // Back to unchecked without a click, so that the next SetChecked(true) is a real change and the
  // count goes from 0 to 1.
  b->InitialiserEtat(cbUnchecked);
  b->SetChecked(true);
  EXPECT_EQ(clics, 1);
  b->SetChecked(true);
  EXPECT_EQ(clics, 1);
  // A grayed box is always replaced.
  b->InitialiserEtat(cbGrayed);
  // Grayed to unchecked is a change, so the count goes from 1 to 2.
  b->SetChecked(false);
  EXPECT_EQ(b->State(), cbUnchecked);
  EXPECT_EQ(clics, 2);
}

TEST(BoutonRadio, ExclusiviteParParentEtGroupeIndex) {
  TBureauDeTest t;
  auto panneau = CreerPossede<TCustomControl>();
  t.Enfant(panneau, {0, 200, 300, 300});
  // `a` shares parent and GroupeIndex 0 with `b`, `c` shares just the parent, and `ailleurs` just
  // the index. Checking `b` may therefore uncheck `a` alone.
  auto a = CreerPossede<TMVCustomRadioButton>(), b = CreerPossede<TMVCustomRadioButton>(),
       c = CreerPossede<TMVCustomRadioButton>(), ailleurs = CreerPossede<TMVCustomRadioButton>();
  t.Enfant(a, {0, 0, 90, 17});
  t.Enfant(b, {0, 20, 90, 37});
  t.Enfant(c, {0, 40, 90, 57});
  c->GroupeIndex = 2;
  ailleurs->SetParent(panneau.get());
  // Checked without NotifierClic, so preparing one button cannot uncheck another.
  for (auto* r : {&a, &c, &ailleurs}) (*r)->InitialiserChecked(true);
  int clics = 0;
  b->OnClick = [&](TObject*) { ++clics; };
  b->Click();
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
  // Unchecking also takes the button out of the tab order.
  EXPECT_FALSE(a->TabStop);
  EXPECT_TRUE(c->Checked()) << "another GroupeIndex";
  EXPECT_TRUE(ailleurs->Checked()) << "another parent";
  // A second click on a checked radio button neither unchecks it nor runs OnClick, so the count
  // stays at 1.
  b->Click();
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(clics, 1);
}

TEST(CaseACocher, EspaceCliqueUneCaseFocaliseeMaisPasUnBoutonRadio) {
  TBureauDeTest t;
  auto b = CreerPossede<TMVCheckBox>();
  auto r = CreerPossede<TMVCustomRadioButton>();
  t.Enfant(b, {0, 0, 90, 17});
  t.Enfant(r, {0, 20, 90, 37});
  ASSERT_TRUE(b->SetFocus());
  Espace(t);
  EXPECT_TRUE(b->Checked());
  // A radio button that gets the focus from the check box is clicked; Space
  // does nothing more.
  ASSERT_TRUE(r->SetFocus());
  EXPECT_TRUE(r->Checked());
  // Unchecked while it keeps the focus, so that a click caused by Space would show.
  r->InitialiserChecked(false);
  Espace(t);
  EXPECT_FALSE(r->Checked());
}

TEST(CaseACocher, LAccelerateurFocaliseEtClique) {
  TBureauDeTest t;
  // Holds the focus at the start, which proves that the accelerator moved it to the check box.
  auto champ = CreerPossede<TCustomControl>();
  auto b = CreerPossede<TMVCheckBox>();
  t.Enfant(champ, {0, 50, 90, 67});
  t.Enfant(b, {0, 0, 90, 17});
  b->SetText(u"&Options");
  ASSERT_TRUE(champ->SetFocus());
  // Lower case on purpose: the accelerator of "&Options" is found whatever the case.
  t.Bureau.Character(u'o');
  EXPECT_TRUE(b->Focused());
  EXPECT_TRUE(b->Checked());
}

// Fixed metrics, Arial 8: T = 13, 6 pixels a character.
TEST(CaseACocher, TailleAutomatique) {
  TBureauDeTest t;
  auto b = CreerPossede<TMVCheckBox>();
  t.Enfant(b, {0, 0, 93, 17});
  b->SetText(u"Option");
  EXPECT_EQ(b->Height, 4 + std::max(11, 13 + 2));
  // Six characters of 6 pixels make 36, and the square of 11 plus 14 makes 25: 61 in all.
  EXPECT_EQ(b->Width, 36 + 25);
  b->SetText(u"");
  // Without caption 12 pixels are taken off: 11 + 14 − 12 = 13.
  EXPECT_EQ(b->Width, 13);
  auto r = CreerPossede<TMVCustomRadioButton>();
  t.Enfant(r, {0, 20, 93, 37});
  r->SetText(u"Option");
  EXPECT_EQ(r->Width, 36 + 11 + 12);
  // Word-wrapped at the width left: two lines.
  b->SetText(u"un deux trois");
  b->SetWordWrap(true);
  // 25 is the square plus its margins, which leaves 30 pixels, or five characters, for the text.
  // "un deux" needs 42, so each word gets its own line: h = 3 × 13 = 39 and the height is 45. The
  // width stays as set.
  b->SetBounds(0, 0, 25 + 30, 17);
  EXPECT_EQ(b->Width, 55);
  EXPECT_EQ(b->Height, std::max(11, 39 + 2) + 4);
}

TEST(CaseACocher, LimitesDuCadreEtDeLaCoche) {
  auto b = CreerPossede<TMVCheckBox>();
  // The frame stops at 5 wide and the mark follows at 2 less. In the other direction a mark of 20
  // pushes the frame out to 22.
  b->SetLargeurCadre(3);
  EXPECT_EQ(b->LargeurCadre(), 5);
  EXPECT_EQ(b->LargeurCoche(), 3);
  b->SetLargeurCoche(20);
  EXPECT_EQ(b->LargeurCadre(), 22);
  b->SetHauteurCadre(1);
  EXPECT_EQ(b->HauteurCadre(), 4);
  EXPECT_EQ(b->HauteurCoche(), 2);
  auto r = CreerPossede<TMVCustomRadioButton>();
  // Here the dot gives way instead: 30 is cut to the circle's 11. The circle, asked for 2, then
  // stays at 11.
  r->SetDiametreCoche(30);
  EXPECT_EQ(r->DiametreCoche(), 11);
  r->SetDiametreBouton(2);
  EXPECT_EQ(r->DiametreBouton(), 11);
}

// Paints the control at its own size into a bitmap, by a WM_PAINT that carries the canvas in its
// first parameter, so no screen is read.
plat::Bitmap Peindre(TControl& AControle) {
  plat::Bitmap image(AControle.Width, AControle.Height, 0);
  TCanvas c(image);
  AControle.Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  return image;
}

TEST(BoutonRadio, DesactiveIlNeMontreQueLeContourDuCercle) {
  TBureauDeTest t;
  auto r = CreerPossede<TMVCustomRadioButton>();
  t.Enfant(r, {0, 0, 93, 17});
  r->InitialiserChecked(true);
  r->SetEnabled(false);
  const plat::Bitmap image = Peindre(*r);
  // With ParentColor, true by default, the background is the form's colour and not the button's
  // own.
  const plat::Color fond = t.Fiche->Color, contour = r->CouleurInactive();
  // The circle (from x = 1 to 12, its right edge left out, from y = (13 + 6
  // − 11) div 2 = 4): its
  // centre row crosses the outline, the background, the dot and back.
  std::vector<plat::Color> rangee;
  // Equal neighbours are recorded once, so the test checks the order of the colours and not the
  // width of each run.
  for (int32_t x = 1; x <= 10; ++x)
    if (rangee.empty() || rangee.back() != image.Pixel(x, 9)) rangee.push_back(image.Pixel(x, 9));
  EXPECT_EQ(rangee, (std::vector<plat::Color>{contour, fond, contour, fond, contour}));
  r->SetEnabled(true);
  // x = 3 lies between the outline and the dot, where an enabled button shows its fill.
  EXPECT_EQ(Peindre(*r).Pixel(3, 9), r->CouleurFondcadre());
}

TEST(CaseACocher, CouleursALaCreation) {
  auto b = CreerPossede<TMVCheckBox>();
  const TJeuxCouleurs souris = JeuCouleursMV(JCMV_SOURIS);
  EXPECT_EQ(b->Color, souris.CouleurLight);
  EXPECT_EQ(b->CouleurCoche(), souris.CouleurFoncee);
  EXPECT_EQ(b->CouleurCadre(), souris.CouleurMoyen1);
  EXPECT_EQ(b->CouleurFondcadre(), 0xFFFFFFu);
  EXPECT_TRUE(b->TabStop);
}

TEST(CaseACocher, LesVariantesSkinneesPrennentLeJeuDeCouleursEtLaPolice) {
  // Declared before the controls that receive its address, so it is destroyed after them.
  TMVbsSkinData s;
  s.SetSkinJeuxCouleurs(JeuCouleursMV(JCMV_IRIS));
  s.GetFont(MF_CHECKBOX) = TFont{u"Arial", 9, plat::kItalic, 0x102030};
  const TJeuxCouleurs& j = s.SkinJeuxCouleurs();
  auto c = CreerPossede<TMVSkinCheckBox>();
  auto r = CreerPossede<TMVSkinRadioButton>();
  const plat::Color clic = r->CouleurClick();
  // Must come before the skin is set, because the colour is taken over when the skin arrives. The
  // radio button keeps ParentColor and serves as the opposite case.
  c->ParentColor = false;
  c->SetMVSkinData(&s);
  r->SetMVSkinData(&s);
  EXPECT_EQ(c->Color, j.CouleurLight);
  EXPECT_EQ(c->CouleurCoche(), j.CouleurFoncee);
  EXPECT_EQ(c->CouleurClick(), j.CouleurMoyen1);
  EXPECT_EQ(c->Font, (TFont{u"Arial", 9, plat::kItalic, 0x102030}));
  EXPECT_EQ(r->CouleurCoche(), j.CouleurFoncee);
  EXPECT_EQ(r->CouleurClick(), clic) << "the radio button keeps its click colour";
  EXPECT_EQ(r->Font, s.GetFont(MF_RADIO));
  EXPECT_NE(r->Color, j.CouleurLight) << "ParentColor: its colour is left";
}

}  // namespace
