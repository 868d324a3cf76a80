/*
 * Runs forms modally on a test desktop and checks what ShowModal returns, which events fire and
 * when the form is hidden or freed. Pendant takes two callbacks: the second calls ShowModal, the
 * first acts on the form while that call is still running its loop. The modal cases end by an
 * answer, the close command or a quit; the last test sends keys to windows created without a modal
 * loop.
 */
#include "ui/base/Forms.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/base/Focus.h"
#include "ui/base/StdCtrls.h"
#include "ui/testing/BureauDialogue.h"

namespace {

struct TBouton : TCustomControl {
  TBouton() { TabStop = true; }
};

struct TFormeTest {
  TPossede<TForm> Forme = CreerPossede<TForm>();
  TBouton* Bouton = nullptr;
  // Declared after Forme, so the button is destroyed before the form it has as parent.
  TPossede<TBouton> PBouton = CreerPossede<TBouton>();
  explicit TFormeTest() {
    Forme->SetBounds(50, 60, 200, 100);
    PBouton->SetParent(Forme.get());
    PBouton->SetBounds(10, 10, 60, 20);
    Bouton = PBouton.get();
  }
};

TEST(Forms, ShowModalMontreAttendEtRendLeResultat) {
  // The desktop is declared before the form, so it outlives the form's window.
  TBureauDialogue b;
  TFormeTest f;
  std::string evenements;
  f.Forme->OnShow = [&](TObject*) { evenements += "show "; };
  f.Forme->OnHide = [&](TObject*) { evenements += "hide "; };
  f.Forme->OnClose = [&](TObject*, TCloseAction& a) {
    evenements += "close ";
    EXPECT_EQ(a, caHide);
  };
  TModalResult r = mrNone;
  b.Pendant(*f.Forme, [&] {
    EXPECT_TRUE(f.Forme->EnModal());
    EXPECT_TRUE(b.Bureau.Visible(f.Forme->Handle()));
    // The first control in tab order has the focus.
    EXPECT_TRUE(f.Bouton->Focused());
    evenements += "turn ";
    // A non-zero answer ends the modal loop; OnClose still runs before the form is hidden, as the
    // expected string shows.
    f.Forme->ModalResult = mrYes;
  }, [&] { r = f.Forme->ShowModal(); });
  EXPECT_EQ(r, mrYes);
  EXPECT_EQ(evenements, "show turn close hide ");
  EXPECT_FALSE(f.Forme->EnModal());
  EXPECT_FALSE(b.Bureau.Visible(f.Forme->Handle()));
}

TEST(Forms, CaNoneGardeLaFormeEtCaFreeLaLibereApresLaBoucle) {
  TBureauDialogue b;
  TPossede<TForm> forme = CreerPossede<TForm>();
  forme->SetBounds(0, 0, 100, 50);
  int fermetures = 0;
  // The first close counts 1 and gives caNone, so the form stays; the second counts 2 and gives
  // caFree.
  forme->OnClose = [&](TObject*, TCloseAction& a) { a = ++fermetures == 1 ? caNone : caFree; };
  bool liberee = false;
  TForm* f = forme.get();
  // Told of its end through a control it owns.
  struct TTemoin : TControl {
    bool* Liberee = nullptr;
    ~TTemoin() override { *Liberee = true; }
  };
  TPossede<TTemoin> temoin = CreerPossede<TTemoin>();
  temoin->Liberee = &liberee;
  f->InsertComponent(TPossede<TControl>(temoin.Detacher()));
  (void)forme.Detacher();  // it frees itself
  TModalResult r = mrNone;
  b.Pendant(*f, [&] {
    f->Close();  // kept by caNone, its answer back to 0
    // Posted rather than done at once, so that the loop has dealt with the refused close before
    // the next answer is set.
    b.Boucle.Post([&] {
      EXPECT_TRUE(f->EnModal());
      f->ModalResult = mrOk;
    });
  }, [&] { r = f->ShowModal(); });
  EXPECT_EQ(r, mrOk);
  EXPECT_EQ(fermetures, 2);
  // Still there when ShowModal returns, freed by the posted release.
  EXPECT_FALSE(liberee);
  // Runs what is still queued, the form's release included, which destroys the witness with it.
  b.Vider();
  EXPECT_TRUE(liberee);
}

TEST(Forms, LaCommandeSystemeFermerRepondAnnuler) {
  TBureauDialogue b;
  TFormeTest f;
  TModalResult r = mrNone;
  b.Pendant(*f.Forme, [&] { b.Bureau.Send(f.Forme->Handle(), plat::kWmSysCommand, plat::kScClose); },
            [&] { r = f.Forme->ShowModal(); });
  EXPECT_EQ(r, mrCancel);
}

TEST(Forms, UnQuitFermeLaFormeCommeSansBouton) {
  TBureauDialogue b;
  TFormeTest f;
  // Starts at mrYes so that the mrNone expected below can only come from ShowModal.
  TModalResult r = mrYes;
  b.Pendant(*f.Forme, [&] { b.Boucle.PostQuit(3); }, [&] { r = f.Forme->ShowModal(); });
  EXPECT_EQ(r, mrNone);
  EXPECT_FALSE(b.Bureau.Visible(f.Forme->Handle()));
  EXPECT_TRUE(b.Boucle.Terminated());
}

TEST(Forms, SansBureauRienNEstMontre) {
  // There is an event loop but no desktop, so ShowModal must return at once without creating a
  // window.
  plat::EventLoop boucle;
  TPossede<TForm> forme = CreerPossede<TForm>();
  EXPECT_EQ(forme->ShowModal(), mrNone);
  EXPECT_FALSE(forme->HandleAllocated());
}

TEST(Forms, LApercuDesTouchesPasseParLaFormeDAbord) {
  TBureauDialogue b;
  TFormeTest f;
  std::string vu;
  f.Bouton->OnKeyDown = [&](TObject*, uint16_t& k, TShiftState) { vu += "bouton" + std::to_string(k) + " "; };
  f.Forme->OnKeyDown = [&](TObject*, uint16_t& k, TShiftState) {
    vu += "forme" + std::to_string(k) + " ";
    if (k == 'B') k = 0;  // kept from the control
  };
  CreerFenetres(*f.Forme, b.Bureau);
  // The keys go to the focused control, so nothing below would mean anything if this failed.
  ASSERT_TRUE(f.Bouton->SetFocus());
  b.Touche('A');
  EXPECT_EQ(vu, "bouton65 ");
  vu.clear();
  f.Forme->KeyPreview = true;
  b.Touche('A');
  b.Touche('B');
  EXPECT_EQ(vu, "forme65 bouton65 forme66 ");
}

}  // namespace
