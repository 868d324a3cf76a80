/*
 * Exercises the dialog box by building real dialogs on a test desktop and comparing their
 * geometry, answers and settings with expected numbers. Tests that need a dialog create a
 * TBureauDialogue first, then a titled dialog without a frame, so the body has its default size.
 * Tests about layout read the dialog straight after construction, while those about closing or
 * dragging run it modally through Afficher and act on it from a callback. The answer is read after
 * the modal call returns, from the dialog object the test still owns.
 */
#include "ui/dialogues/BoiteDeDialogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ui/base/Focus.h"
#include "ui/base/Monitors.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/testing/BureauDialogue.h"

namespace {

// The action is handed over before the dialog opens because the modal call does not return until
// the dialog closes; an action must therefore end by closing it. Afficher returning true means the
// caller keeps ownership, which fits the owning pointers held by the tests.
void Afficher(TBureauDialogue& ABureau, TMVCustomBoiteDeDialogue& ADialogue, std::function<void()> AAction) {
  ABureau.Pendant(ADialogue, std::move(AAction), [&] { EXPECT_TRUE(ADialogue.Afficher(true)); });
}

TPossede<TMVSkinBoiteDeDialogue> Boite(TMVBDBoutons ABoutons, TMVbsSkinData* ASkin = nullptr) {
  return CreerPossede<TMVSkinBoiteDeDialogue>(ABoutons, u"Titre", nullptr, ASkin);
}

TEST(BoiteDeDialogue, LesBoutonsDonnentLeurResultat) {
  // The results are not unique: MVBOK and MVBFermer both give 1, and MVBCreer and MVBInterrompre
  // give 0 just like MVBAucun. Code that must tell these apart has to read the button itself.
  const std::pair<TMVBDBouton, TModalResult> cas[] = {
      {MVBAucun, 0}, {MVBYes, 6},  {MVBYesToAll, 10}, {MVBNo, 7},    {MVBNoToAll, 9},      {MVBCancel, 2},
      {MVBOK, 1},    {MVBRetry, 4}, {MVBFermer, 1},    {MVBCreer, 0}, {MVBInterrompre, 0},
  };
  for (auto [b, r] : cas) EXPECT_EQ(BoutonEnModalResult(b), r) << int(b);
  EXPECT_EQ(TitreBoutonDialogue(MVBAucun), u"");
  EXPECT_EQ(TitreBoutonDialogue(MVBRetry), u"&Réessayer");
  // MVBYes is 1 and MVBNo is 3, so the set holds 2 + 8 = 10.
  EXPECT_EQ((TMVBDBoutons{MVBYes, MVBNo}).Bits(), 0b1010);
}

// The captions of the shown buttons, left to right.
std::vector<Chaine> Legendes(const TMVCustomBoiteDeDialogue& ADialogue) {
  std::vector<std::pair<int32_t, Chaine>> v;
  // Buttons outside the dialog's set are null and skipped; sorting the rest by Left gives the
  // order seen on screen, independent of ordinals.
  for (size_t b = 0; b < KNombreBoutonsDialogue; ++b)
    if (TMVbsSkinButton* c = ADialogue.Bouton(static_cast<TMVBDBouton>(b))) v.emplace_back(c->Left, c->Caption);
  std::sort(v.begin(), v.end());
  std::vector<Chaine> r;
  for (auto& [x, t] : v) r.push_back(t);
  return r;
}

TEST(BoiteDeDialogue, LaRangeeDeBoutons) {
  TBureauDialogue b;
  struct Cas {
    TMVBDBoutons Boutons;
    std::vector<Chaine> Legendes;
  };
  // MVBAucun in a set produces no button, and the last case lists MVBCreer before MVBFermer to
  // show that ordinals, not the listing, decide the order.
  const Cas cas[] = {
      {{MVBAucun, MVBOK}, {u"&Valider"}},
      {{MVBYes, MVBNo, MVBCancel}, {u"&Oui", u"&Non", u"&Annuler"}},
      {{MVBCreer, MVBFermer}, {u"&Fermer", u"&Créer"}},
  };
  // Declared outside the loops so that it outlives each dialog that points to it.
  TMVbsSkinData skin;
  for (const Cas& c : cas) {
    for (TMVbsSkinData* s : {static_cast<TMVbsSkinData*>(nullptr), &skin}) {
      auto d = Boite(c.Boutons, s);
      EXPECT_EQ(Legendes(*d), c.Legendes);
      EXPECT_EQ(d->Bouton(MVBAucun), nullptr);
      const int32_t ecart = s ? 0 : 2;
      // Right-aligned, touching (skinned) or 2 apart, in button order.
      int32_t x = d->PanelBoutons()->Width;
      int32_t somme = 0;
      // Walks from the highest ordinal down because the row is filled from its right edge; x holds
      // the right edge expected for the next button found.
      for (int i = MVBInterrompre; i >= MVBYes; --i) {
        TMVbsSkinButton* bouton = d->Bouton(static_cast<TMVBDBouton>(i));
        if (!bouton) continue;
        EXPECT_EQ(bouton->Left + bouton->Width, x);
        EXPECT_EQ(bouton->Top, 0);
        EXPECT_EQ(bouton->Width, bouton->LargeurDuBouton());
        x = bouton->Left - ecart;
        somme += bouton->Width + ecart;
      }
      EXPECT_EQ(d->PanelBoutons()->Height, 30);
      // The gap counts once per button, the last included: a single unskinned button of width w
      // gives 1 + (w + 2) + 16 = w + 19.
      EXPECT_EQ(d->LargeurMinimale(), 1 + somme + 16);
      EXPECT_GE(d->Width, d->LargeurMinimale());
    }
  }
}

TEST(BoiteDeDialogue, LaBoiteNEstJamaisPlusEtroiteQueSesBoutons) {
  TBureauDialogue b;
  auto d = Boite({MVBYes, MVBYesToAll, MVBNo, MVBNoToAll, MVBCancel, MVBOK, MVBRetry});
  EXPECT_GT(d->LargeurMinimale(), 424);
  EXPECT_EQ(d->Width, d->LargeurMinimale());
  // A body of 50 would need only 66 pixels outside, so the minimum width wins.
  d->SetClientWidth(50);
  EXPECT_EQ(d->Width, d->LargeurMinimale());
}

TEST(BoiteDeDialogue, SansCadreLeCorpsFait300Sur100) {
  TBureauDialogue b;
  auto d = Boite({MVBOK});
  EXPECT_EQ(d->ClientWidth(), 300);
  EXPECT_EQ(d->ClientHeight(), 100);
  // Title: top + height + 4; buttons: 30 + 4.
  EXPECT_EQ(d->Height, 16 + d->Titre()->Height + 4 + 100 + 34);
  EXPECT_EQ(d->PanelAffichage()->Height, 100);
  EXPECT_EQ(d->PanelAffichage()->Top, 8 + d->Titre()->Height + 4 + 4);
  EXPECT_EQ(d->PanelBoutons()->Top + d->PanelBoutons()->Height, d->Height - 4);
}

TEST(BoiteDeDialogue, SansTitreLeCorpsGardeSaHauteur) {
  TBureauDialogue b;
  auto d = Boite({MVBOK});
  const int32_t hauteur = d->Height;
  // Hiding the band shrinks the dialog instead of enlarging the body. The band object stays alive,
  // since its height is still read afterwards.
  d->SetAvecTitre(false);
  EXPECT_EQ(d->ClientHeight(), 100);
  EXPECT_EQ(d->Height, hauteur - d->Titre()->Height - 4);
  d->SetAvecTitre(true);
  EXPECT_EQ(d->Height, hauteur);
}

struct CasFermeture {
  const char* Nom;
  TMVBDBoutons Boutons;
  std::function<void(TBureauDialogue&, TMVCustomBoiteDeDialogue&)> Action;
  TMVBDBouton Attendu;
  TModalResult Resultat;
};

TEST(BoiteDeDialogue, FermetureParBoutonEchapOuCroix) {
  auto clic = [](TMVBDBouton ABouton) {
    return [ABouton](TBureauDialogue& b, TMVCustomBoiteDeDialogue& d) { b.Cliquer(*d.Bouton(ABouton)); };
  };
  auto echap = [](TBureauDialogue& b, TMVCustomBoiteDeDialogue&) { b.Touche(VK_ESCAPE); };
  auto croix = [](TBureauDialogue& b, TMVCustomBoiteDeDialogue& d) {
    b.Cliquer(*d.Titre()->ControleBouton(btFermer));
  };
  // Escape with Yes, No and NoToAll picks NoToAll ahead of No. With an empty set it still records
  // MVBFermer, though no such button exists, and so answers 1.
  const CasFermeture cas[] = {
      {"Oui", {MVBYes, MVBNo, MVBCancel}, clic(MVBYes), MVBYes, 6},
      {"Non", {MVBYes, MVBNo, MVBCancel}, clic(MVBNo), MVBNo, 7},
      {"Echap avec Annuler", {MVBYes, MVBNo, MVBCancel}, echap, MVBCancel, 2},
      {"Echap sans Annuler", {MVBYes, MVBNo}, echap, MVBNo, 7},
      {"Echap avec Non pour tous", {MVBYes, MVBNo, MVBNoToAll}, echap, MVBNoToAll, 9},
      {"Echap sans bouton", {}, echap, MVBFermer, 1},
      {"Croix", {MVBYes, MVBNo}, croix, MVBNo, 7},
      {"Créer", {MVBCreer, MVBOK}, clic(MVBCreer), MVBCreer, 0},
      {"Interrompre", {MVBInterrompre}, clic(MVBInterrompre), MVBInterrompre, 0},
  };
  for (const CasFermeture& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new desktop and dialog for each case, so the recorded button starts again at MVBAucun.
    TBureauDialogue b;
    auto d = Boite(c.Boutons);
    int fermetures = 0;
    d->OnBoutonFermerTitreClick = [&](TObject*) { ++fermetures; };
    Afficher(b, *d, [&] { c.Action(b, *d); });
    EXPECT_EQ(d->DernierBoutonClique(), c.Attendu);
    EXPECT_EQ(BoutonEnModalResult(d->DernierBoutonClique()), c.Resultat);
    // The std::string makes this a comparison of text; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(fermetures, c.Nom == std::string("Croix") ? 1 : 0);
    EXPECT_FALSE(b.Bureau.Visible(d->Handle()));
  }
}

TEST(BoiteDeDialogue, UneFermetureSansBoutonRepond0) {
  TBureauDialogue b;
  auto d = Boite({MVBYes, MVBNo});
  Afficher(b, *d, [&] { d->Close(); });
  // Both values are checked because an answer of 0 alone could also come from MVBCreer or
  // MVBInterrompre.
  EXPECT_EQ(d->DernierBoutonClique(), MVBAucun);
  EXPECT_EQ(BoutonEnModalResult(d->DernierBoutonClique()), 0);
}

TEST(BoiteDeDialogue, UnAppuiSurLeFondDeplaceLaFenetre) {
  TBureauDialogue b;
  auto d = Boite({MVBOK});
  plat::Rect avant, apres;
  Afficher(b, *d, [&] {
    avant = b.Bureau.ScreenBounds(d->Handle());
    // Three pixels from the left edge falls inside the 8-pixel border, so the press reaches the
    // form's background.
    const plat::Point p{avant.Left + 3, avant.Top + avant.Height() / 2};
    b.Bureau.MouseButton(p, false, true);
    EXPECT_EQ(b.Bureau.Moving(), d->Handle());
    b.Bureau.MouseMove({p.X + 30, p.Y + 20});
    b.Bureau.MouseButton({p.X + 30, p.Y + 20}, false, false);
    // Read before Close, while the window is still shown.
    apres = b.Bureau.ScreenBounds(d->Handle());
    d->Close();
  });
  EXPECT_EQ(apres.Left, avant.Left + 30);
  EXPECT_EQ(apres.Top, avant.Top + 20);
  EXPECT_EQ(b.Bureau.Moving(), plat::kNoWindow);
}

TEST(BoiteDeDialogue, ParentEtProprietesCachees) {
  TBureauDialogue b;
  auto d = Boite({MVBOK});
  EXPECT_EQ(TMVCustomBoiteDeDialogue::GetBoiteDeDialogueParent(nullptr), nullptr);
  EXPECT_EQ(TMVCustomBoiteDeDialogue::GetBoiteDeDialogueParent(b.Fiche.get()), nullptr);
  // The search climbs from the button through the row panel that holds it.
  EXPECT_EQ(TMVCustomBoiteDeDialogue::GetBoiteDeDialogueParent(d->Bouton(MVBOK)), d.get());
  const plat::Color couleur = d->Color;
  d->EcrireColor(u"clRed");
  d->EcrireBorderStyle(u"bsSingle");
  EXPECT_EQ(d->LireColor(), u"Inutilisé");
  EXPECT_EQ(d->LireBorderStyle(), u"Inutilisé");
  EXPECT_EQ(d->Color, couleur);
}

TEST(BoiteDeDialogue, LesReglagesDeConstruction) {
  TBureauDialogue b;
  auto d = Boite({MVBOK});
  EXPECT_EQ(d->GetRayonCourbure(), 8);
  EXPECT_FALSE(d->GetParentRayonCourbure());
  EXPECT_TRUE(d->GetBordure());
  EXPECT_EQ(d->GetLargeurBordure(), 2u);
  EXPECT_TRUE(d->KeyPreview);
  EXPECT_EQ(d->LargeurBord(), 8);
  EXPECT_EQ(d->Titre()->Titre(), u"Titre");
  EXPECT_TRUE(d->Titre()->BoutonFermer());
  EXPECT_FALSE(d->Titre()->BoutonAide());
  // The tab order follows the buttons' order.
  auto o = CreerPossede<TMVSkinBoiteDeDialogue>(TMVBDBoutons{MVBCancel, MVBYes, MVBNo}, u"", nullptr, nullptr);
  const auto& l = o->PanelBoutons()->TabList();
  // Stops the test here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], o->Bouton(MVBYes));
  EXPECT_EQ(l[1], o->Bouton(MVBNo));
  EXPECT_EQ(l[2], o->Bouton(MVBCancel));
}

}  // namespace

namespace {

TEST(BoiteDeDialogue, LeTitreDuDialogueHabilleSuitLActivation) {
  TBureauDialogue b;
  TMVbsSkinData skin;
  // The colours are set before the dialog is built, so construction itself has to apply them.
  skin.SetSkinJeuxCouleurs(JeuCouleursMV(JCMV_IRIS));
  auto d = Boite({MVBOK}, &skin);
  auto* t = dynamic_cast<TMVSkinPanelTitreDlg*>(d->Titre());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(d->Color, JeuCouleursMV(JCMV_IRIS).CouleurLight);
  EXPECT_EQ(d->GetCouleurBordure()->CouleurActive(), JeuCouleursMV(JCMV_IRIS).CouleurFoncee);
  // For this message a zero first parameter means the window is becoming inactive, a nonzero one
  // active; the band must follow both ways.
  d->Perform(plat::kWmNcActivate, 0, 0);
  EXPECT_FALSE(t->Active());
  d->Perform(plat::kWmNcActivate, 1, 0);
  EXPECT_TRUE(t->Active());
}

}  // namespace
