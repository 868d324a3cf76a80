/*
 * Checks which window class the manager picks, how the balloon is measured and placed, and what
 * hides a hint or touches the animation switch. The placement and class choice are tested by
 * direct calls, while the hiding test goes through the application with simulated mouse and
 * keyboard input. The application's handler and the animation switch are global, so the tests that
 * set them put them back to a neutral value at their end.
 */
#include "ui/controles/Hints.h"

#include <gtest/gtest.h>

#include <thread>

#include "ui/base/Focus.h"
#include "ui/testing/BureauDeTest.h"

namespace {

class TCible : public TCustomControl {};
// Gets no association of its own, which shows that the one made for its parent does not reach it.
class TCibleDerivee : public TCible {};

THintWindowClass ClasseChoisie(THintManager& AManager, TControl& AControl) {
  Chaine texte = u"Aide";
  bool afficher = true;
  THintInfo info;
  info.HintControl = &AControl;
  AManager.OnShowHint(texte, afficher, info);
  auto* d = dynamic_cast<TMVHintData*>(info.HintData.get());
  EXPECT_NE(d, nullptr);
  // ASSERT cannot be used in a function that returns a value, so the pointer is tested again
  // before it is read.
  if (d) {
    EXPECT_EQ(d->HintControl, &AControl);
    EXPECT_EQ(d->Proprietes, &AManager.HintPropriete());
  }
  return info.HintWindowClass;
}

TEST(HintManager, LAssociationDeLObjetPasseAvantCelleDeSaClasse) {
  TPossede<THintManager> m = CreerPossede<THintManager>();
  // A different class at each level (default, class, object) lets the result tell which level
  // answered.
  m->DefautTypeHint = &TMVHintBulle::Classe;
  m->AjouterAssociationClasseHint<TCible>(&TMVHintArrondi::Classe);
  auto a = CreerPossede<TCible>(), b = CreerPossede<TCible>();
  auto derivee = CreerPossede<TCibleDerivee>();
  m->AjouterAssociationObjetHint(a.get(), &TMVHintArrondiBlanc::Classe);
  EXPECT_EQ(ClasseChoisie(*m, *a), &TMVHintArrondiBlanc::Classe);
  EXPECT_EQ(ClasseChoisie(*m, *b), &TMVHintArrondi::Classe);
  EXPECT_EQ(ClasseChoisie(*m, *derivee), &TMVHintBulle::Classe) << "parent classes are not searched";
  m->SupprimerAssociationObjetHint(a.get());
  EXPECT_EQ(ClasseChoisie(*m, *a), &TMVHintArrondi::Classe);
  // An empty text: nothing.
  Chaine vide;
  bool afficher = true;
  THintInfo info;
  info.HintControl = a.get();
  m->OnShowHint(vide, afficher, info);
  EXPECT_EQ(info.HintWindowClass, nullptr);
  EXPECT_EQ(info.HintData.get(), nullptr);
}

// Fixed metrics, Arial 8: 6 pixels a character, 13 a line.
TEST(HintBulle, UnLongTexteSeCoupeA200Pixels) {
  TBureauDeTest t;
  auto bulle = CreerPossede<TMVHintBulle>();
  const plat::Rect court = bulle->CalcHintRect(1000, u"Aide", nullptr);
  EXPECT_EQ(bulle->Rayon(), 7);  // half of 15
  // Width: 4 characters of 6, the base window's 6, twice the radius 7, and 10 for the pointer, so
  // 54. Height: 13 + 2 + 10 = 25.
  EXPECT_EQ(court, (plat::Rect{0, 0, 24 + 6 + 14 + 10, 15 + 10}));
  Chaine long_;
  for (int i = 0; i < 20; ++i) long_ += u"mot long ";
  const plat::Rect r = bulle->CalcHintRect(1000, long_, nullptr);
  EXPECT_EQ(bulle->Rayon(), 8);
  EXPECT_LE(r.Width(), 200 + 6 + 16 + 10);
  EXPECT_GT(r.Width(), 150 + 6 + 16 + 10);
  // Without the pointer's 10 and the base window's 2, the height must be a whole number of lines.
  EXPECT_EQ((r.Height() - 10 - 2) % 13, 0);
  // Lines of "mot long mot long mot long mot" (30 characters, 180 pixels)
  // or "long mot long mot long mot long" (31): 180 characters in 6 lines.
  EXPECT_EQ(r.Height(), 13 * 6 + 2 + 10);
  // The longest line has 31 characters, so 186 pixels; 16 is twice the radius 8.
  EXPECT_EQ(r.Width(), 186 + 6 + 16 + 10);
}

TEST(HintBulle, PlacementEtPointe) {
  struct Cas {
    plat::Rect Depart, Attendu;
    TypePositionPointe Pointe;
  };
  // The control's middle is at x = 150 and y = 115, the values the expected rectangles below are
  // built on.
  const plat::Rect controle{100, 100, 200, 130}, moniteur{0, 0, 1920, 1080};
  for (const Cas& c : {
           // Below, right of the left edge: from its top-left corner.
           Cas{{120, 150, 220, 180}, {120, 130, 220, 160}, ppTopLeft},
           // Starting left of the control and passing its right edge: its
           // right edge at the middle.
           Cas{{50, 140, 260, 170}, {-60, 130, 150, 160}, ppTopRight},
           Cas{{50, 130, 90, 160}, {50, 130, 90, 160}, ppTopRight},
           // Above: brought down to the control's top, or its bottom put at the
           // control's middle.
           Cas{{120, 20, 220, 50}, {120, 70, 220, 100}, ppBottomLeft},
           Cas{{120, 90, 220, 140}, {120, 65, 220, 115}, ppBottomLeft},
           // Far below and off the monitor's right edge: brought up, then left.
           Cas{{1850, 1070, 1950, 1100}, {1820, 130, 1920, 160}, ppTopLeft},
       }) {
    auto bulle = CreerPossede<TMVHintBulle>();
    // In the last case the balloon rises by 940 to the control's bottom at 130, then moves left by
    // 30 to end at 1920.
    const plat::Rect r = bulle->Placer(c.Depart, controle, moniteur);
    EXPECT_EQ(bulle->PositionPointe(), c.Pointe) << c.Depart.Left << "," << c.Depart.Top;
    EXPECT_EQ(r, c.Attendu) << c.Depart.Left << "," << c.Depart.Top;
  }
}

TEST(Hint, SansSensibleClavierUneToucheLaisseLaBulleEtUnClicLaCache) {
  TBureauDeTest t;
  TPossede<THintManager> m = CreerPossede<THintManager>();
  m->DefautTypeHint = &TMVHintBulle::Classe;
  m->HintPropriete().SensibleClavier = false;
  ApplicationUi().OnShowHint = [&](Chaine& s, bool& ok, THintInfo& i) { m->OnShowHint(s, ok, i); };
  auto c = CreerPossede<TCible>();
  t.Enfant(c, {10, 10, 110, 40});
  c->TabStop = true;
  c->Hint = u"Une aide";
  c->ShowHint = true;
  ASSERT_TRUE(c->SetFocus());
  t.Bureau.MouseMove(t.Ecran(20, 20));
  ASSERT_NE(ApplicationUi().MinuterieAffichage(), nullptr);
  EXPECT_TRUE(ApplicationUi().MinuterieAffichage()->Arme());
  // Called directly, so the test does not wait for the display timer armed by the mouse move.
  ApplicationUi().ActivateHint();
  THintWindow* h = ApplicationUi().HintWindow();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->ClassType(), &TMVHintBulle::Classe);
  EXPECT_TRUE(h->HandleAllocated());
  EXPECT_TRUE(ApplicationUi().MinuterieMasquage()->Arme());
  t.Bureau.Key('A', true);
  t.Bureau.Key('A', false);
  EXPECT_NE(ApplicationUi().HintWindow(), nullptr);
  t.Bureau.Click(t.Ecran(20, 20));
  EXPECT_EQ(ApplicationUi().HintWindow(), nullptr);
  // With SensibleClavier a key hides it.
  m->HintPropriete().SensibleClavier = true;
  // The click removed the first hint, so another is shown. The manager's properties object is the
  // same one; only its value has changed.
  ApplicationUi().ActivateHint();
  ASSERT_NE(ApplicationUi().HintWindow(), nullptr);
  t.Bureau.Key('A', true);
  EXPECT_EQ(ApplicationUi().HintWindow(), nullptr);
  // The handler refers to the local manager and must not stay on the application after it is gone.
  ApplicationUi().OnShowHint = nullptr;
}

TEST(Hint, LaBulleNeDemandePasDeSeCacherHorsDuThreadPrincipal) {
  auto bulle = CreerPossede<TMVHintBulle>();
  EXPECT_TRUE(bulle->ShouldHideHint());
  // Starts at true, so the final false can only come from the call on the other thread.
  bool ailleurs = true;
  std::thread([&] { ailleurs = bulle->ShouldHideHint(); }).join();
  EXPECT_FALSE(ailleurs);
}

TEST(Hint, LAnimationDesInfobullesEstRemiseApresLActivation) {
  TBureauDeTest t;
  // Forced on, because the switch is restored only when the activation finds it on.
  ChoisirAnimationInfobulles(true);
  auto bulle = CreerPossede<TMVHintArrondi>();
  bulle->ActivateHint({10, 10, 60, 30}, u"x");
  EXPECT_TRUE(AnimationInfobulles());
  ChoisirAnimationInfobulles(false);
}

}  // namespace
