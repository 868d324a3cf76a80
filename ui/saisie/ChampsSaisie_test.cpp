/*
 * Exercises the pop-up entries on a simulated desktop. A Saisir routine returns only once its
 * entry has ended, so a test first posts the user's actions with Ensuite (or starts a timer) and
 * then makes the call, whose own loop runs them while the field is open. Expectations inside the
 * action thus see the open entry, and those after the call see its answer, the final key and the
 * text. The fixture's text, final key and rectangle are shared by both sides.
 */
#include "ui/saisie/ChampsSaisie.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/I_GestionSkin.h"
#include "ui/base/Application.h"
#include "ui/base/Timer.h"
#include "ui/listes/QrTStringList.h"
#include "ui/testing/BureauDeTest.h"

namespace {

std::string Texte(const Chaine& c) { return plat::ToUtf8(c); }

class Saisies : public ::testing::Test {
 protected:
  TBureauDeTest b{400, 300};
  Chaine texte;
  TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
  const plat::Rect rect{20, 20, 120, 40};

  // What the user does once the entry is open, posted before it opens.
  void Ensuite(std::function<void()> AAction) { b.Boucle.Post(std::move(AAction)); }
  // Sends the press and release of a key but no character; a test that also needs the character
  // sends it itself, as the required-field test does with '\r'.
  void Touche(uint16_t AKey) {
    b.Bureau.Key(AKey, true);
    b.Bureau.Key(AKey, false);
  }
  void Taper(const Chaine& ATexte) {
    for (char16_t c : ATexte) b.Bureau.Character(c);
  }
  // The entry has no border, does not select its text and holds at most 20 characters. With ATest
  // left null, Enter ends it and Tab does not.
  bool Rect(bool AObligatoire = false, TypeFctTestToucheDeValidation ATest = nullptr) {
    return SaisirTexteDansRect(b.Fiche.get(), pftString, rect, texte, finale, ATest, false, AObligatoire, false, 20);
  }
};

TEST_F(Saisies, EnterValidatesTheTypedText) {
  Ensuite([&] {
    EXPECT_TRUE(SaisieEnCours());
    Taper(u"abc");
    Touche(VK_RETURN);
  });
  EXPECT_TRUE(Rect());
  EXPECT_EQ(Texte(texte), "abc");
  EXPECT_EQ(finale, TypeToucheDeValidation::tvRetour);
  EXPECT_FALSE(SaisieEnCours());
  // Nothing is open any more, so there is nothing to end and the answer is False.
  EXPECT_FALSE(TerminerSaisieEnCours(false));
}

TEST_F(Saisies, ARequiredEmptyFieldIsNotValidatedByEnterAndEscapeCancels) {
  bool ouverte = false;
  Ensuite([&] {
    // Enter is sent both as a key and as a character, because the field handles the two separately
    // and must stay open after both. The state is read before Escape, since the entry is closed in
    // any case once the call returns.
    Touche(VK_RETURN);
    b.Bureau.Character(u'\r');
    ouverte = SaisieEnCours();
    Touche(VK_ESCAPE);
  });
  EXPECT_FALSE(Rect(true));
  EXPECT_TRUE(ouverte);
}

TEST_F(Saisies, LeavingCancelsARequiredEmptyFieldAndValidatesAnother) {
  TPossede<TCustomControl> autre = CreerPossede<TCustomControl>();
  b.Enfant(autre, {200, 200, 250, 220});
  // Moving the focus to another control is what makes the field leave. The same action ends both
  // entries; the first is required and empty and is cancelled, the second is not required and is
  // validated with its initial text.
  Ensuite([&] { (void)autre->SetFocus(); });
  EXPECT_FALSE(Rect(true));
  texte = u"gardé";
  Ensuite([&] { (void)autre->SetFocus(); });
  EXPECT_TRUE(Rect(false));
  EXPECT_EQ(Texte(texte), "gardé");
}

TEST_F(Saisies, ARectangleEntryOpenedDuringAnotherValidatesItAndAnswersFalse) {
  // Starts as true so that the False expected below can come only from the inner call.
  bool interieure = true;
  Ensuite([&] {
    Taper(u"x");
    Chaine autre;
    TypeToucheDeValidation t;
    // The inner call ends the open entry, validated with "x", and answers False without opening a
    // field of its own. The outer call then returns True.
    interieure = SaisirTexteDansRect(b.Fiche.get(), pftString, {0, 60, 80, 80}, autre, t, nullptr, true, false, false, 5);
  });
  EXPECT_TRUE(Rect());
  EXPECT_FALSE(interieure);
  EXPECT_EQ(Texte(texte), "x");
}

TEST_F(Saisies, TabValidatesOnlyUnderTheTabTest) {
  Ensuite([&] { Touche(VK_TAB); });
  EXPECT_TRUE(Rect(false, &TestValidationParRetourOuTabulation));
  EXPECT_EQ(finale, TypeToucheDeValidation::tvTabulationAvant);
  bool ouverte = false;
  Ensuite([&] {
    Touche(VK_TAB);
    ouverte = SaisieEnCours();
    Touche(VK_ESCAPE);
  });
  // The first half left tvTabulationAvant here; without this reset the last expectation could not
  // tell that a cancelled entry leaves the final key alone.
  finale = TypeToucheDeValidation::tvAucune;
  EXPECT_FALSE(Rect());
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(finale, TypeToucheDeValidation::tvAucune);
}

TEST_F(Saisies, ANumberTypedWithAFullStopComesBackWithTheSystemSeparator) {
  Ensuite([&] {
    // Negative values are not allowed in this entry, so the minus is dropped, and the full stop
    // comes back as a comma: "-12.5" gives "12,5".
    Taper(u"-12.5");
    Touche(VK_RETURN);
  });
  EXPECT_TRUE(SaisirNombreDansRect(b.Fiche.get(), pftDouble, rect, false, texte, finale, nullptr, false, false, true, u""));
  EXPECT_EQ(Texte(texte), "12,5");
  texte.clear();
  Ensuite([&] {
    Taper(u"-3");
    Touche(VK_RETURN);
  });
  // Negative values are allowed here, and the four-position mask keeps its length: "-3" fills two
  // positions and two blanks follow.
  EXPECT_TRUE(SaisirNombreDansRect(b.Fiche.get(), pftDouble, rect, true, texte, finale, nullptr, false, false, false, u"####"));
  EXPECT_EQ(Texte(texte), "-3  ");
}

TEST_F(Saisies, TheSpinButtonsStandRightOfTheFieldAndStepItsNumber) {
  plat::Rect boutons;
  Ensuite([&] {
    TControl* spin = nullptr;
    // The buttons are a child of the form beside the field, not of the field, so they are looked
    // up among the form's controls.
    for (int32_t i = 0; i < b.Fiche->ControlCount(); ++i)
      if (dynamic_cast<TOvcSpinner*>(b.Fiche->Controls(i))) spin = b.Fiche->Controls(i);
    ASSERT_NE(spin, nullptr);
    // Copied while the entry is open, because the field owns its buttons and they go away with it.
    boutons = spin->BoundsRect();
    b.Bureau.Click(b.Ecran(boutons.Left + 2, boutons.Top + 2));
    b.Bureau.Click(b.Ecran(boutons.Left + 2, boutons.Top + 2));
    Touche(VK_RETURN);
  });
  texte = u"5";
  EXPECT_TRUE(SaisirNombreDansRect(b.Fiche.get(), pftLongInt, rect, false, texte, finale, nullptr, false, false, true, u""));
  // Two clicks near the top of the buttons add one each: 5, 6, 7. The 9 taken off the width below
  // is LargeurBoutons for a height of 20, (20 - 1) / 2.
  EXPECT_EQ(Texte(texte), "7");
  // Height 20: the field is 100 - 1 - 9 wide and 19 high; the buttons 8 x 21, one pixel higher.
  EXPECT_EQ(boutons, (plat::Rect{20 + 90, 19, 20 + 90 + 8, 19 + 21}));
}

TEST_F(Saisies, EndingFromOutsideWithCancelLeavesTheTextAlone) {
  texte = u"avant";
  bool fini = false;
  Ensuite([&] {
    Taper(u"xyz");
    // With True the entry is cancelled, so the typed "xyz" is not written back and the caller's
    // text is still "avant".
    fini = TerminerSaisieEnCours(true);
  });
  EXPECT_FALSE(Rect());
  EXPECT_TRUE(fini);
  EXPECT_EQ(Texte(texte), "avant");
}

TEST_F(Saisies, ARaisingHandlerEndsTheEntryAndTheOldHandlerComesBack) {
  int anciens = 0;
  ApplicationUi().OnException = [&](std::exception_ptr) { ++anciens; };
  std::vector<std::string> messages;
  TypeAfficherMessageSkinne sauve = ProcAfficherMessageSkinne;
  // Stands in for the message box: it records the text and answers at once, so that no dialog
  // waits for a click.
  ProcAfficherMessageSkinne = [&](bool, const Chaine& m, const Chaine&, uint8_t, uint8_t, TControl*, int32_t, int32_t,
                                  int32_t, bool) {
    messages.push_back(Texte(m));
    return mrOk;
  };
  // The exception leaves an action run by the entry's loop, so it reaches the handler installed
  // for the entry, which shows it and makes the call answer False.
  Ensuite([] { throw Exception(u"Boum"); });
  EXPECT_FALSE(Rect());
  EXPECT_EQ(messages, (std::vector<std::string>{"Boum"}));
  ASSERT_TRUE(ApplicationUi().OnException);
  // Calling the handler by hand shows which one is installed. A count of exactly 1 means that the
  // old one is back and that it did not receive "Boum".
  ApplicationUi().OnException(nullptr);
  EXPECT_EQ(anciens, 1);
  // The handler captures a local of this test and is held by the application, so it must be
  // removed before the test returns.
  ApplicationUi().OnException = nullptr;
  ProcAfficherMessageSkinne = sauve;
}

TEST_F(Saisies, ATimerRunsDuringAnEntry) {
  TPossede<TTimer> minuterie = CreerPossede<TTimer>();
  bool declenche = false;
  minuterie->SetInterval(1);
  // No action is posted here: the timer itself ends the entry, which shows that the entry's loop
  // serves timers. It disables itself at its first tick.
  minuterie->SetOnTimer([&](TObject*) {
    declenche = true;
    minuterie->SetEnabled(false);
    (void)TerminerSaisieEnCours(false);
  });
  texte = u"t";
  EXPECT_TRUE(Rect());
  EXPECT_TRUE(declenche);
  EXPECT_EQ(Texte(texte), "t");
}

TEST_F(Saisies, OverACellOfAListWithItsHeightAndAPassword) {
  TPossede<TQrTStringList> liste = CreerPossede<TQrTStringList>();
  b.Enfant(liste, {10, 10, 310, 210});
  plat::Rect place;
  Chaine affiche;
  Ensuite([&] {
    // The list has no other child, so its first control is the entry field; the count of 0 at the
    // end confirms that the field is gone.
    TWinControl* champ = static_cast<TWinControl*>(liste->Controls(0));
    place = champ->BoundsRect();
    Taper(u"secret");
    affiche = dynamic_cast<TOvcBaseEntryField*>(champ)->Moteur().TexteAffiche();
    Touche(VK_RETURN);
  });
  EXPECT_TRUE(SaisirMotDePasseDansCellule(liste.get(), pftString, 2, texte, finale, nullptr, false, 10, 1));
  EXPECT_EQ(Texte(texte), "secret");
  EXPECT_EQ(Texte(affiche), "******");
  const plat::Rect cellule = liste->CellRect(2, 1);
  // The field leaves the last pixel column and row of the cell uncovered.
  EXPECT_EQ(place, (plat::Rect{cellule.Left, cellule.Top, cellule.Right - 1, cellule.Bottom - 1}));
  EXPECT_EQ(liste->ControlCount(), 0);
}

// A list in an in-cell edit.
class TListeEnEdition : public TQrTStringList {
 public:
  using TQrTCustomAbstractList::FEnEdition;
};

TEST_F(Saisies, ASelectionRequestDuringAnEditValidatesTheEntryAndIsRefused) {
  TPossede<TListeEnEdition> liste = CreerPossede<TListeEnEdition>();
  b.Enfant(liste, {10, 10, 310, 210});
  // The edit state is set by hand, through the member made public above, instead of starting a
  // real in-cell edit.
  liste->FEnEdition = true;
  bool accepte = true;
  Ensuite([&] {
    Taper(u"v");
    accepte = liste->RequeteSelection({1, 2});
  });
  EXPECT_TRUE(SaisirTexteDansCellule(liste.get(), pftString, 2, texte, finale, nullptr, false, false, 10, 1));
  EXPECT_FALSE(accepte);
  EXPECT_EQ(Texte(texte), "v");
  liste->FEnEdition = false;
}

TEST_F(Saisies, AClickOnTheListMakesAnOpenEntryLeave) {
  TPossede<TQrTStringList> liste = CreerPossede<TQrTStringList>();
  b.Enfant(liste, {10, 10, 310, 210});
  Ensuite([&] {
    Taper(u"nom");
    const plat::Rect r = liste->CellRect(1, 3);
    // The list stands at (10, 10) in the form, so that offset is added to the cell's rectangle,
    // and 5 more to land inside the cell. The click validates "nom" and selects no row.
    b.Bureau.Click(b.Ecran(10 + r.Left + 5, 10 + r.Top + 5));
  });
  EXPECT_TRUE(SaisirTexteDansCellule(liste.get(), pftString, 2, texte, finale, nullptr, false, false, 10, 1));
  EXPECT_EQ(Texte(texte), "nom");
  EXPECT_EQ(liste->NombreLignesSelectionnees(), 0);
}

}  // namespace
