/*
 * Drives the skinned push button as a user would: buttons are laid on a test desktop's form and
 * receive captions, mouse, keys and paint messages, and the checks read bounds, focus, `Down` and
 * a record of what was pressed. Two fixtures hold the shared scenes, a toggle pair that counts
 * presses and a dialog that logs them in order. The desktop is built before the controls put on
 * it, so the controls are destroyed first.
 */
#include "ui/controles/BoutonSkin.h"

#include <gtest/gtest.h>

#include "ui/habillage/MVbsSkinData.h"
#include "ui/testing/BureauDeTest.h"
#include "ui/testing/DessinsRessources.h"

namespace {

// Fixed metrics, Arial 8: 6 pixels a character.
TEST(BoutonSkin, LargeurDuBoutonSelonSaLegende) {
  struct Cas {
    int32_t Caracteres, Largeur;
  };
  TBureauDeTest t;
  // With 6 pixels a character, 7 characters give 42 + 30 = 72, raised to 75; 8 give 78; 25 give
  // 150 + 30 = 180; 26 cross the step and give 156 + 60 = 216.
  for (const Cas& c : {Cas{2, 75}, Cas{7, 75}, Cas{8, 78}, Cas{25, 180}, Cas{26, 216}}) {
    auto b = CreerPossede<TMVbsSkinButton>();
    b->SetText(Chaine(static_cast<size_t>(c.Caracteres), u'x'));
    EXPECT_EQ(b->LargeurDuBouton(), c.Largeur) << c.Caracteres;
    EXPECT_EQ(b->Width, c.Largeur) << c.Caracteres;
  }
}

TEST(BoutonSkin, AligneADroiteUnChangementDeLegendeGardeLeBordDroit) {
  TBureauDeTest t;
  auto b = CreerPossede<TMVbsSkinButton>();
  t.Enfant(b, {100, 10, 175, 36});
  // 120 + 30 = 150: with the right edge held at 175, the left edge goes from 100 to 25.
  b->SetText(Chaine(20, u'x'));  // 150 wide
  EXPECT_EQ(b->Width, 150);
  EXPECT_EQ(b->Left + b->Width, 175);
  b->SetGroupeAlignement(taLeftJustifyLR);
  b->SetText(u"Ok");
  EXPECT_EQ(b->Left, 25);
  EXPECT_EQ(b->Width, 75);
}

TEST(BoutonSkin, ElargirLePlusADroiteDeTroisBoutonsAlignesRapprocheLesAutres) {
  TBureauDeTest t;
  TPossede<TMVbsSkinButton> b[3];
  for (int i = 0; i < 3; ++i) {
    b[i] = CreerPossede<TMVbsSkinButton>();
    t.Enfant(b[i], {10 + 100 * i, 10, 85 + 100 * i, 36});
    // Once all three have joined, the lefts 10, 110 and 210 have become 60, 135 and 210: the
    // rightmost button does not move.
    b[i]->SetGroupeAlignementIndex(1);
  }
  // Packed against the rightmost already.
  EXPECT_EQ(b[1]->Left + b[1]->Width, b[2]->Left);
  EXPECT_EQ(b[0]->Left + b[0]->Width, b[1]->Left);
  const int32_t droite = b[2]->Left + b[2]->Width;
  b[2]->SetText(Chaine(20, u'x'));
  EXPECT_EQ(b[2]->Left + b[2]->Width, droite);
  EXPECT_EQ(b[1]->Left + b[1]->Width, b[2]->Left);
  EXPECT_EQ(b[0]->Left + b[0]->Width, b[1]->Left);
  // The right edge is 285, so the widened group starts at 285 - 300 = -15: packing may push a
  // button past the parent's left edge.
  EXPECT_EQ(b[0]->Left, droite - 150 - 75 - 75);
}

struct TGroupe : TBureauDeTest {
  TPossede<TMVbsSkinButton> Un = CreerPossede<TMVbsSkinButton>(), Deux = CreerPossede<TMVbsSkinButton>();
  int Clics = 0;
  // The handlers capture `this`, so the fixture must stay where it was built; a copy would leave
  // them counting in the old object.
  TGroupe() {
    Enfant(Un, {10, 10, 85, 36});
    Enfant(Deux, {100, 10, 175, 36});
    for (auto* b : {&Un, &Deux}) {
      (*b)->SetGroupIndex(1);
      (*b)->OnClick = [this](TObject*) { ++Clics; };
    }
  }
  void Cliquer(TMVbsSkinButton& AB) {
    Bureau.MouseMove(Ecran(AB.Left + 5, AB.Top + 5));
    Bureau.Click(Ecran(AB.Left + 5, AB.Top + 5));
  }
};

TEST(BoutonSkin, DeuxBasculesEnfonceesNeCoexistentPasSansAllowAllUp) {
  TGroupe t;
  EXPECT_FALSE(t.Un->CanFocused());
  EXPECT_FALSE(t.Un->TabStop);
  t.Cliquer(*t.Un);
  t.Cliquer(*t.Deux);
  EXPECT_FALSE(t.Un->Down());
  EXPECT_TRUE(t.Deux->Down());
  EXPECT_EQ(t.Clics, 2);
  // Clicked again, down, it stays down and is not pressed.
  t.Cliquer(*t.Deux);
  EXPECT_TRUE(t.Deux->Down());
  EXPECT_EQ(t.Clics, 2);
}

TEST(BoutonSkin, AvecAllowAllUpCliquerLaBasculeEnfonceeLaRelacheEtPresse) {
  TGroupe t;
  t.Un->AllowAllUp = t.Deux->AllowAllUp = true;
  t.Cliquer(*t.Un);
  // `Un` is already down from the click, so this changes nothing. Neither `SetDown` presses, which
  // is why the final count is 2: the first click and the releasing one.
  t.Un->SetDown(true);
  t.Deux->SetDown(true);
  EXPECT_TRUE(t.Un->Down()) << "both may be down";
  t.Cliquer(*t.Un);
  EXPECT_FALSE(t.Un->Down());
  EXPECT_EQ(t.Clics, 2);
}

struct TDialogue : TBureauDeTest {
  TPossede<TMVbsSkinButton> Ok = CreerPossede<TMVbsSkinButton>(), Annuler = CreerPossede<TMVbsSkinButton>(),
                            Autre = CreerPossede<TMVbsSkinButton>();
  TPossede<TCustomControl> Champ = CreerPossede<TCustomControl>();
  std::vector<std::string> Journal;
  TDialogue() {
    Enfant(Champ, {10, 10, 100, 30});
    Champ->TabStop = true;
    Enfant(Ok, {10, 50, 85, 76});
    Enfant(Annuler, {100, 50, 175, 76});
    Enfant(Autre, {200, 50, 275, 76});
    Ok->SetDefault(true);
    Ok->ModalResult = mrOk;
    Annuler->Cancel = true;
    Annuler->ModalResult = mrCancel;
    Ok->OnClick = [this](TObject*) { Journal.push_back("ok"); };
    Annuler->OnClick = [this](TObject*) { Journal.push_back("annuler"); };
    Autre->OnClick = [this](TObject*) { Journal.push_back("autre"); };
  }
};

TEST(BoutonSkin, EntreePresseLeBoutonParDefautQuandAucunAutreBoutonNALeFocus) {
  TDialogue t;
  ASSERT_TRUE(t.Champ->SetFocus());
  EXPECT_TRUE(t.Ok->Active());
  t.Bureau.Key(VK_RETURN, true);
  EXPECT_EQ(t.Fiche->ModalResult, mrOk);
  ASSERT_TRUE(t.Autre->SetFocus());
  EXPECT_FALSE(t.Ok->Active());
  EXPECT_TRUE(t.Autre->Active());
  t.Bureau.Key(VK_RETURN, true);
  ASSERT_TRUE(t.Champ->SetFocus());
  EXPECT_TRUE(t.Ok->Active());
  t.Bureau.Key(VK_ESCAPE, true);
  EXPECT_EQ(t.Fiche->ModalResult, mrCancel);
  // Not focusable: Escape does not press it.
  t.Annuler->SetEnabled(false);
  // The modal result was already `mrCancel`, so only the single "annuler" in the journal shows
  // that this Escape did nothing.
  t.Bureau.Key(VK_ESCAPE, true);
  EXPECT_EQ(t.Journal, (std::vector<std::string>{"ok", "autre", "annuler"}));
}

TEST(BoutonSkin, EspaceEtAccelerateur) {
  TDialogue t;
  t.Annuler->SetText(u"&Annuler");
  ASSERT_TRUE(t.Autre->SetFocus());
  t.Bureau.Key(VK_SPACE, true);
  EXPECT_TRUE(t.Autre->Down());
  EXPECT_TRUE(t.Autre->PressedLook());
  t.Bureau.Key(VK_SPACE, false);
  EXPECT_FALSE(t.Autre->Down());
  t.Bureau.Character(u'a');
  EXPECT_TRUE(t.Annuler->Focused());
  EXPECT_EQ(t.Journal, (std::vector<std::string>{"autre", "annuler"}));
}

TEST(BoutonSkin, UnAppuiRelacheDehorsNePressePas) {
  TDialogue t;
  const plat::Point dedans = t.Ecran(220, 60), dehors = t.Ecran(220, 120);
  t.Bureau.MouseMove(dedans);
  t.Bureau.MouseButton(dedans, false, true);
  EXPECT_TRUE(t.Autre->Focused());
  EXPECT_TRUE(t.Autre->PressedLook());
  t.Bureau.MouseMove(dehors);
  t.Bureau.MouseButton(dehors, false, false);
  EXPECT_FALSE(t.Autre->Down());
  t.Bureau.MouseMove(dedans);
  // A whole click after the abandoned press must log exactly once, which shows that the first
  // press left nothing pending.
  t.Bureau.Click(dedans);
  EXPECT_EQ(t.Journal, (std::vector<std::string>{"autre"}));
}

TEST(BoutonSkin, UneActionLieeEstExecutee) {
  TDialogue t;
  // Declared before the button, the action outlives it, as it must: the button does not own it.
  TPossede<TAction> a = CreerPossede<TAction>();
  a->Caption = u"Agir";
  a->OnExecute = [&](TObject*) { t.Journal.push_back("action"); };
  auto b = CreerPossede<TMVbsSkinButton>();
  t.Enfant(b, {10, 100, 85, 126});
  b->SetAction(a.get());
  EXPECT_EQ(b->Caption, u"Agir");
  b->ButtonClick();
  // An OnClick of its own wins over the action.
  b->SetAction(nullptr);
  b->OnClick = [&](TObject*) { t.Journal.push_back("clic"); };
  b->SetAction(a.get());
  b->ButtonClick();
  EXPECT_EQ(t.Journal, (std::vector<std::string>{"action", "clic"}));
}

// A skin data from our drawn skin, its button without a disabled picture.
TPossede<TMVbsSkinData> SkinSansInactif() {
  TbsFichierSkin f = SkinZVDessinee();
  for (TbsObjetSkin& o : f.Objets)
    if (o.Nom == u"button") std::erase_if(o.Etats, [](const TbsEtatSkin& e) { return e.Nom == u"inactif"; });
  TPossede<TMVbsSkinData> s = CreerPossede<TMVbsSkinData>();
  // The edited skin goes through the file writer and the loader, so the button meets it as it
  // would a skin read from a file.
  EXPECT_TRUE(s->ChargerSkin(EcrireFichierSkin(f)));
  s->SetSkinJeuxCouleurs(JeuCouleursOlive());
  return s;
}

TEST(BoutonSkin, DesactiveSansImageInactiveIlGardeLImageActiveEtEcritEnCouleurInactive) {
  TBureauDeTest t;
  TPossede<TMVbsSkinData> s = SkinSansInactif();
  auto b = CreerPossede<TMVbsSkinButton>();
  t.Enfant(b, {0, 0, 75, 26});
  b->SetText(u"Ok");
  b->SetSkinData(s.get());
  ASSERT_NE(b->SkinObjet(), nullptr);
  auto peindre = [&] {
    plat::Bitmap image(75, 26, 0);
    TCanvas c(image);
    // The paint message carries a canvas in WParam, so the button draws into the bitmap and the
    // two states can be compared pixel by pixel.
    b->Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
    return image;
  };
  const plat::Bitmap actif = peindre();
  b->SetEnabled(false);
  const plat::Bitmap inactif = peindre();
  EXPECT_EQ(b->DisabledFontColor, JeuCouleursOlive().CouleurMoyen1);
  int32_t differents = 0, texte = 0;
  for (int32_t y = 0; y < 26; ++y)
    for (int32_t x = 0; x < 75; ++x) {
      if (actif.Pixel(x, y) == inactif.Pixel(x, y)) continue;
      ++differents;
      // Each pixel that changed must have been black, the caption's enabled colour; a picture
      // pixel of another colour that changed would fail here.
      EXPECT_EQ(actif.Pixel(x, y), 0x000000u) << x << "," << y;
      if (inactif.Pixel(x, y) == b->DisabledFontColor) ++texte;
    }
  // Without this check, two identical images would pass with 0 equal to 0.
  EXPECT_GT(differents, 0);
  EXPECT_EQ(texte, differents) << "only the caption changes colour";
}

}  // namespace
