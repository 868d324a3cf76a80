/*
 * Drives the dialogs with choices on a test desktop, mostly through the interfaces they answer to.
 * Texts and choices written through IMessageNCheckBox are looked for in the frame that holds them,
 * and in the size the dialog takes around it. The delay tests swap in a manual timer source, so a
 * delay runs only when the test advances the clock. Pendant runs its first callback while the
 * dialog shown by its second is up, and that first callback has to see the dialog closed. Each
 * test declares its desktop first, so that the dialogs it owns are destroyed before it.
 */
#include "ui/dialogues/MessagesNCheckBox.h"

#include <gtest/gtest.h>

#include "ui/testing/BureauDialogue.h"

namespace {

using namespace std::chrono_literals;

// Timers on a clock the test advances.
struct TBureauHorloge : TBureauDialogue {
  plat::ManualTimerSource Horloge;
  TBureauHorloge() { ChoisirSourceMinuteries(&Horloge); }
  // A destructor's body runs before the members go, so the timer source is deselected while
  // Horloge still exists.
  ~TBureauHorloge() { ChoisirSourceMinuteries(nullptr); }
};

TEST(MessagesNCheckBox, LInterfaceEcritDansLeCadreEtRetailleLaBoite) {
  TBureauDialogue b;
  TPossede<TMVInformationNCheckBox> d = CreerPossede<TMVInformationNCheckBox>();
  IMessageNCheckBox* m = InterfaceDe<IMessageNCheckBox>(d.get());
  ASSERT_NE(m, nullptr);
  // The interface belongs to the companion object, not to the dialog, so a cast of the dialog
  // would not find it.
  EXPECT_EQ(m, d->MVMessage());
  m->EcrireTitreMessage(u"Titre");
  m->EcrireTexteMessage(u"Le texte");
  auto* f = dynamic_cast<TFrameNCheckBox*>(d->Cadre());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->LabelTitreMessage()->Font.Style & plat::kBold);
  EXPECT_LT(f->LabelTitreMessage()->Top, f->LabelMessage()->Top);
  EXPECT_EQ(d->ClientWidth(), 418);
  EXPECT_EQ(d->ClientHeight(), f->Height);
  EXPECT_EQ(m->LireTitreMessage(), u"Titre");
  EXPECT_EQ(m->LireLargeur(), 418);
  EXPECT_EQ(m->LireHauteurMin(), 118);
  EXPECT_EQ(m->LireHauteurMax(), 418);
  m->EcrireLargeur(500);
  EXPECT_EQ(d->ClientWidth(), 500);
  // The companion answers for the dialog's other interfaces.
  void* p = nullptr;
  EXPECT_EQ(m->QueryInterface(IMVArrondi::IID, &p), S_OK);
  // Both sides pass through IMVArrondi before losing their type. With several bases, each may sit
  // at its own address, so a void pointer taken straight from the dialog could differ.
  EXPECT_EQ(p, static_cast<void*>(static_cast<IMVArrondi*>(d.get())));
}

TEST(MessagesNCheckBox, LesChoixParLInterface) {
  TBureauDialogue b;
  TPossede<TMVConfirmationNCheckBox> d = CreerPossede<TMVConfirmationNCheckBox>();
  IMessageNCheckBox* m = InterfaceDe<IMessageNCheckBox>(d.get());
  ASSERT_NE(m, nullptr);
  m->EcrireTexteMessage(u"Lesquels ?");
  m->AjouterUneCheckBox(u"Premier", 0, u"p", -1, false, {});
  // Text, level 1, no name, last, ticked, no event.
  m->AjouterUneCheckBox(u"Coché", 1, u"", -1, true, {});
  m->AjouterUnRadioButton(u"Radio", 0, u"r", -1, false, {});
  auto* f = dynamic_cast<TFrameNCheckBox*>(d->Cadre());
  ASSERT_EQ(f->NombreChoix(), 3u);
  EXPECT_EQ(m->LireNbCheckBox(), 3u);
  // The index counts from 1: 1 is p, 2 is the ticked box, 3 is r. Added without a name, the box
  // goes by its text.
  EXPECT_EQ(m->LireNomCheckBox(2), u"Coché");
  // Names are compared without regard to case.
  EXPECT_TRUE(m->LireChecked(u"coché"));
  EXPECT_EQ(f->ChercherChoix(u"Coché")->Left, 8);
  // An unknown name reads as false instead of failing, so false alone does not prove that the
  // choice exists.
  EXPECT_FALSE(m->LireChecked(u"inconnu"));
  EXPECT_FALSE(m->LireEnabled(u"inconnu"));
  EXPECT_EQ(m->LireGroupeRadio(u"p"), 0);
  m->EcrireGroupeRadio(u"r", 3);
  EXPECT_EQ(m->LireGroupeRadio(u"r"), 3);
  int clics = 0;
  m->EcrireOnClick(u"p", [&](TObject*) { ++clics; });
  m->EcrireChecked(u"p", true);  // through Checked: the click is told
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(m->LireChecked(u"p"));
  m->EcrireEnabled(u"p", false);
  EXPECT_FALSE(m->LireEnabled(u"p"));
  m->SupprimerUneCkeckBox(u"P");
  EXPECT_EQ(m->LireNbCheckBox(), 2u);
  m->EcrireTexteCheckBoxBas(u"Toujours");
  m->EcrireCheckBoxBasChecked(true);
  EXPECT_TRUE(m->LireCheckBoxBasChecked());
  EXPECT_EQ(d->ClientHeight(), f->Height);
}

TEST(MessagesNCheckBox, SansLeCadreLeCompagnonNeFaitRien) {
  TBureauDialogue b;
  TPossede<TMVSkinBoiteDeDialogue> d = CreerPossede<TMVSkinBoiteDeDialogue>(u"", nullptr, nullptr);
  TPossede<TMVCustomNCheckBox> m = CreerPossede<TMVCustomNCheckBox>(d.get());
  // Taken before the writes, to show that they do not resize a dialog without the choices frame.
  const int32_t hauteur = d->Height;
  m->EcrireTexteMessage(u"x");
  m->AjouterUneCheckBox(u"a", 0, u"", -1, true, {});
  EXPECT_EQ(m->LireTexteMessage(), u"");
  EXPECT_EQ(m->LireNbCheckBox(), 0u);
  EXPECT_FALSE(m->LireChecked(u"a"));
  // The handler read back is an empty function, which tests as false and must not be called.
  EXPECT_FALSE(m->LireOnClick(u"a"));
  EXPECT_EQ(m->LireLargeur(), 0);
  EXPECT_EQ(d->Height, hauteur);
}

TEST(MessagesNCheckBox, LeBoutonFermerDuTitre) {
  TBureauDialogue b;
  TPossede<TMVInformationNCheckBox> avecChoix = CreerPossede<TMVInformationNCheckBox>();
  TPossede<TMVInformation> simple = CreerPossede<TMVInformation>();
  EXPECT_FALSE(avecChoix->BoutonFermerTitre());
  EXPECT_TRUE(simple->BoutonFermerTitre());
  TPossede<TMVMrFicheNCheckBox> mascotte = CreerPossede<TMVMrFicheNCheckBox>(u"Conseil", nullptr);
  EXPECT_TRUE(mascotte->BoutonFermerTitre());
  EXPECT_EQ(mascotte->Caption(), u"Conseil");
  EXPECT_NE(dynamic_cast<TFrameNCheckBox*>(mascotte->Cadre()), nullptr);
  TPossede<TMVSkinBoiteDeDialogueNCheckBox> generique =
      CreerPossede<TMVSkinBoiteDeDialogueNCheckBox>(TMVBDBoutons{MVBOK, MVBCancel}, u"Générique", nullptr);
  EXPECT_EQ(generique->Caption(), u"Générique");
  EXPECT_NE(InterfaceDe<IMessageNCheckBox>(generique.get()), nullptr);
  // A null interface is how a caller learns that this dialog takes no delay.
  EXPECT_EQ(InterfaceDe<IMessageAvecDelai>(generique.get()), nullptr);
}

TEST(MessagesNCheckBox, LeDelaiFermeLaBoiteMontree) {
  TBureauHorloge b;
  // Created without an owner because a message frees itself once closed. Afficher returns false to
  // say so, and d stays readable until Vider runs the loop.
  auto* d = Creer<TMVInformationNCheckBoxAvecDelai>();
  IMessageAvecDelai* delai = InterfaceDe<IMessageAvecDelai>(d);
  ASSERT_NE(delai, nullptr);
  delai->EcrireDelai(5000);
  EXPECT_EQ(delai->LireDelai(), 5000u);
  bool ouverteA4999 = false;
  TModalResult resultat = mrNone;
  b.Pendant(*d, [&] {
    b.Horloge.Advance(4999ms);
    ouverteA4999 = d->EnModal();
    b.Horloge.Advance(1ms);
    // Read inside the callback, right after the closing tick: 4999 + 1 reaches the 5000 of the
    // delay.
    resultat = d->ModalResult;
  }, [&] { EXPECT_FALSE(d->Afficher(true)); });
  EXPECT_TRUE(ouverteA4999);
  EXPECT_EQ(d->DernierBoutonClique(), MVBAucun);
  // No button was clicked, so the answer drawn from the button is 0 even though the modal result
  // is mrOk.
  EXPECT_EQ(BoutonEnModalResult(d->DernierBoutonClique()), 0);
  EXPECT_EQ(resultat, mrOk);
  // The timer dies with its dialog.
  EXPECT_EQ(b.Horloge.Pending(), 1u);
  b.Vider();
  EXPECT_EQ(b.Horloge.Pending(), 0u);
}

TEST(MessagesNCheckBox, UnDelaiA0AvantGardeLaBoite) {
  TBureauHorloge b;
  TPossede<TMVSkinBoiteDeDialogueNCheckBoxAvecDelai> d =
      CreerPossede<TMVSkinBoiteDeDialogueNCheckBoxAvecDelai>(TMVBDBoutons{MVBOK}, u"Titre", nullptr);
  IMessageAvecDelai* delai = InterfaceDe<IMessageAvecDelai>(d.get());
  delai->EcrireDelai(5000);
  // Writing 0 cancels the timer that the 5000 had started; the 60000 ms advanced below then close
  // nothing.
  delai->EcrireDelai(0);
  EXPECT_EQ(delai->LireDelai(), 0u);
  EXPECT_EQ(b.Horloge.Pending(), 0u);
  bool ouverte = false;
  b.Pendant(*d, [&] {
    b.Horloge.Advance(60000ms);
    ouverte = d->EnModal();
    b.Cliquer(*d->Bouton(MVBOK));
  }, [&] { EXPECT_TRUE(d->Afficher(true)); });
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(d->DernierBoutonClique(), MVBOK);
}

TEST(MessagesNCheckBox, UnMessageQuiAttenduPlusQueSonDelaiSeFermeAuPremierTopUneFoisMontre) {
  TBureauHorloge b;
  auto* conf = Creer<TMVConfirmation>();
  auto* info = Creer<TMVInformationNCheckBoxAvecDelai>();
  InterfaceDe<IMessageAvecDelai>(info)->EcrireDelai(3000);
  bool montree = false;
  // The handler already in place is kept and called first, since replacing it would lose the work
  // it does on show.
  TNotifyEvent montre = info->OnShow;
  info->OnShow = [&, montre](TObject* s) {
    montre(s);
    montree = true;
    // The first tick after it is shown.
    b.Boucle.Post([&] { b.Horloge.Advance(1000ms); });
  };
  b.Pendant(*conf, [&] {
    EXPECT_FALSE(info->Afficher(true));  // waits
    // 5000 ms exceed the delay of 3000, but a message still in the queue is neither shown nor
    // closed by that.
    b.Horloge.Advance(5000ms);           // a tick while it waits
    EXPECT_FALSE(montree);
    conf->Close();
  }, [&] { EXPECT_FALSE(conf->Afficher(true)); });
  // Shows the waiting message, then runs the posted tick. Only 1000 ms pass on screen, less than
  // 3000, so the close proves that the delay has counted since it was written and not since the
  // show.
  b.Vider();
  EXPECT_TRUE(montree);
  EXPECT_EQ(TMVCustomMessage::NombreEnAttente(), 0u);
  EXPECT_EQ(TMVCustomMessage::NombreAffiches(), 0);
  EXPECT_EQ(b.Horloge.Pending(), 0u);
}

}  // namespace
