// The toolkit's message boxes behind the global procedures.
#include <gtest/gtest.h>

#include "ui/I_GestionSkin.h"
#include "ui/dialogues/MessagesNCheckBox.h"
#include "ui/testing/BureauDialogue.h"

namespace {

using namespace std::chrono_literals;

// Runs the global procedures to their end. They block until their dialog closes, so whatever must
// happen meanwhile is posted with Puis before the call.
struct TBureauProcedures : TBureauDialogue {
  plat::ManualTimerSource Horloge;
  TBureauProcedures() {
    ChoisirSourceMinuteries(&Horloge);
    // Keeps a dialog that nobody closes from hanging the run: the loop quits after 30 s and the
    // destructor reports it. The timer is the loop's own, so advancing Horloge does not set it
    // off.
    Boucle.AddTimer(30s, [this] { Boucle.PostQuit(-99); }, false);
  }
  ~TBureauProcedures() {
    // Goes first, so that closed messages free themselves and their timers while Horloge is still
    // the source.
    Vider();
    ChoisirSourceMinuteries(nullptr);
    EXPECT_FALSE(Boucle.Terminated()) << "a dialog did not close";
    EXPECT_EQ(TMVCustomMessage::NombreEnAttente(), 0u);
  }
  // The dialog on top of the desktop, nil when none is shown.
  TMVCustomBoiteDeDialogue* Ouvert() const {
    const std::vector<plat::WindowId> fenetres = Bureau.TopLevels();
    // Walked from the end because the topmost window comes last. With two dialogs open, the one
    // shown later is found; hidden windows and those of other controls are passed over.
    for (auto it = fenetres.rbegin(); it != fenetres.rend(); ++it)
      if (Bureau.Visible(*it))
        if (auto* d = dynamic_cast<TMVCustomBoiteDeDialogue*>(TWinControl::FindControl(*it))) return d;
    return nullptr;
  }
  // Runs AAction on the dialog once it is shown.
  void Puis(std::function<void(TMVCustomBoiteDeDialogue&)> AAction) {
    // The action is copied into the closure because it runs after Puis has returned.
    Boucle.Post([this, AAction] {
      TMVCustomBoiteDeDialogue* d = Ouvert();
      // A failed ASSERT leaves only this closure, so the action is skipped and the test itself
      // goes on.
      ASSERT_NE(d, nullptr);
      AAction(*d);
    });
  }
  std::function<void(TMVCustomBoiteDeDialogue&)> Clic(TMVBDBouton ABouton) {
    return [this, ABouton](TMVCustomBoiteDeDialogue& d) {
      ASSERT_NE(d.Bouton(ABouton), nullptr);
      Cliquer(*d.Bouton(ABouton));
    };
  }
  std::function<void(TMVCustomBoiteDeDialogue&)> Echap() {
    return [this](TMVCustomBoiteDeDialogue&) { Touche(VK_ESCAPE); };
  }
};

TModalResult Afficher(const Chaine& AMessage, const Chaine& ATitre, uint8_t AGenre, uint8_t ABoutons,
                      TControl* AControle = nullptr) {
  // The three zeros go to parameters that the default procedure ignores.
  return AfficherMessageSkinneParDefaut(true, AMessage, ATitre, AGenre, ABoutons, AControle, 0, 0, 0, true);
}

TEST(MessagesParDefaut, NonAfficheRendLaReponseDuGenreSansFenetre) {
  TBureauProcedures b;
  const size_t avant = b.Bureau.TopLevels().size();
  // The answer depends on the kind alone: 6 for a confirmation, 1 for the others here, whatever
  // the button bits.
  EXPECT_EQ(AfficherMessageSkinneParDefaut(false, u"x", u"", 1, 3, nullptr, 0, 0, 0, true), 6);
  EXPECT_EQ(AfficherMessageSkinneParDefaut(false, u"x", u"", 3, 8, nullptr, 0, 0, 0, true), 1);
  EXPECT_EQ(AfficherMessageSkinneParDefaut(false, u"x", u"", 4, 8, nullptr, 0, 0, 0, true), 1);
  EXPECT_EQ(b.Bureau.TopLevels().size(), avant);
}

TEST(MessagesParDefaut, LesBoutonsEtLesReponses) {
  struct Cas {
    const char* Nom;
    // Boutons is a bit mask: 3 is 1 + 2, yes and no; 12 is 4 + 8, where 8 means OK instead of
    // close because the whole byte is 12.
    uint8_t Genre, Boutons;
    std::vector<Chaine> Legendes;
    bool Echap;
    // Read only when Echap is false. Escape answers no (7) when there is no cancel button, and
    // cancel (2) when there is one.
    TMVBDBouton Clic;
    TModalResult Reponse;
  };
  const Cas cas[] = {
      {"confirmation Non", 1, 3, {u"&Oui", u"&Non"}, false, MVBNo, 7},
      {"confirmation Echap", 1, 3, {u"&Oui", u"&Non"}, true, MVBAucun, 7},
      {"confirmation Oui", 1, 3, {u"&Oui", u"&Non"}, false, MVBYes, 6},
      {"générique Valider", 5, 12, {u"&Annuler", u"&Valider"}, false, MVBOK, 1},
      {"générique Annuler", 5, 12, {u"&Annuler", u"&Valider"}, false, MVBCancel, 2},
      {"générique Echap", 5, 12, {u"&Annuler", u"&Valider"}, true, MVBAucun, 2},
      {"information Fermer", 0, 8, {u"&Fermer"}, false, MVBFermer, 1},
      {"information boutons ignorés", 3, 3, {u"&Fermer"}, false, MVBFermer, 1},
      {"générique Fermer", 2, 8, {u"&Fermer"}, false, MVBFermer, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new desktop for each case, whose destructor checks that nothing is left waiting before the
    // next one starts.
    TBureauProcedures b;
    std::vector<Chaine> legendes;
    b.Puis([&](TMVCustomBoiteDeDialogue& d) {
      // Buttons are collected in the order of the enumeration, which is why the table lists
      // Annuler before Valider.
      for (size_t i = 1; i < KNombreBoutonsDialogue; ++i)
        if (TMVbsSkinButton* bouton = d.Bouton(static_cast<TMVBDBouton>(i))) legendes.push_back(bouton->Caption);
      if (c.Echap) {
        b.Touche(VK_ESCAPE);
      } else {
        b.Cliquer(*d.Bouton(c.Clic));
      }
    });
    EXPECT_EQ(Afficher(u"Le message", u"Le titre", c.Genre, c.Boutons), c.Reponse);
    EXPECT_EQ(legendes, c.Legendes);
  }
}

TEST(MessagesParDefaut, LeTitreEstLaPremiereLigneOuLaLegende) {
  TBureauProcedures b;
  Chaine legende, titreMessage, texte;
  auto lire = [&](TMVCustomBoiteDeDialogue& d) {
    legende = d.Caption();
    IMessageNCheckBox* m = InterfaceDe<IMessageNCheckBox>(&d);
    titreMessage = m->LireTitreMessage();
    texte = m->LireTexteMessage();
    d.Close();
  };
  b.Puis(lire);
  (void)Afficher(u"Texte", u"Titre", 1, 3);
  EXPECT_EQ(legende, u"Confirmation");
  EXPECT_EQ(titreMessage, u"Titre");
  EXPECT_EQ(texte, u"Texte");
  b.Puis(lire);
  (void)Afficher(u"Texte", u"Titre", 5, 12);
  // Kind 5 has its title as caption, so the title line of the body stays empty; the confirmation
  // above does the reverse and keeps its own caption.
  EXPECT_EQ(legende, u"Titre");
  EXPECT_EQ(titreMessage, u"");
  b.Puis(lire);
  (void)Afficher(u"Texte", u"Mascotte", 4, 8);
  EXPECT_EQ(legende, u"Mascotte");
  EXPECT_EQ(titreMessage, u"");
}

TEST(MessagesParDefaut, UneInformationPendantUneConfirmationRepond0EtVientApres) {
  TBureauProcedures b;
  TModalResult information = -1;
  bool vueApres = false;
  b.Puis([&](TMVCustomBoiteDeDialogue& conf) {
    // Returns at once with 0, since the message joins the queue while the confirmation is up. The
    // click on the next line can therefore still reach the confirmation.
    information = Afficher(u"Pour info", u"", 0, 8);
    b.Cliquer(*conf.Bouton(MVBYes));
  });
  EXPECT_EQ(Afficher(u"Sûr ?", u"", 1, 3), 6);
  EXPECT_EQ(information, 0);
  // It comes on screen on the loop's next turn.
  EXPECT_EQ(TMVCustomMessage::NombreEnAttente(), 1u);
  // Posted behind the display of the waiting message, so Ouvert finds that message and not an
  // empty desktop.
  b.Puis([&](TMVCustomBoiteDeDialogue& d) {
    vueApres = InterfaceDe<IMessageNCheckBox>(&d)->LireTexteMessage() == u"Pour info";
    d.Close();
  });
  b.Vider();
  EXPECT_TRUE(vueApres);
}

TEST(MessagesParDefaut, AvecDelaiLaPendulePeutFermer) {
  TBureauProcedures b;
  bool ouverte = false;
  b.Puis([&](TMVCustomBoiteDeDialogue& d) {
    // One millisecond short of the 10000 asked for, so the dialog must still be modal; the next
    // one closes it.
    b.Horloge.Advance(9999ms);
    ouverte = d.EnModal();
    b.Horloge.Advance(1ms);
  });
  AfficherMessageSkinneAvecDelaiParDefaut(u"Connexion perdue", u"Réseau", 10000, 3, 8, 0, true);
  EXPECT_TRUE(ouverte);
  // The closed message frees itself on the loop's next turns, and its timer goes with it.
  b.Vider();
  EXPECT_EQ(b.Horloge.Pending(), 0u);
  EXPECT_EQ(b.Ouvert(), nullptr);
}

TEST(MessagesParDefaut, UnControlePreteEstLeCorpsPuisRevientASonParent) {
  TBureauProcedures b;
  TPossede<TPanel> panneau = CreerPossede<TPanel>();
  TPanel* p = b.Enfant(panneau, {5, 6, 5 + 250, 6 + 80});
  int32_t largeur = 0, hauteur = 0;
  TWinControl* parentPendant = nullptr;
  b.Puis([&](TMVCustomBoiteDeDialogue& d) {
    largeur = d.ClientWidth();
    hauteur = d.ClientHeight();
    parentPendant = p->Parent();
    EXPECT_EQ(p->Width, 250);
    EXPECT_EQ(p->Height, 80);
    // The panel's window is destroyed and created again under the frame's, so its handle is asked
    // for here and not kept from before.
    EXPECT_EQ(b.Bureau.Parent(p->Handle()), d.Cadre()->Handle());
    b.Cliquer(*d.Bouton(MVBNo));
  });
  EXPECT_EQ(Afficher(u"", u"", 1, 3, p), 7);
  EXPECT_EQ(largeur, 250);
  EXPECT_EQ(hauteur, 80);
  // Only the address is compared: the dialog may be gone by now, so this pointer must not be
  // followed.
  EXPECT_NE(parentPendant, b.Fiche.get());
  EXPECT_EQ(p->Parent(), b.Fiche.get());
  EXPECT_EQ(p->BoundsRect(), (plat::Rect{5, 6, 255, 86}));
  EXPECT_EQ(b.Bureau.Parent(p->Handle()), b.Fiche->Handle());
}

// A message lent a control while a confirmation is on screen comes at once:
// waiting, it would have shown an empty body.
TEST(MessagesParDefaut, UnControlePretePendantUneConfirmationVientAussitot) {
  TBureauProcedures b;
  TPossede<TPanel> panneau = CreerPossede<TPanel>();
  TPanel* p = b.Enfant(panneau, {0, 0, 120, 40});
  TModalResult information = -1;
  bool corpsPendant = false;
  b.Puis([&](TMVCustomBoiteDeDialogue& conf) {
    // Posted before the inner Afficher, which blocks in its turn. The information is then on top,
    // so Ouvert returns it and not the confirmation.
    b.Puis([&](TMVCustomBoiteDeDialogue& info) {
      corpsPendant = p->Parent() == info.Cadre();
      b.Cliquer(*info.Bouton(MVBFermer));
    });
    information = Afficher(u"", u"", 0, 8, p);
    b.Cliquer(*conf.Bouton(MVBNo));
  });
  EXPECT_EQ(Afficher(u"Sûr ?", u"", 1, 3), 7);
  // 1 and not 0: the message was really shown and closed by its button, without passing through
  // the queue.
  EXPECT_EQ(information, 1);
  EXPECT_TRUE(corpsPendant);
  EXPECT_EQ(p->Parent(), b.Fiche.get());
}

TEST(MessagesParDefaut, EnModeFenetreUneVariableVideRecoitLesDialogues) {
  TBureauProcedures b;
  // An empty variable is filled with the default procedure at the first call, which the target
  // check below confirms.
  ProcAfficherMessageSkinne = nullptr;
  ProcAfficherMessageSkinneAvecDelai = nullptr;
  b.Puis([&](TMVCustomBoiteDeDialogue& d) { b.Cliquer(*d.Bouton(MVBNo)); });
  EXPECT_EQ(AfficherMessageSkinne(true, u"Continuer ?", u"", 1, 3), 7);
  // target gives a non-null pointer only when the stored callable has exactly this function
  // pointer type.
  EXPECT_NE(ProcAfficherMessageSkinne.target<decltype(&AfficherMessageSkinneParDefaut)>(), nullptr);
  // These variables are global, so they are emptied again to leave nothing to the tests that
  // follow.
  ProcAfficherMessageSkinne = nullptr;
  ProcAfficherMessageSkinneAvecDelai = nullptr;
}

}  // namespace
