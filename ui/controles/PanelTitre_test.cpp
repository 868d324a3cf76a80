/*
 * Checks a title band of 300 x 22 on a test desktop: where its buttons, icon and label fall, how
 * its height follows the title, and what clicks, hovering and disabling do. The expected positions
 * share one layout: buttons 18 wide run leftwards from a right margin of 8, with 8 between them,
 * hence steps of 26. Each test builds its own TBande, except the last, which reads the values of a
 * bare new band.
 */
#include "ui/controles/PanelTitre.h"

#include <gtest/gtest.h>

#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/TObjetInterfacable.h"
#include "ui/I_MonsieurFiche.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/testing/BureauDeTest.h"

namespace {

struct TBande : TBureauDeTest {
  TPossede<TMVPanelTitre> Bande = CreerPossede<TMVPanelTitre>();
  TBande() { Enfant(Bande, {0, 0, 300, 22}); }
  // Left and Top count from the band, which sits at 0, 0, so they serve as form coordinates too.
  // The offset of 5 lands inside a button 18 wide.
  void Cliquer(TControl& AC) {
    const plat::Point p = Ecran(AC.Left + 5, AC.Top + 5);
    Bureau.MouseMove(p);
    Bureau.Click(p);
  }
};

TEST(PanelTitre, FermerEtAideSurTroisCentsPixels) {
  TBande t;
  t.Bande->SetBoutonFermer(true);
  t.Bande->SetBoutonAide(true);
  // The close button ends at 274 + 18 = 292, 8 short of the band's 300; the help button starts at
  // 274 - 8 - 18 = 248.
  EXPECT_EQ(t.Bande->ControleBouton(btFermer)->Left, 274);
  EXPECT_EQ(t.Bande->ControleBoutonAide()->Left, 248);
  EXPECT_EQ(t.Bande->ControleBouton(btFermer)->Width, 18);
  EXPECT_EQ(t.Bande->ControleBouton(btFermer)->Top, 2);
  // The position is 8 left of the leftmost button: 248 - 8 here, 274 - 8 = 266 once the help
  // button is gone.
  EXPECT_EQ(t.Bande->PositionAvantPermierBouton(), 240);
  EXPECT_EQ(t.Bande->Label().Left, 8);
  EXPECT_EQ(t.Bande->Label().Width, 248 - 8);
  t.Bande->SetBoutonAide(false);
  EXPECT_EQ(t.Bande->ControleBoutonAide(), nullptr);
  EXPECT_EQ(t.Bande->PositionAvantPermierBouton(), 266);
}

TEST(PanelTitre, UnTitreTropLongSeCoupeEtAgranditLaBandeUneFois) {
  TBande t;
  t.Bande->SetBoutonFermer(true);
  std::vector<std::pair<int32_t, int32_t>> changements;
  t.Bande->SurHauteurChange = [&](TObject*, int32_t a, int32_t n) { changements.push_back({a, n}); };
  // The label is 266 wide: 44 characters a line.
  t.Bande->SetTitre(Chaine(u"Un titre bien trop long pour tenir sur une seule ligne de la bande"));
  // The title has 66 characters, so it takes two lines of 13; the band adds 8 to them: 26 + 8 =
  // 34.
  EXPECT_EQ(t.Bande->Label().Height, 26);
  EXPECT_EQ(t.Bande->Height, 34);
  EXPECT_EQ(changements, (std::vector<std::pair<int32_t, int32_t>>{{22, 34}}));
  t.Bande->SetTitre(u"Court");
  // One line would give 13 + 8 = 21, so the minimum of 22 applies.
  EXPECT_EQ(t.Bande->Height, 22) << "never below 22";
  EXPECT_EQ(changements.back(), (std::pair<int32_t, int32_t>{34, 22}));
  EXPECT_EQ(t.Bande->PositionApresTexte(), 8 + 30 + 4);
}

TEST(PanelTitre, LaBasculeInverseAfficherCoursSelectionAvantSonEvenement) {
  TBande t;
  t.Bande->SetBasculeCours(true);
  TMVFlatBoutonImage* b = t.Bande->ControleBouton(btBasculeCours);
  ASSERT_NE(b, nullptr);
  // Down is the opposite of AfficherCoursSelection, which is true on a new band, so the button
  // starts up.
  EXPECT_FALSE(b->Down());
  std::vector<bool> vus;
  // Records what a handler reads during the event: false on the first click shows that the
  // property was flipped before the call.
  t.Bande->OnBasculeCoursClick = [&](TObject*) { vus.push_back(t.Bande->AfficherCoursSelection()); };
  t.Cliquer(*b);
  EXPECT_EQ(vus, std::vector<bool>{false});
  EXPECT_TRUE(b->Down());
  t.Cliquer(*b);
  EXPECT_EQ(vus, (std::vector<bool>{false, true}));
  EXPECT_FALSE(b->Down());
}

class TAideEssai : public TObjetInterfacable, public virtual IMonsieurFiche {
  ZV_INTERFACES(TObjetInterfacable, IMonsieurFiche)
 public:
  TAideEssai() : TObjetInterfacable(true) {}
  // Borrowed from the test, not owned. It must be set before AfficherAide runs, which writes
  // through it without a check.
  std::vector<Chaine>* Journal = nullptr;
  void AfficherMessageFormate(const Chaine&) override {}
  Chaine TitreMessageFormate(const Chaine&) override { return {}; }
  void AfficherAide(const Chaine& AIdentifiant) override { Journal->push_back(u"aide " + AIdentifiant); }
  Chaine TitreAide(const Chaine& AIdentifiant) override { return u"Titre de " + AIdentifiant; }
};

TEST(PanelTitre, LAideAvecUnIdentifiantPasseParLeServiceEnregistre) {
  TBande t;
  std::vector<Chaine> journal;
  t.Bande->SetBoutonAide(true);
  t.Bande->OnAideClick = [&](TObject*) { journal.push_back(u"OnAideClick"); };
  t.Bande->SetIdentifiantAide(u"F12");
  EXPECT_EQ(t.Bande->HintBoutonAide(), u"") << "no service: no title";
  // With no service registered, the click falls back to OnAideClick although an identifier is set.
  t.Cliquer(*t.Bande->ControleBoutonAide());
  auto* aide = Creer<TAideEssai>();
  aide->Journal = &journal;
  EnregistrerExtension<IMonsieurFiche>(aide);
  // Setting the same identifier again makes the band ask for its title now that a service exists,
  // so the setter must not skip an unchanged value.
  t.Bande->SetIdentifiantAide(u"F12");
  EXPECT_EQ(t.Bande->ControleBoutonAide()->Hint, u"Titre de F12");
  EXPECT_TRUE(t.Bande->ControleBoutonAide()->ShowHint);
  t.Cliquer(*t.Bande->ControleBoutonAide());
  // The registry outlives this test while the service writes to a local journal, so the entry must
  // go before the journal does.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
  EXPECT_EQ(journal, (std::vector<Chaine>{u"OnAideClick", u"aide F12"}));
}

TEST(PanelTitre, SupprimerUnBoutonPerso) {
  TBande t;
  t.Bande->SetBoutonFermer(true);
  // An index of -1 appends: Premier takes 248 and Second 222, leftwards after the close button.
  t.Bande->AjouterUnBouton(-1, u"Premier");
  TMVFlatBoutonImage* second = t.Bande->AjouterUnBouton(-1, u"Second");
  EXPECT_EQ(second->Left, 274 - 26 - 26);
  t.Bande->SupprimerUnBouton(u"Absent");
  EXPECT_EQ(t.Bande->NombreBoutonsPerso(), 2);
  EXPECT_EQ(second->Left, 274 - 26 - 26);
  // Names match whatever their case; once Premier is gone, Second moves from 222 to 248.
  t.Bande->SupprimerUnBouton(u"premier");
  EXPECT_FALSE(t.Bande->BoutonPersoExiste(u"Premier"));
  EXPECT_TRUE(t.Bande->BoutonPersoExiste(u"SECOND"));
  EXPECT_EQ(second->Left, 274 - 26) << "the gap is closed";
  // Inserted first: laid out first after the standard buttons.
  TMVFlatBoutonImage* tete = t.Bande->AjouterUnBouton(0, u"Tete");
  EXPECT_EQ(tete->Left, 248);
  EXPECT_EQ(second->Left, 222);
  EXPECT_EQ(t.Bande->PositionAvantPermierBouton(), 222 - 8);
}

TEST(PanelTitre, DesactiverLaBandeDesactiveSesBoutonsEtTousSesDescendants) {
  TBande t;
  t.Bande->SetBoutonFermer(true);
  t.Bande->SetBoutonPunaise(true);
  auto panneau = CreerPossede<TCustomControl>();
  auto petit = CreerPossede<TCustomControl>();
  // petit hangs under panneau, so the test covers a descendant two levels down and not just a
  // direct child.
  panneau->SetParent(t.Bande.get());
  petit->SetParent(panneau.get());
  t.Bande->SetEnabled(false);
  EXPECT_FALSE(t.Bande->BoutonEnabled(btFermer));
  EXPECT_FALSE(t.Bande->BoutonEnabled(btPunaise));
  EXPECT_FALSE(t.Bande->Label().Enabled);
  EXPECT_FALSE(petit->Enabled);
  EXPECT_EQ(t.Bande->ControleBouton(btPunaise)->Image(), 1);
  t.Bande->SetEnabled(true);
  EXPECT_TRUE(petit->Enabled);
  EXPECT_TRUE(t.Bande->BoutonEnabled(btFermer));
}

TEST(PanelTitre, UnBoutonLibereSousSonHintNeLaissePasDeFenetre) {
  TBande t;
  t.Bande->SetBoutonFermer(true);
  t.Bande->SetBoutonPunaise(true);
  t.Bande->SetHintBouton(btPunaise, u"Garder la fenêtre");
  TMVFlatBoutonImage* punaise = t.Bande->ControleBouton(btPunaise);
  std::vector<std::string> journal;
  punaise->OnMouseEnter = [&](TObject*) { journal.push_back("entre"); };
  punaise->OnMouseLeave = [&](TObject*) { journal.push_back("sort"); };
  // The result is true when the control under the mouse changes and false while the mouse stays on
  // the same one.
  EXPECT_TRUE(t.Bande->MouseMoveNonClient(punaise->Left + 3, 5));
  EXPECT_FALSE(t.Bande->MouseMoveNonClient(punaise->Left + 4, 5));
  EXPECT_TRUE(t.Bande->MinuterieHint().Arme());
  t.Bande->MontrerHint({400, 300});
  ASSERT_NE(t.Bande->HintWindow(), nullptr);
  EXPECT_TRUE(t.Bande->HintWindow()->HandleAllocated());
  EXPECT_TRUE(t.Bande->MinuterieMasquage().Arme());
  EXPECT_EQ(t.Bande->MinuterieMasquage().Interval(), 2500u);
  EXPECT_EQ(t.Bande->HintWindow()->ClassType(), &TMVHintBulle::Classe);
  // Removes the button that is both under the mouse and the subject of the hint. The band must let
  // go of the hint window, its mouse target and both timers with it. The pointer punaise must not
  // be used after this line.
  t.Bande->SetBoutonPunaise(false);
  EXPECT_EQ(t.Bande->HintWindow(), nullptr);
  EXPECT_EQ(t.Bande->ControleSousSouris(), nullptr);
  EXPECT_FALSE(t.Bande->MinuterieHint().Arme());
  EXPECT_FALSE(t.Bande->MinuterieMasquage().Arme());
  // The freed button heard nothing more; the band goes on with the next.
  EXPECT_EQ(journal, (std::vector<std::string>{"entre"}));
  EXPECT_TRUE(t.Bande->MouseMoveNonClient(277, 5));
  EXPECT_EQ(t.Bande->ControleSousSouris(), t.Bande->ControleBouton(btFermer));
}

TEST(PanelTitre, LIconeSePlaceAGaucheDuTitre) {
  TBande t;
  TPossede<TBitmap> icone = CreerPossede<TBitmap>();
  icone->Image = plat::Bitmap(16, 16, 0x00FF00);
  t.Bande->SetImage(icone.get());
  ASSERT_NE(t.Bande->ControleImage(), nullptr);
  EXPECT_EQ(t.Bande->ControleImage()->Left, 8);
  EXPECT_EQ(t.Bande->ControleImage()->Width, 18);
  // The image control is 18 wide and followed by a gap of 8: 8 + 18 + 8 = 34.
  EXPECT_EQ(t.Bande->Label().Left, 34);
  t.Bande->SetVerticalAlignment(taVerticalCenter);
  EXPECT_EQ(t.Bande->ControleImage()->Top, 2);
  EXPECT_EQ(t.Bande->Label().Top, (22 - 13) / 2);
  t.Bande->SetImage(nullptr);
  EXPECT_EQ(t.Bande->ControleImage(), nullptr);
  EXPECT_EQ(t.Bande->Label().Left, 8);
}

TEST(PanelTitre, ValeursALaCreation) {
  auto b = CreerPossede<TMVPanelTitre>();
  EXPECT_EQ(b->Color, JeuCouleursMV(JCMV_SOURIS).CouleurFoncee);
  EXPECT_EQ(b->Font, (TFont{u"Arial", 8, plat::kBold, 0xFFFFFF}));
  EXPECT_TRUE(b->Degrade());
  EXPECT_EQ(b->CouleurDebutDegrade(), 0x0000FFu);
  EXPECT_EQ(b->CouleurFinDegrade(), 0x008000u);
  EXPECT_TRUE(b->AfficherCoursSelection());
  EXPECT_FALSE(b->MinuterieHint().Arme());
  EXPECT_EQ(b->HintWindowClass, &TMVHintBulle::Classe);
}

}  // namespace
