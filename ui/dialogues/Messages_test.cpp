/*
 * Runs message dialogs on a test event loop and checks which ones wait, which come on screen at
 * once and in what order, as well as their focus, captions and colours. Where order matters,
 * Suivre hooks a message's OnShow before Afficher is called; the hook notes the name and the
 * number on screen in Ordre, then posts the closing action to the loop. Vider runs before Ordre is
 * compared. The waiting and displayed counts are static, so they outlive a test, and the desktop's
 * destructor expects both to be back at zero.
 */
#include "ui/dialogues/Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/system/InformationApplication.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/testing/BureauDialogue.h"

namespace {

// Red sits in the low byte and blue in the third: Rvb(252, 228, 119) gives 0x77E4FC.
plat::Color Rvb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

// The application information, registered for the test.
class TInformationEssai : public TInformationApplication {
 public:
  TInformationEssai() : TInformationApplication(u"ZENTAVIO", VersionProduitZV()) {
    FNomApplication = u"Service web";
    FNomQrtMessage = u"ZENTAVIO 2010";
  }
};
// Registration lasts as long as this object, so tests without one build their messages with no
// application information.
struct TAvecInformation {
  TAvecInformation() { EnregistrerExtension<IInformationApplication>(Creer<TInformationEssai>()); }
  ~TAvecInformation() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
};

// A desktop whose loop ends (and with it every open dialog) if a test hangs.
struct TBureauMessages : TBureauDialogue {
  TBureauMessages() {
    Boucle.AddTimer(std::chrono::seconds(30), [this] { Boucle.PostQuit(-99); }, false);
  }
  // Runs after the locals declared below the desktop are gone, so messages held in a TPossede no
  // longer exist when the counts are read.
  ~TBureauMessages() {
    EXPECT_FALSE(Boucle.Terminated()) << "a dialog did not close";
    EXPECT_EQ(TMVCustomMessage::NombreEnAttente(), 0u);
    EXPECT_EQ(TMVCustomMessage::NombreAffiches(), 0);
  }
  // Notes `ANom` when the message comes on screen, then closes it by
  // `AFermer` (default: its close command) on the next turn.
  void Suivre(TMVCustomMessage& AMessage, std::string ANom, std::function<void()> AFermer = {}) {
    // The handler already in place is kept and called first, so hooking a message adds to what it
    // does on show instead of replacing it.
    TNotifyEvent montre = AMessage.OnShow;
    AMessage.OnShow = [this, &AMessage, montre, ANom, AFermer](TObject* s) {
      montre(s);
      Ordre.push_back(ANom + "@" + std::to_string(TMVCustomMessage::NombreAffiches()));
      // Posted, not called here, so the message closes from the loop once OnShow has returned. An
      // AFermer passed by the test replaces the close command altogether, so it must close the
      // message itself or the 30 second timer ends the loop.
      Boucle.Post(AFermer ? AFermer : [&AMessage] { AMessage.Perform(plat::kWmSysCommand, plat::kScClose, 0); });
    };
  }
  std::vector<std::string> Ordre;
};

TEST(Messages, LesInformationsArriveesPendantUneConfirmationAttendentEtViennentDansLOrdre) {
  TBureauMessages b;
  auto* conf = Creer<TMVConfirmation>();
  std::vector<TMVCustomMessage*> infos;
  // Runs while the confirmation is on screen, inside the Afficher call further down, so the locals
  // captured by reference are still alive.
  b.Suivre(*conf, "conf", [&] {
    for (int i = 1; i <= 3; ++i) {
      auto* info = Creer<TMVInformation>();
      // Hooked before Afficher although the message will wait: the hook notes and closes it when
      // its turn comes.
      b.Suivre(*info, "info" + std::to_string(i));
      // Waits: returns at once, no button.
      EXPECT_FALSE(info->Afficher(true));
      EXPECT_EQ(info->DernierBoutonClique(), MVBAucun);
      EXPECT_EQ(BoutonEnModalResult(info->DernierBoutonClique()), 0);
    }
    EXPECT_EQ(TMVCustomMessage::NombreEnAttente(), 3u);
    // Answering the confirmation is what lets the three waiting messages through.
    b.Cliquer(*conf->Bouton(MVBNo));
  });
  EXPECT_FALSE(conf->Afficher(true));
  // The caller still reads the answer: the message is released later.
  EXPECT_EQ(conf->DernierBoutonClique(), MVBNo);
  b.Vider();
  // The count stays at 1 for each information: one comes on screen only when the one before it has
  // gone.
  EXPECT_EQ(b.Ordre, (std::vector<std::string>{"conf@1", "info1@1", "info2@1", "info3@1"}));
}

// The reverse of the previous case: a confirmation does not queue behind an information. It opens
// on top, hence "conf@2".
TEST(Messages, UneConfirmationPendantUnMessageVientAussitot) {
  TBureauMessages b;
  auto* info = Creer<TMVInformation>();
  b.Suivre(*info, "info", [&] {
    auto* conf = Creer<TMVConfirmation>();
    b.Suivre(*conf, "conf");
    EXPECT_FALSE(conf->Afficher(true));
    // Posted only after the confirmation's Afficher has returned, so the information is still open
    // underneath when the confirmation is counted.
    b.Boucle.Post([info] { info->Close(); });
  });
  EXPECT_FALSE(info->Afficher(true));
  b.Vider();
  EXPECT_EQ(b.Ordre, (std::vector<std::string>{"info@1", "conf@2"}));
}

TEST(Messages, UnMessageQuiPreteUnControleNAttendJamais) {
  TBureauMessages b;
  auto* conf = Creer<TMVConfirmation>();
  b.Suivre(*conf, "conf", [&] {
    auto* info = Creer<TMVInformation>();
    // This flag alone changes the outcome: in the first test an information raised during a
    // confirmation waited, here it shows at once and is counted as the second on screen.
    info->SetControleEmprunte(true);
    b.Suivre(*info, "info");
    EXPECT_FALSE(info->Afficher(true));
    b.Boucle.Post([conf] { conf->Close(); });
  });
  EXPECT_FALSE(conf->Afficher(true));
  b.Vider();
  EXPECT_EQ(b.Ordre, (std::vector<std::string>{"conf@1", "info@2"}));
}

TEST(Messages, LeFocusVaAOuiOuAFermer) {
  TBureauMessages b;
  std::vector<TMVBDBouton> focus;
  // Reads the focused button on the loop turn after OnShow, then closes the message, so each
  // Afficher below returns before the next message is built.
  auto noter = [&](TMVCustomMessage& m) {
    b.Suivre(m, "m", [&focus, &m] {
      focus.push_back(m.BoutonFocused());
      m.Close();
    });
  };
  auto* conf = Creer<TMVConfirmation>();
  noter(*conf);
  (void)conf->Afficher(true);
  // Yes is listed last here, yet the focus must still land on it: the choice does not follow the
  // order of the buttons.
  auto* conf3 = Creer<TMVConfirmation>(TMVBDBoutons{MVBNo, MVBCancel, MVBYes}, nullptr, nullptr);
  noter(*conf3);
  (void)conf3->Afficher(true);
  auto* info = Creer<TMVInformation>();
  noter(*info);
  (void)info->Afficher(true);
  b.Vider();
  EXPECT_EQ(focus, (std::vector<TMVBDBouton>{MVBYes, MVBYes, MVBFermer}));
}

TEST(Messages, LesLegendesEtLesCouleurs) {
  TBureauMessages b;
  {
    // Built and released before the information is registered, so the caption has no application
    // name after it.
    TPossede<TMVInformation> i = CreerPossede<TMVInformation>();
    EXPECT_EQ(i->Caption(), u"Information");
  }
  // Declared before the messages below and so destroyed after them: the information stays
  // registered for their whole life.
  TAvecInformation info;
  TPossede<TMVInformation> i = CreerPossede<TMVInformation>();
  EXPECT_EQ(i->Caption(), u"Information - Service web");
  EXPECT_TRUE(i->BoutonFermerTitre());
  EXPECT_EQ(i->Boutons(), TMVBDBoutons{MVBFermer});
  EXPECT_EQ(i->Titre()->Color, Rvb(153, 204, 153));
  EXPECT_TRUE(i->Empilable());
  EXPECT_EQ(i->PanelAffichage()->Color, 0xFFFFFFu);
  EXPECT_EQ(i->PanelAffichage()->BorderWidth, 6);
  EXPECT_EQ(i->GetLargeurBordure(), 3u);
  // Without skin: "Souris".
  const TJeuxCouleurs souris = JeuCouleursMV(JCMV_SOURIS);
  EXPECT_EQ(i->Color, souris.CouleurLight);
  EXPECT_EQ(i->GetCouleurBordure()->CouleurActive(), souris.CouleurFoncee);
  EXPECT_NE(i->Titre()->ControleImage(), nullptr);
  TPossede<TMVConfirmation> c = CreerPossede<TMVConfirmation>();
  EXPECT_EQ(c->Caption(), u"Confirmation - Service web");
  EXPECT_EQ(c->Titre()->Color, Rvb(204, 153, 153));
  // Agrees with the queue tests, where a confirmation opens at once over another message.
  EXPECT_FALSE(c->Empilable());
  EXPECT_FALSE(c->BoutonFermerTitre());
  TPossede<TMVMrFiche> m = CreerPossede<TMVMrFiche>(u"Astuce", nullptr, nullptr);
  // The caption given is used as it stands, without the " - Service web" suffix, although the
  // information is registered.
  EXPECT_EQ(m->Caption(), u"Astuce");
  EXPECT_EQ(m->Titre()->Color, Rvb(252, 228, 119));
  // An assertion that stops the test, since the next check dereferences the bitmap.
  ASSERT_NE(m->Bitmap(), nullptr);
  EXPECT_EQ(m->Bitmap()->Width(), 18);
  EXPECT_FALSE(m->Empilable());
}

TEST(Messages, ApresUnChangementDeSkinLaBordureEstLeGrisDeSouris) {
  TBureauMessages b;
  // Declared before the message that receives their addresses, so they are destroyed after it.
  TMVbsSkinData olive, iris;
  olive.SetSkinJeuxCouleurs(JeuCouleursOlive());
  iris.SetSkinJeuxCouleurs(JeuCouleursMV(JCMV_IRIS));
  TPossede<TMVInformation> i = CreerPossede<TMVInformation>(nullptr, &olive);
  EXPECT_EQ(i->GetCouleurBordure()->CouleurActive(), JeuCouleursOlive().CouleurFoncee);
  EXPECT_EQ(i->Color, JeuCouleursOlive().CouleurLight);
  i->SetMVSkinData(&iris);
  EXPECT_EQ(i->Color, JeuCouleursMV(JCMV_IRIS).CouleurLight);
  // Only the background follows the new skin. The border took the olive set's dark colour at
  // construction, but after the change it takes that of "Souris", not of Iris.
  EXPECT_EQ(i->GetCouleurBordure()->CouleurActive(), JeuCouleursMV(JCMV_SOURIS).CouleurFoncee);
  EXPECT_EQ(i->GetCouleurBordure()->CouleurInactive(), JeuCouleursMV(JCMV_SOURIS).CouleurFoncee);
}

TEST(Messages, AfficherLesMessagesMontreLePlusAncien) {
  TBureauMessages b;
  auto* a = Creer<TMVInformation>();
  auto* c = Creer<TMVInformation>();
  b.Suivre(*a, "a");
  b.Suivre(*c, "c");
  // Without ATraiter a stackable message waits even with nothing on screen.
  EXPECT_FALSE(a->Afficher(false));
  EXPECT_FALSE(c->Afficher(false));
  EXPECT_EQ(TMVCustomMessage::NombreEnAttente(), 2u);
  // One call is enough for both: the first message closes itself through its hook and the second
  // follows, alone on screen.
  TMVCustomMessage::AfficherLesMessages();
  b.Vider();
  EXPECT_EQ(b.Ordre, (std::vector<std::string>{"a@1", "c@1"}));
}

TEST(Messages, UnMessageEnAttenteLibereQuitteLaFile) {
  TBureauMessages b;
  auto* a = Creer<TMVInformation>();
  EXPECT_FALSE(a->Afficher(false));
  EXPECT_EQ(TMVCustomMessage::NombreEnAttente(), 1u);
  // Freeing a message that still waits must also take it out of the shared queue, which would
  // otherwise keep counting it in later tests.
  a->Free();
  EXPECT_EQ(TMVCustomMessage::NombreEnAttente(), 0u);
}

}  // namespace
