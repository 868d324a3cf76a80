/*
 * Checks the frame's geometry, scrolling and choice list through its public methods, on frames
 * made by CreerFrame and so through the registered description. Expected positions are mostly
 * derived from the measured heights of the controls, so the tests do not depend on the exact size
 * of the text. The fixed numbers come from the default width of 418 and the heights 118 and 418.
 */
#include "ui/dialogues/FrameNCheckBox.h"

#include <gtest/gtest.h>

#include "ui/testing/BureauTest.h"

namespace {

struct TFrameEssai : TBureauTest {
  // P owns the frame and F refers into it, so P must be declared first: members are initialised in
  // order of declaration.
  TPossede<TMVCustomFrame> P = CreerFrame(&TFrameNCheckBox::Classe);
  TFrameNCheckBox& F = static_cast<TFrameNCheckBox&>(*P);
};

// A text long enough to wrap over many lines.
Chaine Long(int ALignes) {
  Chaine t;
  // Twelve short words for each line asked; the real number of lines depends on the font and the
  // width.
  for (int i = 0; i < ALignes * 12; ++i) t += u"mot ";
  return t;
}

TEST_F(TFrameEssai, UnTexteSeulDonne418Sur118EtSeCoupeA388) {
  EXPECT_EQ(F.Width, 418);
  // With nothing to show the content height is 0, and the minimum raises it to 118.
  EXPECT_EQ(F.Height, 118);
  F.SetTexteMessage(u"Une ligne");
  EXPECT_EQ(F.Width, 418);
  EXPECT_EQ(F.Height, 118);
  EXPECT_TRUE(F.LabelMessage()->Visible);
  EXPECT_FALSE(F.LabelTitreMessage()->Visible);
  EXPECT_EQ(F.LabelMessage()->Left, 15);
  EXPECT_EQ(F.LabelMessage()->Top, 0);
  // 418 less 30, no bar being shown.
  EXPECT_EQ(F.LabelMessage()->Width, 388);
  EXPECT_FALSE(F.ScrollBar()->Visible);
  // A longer text wraps at 388: more lines, same width.
  const int32_t uneLigne = F.LabelMessage()->Height;
  F.SetTexteMessage(Long(3));
  EXPECT_EQ(F.LabelMessage()->Width, 388);
  EXPECT_GT(F.LabelMessage()->Height, 2 * uneLigne);
}

TEST_F(TFrameEssai, LesTextesSEmpilentA15DIntervalle) {
  F.SetTitreMessage(u"Titre");
  F.SetTexteMessage(u"Texte");
  F.SetTitreQuestion(u"Question");
  EXPECT_EQ(F.LabelTitreMessage()->Top, 0);
  EXPECT_EQ(F.LabelMessage()->Top, F.LabelTitreMessage()->Height + 15);
  EXPECT_EQ(F.LabelTitreQuestion()->Top, F.LabelMessage()->Top + F.LabelMessage()->Height + 15);
  EXPECT_TRUE(F.LabelTitreMessage()->Font.Style & plat::kBold);
  EXPECT_FALSE(F.LabelMessage()->Font.Style & plat::kBold);
}

TEST_F(TFrameEssai, LaCaseDuBasSeulEstEnBasDeLaHauteurMinimale) {
  // No text stands above, so the box is placed from the minimum height and not from the content.
  F.SetTexteCheckBoxBas(u"Ne plus afficher");
  ASSERT_TRUE(F.CheckBoxBas()->Visible);
  EXPECT_EQ(F.CheckBoxBas()->Left, 7);
  EXPECT_EQ(F.CheckBoxBas()->Top, 118 - F.CheckBoxBas()->Height - 4);
  EXPECT_EQ(F.Height, 118);
}

TEST_F(TFrameEssai, UnContenuTropHautMontreLaBarreEtDefile) {
  // 720 words, far more than 418 pixels can hold at this width.
  F.SetTexteMessage(Long(60));
  ASSERT_TRUE(F.ScrollBar()->Visible);
  EXPECT_EQ(F.ScrollBar()->Left, 400);
  EXPECT_EQ(F.ScrollBar()->Width, 19);
  EXPECT_EQ(F.ScrollBar()->Height, 418);
  EXPECT_EQ(F.Height, 418);
  // With the bar the texts are 21 narrower.
  EXPECT_EQ(F.LabelMessage()->Width, 418 - 21 - 30);
  const int32_t contenu = F.PanelMessages()->Height;
  EXPECT_GT(contenu, 418);
  EXPECT_EQ(F.ScrollBar()->Max, contenu - 418);
  EXPECT_EQ(F.ScrollBar()->Position, 0);
  F.DeplacerBarre(50);
  EXPECT_EQ(F.PanelMessages()->Top, -50);
  // Past the end, the bar stops at its maximum and the bottom of the content stays in view.
  F.DeplacerBarre(100000);
  EXPECT_EQ(F.PanelMessages()->Top, -(contenu - 418));
  // Short again: the bar goes.
  F.SetTexteMessage(u"Court");
  EXPECT_FALSE(F.ScrollBar()->Visible);
  EXPECT_EQ(F.LabelMessage()->Width, 388);
  EXPECT_EQ(F.Height, 118);
}

TEST_F(TFrameEssai, LesPositionsDAjout) {
  struct Cas {
    int32_t Position;
    std::vector<Chaine> Ordre;
  };
  // Two choices exist before the insertion, so 5 is past the end and -1 stands for the end; both
  // append. The radio button shares one list with the check boxes.
  const Cas cas[] = {{0, {u"nouveau", u"a", u"b"}}, {5, {u"a", u"b", u"nouveau"}}, {-1, {u"a", u"b", u"nouveau"}},
                     {1, {u"a", u"nouveau", u"b"}}};
  for (const Cas& c : cas) {
    TPossede<TMVCustomFrame> p = CreerFrame(&TFrameNCheckBox::Classe);
    auto& f = static_cast<TFrameNCheckBox&>(*p);
    f.AjouterUneCheckBox(u"A", u"a", -1, 0, false, {});
    f.AjouterUneCheckBox(u"B", u"b", -1, 0, false, {});
    f.AjouterUnRadioButton(u"Nouveau", u"nouveau", c.Position, 0, false, {});
    std::vector<Chaine> ordre;
    for (int32_t i = 1; i <= static_cast<int32_t>(f.NbCheckbox()); ++i) ordre.push_back(f.LireNomCheckBox(i));
    EXPECT_EQ(ordre, c.Ordre) << c.Position;
    // Stacked 4 apart, the panel 2 below the last.
    int32_t y = 0;
    for (size_t i = 0; i < f.NombreChoix(); ++i) {
      EXPECT_EQ(f.Choix(i)->Top, y);
      y += f.Choix(i)->Height + 4;
    }
    // The loop leaves y 4 below the last choice, hence the 2 taken off.
    EXPECT_EQ(f.PanelCheckBox()->Height, y - 2);
  }
}

TEST_F(TFrameEssai, LesChoixParNomEtNiveau) {
  F.SetTexteMessage(u"Choisir");
  // An empty name falls back to the text, so both choices are called "Même" and a search gives the
  // first.
  auto* a = F.AjouterUneCheckBox(u"Même", u"", -1, 0, true, {});
  auto* b = F.AjouterUneCheckBox(u"Même", u"", -1, 2, false, {});
  EXPECT_TRUE(F.PanelCheckBox()->Visible);
  EXPECT_EQ(F.PanelCheckBox()->Left, 30);
  EXPECT_EQ(F.PanelCheckBox()->Width, 388 - 15);
  // The label's gap of 15, less the 7 taken back before the panel.
  EXPECT_EQ(F.PanelCheckBox()->Top, F.LabelMessage()->Height + 15 - 7);
  EXPECT_EQ(a->Left, 0);
  // Two levels of 8 pixels; the width shrinks by the same 16.
  EXPECT_EQ(b->Left, 16);
  EXPECT_EQ(b->Width, F.PanelCheckBox()->Width - 16);
  EXPECT_TRUE(a->Checked());
  EXPECT_EQ(F.ChercherChoix(u"MÊME"), a);
  EXPECT_EQ(F.LireNomCheckBox(2), u"Même");
  EXPECT_EQ(F.LireNomCheckBox(3), u"");
  const int32_t haut = b->Top;
  EXPECT_GT(haut, 0);
  // Removes only the first of the two namesakes.
  F.SupprimerUneCkeckBox(u"Même");
  ASSERT_EQ(F.NombreChoix(), 1u);
  EXPECT_EQ(F.Choix(0), b);
  // The others keep their places.
  EXPECT_EQ(b->Top, haut);
  // A hidden choice is no longer counted, yet it stays in the list and can still be removed by
  // name.
  b->Visible = false;
  EXPECT_EQ(F.NbCheckbox(), 0u);
  F.SupprimerUneCkeckBox(u"inconnu");
  F.SupprimerUneCkeckBox(u"même");
  EXPECT_EQ(F.NombreChoix(), 0u);
  // The panel's visibility follows the list being empty, not the choices' own visibility.
  EXPECT_FALSE(F.PanelCheckBox()->Visible);
}

TEST_F(TFrameEssai, UnBoutonCommeChoix) {
  int clics = 0;
  auto* b = F.AjouterUnBouton(u"Détails", u"details", -1, [&](TObject*) { ++clics; });
  EXPECT_EQ(b->Caption, u"Détails");
  EXPECT_EQ(b->GroupeAlignement(), taLeftJustifyLR);
  EXPECT_EQ(b->Left, 0);
  EXPECT_EQ(F.ChercherChoix(u"DETAILS"), b);
  // Calls the stored handler directly, which shows that it was handed to the button.
  b->OnClick(b);
  EXPECT_EQ(clics, 1);
}

}  // namespace
