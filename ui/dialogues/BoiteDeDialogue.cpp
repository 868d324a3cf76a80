/*
 * Builds and runs the common dialog: a title band, a body that holds a frame, and a row of buttons
 * along the bottom. InitialiserBoite creates the parts in a fixed order, and from then on sizes
 * flow from the body outwards: the frame gives the body's size, the setters add title, row and
 * borders, and Resize places the parts in the window. Two kinds of flag keep size changes and
 * Resize from calling each other without end. A click, Escape or the title's close button first
 * records a button, then sends the system close command. The skinned variant replaces the title
 * band and the colours.
 */
#include "ui/dialogues/BoiteDeDialogue.h"

#include "ui/I_MonsieurFiche.h"
#include "ui/base/Focus.h"
#include "ui/base/Monitors.h"
#include "ui/habillage/JeuxCouleurs.h"

namespace {

// The buttons with their captions and modal results, in `TMVBDBouton` order.
struct TDescriptionBouton {
  const TChaineRessource* Titre;
  TModalResult Resultat;
};
// Indexed directly by the button, so the rows must follow the enumeration. Closing answers mrOk
// like validating, and the last two buttons have no modal result of their own.
constexpr TDescriptionBouton KBoutons[KNombreBoutonsDialogue] = {
    {nullptr, mrNone},
    {&SMsgDlgYes, mrYes},
    {&SMVBoutonOuiPourTous, mrYesToAll},
    {&SMsgDlgNo, mrNo},
    {&SMVBoutonNonPourTous, mrNoToAll},
    {&SMVBoutonAnnuler, mrCancel},
    {&SMVBoutonValider, mrOk},
    {&SMVBoutonReessayer, mrRetry},
    {&SMsgDlgClose, mrOk},
    {&SMVBoutonCreer, mrNone},
    {&SMVBoutonInterrompre, mrNone},
};

const TJeuxCouleurs& Violette() {
  static const TJeuxCouleurs jeu = JeuCouleursMV(JCMV_VIOLETTE);
  return jeu;
}

// From `MVBInterrompre` down to `MVBYes`.
template <class F>
void DuDernierAuPremier(F&& AFaire) {
  // The counter is an int because an enumeration cannot be decremented. MVBAucun lies below the
  // range and is not visited.
  for (int b = MVBInterrompre; b >= MVBYes; --b) AFaire(static_cast<TMVBDBouton>(b));
}

}  // namespace

// The button must be one of the table's; an entry without a caption gives an empty string.
Chaine TitreBoutonDialogue(TMVBDBouton ABouton) {
  const TChaineRessource* t = KBoutons[ABouton].Titre;
  return t ? LoadResString(*t) : Chaine();
}

TModalResult BoutonEnModalResult(TMVBDBouton ABouton) {
  // A value past the table answers mrNone instead of reading beyond it.
  return ABouton < KNombreBoutonsDialogue ? KBoutons[ABouton].Resultat : mrNone;
}

// --- Building --------------------------------------------------------------

void TMVCustomBoiteDeDialogue::AfterConstruction() {
  Base::AfterConstruction();
  Construire();
  FConstruit = true;
}

// Children go before the panels that are their parents: the frame sits in FPanelAffichage and the
// buttons in FPanelBoutons.
void TMVCustomBoiteDeDialogue::BeforeDestruction() {
  // The frame, the buttons, the button row, then the rest of the form.
  FCadre.Remplacer();
  LibererBoutons();
  FPanelBoutons.Remplacer();
  FPanelAffichage.Remplacer();
  FTitre.Remplacer();
  Base::BeforeDestruction();
}

void TMVCustomBoiteDeDialogue::CreerBoite(const TArgumentsBoite& AArguments) { InitialiserBoite(AArguments); }

void TMVCustomBoiteDeDialogue::InitialiserBoite(const TArgumentsBoite& AArguments) {
  // 1.
  FDoubleBuffered = true;
  // Resize returns at once while either flag is up, so both must be down before the first layout.
  FInClientHeight = FInClientWidth = false;
  // 2. The rounded outline, the dialog's own.
  TMVCustomArrondi& arrondi = Arrondi();
  arrondi.SetParentRayonCourbure(false);
  arrondi.SetRayonCourbure(8);
  arrondi.SetParentCoinsArrondis(false);
  arrondi.SetMAJRegion(true);
  arrondi.SetBordure(true);
  arrondi.SetLargeurBordure(2);
  arrondi.CouleurBordure()->SetCouleurActive(Violette().CouleurFoncee);
  FDiamArrondis = static_cast<uint32_t>(arrondi.RayonCourbure());
  // 3.
  SetOnInitialiseSkinData({});
  // 4. Its size outside; centred when shown.
  FLargeurBord = 8;
  // Lets the form see the keys before the focused control, which the Escape handler depends on.
  KeyPreview = true;
  SetBounds(Left, Top, 424, 211);
  // 5.
  OnKeyDown = [this](TObject* s, uint16_t& k, TShiftState e) { SurToucheEchappement(s, k, e); };
  OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState e, int32_t x, int32_t y) { Glisser(s, b, e, x, y); };
  // 6.
  FTitreVisible = true;
  FIdentifiantAide.clear();
  FTitre = CreerTitre();
  // 7. The body.
  FPanelAffichage = CreerPossede<TMVCustomPanelArrondi>();
  FPanelAffichage->SetParent(this);
  FPanelAffichage->SetParentRayonCourbure(false);
  FPanelAffichage->SetParentCoinsArrondis(false);
  FPanelAffichage->SetCoinsArrondis({});
  FPanelAffichage->ParentColor = true;
  FPanelAffichage->Align = alClient;
  // 8.
  FCadre.Remplacer();
  Color = Violette().CouleurClaire;
  if (FTitre) FTitre->SetTitre(AArguments.Titre);
  // 9.
  FBoutonsVisibles = {};
  FDernierBoutonClique = MVBAucun;
  FTailleBoutons.fill(0);
  for (size_t b = 0; b < KNombreBoutonsDialogue; ++b) {
    // The buttons start enabled except MVBAucun, which stands for none.
    FBoutonsActifs[b] = b != MVBAucun;
    FTitresBoutons[b] = TitreBoutonDialogue(static_cast<TMVBDBouton>(b));
  }
  // 10. The button row.
  FPanelBoutons = CreerPossede<TPanel>();
  FPanelBoutons->SetParent(this);
  FPanelBoutons->ParentColor = true;
  FPanelBoutons->Ctl3D = false;
  FPanelBoutons->BorderStyle = bsNone;
  FPanelBoutons->BevelInner = bvNone;
  FPanelBoutons->BevelOuter = bvNone;
  FPanelBoutons->Visible = true;
  // 11.
  Resize();
  // 12.
  if (AArguments.SkinData) {
    SetMVSkinData(AArguments.SkinData);
    // The handler is still empty at this point, so the row has to be laid out by hand for the skin
    // just set.
    DimensionnerPanelBoutons();
  }
  // 13. A later skin lays the buttons out again.
  SetOnInitialiseSkinData([this](TMVbsSkinData*) { DimensionnerPanelBoutons(); });
  // 14.
  if (!AArguments.Boutons.Vide()) {
    // SetBoutons ends by sizing the row itself; the other branch does it for an empty row.
    SetBoutons(AArguments.Boutons);
  } else {
    DimensionnerPanelBoutons();
  }
  // 15.
  if (AArguments.Image && FTitre) FTitre->SetImage(AArguments.Image->Graphic());
  // 16.
  if (AArguments.ClasseCadre) {
    // Sizes the dialog to the new frame; without one, RetaillerBoite gives the body its default
    // 300 by 100.
    SetClassOfCadre(AArguments.ClasseCadre);
  } else {
    RetaillerBoite();
  }
  // 17.
  Resize();
}

// Settings shared by the plain and the skinned title band. The help and configuration buttons
// start hidden, but their handlers are in place for when they are shown.
void TMVCustomBoiteDeDialogue::ReglerTitre(TMVCustomPanelTitre& ATitre) {
  ATitre.SetParent(this);
  ATitre.SetBoutonAide(false);
  ATitre.OnAideClick = [this](TObject* s) { ClicAide(s); };
  ATitre.SetBoutonFermer(true);
  ATitre.OnFermerClick = [this](TObject* s) { ClicFermerTitre(s); };
  ATitre.SetBoutonConfiguration(false);
  ATitre.OnConfigurationClick = [this](TObject* s) { ClicConfiguration(s); };
  ATitre.ParentColor = false;
  ATitre.SetImage(nullptr);
  ATitre.SetParentCoinsArrondis(true);
  ATitre.SetParentRayonCourbure(true);
  ATitre.SetVertAutoSize(true);
  ATitre.SetVerticalAlignment(taVerticalCenter);
  // The band covers the top of the form and gets the mouse there, so it needs the drag handler as
  // well.
  ATitre.OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState e, int32_t x, int32_t y) {
    Glisser(s, b, e, x, y);
  };
  ATitre.SetBasculeCours(false);
  ATitre.SetDegrade(false);
}

TPossede<TMVCustomPanelTitre> TMVCustomBoiteDeDialogue::CreerTitre() {
  TPossede<TMVCustomPanelTitre> t = CreerPossede<TMVPanelTitre>();
  ReglerTitre(*t);
  t->SetFont(TFont{t->Font.Name, 9, plat::kBold, 0xFFFFFF});
  t->Color = Violette().CouleurFoncee;
  return t;
}

TMVFlatBoutonImage* TMVCustomBoiteDeDialogue::AjouterUnBoutonDansTitre(int32_t APosition, const Chaine& ANomBouton) {
  return FTitre ? FTitre->AjouterUnBouton(APosition, ANomBouton) : nullptr;
}

void TMVCustomBoiteDeDialogue::SupprimerUnBoutonDansTitre(const Chaine& ANomBouton) {
  if (FTitre) FTitre->SupprimerUnBouton(ANomBouton);
}

// --- Buttons ---------------------------------------------------------------

void TMVCustomBoiteDeDialogue::LibererBoutons() {
  for (auto& b : FBoutons) b.Remplacer();
}

// Rebuilds the whole row even for an unchanged set, so a pointer to an earlier button does not
// survive the call. Captions and enabled states are kept by button and applied again.
void TMVCustomBoiteDeDialogue::SetBoutons(TMVBDBoutons ABoutons) {
  ABoutons.Retirer(MVBAucun);
  FBoutonsVisibles = ABoutons;
  FTailleBoutons.fill(0);
  LibererBoutons();
  CreerBoutons();
}

void TMVCustomBoiteDeDialogue::CreerBoutons() {
  if (FPanelBoutons) {
    // The row is hidden while it is being filled, and its former visibility is put back at the
    // end.
    const bool visible = FPanelBoutons->Visible;
    FPanelBoutons->Visible = false;
    DuDernierAuPremier([&](TMVBDBouton b) {
      if (!FBoutonsVisibles.Contient(b)) return;
      try {
        TPossede<TMVbsSkinButton> bouton = CreerPossede<TMVbsSkinButton>();
        bouton->SetParent(FPanelBoutons.get());
        bouton->SetCharteGraphique(false);
        bouton->SetText(FTitresBoutons[b]);
        bouton->SetEnabled(FBoutonsActifs[b]);
        // The button is captured by value, because the parameter is gone by the time of the click.
        bouton->OnClick = [this, b](TObject*) { ClicBouton(b); };
        const int32_t largeur = bouton->LargeurDuBouton();
        bouton->SetBounds(bouton->Left, 0, largeur, bouton->Height);
        // Remembered because DimensionnerPanelBoutons adds up these widths.
        FTailleBoutons[b] = largeur;
        FBoutons[b] = std::move(bouton);
      } catch (...) {
        // A button that cannot be made is left out of the row.
        FBoutons[b].Remplacer();
        FTailleBoutons[b] = 0;
        // The loop walks the enumeration and not the set, so taking the button out here does not
        // disturb it.
        FBoutonsVisibles.Retirer(b);
      }
    });
    // The buttons were created from last to first, so the tab order is set afterwards to follow
    // the enumeration.
    for (size_t b = MVBYes; b < KNombreBoutonsDialogue; ++b)
      if (FBoutons[b]) FBoutons[b]->SetTabOrder(static_cast<int32_t>(b));
    FPanelBoutons->Visible = visible;
    // A row that already has its window will not be created again, so the new buttons get theirs
    // here.
    if (FPanelBoutons->HandleAllocated()) CreerFenetres(*FPanelBoutons, *FPanelBoutons->Fenetres());
  }
  DimensionnerPanelBoutons();
}

// Computes the row's size, then the window's minimum width, then the window, and places the
// buttons last, once the row has its final width.
void TMVCustomBoiteDeDialogue::DimensionnerPanelBoutons() {
  if (!FPanelBoutons) {
    FixerLargeurMinimale(0);
    RetaillerBoite();
    return;
  }
  int32_t hauteur = 0, largeur = 0;
  FPanelBoutons->BorderWidth = 0;
  if (!FBoutonsVisibles.Vide()) {
    hauteur = 30;
    largeur = 1;
    const bool habille = Habille();
    // Without a skin each button brings a gap of 2, the same as in PlacerBoutons. Buttons of 75
    // and 80 give 1 + 77 + 82 = 160, and with the border on both sides a minimum window of 176;
    // with a skin it is 156 and 172.
    for (size_t b = MVBYes; b < KNombreBoutonsDialogue; ++b)
      if (FBoutonsVisibles.Contient(static_cast<TMVBDBouton>(b))) largeur += FTailleBoutons[b] + (habille ? 0 : 2);
  }
  FPanelBoutons->SetBounds(FPanelBoutons->Left, FPanelBoutons->Top, largeur, hauteur);
  FixerLargeurMinimale(largeur + 16);
  RetaillerBoite();
  PlacerBoutons();
}

// Packs the buttons against the right edge, from last to first. In an unskinned row of 300, a last
// button of 80 lands at 220 and one of 75 before it at 143, and FLeftDernierBouton becomes 141.
// With no button it is the full width.
void TMVCustomBoiteDeDialogue::PlacerBoutons() {
  int32_t x = FPanelBoutons ? FPanelBoutons->Width : LargeurClienteForme();
  const bool habille = Habille();
  DuDernierAuPremier([&](TMVBDBouton b) {
    TMVbsSkinButton* bouton = FBoutons[b].get();
    if (!bouton || !FBoutonsVisibles.Contient(b)) return;
    bouton->SetBounds(x - bouton->Width, 0, bouton->Width, bouton->Height);
    x = bouton->Left;
    if (!habille) x -= 2;
  });
  FLeftDernierBouton = x;
}

TMVBDBouton TMVCustomBoiteDeDialogue::BoutonEchappement() const {
  // The order is the priority: cancelling wins over both refusals. MVBFermer is the answer when
  // none of the three is shown, even if it is not in the row either.
  for (TMVBDBouton b : {MVBCancel, MVBNoToAll, MVBNo})
    if (FBoutonsVisibles.Contient(b)) return b;
  return MVBFermer;
}

TMVBDBouton TMVCustomBoiteDeDialogue::BoutonFocused() const {
  for (size_t b = MVBYes; b < KNombreBoutonsDialogue; ++b)
    if (FBoutons[b] && FBoutons[b]->Focused()) return static_cast<TMVBDBouton>(b);
  return MVBAucun;
}

void TMVCustomBoiteDeDialogue::SetBoutonFocused(TMVBDBouton ABouton) {
  // MVBAucun and buttons that are not shown have no object, so the focus goes to the row itself.
  if (ABouton < KNombreBoutonsDialogue && FBoutons[ABouton]) {
    SetActiveControl(FBoutons[ABouton].get());
  } else if (FPanelBoutons) {
    SetActiveControl(FPanelBoutons.get());
  }
}

// --- Sizes -----------------------------------------------------------------

void TMVCustomBoiteDeDialogue::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // Raised before the comparison, so a request below the minimum that ends at the present size
  // triggers no layout.
  AWidth = std::max(AWidth, FLargeurMinimale);
  const bool taille = AWidth != Width || AHeight != Height;
  Base::SetBounds(ALeft, ATop, AWidth, AHeight);
  // Resize changes the window's size itself; the flag stops that from starting another Resize.
  if (taille && !FDansResize) Resize();
}

void TMVCustomBoiteDeDialogue::FixerLargeurMinimale(int32_t AValeur) {
  FLargeurMinimale = AValeur;
  // Raising the minimum widens a window that is too narrow; lowering it does not shrink one.
  if (Width < AValeur) SetBounds(Left, Top, AValeur, Height);
}

void TMVCustomBoiteDeDialogue::SetHauteurClienteForme(int32_t AValeur) {
  SetBounds(Left, Top, Width, AValeur + 2 * FLargeurBord);
}

void TMVCustomBoiteDeDialogue::SetLargeurClienteForme(int32_t AValeur) {
  SetBounds(Left, Top, AValeur + 2 * FLargeurBord, Height);
}

namespace {
// Sets a flag for as long as it lives.
struct TDrapeau {
  // The destructor clears the flag even when an exception leaves the scope. It writes false and
  // not the former value, so two guards must not be nested on one flag.
  bool& F;
  explicit TDrapeau(bool& AF) : F(AF) { F = true; }
  ~TDrapeau() { F = false; }
};
}  // namespace

// Gives the height left for the body: the form's client height less the title and its gap, the row
// and its gap, and the body's own border when it has rounded corners.
int32_t TMVCustomBoiteDeDialogue::ClientHeight() {
  TDrapeau d(FInClientHeight);
  int32_t h = HauteurClienteForme();
  if (FTitre && FTitreVisible) h -= (FTitre->Top - FLargeurBord) + FTitre->Height + 4;
  if (!FBoutonsVisibles.Vide() && FPanelBoutons) h -= FPanelBoutons->Height + 4;
  if (FPanelAffichage && FPanelAffichage->GetCoinsArrondis().Bits() != 0) h -= 2 * FPanelAffichage->BorderWidth;
  return h;
}

void TMVCustomBoiteDeDialogue::SetClientHeight(int32_t AValeur) {
  // The flag makes Resize return at once, so this changes the window without laying it out;
  // callers run Resize afterwards.
  TDrapeau d(FInClientHeight);
  int32_t h = AValeur;
  // The same terms as in ClientHeight, added back, and the two must change together or Resize
  // would not restore what it measured. For a body of 100, a title of 24 at the border and a row
  // of 30: 100 + 28 + 34 = 162, a window of 178.
  if (FTitre && FTitreVisible) h += (FTitre->Top - FLargeurBord) + FTitre->Height + 4;
  if (!FBoutonsVisibles.Vide() && FPanelBoutons) h += FPanelBoutons->Height + 4;
  if (FPanelAffichage && FPanelAffichage->GetCoinsArrondis().Bits() != 0) h += 2 * FPanelAffichage->BorderWidth;
  SetHauteurClienteForme(h);
}

int32_t TMVCustomBoiteDeDialogue::ClientWidth() {
  TDrapeau d(FInClientWidth);
  int32_t w = LargeurClienteForme();
  if (FPanelAffichage && FPanelAffichage->GetCoinsArrondis().Bits() != 0) w -= 2 * FPanelAffichage->BorderWidth;
  return w;
}

void TMVCustomBoiteDeDialogue::SetClientWidth(int32_t AValeur) {
  TDrapeau d(FInClientWidth);
  int32_t w = AValeur;
  // Title and row lie above and below the body, so the width depends on the rounded body's border
  // alone.
  if (FPanelAffichage && FPanelAffichage->GetCoinsArrondis().Bits() != 0) w += 2 * FPanelAffichage->BorderWidth;
  SetLargeurClienteForme(w);
}

plat::Rect TMVCustomBoiteDeDialogue::AdjustClientRect() const {
  plat::Rect r{0, 0, LargeurClienteForme(), HauteurClienteForme()};
  if (FTitre && FTitreVisible) r.Top += (FTitre->Top - FLargeurBord) + FTitre->Height + 4;
  if (!FBoutonsVisibles.Vide() && FPanelBoutons) {
    // This is the gap that ClientHeight counts with the row, taken above the body. The gap below
    // it comes from where Resize puts the row.
    r.Top += 4;
    r.Bottom -= FPanelBoutons->Height;
  }
  return r;
}

// The body takes the frame's size, so the frame must still have its own and not one stretched to
// the body. Both setters hold Resize back, hence the call at the end.
void TMVCustomBoiteDeDialogue::RetaillerBoite() {
  if (FCadre) {
    SetClientWidth(FCadre->Width);
    SetClientHeight(FCadre->Height);
  } else {
    SetClientWidth(300);
    SetClientHeight(100);
  }
  Resize();
}

void TMVCustomBoiteDeDialogue::Resize() {
  // A body size is being read or set, and the caller does the layout once it is finished.
  if (FInClientHeight || FInClientWidth) return;
  TDrapeau d(FDansResize);
  Arrondi().SetMAJRegion(true);
  // Measured before the title is touched, because its height may follow its new width.
  const int32_t corps = ClientHeight();
  if (FTitre && FTitreVisible) {
    FTitre->SetBounds(FLargeurBord, FLargeurBord, LargeurClienteForme(), FTitre->Height);
    // A title band that changed height makes the window grow or shrink.
    SetClientHeight(corps);
  }
  if (FPanelBoutons && !FBoutonsVisibles.Vide()) {
    // In a window 178 high with a row of 30 this is 136, so the row runs from 144 to 174.
    const int32_t haut = Height - 8 - FPanelBoutons->Height - 4;
    FPanelBoutons->SetBounds(FLargeurBord, FLargeurBord + haut, LargeurClienteForme(), FPanelBoutons->Height);
    // The buttons are anchored to the row's right edge.
    PlacerBoutons();
  }
  // The rectangle is relative to the inside of the border, and the offset turns it into window
  // coordinates.
  AlignerControles(*this, AdjustClientRect().Offset(FLargeurBord, FLargeurBord));
  if (FPanelAffichage) {
    const int32_t b = FPanelAffichage->BorderWidth;
    AlignerControles(*FPanelAffichage, {b, b, FPanelAffichage->Width - b, FPanelAffichage->Height - b});
  }
  Arrondi().InvalidateNC();
}

void TMVCustomBoiteDeDialogue::Invalidate() {
  TControl::Invalidate();
  Arrondi().InvalidateNC();
}

// --- Frame, title, help ----------------------------------------------------

void TMVCustomBoiteDeDialogue::SetClassOfCadre(TMVCustomFrameClass AClasse) {
  // The old frame goes first, and the dialog falls back to its default size. A null class stops
  // there, which is how a frame is removed.
  if (FCadre) {
    FCadre.Remplacer();
    RetaillerBoite();
  }
  if (!AClasse) return;
  FCadre = CreerFrame(AClasse);
  // Unaligned until RetaillerBoite has read its size; aligned earlier, it would be stretched to
  // the body and the dialog would keep its old size.
  FCadre->Align = alNone;
  FCadre->SetParent(FPanelAffichage.get());
  RetaillerBoite();
  FCadre->Align = alClient;
  Resize();
}

void TMVCustomBoiteDeDialogue::SetAvecTitre(bool AValeur) {
  if (AValeur == FTitreVisible) return;
  // The body's height is read with the old setting and restored with the new one, so the window
  // gives way instead: hiding a title of 24 takes off 28.
  const int32_t corps = ClientHeight();
  FTitreVisible = AValeur;
  if (FTitre) {
    FTitre->Visible = AValeur;
    if (FTitre->HandleAllocated()) FTitre->Fenetres()->Show(FTitre->Handle(), AValeur);
  }
  SetClientHeight(corps);
  Resize();
  Invalidate();
}

void TMVCustomBoiteDeDialogue::SetIdentifiantAide(const Chaine& AIdentifiant) {
  FIdentifiantAide = AIdentifiant;
  if (!FTitre) return;
  // Without an identifier or a help service the button's hint is emptied.
  TRef<IMonsieurFiche> aide = AIdentifiant.empty() ? TRef<IMonsieurFiche>() : GetMonsieurFiche();
  FTitre->SetHintBoutonAide(aide ? aide->TitreAide(AIdentifiant) : Chaine());
}

TMVCustomBoiteDeDialogue* TMVCustomBoiteDeDialogue::GetBoiteDeDialogueParent(TObject* AObject) {
  auto* c = dynamic_cast<TControl*>(AObject);
  if (!c) return nullptr;
  // The search starts at the parent, so a dialog passed in is not its own answer.
  for (TControl* p = c->Parent(); p; p = p->Parent())
    if (auto* d = dynamic_cast<TMVCustomBoiteDeDialogue*>(p)) return d;
  return nullptr;
}

// --- Showing and closing ---------------------------------------------------

bool TMVCustomBoiteDeDialogue::Afficher(bool) {
  // Centred on the screen.
  if (plat::HeadlessDesktop* bureau = BureauToolkit()) {
    // Centres on the monitor that holds the point (0, 0): a dialog of 424 by 211 on 1920 by 1080
    // goes to (748, 434). Without a desktop it stays where it is.
    const plat::Rect ecran = MonitorFromPoint(*bureau, {0, 0}).BoundsRect;
    SetBounds(ecran.Left + (ecran.Width() - Width) / 2, ecran.Top + (ecran.Height() - Height) / 2, Width, Height);
  }
  (void)ShowModal();
  // The modal result is dropped, so true does not mean that the user agreed.
  return true;
}

void TMVCustomBoiteDeDialogue::ClicBouton(TMVBDBouton ABouton) {
  // Recorded before the close command, so that code run by the closing already finds the answer.
  FDernierBoutonClique = ABouton;
  Perform(plat::kWmSysCommand, plat::kScClose, 0);
}

void TMVCustomBoiteDeDialogue::FermerParEchappement() {
  FDernierBoutonClique = BoutonEchappement();
  Perform(plat::kWmSysCommand, plat::kScClose, 0);
}

void TMVCustomBoiteDeDialogue::SurToucheEchappement(TObject*, uint16_t& AKey, TShiftState) {
  if (AKey != VK_ESCAPE) return;
  // Clearing the key marks it as handled and keeps it from the focused control.
  AKey = 0;
  FermerParEchappement();
}

void TMVCustomBoiteDeDialogue::Glisser(TObject*, TMouseButton AButton, TShiftState, int32_t, int32_t) {
  if (AButton != mbLeft || !HandleAllocated()) return;
  // The pressed button holds the mouse capture; it must be let go before the system can take over
  // the move.
  Fenetres()->ReleaseCapture();
  Perform(plat::kWmSysCommand, plat::kScMove + 2, 0);
}

void TMVCustomBoiteDeDialogue::ClicAide(TObject*) {
  // The help service is used when the button is shown, an identifier is set and the service
  // exists. In the other cases the event gets the click.
  if (FTitre && FTitre->BoutonAide() && !FIdentifiantAide.empty())
    if (TRef<IMonsieurFiche> aide = GetMonsieurFiche()) {
      aide->AfficherAide(FIdentifiantAide);
      return;
    }
  if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(this);
}

void TMVCustomBoiteDeDialogue::ClicFermerTitre(TObject*) {
  // Counts as Escape. It is set before the event, so the handler can read the choice, and the
  // close command follows whatever the handler does.
  FDernierBoutonClique = BoutonEchappement();
  if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
  Perform(plat::kWmSysCommand, plat::kScClose, 0);
}

void TMVCustomBoiteDeDialogue::ClicConfiguration(TObject*) {
  if (OnBoutonConfigurationTitreClick) OnBoutonConfigurationTitreClick(this);
}

void TMVCustomBoiteDeDialogue::PaintWindow(plat::Canvas& ADC) {
  Base::PaintWindow(ADC);
  // The border along the window's outline, the region kept.
  AppliquerArrondis(true, &ADC, FRegion, {0, 0, Width, Height}, true);
}

void TMVCustomBoiteDeDialogue::WndProc(TMessage& AMessage) { Base::WndProc(AMessage); }

// --- Skinned dialog --------------------------------------------------------

void TMVCustomSkinBoiteDeDialogue::InitialiserBoite(const TArgumentsBoite& AArguments) {
  TMVBoiteDeDialogueGenerale::InitialiserBoite(AArguments);
  // Must come after the base call, which installs its own handler; this one replaces it.
  SetOnInitialiseSkinData([this](TMVbsSkinData* s) { AppliquerCouleursSkin(s); });
  if (TMVbsSkinData* s = AArguments.SkinData) {
    // The starting skin was applied before this handler existed, so its colours are set here by
    // hand, over the violet ones.
    Color = s->SkinJeuxCouleurs().CouleurLight;
    Arrondi().CouleurBordure()->SetCouleurActive(s->SkinJeuxCouleurs().CouleurFoncee);
  }
}

void TMVCustomSkinBoiteDeDialogue::AppliquerCouleursSkin(TMVbsSkinData* ASkinData) {
  // Without skin data the present colours stay.
  if (!ASkinData) return;
  Color = ASkinData->SkinJeuxCouleurs().CouleurLight;
  Arrondi().CouleurBordure()->SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
  // The gap between buttons depends on whether the dialog is skinned.
  PlacerBoutons();
}

TPossede<TMVCustomPanelTitre> TMVCustomSkinBoiteDeDialogue::CreerTitre() {
  // The skin gives the colours and the font's colour and style.
  TPossede<TMVCustomPanelTitre> t = CreerPossede<TMVSkinPanelTitreDlg>();
  ReglerTitre(*t);
  // Changing the size on a copy of the font keeps the rest of what the skin chose.
  TFont police = t->Font;
  police.Size = 9;
  t->SetFont(police);
  return t;
}

void TMVCustomSkinBoiteDeDialogue::WndProc(TMessage& AMessage) {
  TMVBoiteDeDialogueGenerale::WndProc(AMessage);
  if (AMessage.Msg == plat::kWmNcActivate)
    if (auto* t = dynamic_cast<TMVSkinPanelTitreDlg*>(FTitre.get())) {
      // A WParam of 1 means the window becomes active; other values are taken as inactive. The
      // repaint then shows the band's new state.
      t->SetActive(AMessage.WParam == 1);
      Invalidate();
    }
}
