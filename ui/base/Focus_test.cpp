#include "ui/base/Focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/base/StdCtrls.h"
#include "ui/base/Timer.h"
#include "ui/testing/BureauDeTest.h"

namespace {

std::vector<std::string> GJournal;

// A windowed control that notes its focus, keys and accelerator.
class TChamp : public TCustomControl {
 public:
  explicit TChamp(std::string ANom, bool AVeutEntree = false) : FNom(std::move(ANom)), FVeutEntree(AVeutEntree) {
    TabStop = true;
  }
  bool WantsKey(uint32_t AKey) const override { return FVeutEntree && AKey == VK_RETURN; }
  void WndProc(TMessage& AMessage) override {
    if (AMessage.Msg == CM_DIALOGCHAR && IsAccel(static_cast<char16_t>(AMessage.WParam), Caption)) {
      GJournal.push_back(FNom + " accelerateur");
      AMessage.Result = 1;
      return;
    }
    if (AMessage.Msg == CM_DIALOGKEY && AMessage.WParam == VK_RETURN && FDefaut) {
      GJournal.push_back(FNom + " entree du dialogue");
      AMessage.Result = 1;
      return;
    }
    TCustomControl::WndProc(AMessage);
  }
  bool FDefaut = false;

 protected:
  void KeyDown(uint16_t& AKey, TShiftState AShift) override { GJournal.push_back(FNom + " touche " + std::to_string(AKey)); }
  void FocusGained(plat::WindowId) override { GJournal.push_back(FNom + " focus"); }

 private:
  std::string FNom;
  bool FVeutEntree;
};

// A graphic control that notes its mouse events.
class TZone : public TGraphicControl {
 public:
  explicit TZone(std::string ANom) : FNom(std::move(ANom)) {}
  void Click() override { GJournal.push_back(FNom + " clic"); }

 protected:
  void MouseDown(TMouseButton, TShiftState, int32_t X, int32_t Y) override {
    GJournal.push_back(FNom + " appui " + std::to_string(X) + "," + std::to_string(Y));
  }
  void MouseUp(TMouseButton, TShiftState, int32_t X, int32_t Y) override {
    GJournal.push_back(FNom + " relache " + std::to_string(X) + "," + std::to_string(Y));
  }
  void MouseEnter() override { GJournal.push_back(FNom + " entre"); }
  void MouseLeave() override { GJournal.push_back(FNom + " sort"); }

 private:
  std::string FNom;
};

// Three fields of the form, one above the other, with their captions.
struct TTroisChamps : TBureauDeTest {
  TPossede<TChamp> Champs[3];
  TTroisChamps(std::initializer_list<std::pair<const char*, const char16_t*>> AChamps) {
    int32_t i = 0;
    for (const auto& [nom, legende] : AChamps) {
      Champs[i] = CreerPossede<TChamp>(nom);
      Enfant(Champs[i], {0, 30 * i, 50, 30 * i + 20});
      Champs[i]->Caption = legende;
      ++i;
    }
  }
};

TEST(Focus, TabSuitLOrdreDeTabulationEtSauteCeQuiNePeutPasPrendreLeFocus) {
  TBureauDeTest t;
  auto a = CreerPossede<TChamp>("a"), b = CreerPossede<TChamp>("b"), c = CreerPossede<TChamp>("c");
  auto d = CreerPossede<TChamp>("d");
  t.Enfant(a, {0, 0, 50, 20});
  t.Enfant(b, {0, 30, 50, 50});
  t.Enfant(c, {0, 60, 50, 80});
  t.Enfant(d, {0, 90, 50, 110});
  d->TabStop = false;
  c->SetTabOrder(0);  // c, a, b, d
  b->SetEnabled(false);
  EXPECT_EQ(c->TabOrder(), 0);
  EXPECT_EQ(b->TabOrder(), 2);
  GJournal.clear();
  ASSERT_TRUE(a->SetFocus());
  EXPECT_EQ(t.Fiche->ActiveControl(), a.get());
  t.Bureau.Key(VK_TAB, true);
  t.Bureau.Key(VK_TAB, false);
  EXPECT_TRUE(c->Focused());
  t.Bureau.Key(VK_SHIFT, true);
  t.Bureau.Key(VK_TAB, true);
  t.Bureau.Key(VK_SHIFT, false);
  EXPECT_TRUE(a->Focused());
  EXPECT_EQ(t.Fiche->ActiveControl(), a.get());
  // The form took Tab: the controls saw none of it.
  EXPECT_EQ(GJournal, (std::vector<std::string>{"a focus", "c focus", "c touche 16", "a focus"}));
}

TEST(Focus, LaFicheOublieLeControleActifLibere) {
  TBureauDeTest t;
  auto a = CreerPossede<TChamp>("a");
  t.Enfant(a, {0, 0, 50, 20});
  ASSERT_TRUE(a->SetFocus());
  a.Remplacer();
  EXPECT_EQ(t.Fiche->ActiveControl(), nullptr);
}

TEST(Focus, LesTouchesDeDialogueVontALaFicheSaufCellesQueLeControleVeut) {
  TBureauDeTest t;
  auto champ = CreerPossede<TChamp>("champ"), memo = CreerPossede<TChamp>("memo", true);
  auto bouton = CreerPossede<TChamp>("bouton");
  t.Enfant(champ, {0, 0, 50, 20});
  t.Enfant(memo, {0, 30, 50, 50});
  t.Enfant(bouton, {0, 60, 50, 80});
  bouton->FDefaut = true;
  GJournal.clear();
  ASSERT_TRUE(champ->SetFocus());
  t.Bureau.Key(VK_RETURN, true);
  ASSERT_TRUE(memo->SetFocus());
  t.Bureau.Key(VK_RETURN, true);
  t.Bureau.Key('A', true);
  EXPECT_EQ(GJournal, (std::vector<std::string>{"champ focus", "bouton entree du dialogue", "memo focus",
                                                "memo touche 13", "memo touche 65"}));
}

TEST(Focus, UnCaractereLaisseVaAuControleDontCestLAccelerateur) {
  struct Cas {
    char16_t Caractere;
    const char16_t* Legende;
    bool Attendu;
  };
  for (const Cas& c : {Cas{u'o', u"&Ok", true}, Cas{u'O', u"&ok", true}, Cas{u'k', u"&Ok", false},
                       Cas{u'a', u"A&&B", false}, Cas{u'b', u"A&&&B", true}, Cas{u'x', u"x&", false},
                       Cas{u'\u00e9', u"&\u00c9t\u00e9", true}})
    EXPECT_EQ(IsAccel(c.Caractere, c.Legende), c.Attendu) << static_cast<int>(c.Caractere);
  TTroisChamps t{{"champ", u""}, {"ok", u"&Ok"}, {"annuler", u"&Annuler"}};
  ASSERT_TRUE(t.Champs[0]->SetFocus());
  GJournal.clear();
  t.Bureau.Character(u'a');
  t.Bureau.Character(u'z');
  EXPECT_EQ(GJournal, (std::vector<std::string>{"annuler accelerateur"}));
}

TEST(Focus, BroadcastSArreteAuPremierQuiRepond) {
  TTroisChamps t{{"a", u"&x"}, {"b", u"&y"}, {"c", u"&y"}};
  GJournal.clear();
  TMessage m{CM_DIALOGCHAR, u'y', 0, 0};
  EXPECT_EQ(Broadcast(*t.Fiche, m), 1);
  EXPECT_EQ(GJournal, (std::vector<std::string>{"b accelerateur"}));
}

TEST(Souris, EntreeSortieCaptureEtClicDesControlesGraphiques) {
  TBureauDeTest t;
  auto un = CreerPossede<TZone>("un"), deux = CreerPossede<TZone>("deux");
  t.Enfant(un, {10, 10, 40, 30});
  t.Enfant(deux, {50, 10, 80, 30});
  GJournal.clear();
  t.Bureau.MouseMove(t.Ecran(5, 5));
  t.Bureau.MouseMove(t.Ecran(15, 15));
  t.Bureau.MouseMove(t.Ecran(55, 15));
  // A press in two, released over one: the capture keeps the release in
  // two, outside it: no click.
  t.Bureau.MouseButton(t.Ecran(55, 15), false, true);
  t.Bureau.MouseMove(t.Ecran(15, 15));
  t.Bureau.MouseButton(t.Ecran(15, 15), false, false);
  t.Bureau.Click(t.Ecran(20, 20));
  t.Bureau.MouseMove(t.Ecran(500, 500));
  EXPECT_EQ(GJournal, (std::vector<std::string>{"un entre", "un sort", "deux entre", "deux appui 5,5", "deux sort",
                                                "un entre", "deux relache -35,5", "un appui 10,10", "un clic",
                                                "un relache 10,10", "un sort"}));
}

TEST(Souris, UnControleDesactiveNeRecoitPasLesBoutons) {
  TBureauDeTest t;
  auto un = CreerPossede<TZone>("un");
  t.Enfant(un, {10, 10, 40, 30});
  un->SetEnabled(false);
  GJournal.clear();
  t.Bureau.MouseMove(t.Ecran(20, 20));
  t.Bureau.Click(t.Ecran(20, 20));
  EXPECT_EQ(GJournal, (std::vector<std::string>{"un entre"}));
}

TEST(Label, SaTailleSuitSonTexte) {
  TBureauDeTest t;
  auto l = CreerPossede<TLabel>();
  t.Enfant(l, {0, 0, 65, 17});
  // Fixed metrics, Arial 8 at 96 ppi: 11 pixels, 6 a character, 13 a line.
  l->SetText(u"Bonjour");
  EXPECT_EQ(l->Width, 42);
  EXPECT_EQ(l->Height, 13);
  l->SetWordWrap(true);
  l->SetBounds(0, 0, 30, 13);
  l->SetText(u"un deux trois");
  EXPECT_EQ(l->Width, 30);
  EXPECT_EQ(l->Height, 39);
  l->SetAutoSize(false);
  l->SetText(u"un");
  EXPECT_EQ(l->Height, 39);
}

TEST(Timer, IlNeTourneQueValideAvecUnIntervalleEtUnEvenement) {
  plat::EventLoop boucle;
  TPossede<TTimer> minuterie = CreerPossede<TTimer>();
  EXPECT_FALSE(minuterie->Arme());
  int tops = 0;
  minuterie->SetOnTimer([&](TObject*) { ++tops; });
  EXPECT_TRUE(minuterie->Arme());
  minuterie->SetInterval(0);
  EXPECT_FALSE(minuterie->Arme());
  minuterie->SetInterval(50);
  minuterie->SetEnabled(false);
  EXPECT_FALSE(minuterie->Arme());
  minuterie->Timer();
  EXPECT_EQ(tops, 1);
}

}  // namespace
