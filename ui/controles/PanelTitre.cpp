/*
 * Runs a title band: a wrapping title label, an optional icon, a fixed set of optional buttons and
 * a list of named custom ones. Changes to the content end in Disposer, which places the buttons
 * from the right, the icon at the left and the label between them, and can change the band's
 * height. Built-in buttons are described by one table, indexed like FBoutons, and their clicks go
 * through ClicBouton to the band's events. A second path serves a band used as a form's title:
 * MouseMoveNonClient tracks the control under the mouse, and two timers show and hide its hint.
 */
#include "ui/controles/PanelTitre.h"

#include <algorithm>

#include "foundation/text/MethodesChaine.h"
#include "ui/I_MonsieurFiche.h"
#include "ui/base/Application.h"
#include "ui/dessin/OutilsDessin.h"
#include "ui/habillage/GraphiquesRessources.h"
#include "ui/habillage/JeuxCouleurs.h"

namespace {

struct TDescriptionBouton {
  const char16_t* Glyphe;  // the resource of its glyph here
  int32_t Groupe;          // its toggle group, 0 for a plain button
  // A pointer to member, so one constant table serves all bands: ClicBouton reads the handler from
  // its own instance at the time of the click.
  TNotifyEvent TMVCustomPanelTitre::*Evenement;
};

// In the order of TBoutonTitre.
const TDescriptionBouton KBoutons[KNombreBoutonsTitre] = {
    {u"CroixPourFermetureFenetre", 0, &TMVCustomPanelTitre::OnFermerClick},
    {u"PleinEcranPourBandeauTitre", 5, &TMVCustomPanelTitre::OnPleinEcranClick},
    {u"FenetreTailleMaximiser", 0, &TMVCustomPanelTitre::OnMaximiserClick},
    {u"FenetreTaillePersonnalisee", 0, &TMVCustomPanelTitre::OnMaximiserClick},
    {u"OutilsPourBandeauTitre", 0, &TMVCustomPanelTitre::OnConfigurationClick},
    {u"MonsieurFiche", 0, &TMVCustomPanelTitre::OnAideClick},
    {u"PunaisePourBandeauTitre", 1, &TMVCustomPanelTitre::OnPunaiseClick},
    {u"ContactPourBandeauTitre", 3, &TMVCustomPanelTitre::OnContactClick},
    {u"PhotoPourBandeauTitre", 2, &TMVCustomPanelTitre::OnPhotoClick},
    {u"AssistantSaisieAppreciation", 4, &TMVCustomPanelTitre::OnAssistantClick},
    {nullptr, 1, &TMVCustomPanelTitre::OnBasculeCoursClick},
};

// The buttons laid out from the right, in this order.
constexpr TBoutonTitre KOrdreDisposition[] = {btFermer,  btPleinEcran, btMaximiser, btConfiguration, btAide,
                                              btPunaise, btContact,    btPhoto,     btAssistant};
// The first of these gives the position before the first button.
constexpr TBoutonTitre KOrdrePremier[] = {btPleinEcran, btBasculeCours, btAide,   btConfiguration, btPunaise,
                                          btPhoto,      btAssistant,    btContact, btMaximiser,    btFermer};

// Side in pixels of a button and of the icon. Disposer's step of 26 is this plus a gap of 8.
constexpr int32_t KCote = 18;

}  // namespace

TMVCustomPanelTitre::TMVCustomPanelTitre() {
  BorderWidth = 0;
  VerticalAlignment = taAlignTop;
  Alignment = taLeftJustify;
  AutoSize = false;
  Font = {u"Arial", 8, plat::kBold, 0xFFFFFF};
  ParentColor = false;
  Color = JeuCouleursMV(JCMV_SOURIS).CouleurFoncee;
  FLabel = CreerPossede<TLabel>();
  FLabel->SetParent(this);
  FLabel->Transparent = true;
  FLabel->SetWordWrap(true);
  FLabel->SetFont(Font);
  // The label covers much of the band, so its mouse events are passed on as the band's. The press
  // keeps the sender and coordinates it came with; the click and double click name the band as
  // sender.
  FLabel->OnMouseDown = [this](TObject* AEmetteur, TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    if (OnMouseDown) OnMouseDown(AEmetteur, b, s, x, y);
  };
  FLabel->OnClick = [this](TObject*) {
    if (OnClick) OnClick(this);
  };
  FLabel->OnDblClick = [this](TObject*) {
    if (OnDblClick) OnDblClick(this);
  };
  FHintProprietes = CreerPossede<TMVHintProprietes>();
  FTimerHint = CreerPossede<TTimer>();
  FTimerHint->SetEnabled(false);
  FTimerHint->SetInterval(ApplicationUi().HintPause);
  // Fires after the pause and shows the hint at the last screen position stored by
  // MouseMoveNonClient.
  FTimerHint->SetOnTimer([this](TObject*) { MontrerHint(FCurseur); });
  FTimerMasquage = CreerPossede<TTimer>();
  FTimerMasquage->SetEnabled(false);
  // The hint stays 2500 ms at most: a HintHidePause of 5000 gives 2500, one of 1000 stays 1000.
  FTimerMasquage->SetInterval(std::min<uint32_t>(ApplicationUi().HintHidePause, 2500));
  FTimerMasquage->SetOnTimer([this](TObject*) { MasquerHint(); });
}

TMVCustomPanelTitre::~TMVCustomPanelTitre() = default;

void TMVCustomPanelTitre::BeforeDestruction() {
  // Must come before the releases below: it stops the timers while they exist and clears
  // FControleSouris, so that a child's removal no longer leads Notification to MasquerHint, which
  // uses both timers without testing them.
  OublierControleSouris();
  // Children first, while the whole band is still there to hear of them.
  FBoutonsPerso.clear();
  for (auto& b : FBoutons) b.Remplacer();
  FImageControle.Remplacer();
  // Once the label is gone, Disposer returns at its first test, so a late resize lays nothing out.
  FLabel.Remplacer();
  FTimerHint.Remplacer();
  FTimerMasquage.Remplacer();
  TAvecTransmetteur<TMVCustomPanelArrondi>::BeforeDestruction();
}

// Buttons.

TPossede<TMVFlatBoutonImage> TMVCustomPanelTitre::CreerBouton(TBoutonTitre ABouton) {
  TPossede<TMVFlatBoutonImage> b = CreerPossede<TMVFlatBoutonImage>();
  b->SetParent(this);
  b->SetTransparent(true);
  b->SetBounds(0, 0, KCote, KCote);
  b->OnClick = [this, ABouton](TObject*) { ClicBouton(ABouton); };
  b->GroupIndex = KBoutons[ABouton].Groupe;
  // A non-zero group makes the button a toggle; AllowAllUp lets a second click bring it back up.
  if (b->GroupIndex != 0) b->SetAllowAllUp(true);
  return b;
}

// Maximise and restore count as one button, answered from the maximise slot; the course toggle is
// answered from its flag.
bool TMVCustomPanelTitre::Bouton(TBoutonTitre ABouton) const {
  if (ABouton == btBasculeCours) return FBasculeCours;
  return FBoutons[ABouton == btRestaurer ? btMaximiser : ABouton] != nullptr;
}

// Creates or releases a built-in button. Asking for the state already in place creates nothing but
// still lays the band out. The maximise and restore buttons are made and released as a pair,
// whichever of the two is named.
void TMVCustomPanelTitre::SetBouton(TBoutonTitre ABouton, bool APresent) {
  if (ABouton == btBasculeCours) return SetBasculeCours(APresent);
  if (ABouton == btRestaurer) ABouton = btMaximiser;
  if (APresent != Bouton(ABouton)) {
    if (!APresent) {
      FBoutons[ABouton].Remplacer();
      if (ABouton == btMaximiser) FBoutons[btRestaurer].Remplacer();
    } else {
      try {
        FBoutons[ABouton] = CreerBouton(ABouton);
        switch (ABouton) {
          case btFermer: AffecterGlyphBoutonFermer(); break;
          case btPleinEcran: AffecterGlyphBoutonPleinEcran(); break;
          case btConfiguration: AffecterGlyphBoutonConfiguration(); break;
          case btAide:
            AffecterGlyphBoutonAide();
            // The hint may have been set while the button was absent; SetHintBoutonAide keeps the
            // text, and it is applied here.
            SetHintBoutonAide(FHintBoutonAide);
            break;
          case btPunaise: AffecterGlyphBoutonPunaise(); break;
          case btContact: AffecterGlyphBoutonContact(); break;
          case btPhoto: AffecterGlyphBoutonPhoto(); break;
          case btAssistant: AffecterGlyphBoutonAssistant(); break;
          case btMaximiser:
            FBoutons[btRestaurer] = CreerBouton(btRestaurer);
            FBoutons[btMaximiser]->AffecterGlyphDepuisRessourcePng(KBoutons[btMaximiser].Glyphe);
            FBoutons[btRestaurer]->AffecterGlyphDepuisRessourcePng(KBoutons[btRestaurer].Glyphe);
            // Both buttons now exist in the same place; this shows maximise and hides restore.
            SetVisibiliteMaximiser(true);
            break;
          default: break;
        }
      } catch (...) {
        // A button that cannot be made stays absent.
        FBoutons[ABouton].Remplacer();
        if (ABouton == btMaximiser) FBoutons[btRestaurer].Remplacer();
      }
    }
  }
  Disposer();
}

// Shows one button of the pair and hides the other. Disposer gives both the same position, so a
// repaint is enough and no new layout is needed.
void TMVCustomPanelTitre::SetVisibiliteMaximiser(bool AMaximiserVisible) {
  if (FBoutons[btMaximiser]) FBoutons[btMaximiser]->Visible = AMaximiserVisible;
  if (FBoutons[btRestaurer]) FBoutons[btRestaurer]->Visible = !AMaximiserVisible;
  Invalidate();
}

void TMVCustomPanelTitre::SetBasculeCours(bool AValeur) {
  if (AValeur != FBasculeCours) {
    FBasculeCours = AValeur;
    if (AValeur) {
      try {
        FBoutons[btBasculeCours] = CreerBouton(btBasculeCours);
        // The button is down when the selection is not shown, the inverse of the field.
        // SetAfficherCoursSelection keeps the same relation.
        FBoutons[btBasculeCours]->SetDown(!FAfficherCoursSelection);
        FBoutons[btBasculeCours]->ShowHint = true;
      } catch (...) {
        FBoutons[btBasculeCours].Remplacer();
        // The flag goes back to false with the failed button, so Bouton() reports it absent and a
        // later call tries again.
        FBasculeCours = false;
      }
    } else {
      FBoutons[btBasculeCours].Remplacer();
    }
  }
  Disposer();
}

// Works without the button too: the value is stored, and SetBasculeCours reads it when it creates
// the button.
void TMVCustomPanelTitre::SetAfficherCoursSelection(bool AValeur) {
  if (AValeur == FAfficherCoursSelection) return;
  FAfficherCoursSelection = AValeur;
  if (FBoutons[btBasculeCours]) FBoutons[btBasculeCours]->SetDown(!AValeur);
  Disposer();
}

// The button must exist first: the graphic is not kept for later, and the table has no glyph for
// this button.
void TMVCustomPanelTitre::AffecterGraphicBasculeCours(const TGraphic* AGraphic) {
  if (FBoutons[btBasculeCours]) FBoutons[btBasculeCours]->SetGraphic(AGraphic);
}

void TMVCustomPanelTitre::ClicBouton(TBoutonTitre ABouton) {
  if (ABouton == btAide) {
    if (EnConception()) return;
    // The help object is asked for only when the button exists and an identifier is set.
    // Otherwise, or when there is no such object, OnAideClick takes the click.
    TRef<IMonsieurFiche> aide = FBoutons[btAide] && !FIdentifiantAide.empty() ? GetMonsieurFiche() : nullptr;
    if (aide)
      aide->AfficherAide(FIdentifiantAide);
    else if (OnAideClick)
      OnAideClick(this);
    return;
  }
  if (ABouton == btBasculeCours) {
    if (!FBasculeCours || !FBoutons[btBasculeCours]) return;
    // The state changes before the event fires, so the handler reads the new value: from true, it
    // sees false and the button down.
    SetAfficherCoursSelection(!FAfficherCoursSelection);
  }
  const TNotifyEvent& e = this->*KBoutons[ABouton].Evenement;
  // Without its button an action raises no event, even when ClicBouton is called directly.
  if (FBoutons[ABouton] && e) e(this);
}

// Defines one method per button that loads its bitmap from the resource named in KBoutons, and
// does nothing while the button is absent.
#define ZV_GLYPHE_RESSOURCE(Methode, Id)                                                  \
  void TMVCustomPanelTitre::Methode() {                                                   \
    if (FBoutons[Id]) FBoutons[Id]->AffecterGlyphDepuisRessourceBmp(KBoutons[Id].Glyphe); \
  }
ZV_GLYPHE_RESSOURCE(AffecterGlyphBoutonAide, btAide)
ZV_GLYPHE_RESSOURCE(AffecterGlyphBoutonAssistant, btAssistant)
ZV_GLYPHE_RESSOURCE(AffecterGlyphBoutonFermer, btFermer)
ZV_GLYPHE_RESSOURCE(AffecterGlyphBoutonConfiguration, btConfiguration)
ZV_GLYPHE_RESSOURCE(AffecterGlyphBoutonPleinEcran, btPleinEcran)
ZV_GLYPHE_RESSOURCE(AffecterGlyphBoutonPhoto, btPhoto)
ZV_GLYPHE_RESSOURCE(AffecterGlyphBoutonPunaise, btPunaise)
ZV_GLYPHE_RESSOURCE(AffecterGlyphBoutonContact, btContact)
#undef ZV_GLYPHE_RESSOURCE

void TMVCustomPanelTitre::SetHintBouton(TBoutonTitre ABouton, const Chaine& AHint) {
  // The help text has its own setter because it is remembered for a button created later.
  if (ABouton == btAide) return SetHintBoutonAide(AHint);
  // Covers both buttons of the pair when given btMaximiser. For another button the list holds it
  // twice, and the second pass sets the same values again.
  for (TBoutonTitre b : {ABouton, ABouton == btMaximiser ? btRestaurer : ABouton})
    if (FBoutons[b]) {
      FBoutons[b]->Hint = AHint;
      // An empty text leaves ShowHint as it was, whereas SetHintBoutonAide turns it off.
      if (!AHint.empty()) FBoutons[b]->ShowHint = true;
    }
}

void TMVCustomPanelTitre::SetHintBoutonAide(const Chaine& AHint) {
  FHintBoutonAide = AHint;
  if (!FBoutons[btAide]) return;
  FBoutons[btAide]->Hint = AHint;
  FBoutons[btAide]->ShowHint = !AHint.empty();
}

void TMVCustomPanelTitre::SetIdentifiantAide(const Chaine& AIdentifiant) {
  FIdentifiantAide = AIdentifiant;
  // At design time, or without an identifier, the help object is not asked and the hint is
  // emptied.
  if (EnConception() || AIdentifiant.empty()) return SetHintBoutonAide({});
  TRef<IMonsieurFiche> aide = GetMonsieurFiche();
  SetHintBoutonAide(aide ? aide->TitreAide(AIdentifiant) : Chaine());
}

bool TMVCustomPanelTitre::BoutonEnabled(TBoutonTitre ABouton) const {
  if (ABouton == btMaximiser || ABouton == btRestaurer) {
    // The visible button of the pair answers for both; with neither visible the result is false.
    for (TBoutonTitre b : {btMaximiser, btRestaurer})
      if (FBoutons[b] && FBoutons[b]->Visible) return FBoutons[b]->Enabled;
    return false;
  }
  return FBoutons[ABouton] && FBoutons[ABouton]->Enabled;
}

void TMVCustomPanelTitre::SetBoutonEnabled(TBoutonTitre ABouton, bool AEnabled) {
  // Given btMaximiser, both buttons of the pair change, so the state holds when
  // SetVisibiliteMaximiser swaps them.
  for (TBoutonTitre b : {ABouton, ABouton == btMaximiser ? btRestaurer : ABouton})
    if (FBoutons[b]) FBoutons[b]->SetEnabled(AEnabled);
}

bool TMVCustomPanelTitre::BoutonDown(TBoutonTitre ABouton) const {
  return FBoutons[ABouton] && FBoutons[ABouton]->Down();
}

void TMVCustomPanelTitre::SetBoutonDown(TBoutonTitre ABouton, bool ADown) {
  if (FBoutons[ABouton]) FBoutons[ABouton]->SetDown(ADown);
}

// Adds a custom button and returns it; the band stays its owner, so the pointer is good until the
// button is removed or the band destroyed. A position outside the list appends: with two buttons,
// -1, 2 and 5 all put it last. Position 0 is the nearest to the right edge, since Disposer places
// the list from right to left.
TMVFlatBoutonImage* TMVCustomPanelTitre::AjouterUnBouton(int32_t APosition, const Chaine& ANomBouton) {
  TPossede<TMVFlatBoutonImage> b = CreerPossede<TMVFlatBoutonImage>();
  b->SetParent(this);
  // Taken before the move below, which leaves b empty.
  TMVFlatBoutonImage* p = b.get();
  const auto n = static_cast<int32_t>(FBoutonsPerso.size());
  const auto ou = APosition < 0 || APosition >= n ? FBoutonsPerso.end() : FBoutonsPerso.begin() + APosition;
  FBoutonsPerso.insert(ou, {ANomBouton, std::move(b)});
  Disposer();
  return p;
}

namespace {
// Compares names in lower case, so "Aide" and "AIDE" are the same button. With duplicate names the
// first in the list is found.
template <class V>
auto TrouverPerso(V& AListe, const Chaine& ANom) {
  const Chaine cle = ChaineEnMinuscules(ANom);
  return std::find_if(AListe.begin(), AListe.end(), [&](const auto& e) { return ChaineEnMinuscules(e.first) == cle; });
}
}  // namespace

void TMVCustomPanelTitre::SupprimerUnBouton(const Chaine& ANomBouton) {
  const auto it = TrouverPerso(FBoutonsPerso, ANomBouton);
  if (it == FBoutonsPerso.end()) return;
  FBoutonsPerso.erase(it);
  // Every removal lays the band out again, as an addition does.
  Disposer();
}

bool TMVCustomPanelTitre::BoutonPersoExiste(const Chaine& ANomBoutonPerso) const {
  const auto it = TrouverPerso(FBoutonsPerso, ANomBoutonPerso);
  return it != FBoutonsPerso.end() && it->second;
}

// Title, icon and gradient.

void TMVCustomPanelTitre::SetTitre(const Chaine& ATitre) {
  FLabel->SetText(ATitre);
  Disposer();
}

void TMVCustomPanelTitre::SetVerticalAlignment(TVerticalAlignment AValeur) {
  VerticalAlignment = AValeur;
  Disposer();
}

void TMVCustomPanelTitre::SetVertAutoSize(bool AValeur) {
  FVertAutoSize = AValeur;
  Disposer();
}

void TMVCustomPanelTitre::SetImage(const TGraphic* AGraphic) {
  if (!AGraphic || AGraphic->Empty()) {
    FImage = {};
  } else {
    // The icon, rendered once: a PNG over the transparent colour.
    TPossede<TBitmap> b = CreerPossede<TBitmap>();
    // The bitmap starts filled with the transparent colour, so the parts the graphic leaves
    // uncovered can be made see-through afterwards.
    b->Image = plat::Bitmap(AGraphic->Width(), AGraphic->Height(), FImageTransparentColor);
    AGraphic->Draw(b->Canvas(), {0, 0, AGraphic->Width(), AGraphic->Height()});
    FImage = TPossede<TGraphic>(std::move(b));
  }
  // Creates, updates or releases the image control to match FImage, then lays the band out.
  SetImageTransparentColor(FImageTransparentColor);
}

void TMVCustomPanelTitre::SetImageTransparentColor(plat::Color ACouleur) {
  FImageTransparentColor = ACouleur;
  if (!FImage) {
    FImageControle.Remplacer();
  } else {
    if (!FImageControle) {
      FImageControle = CreerPossede<TImage>();
      FImageControle->SetParent(this);
    }
    TPossede<TBitmap> b = CreerPossede<TBitmap>();
    // Works on a copy, so FImage stays as rendered. The cast relies on SetImage having stored a
    // TBitmap.
    b->Image = static_cast<TBitmap*>(FImage.get())->Image;
    b->Transparent = true;
    b->TransparentColor = ACouleur;
    FImageControle->Picture.SetGraphic(TPossede<TGraphic>(std::move(b)));
    FImageControle->Transparent = true;
    FImageControle->SetBounds(FImageControle->Left, FImageControle->Top, KCote, KCote);
  }
  Disposer();
}

void TMVCustomPanelTitre::SetDegrade(bool AValeur) {
  FDegrade = AValeur;
  Invalidate();
}

void TMVCustomPanelTitre::SetCouleursDegrade(plat::Color ADebut, plat::Color AFin) {
  FCouleurDebutDegrade = ADebut;
  FCouleurFinDegrade = AFin;
  Invalidate();
}

void TMVCustomPanelTitre::Degrader(plat::Canvas& ADC) {
  TMVDessinerObjet::DrawGradient(ADC, ClientRect(), {FCouleurDebutDegrade, FCouleurFinDegrade}, true);
}

void TMVCustomPanelTitre::PaintWindow(plat::Canvas& ADC) {
  // At design time a caption typed on the band becomes the title; it is cleared so that the next
  // paint does not set it again.
  if (EnConception() && !Caption.empty()) {
    SetTitre(Caption);
    Caption.clear();
  }
  // Drawn before the inherited painting, which would otherwise be covered by the gradient.
  if (FDegrade) Degrader(ADC);
  TAvecTransmetteur<TMVCustomPanelArrondi>::PaintWindow(ADC);
}

void TMVCustomPanelTitre::WndProc(TMessage& AMessage) {
  // WParam carries the canvas. A result of 1 says the background is done, and returning here keeps
  // the inherited erase from painting over the gradient.
  if (AMessage.Msg == WM_ERASEBKGND && FDegrade && AMessage.WParam) {
    Degrader(*reinterpret_cast<plat::Canvas*>(AMessage.WParam));
    AMessage.Result = 1;
    return;
  }
  // The label was given its own font, so a change to the band's must be handed on. The message may
  // come before the label exists.
  if (AMessage.Msg == CM_FONTCHANGED && FLabel) FLabel->SetFont(Font);
  TAvecTransmetteur<TMVCustomPanelArrondi>::WndProc(AMessage);
}

void TMVCustomPanelTitre::SetEnabled(bool AEnabled) {
  TAvecTransmetteur<TMVCustomPanelArrondi>::SetEnabled(AEnabled);
  // Passes the new state to the children; when enabling, the relay then fires its event and
  // repaints the band.
  MAJActivationDesDescandants(AEnabled);
}

// Layout.

void TMVCustomPanelTitre::Resize() {
  TAvecTransmetteur<TMVCustomPanelArrondi>::Resize();
  Disposer();
}

void TMVCustomPanelTitre::Disposer() {
  // Stops re-entry: the SetBounds of step 4 can call Resize, which calls Disposer again. It also
  // returns while the label does not exist.
  if (FDisposition || !FLabel) return;
  FDisposition = true;
  // 1. The buttons from the right.
  std::vector<TControl*> places;
  // a is the left edge of the last control placed, at first the band's width. With a width of 300
  // the first button spans 274 to 292 and the next starts at 274 - 26 = 248.
  int32_t a = Width;
  auto placer = [&](TControl* c) {
    c->SetBounds(a - 26, c->Top, KCote, KCote);
    a = c->Left;
    places.push_back(c);
  };
  for (TBoutonTitre b : KOrdreDisposition)
    if (FBoutons[b]) {
      placer(FBoutons[b].get());
      if (b == btMaximiser && FBoutons[btRestaurer]) {
        // The restore button takes the maximise button's place and leaves a unchanged, so the pair
        // uses one slot.
        FBoutons[btRestaurer]->SetBounds(a, FBoutons[btRestaurer]->Top, KCote, KCote);
        places.push_back(FBoutons[btRestaurer].get());
      }
    }
  // The toggle and the custom buttons take room only while visible; the buttons of
  // KOrdreDisposition take it whenever they exist.
  if (FBasculeCours && FBoutons[btBasculeCours] && FBoutons[btBasculeCours]->Visible)
    placer(FBoutons[btBasculeCours].get());
  for (auto& [nom, b] : FBoutonsPerso)
    if (b && b->Visible) placer(b.get());
  // 2. The icon.
  int32_t c = 0;
  if (FImageControle) {
    FImageControle->SetBounds(8, FImageControle->Top, KCote, KCote);
    c = FImageControle->Left + KCote;
    places.push_back(FImageControle.get());
  }
  // 3. The label, its height following its text.
  FLabel->SetBounds(c + 8, FLabel->Top, std::max(a - c - 8, 0), FLabel->Height);
  // 4. The band's height.
  if (FVertAutoSize) {
    // The text plus 4 pixels above and below, and at least 22, a button of 18 with 2 on either
    // side. A label of 14 gives 22, one of 28 gives 36.
    const int32_t voulue = std::max(FLabel->Height + 8, 22);
    if (voulue != Height) {
      const int32_t ancienne = Height;
      SetBounds(Left, Top, Width, voulue);
      // Fires in the middle of the layout: a handler that leads back to Disposer gets no second
      // layout, and step 5 reads the height that is then in place.
      if (SurHauteurChange) SurHauteurChange(this, ancienne, voulue);
    }
  }
  // 5. Vertical positions.
  const int32_t H = Height;
  int32_t haut = 0, hautTitre = 0;
  switch (VerticalAlignment) {
    case taVerticalCenter:
      // With a height of 40 and a label of 14, the title goes to 13 and the buttons to 11.
      hautTitre = (H - FLabel->Height) / 2;
      haut = (H - KCote) / 2;
      break;
    case taAlignBottom:
      // Keeps 2 pixels under the buttons and 4 under the title: at a height of 40, the buttons go
      // to 20 and a label of 14 to 22. A band too low for them puts them at 0.
      haut = std::max(0, H - 20);
      hautTitre = std::max(0, H - FLabel->Height - 4);
      break;
    default:
      hautTitre = std::min(H, 4);
      haut = std::min(H, 2);
  }
  FLabel->SetBounds(FLabel->Left, hautTitre, FLabel->Width, FLabel->Height);
  for (TControl* p : places) p->SetBounds(p->Left, haut, p->Width, p->Height);
  // 6.
  Invalidate();
  FDisposition = false;
}

int32_t TMVCustomPanelTitre::PositionApresTexte() const {
  // Uses the measured text and not the label's width, because Disposer stretches the label up to
  // the buttons.
  return FLabel->Left + TMVRetaillageObjet::LargeurTexteSelonPolice(FLabel->Font, FLabel->Caption) + 4;
}

int32_t TMVCustomPanelTitre::PositionAvantPermierBouton() const {
  // Custom buttons are placed last, so the last visible one is the leftmost of all and is tried
  // first. One at 248 gives 240, leaving 8 pixels before it.
  for (auto it = FBoutonsPerso.rbegin(); it != FBoutonsPerso.rend(); ++it)
    if (it->second && it->second->Visible) return it->second->Left - 8;
  for (TBoutonTitre b : KOrdrePremier) {
    if (b == btBasculeCours && !FBasculeCours) continue;
    if (b == btMaximiser) {
      // Only the visible button of the pair counts; with neither visible the search goes on.
      for (TBoutonTitre m : {btMaximiser, btRestaurer})
        if (FBoutons[m] && FBoutons[m]->Visible) return FBoutons[m]->Left - 8;
      continue;
    }
    if (FBoutons[b] && (b != btBasculeCours || FBoutons[b]->Visible)) return FBoutons[b]->Left - 8;
  }
  return 0;
}

// Mouse and hints of the band as a form's title.

TControl* TMVCustomPanelTitre::ChercherControlALaPosition(int32_t X, int32_t Y) const {
  // Walks back from the last child, so where two overlap the later one is found.
  for (int32_t i = ControlCount() - 1; i >= 0; --i) {
    TControl* c = Controls(i);
    if (c->Visible && c->BoundsRect().Contains(X, Y)) return c;
  }
  return nullptr;
}

void TMVCustomPanelTitre::MasquerHint() {
  FTimerHint->SetEnabled(false);
  FTimerMasquage->SetEnabled(false);
  FHintWindow = {};
}

void TMVCustomPanelTitre::OublierControleSouris() {
  if (FControleSouris) RemoveFreeNotification(FControleSouris);
  FControleSouris = nullptr;
  FCibleNonClient = nullptr;
  // MasquerHint uses the timers, which may not exist when this is called.
  if (FTimerHint) MasquerHint();
}

// Moves the hover from one child to another and sends them the leave and enter messages. The
// result is true when a TMVFlatBoutonImage was left or entered: label to button and button to
// label give true, label to empty band gives false.
bool TMVCustomPanelTitre::MouseMoveNonClient(int32_t X, int32_t Y) {
  TControl* cible = ChercherControlALaPosition(X, Y);
  // Stored before the early return, so that a hint shown later uses the latest position even when
  // the mouse stayed on the same control.
  FCibleNonClient = cible;
  FCurseur = ClientToScreen({X, Y});
  if (cible == FControleSouris) return false;
  bool resultat = false;
  if (TControl* avant = FControleSouris) {
    avant->Perform(CM_MOUSELEAVE, 0, 0);
    RemoveFreeNotification(avant);
    MasquerHint();
    resultat = dynamic_cast<TMVFlatBoutonImage*>(avant) != nullptr;
  }
  FControleSouris = cible;
  if (cible) {
    // Asks to be told if the control is destroyed, so that Notification can clear the pointers to
    // it. The request is withdrawn when the mouse leaves.
    FreeNotification(cible);
    cible->Perform(CM_MOUSEENTER, 0, 0);
    // Started on entry only; moving within the same control does not bring a hidden hint back.
    FTimerHint->SetEnabled(true);
    resultat = resultat || dynamic_cast<TMVFlatBoutonImage*>(cible) != nullptr;
  }
  return resultat;
}

void TMVCustomPanelTitre::MontrerHint(plat::Point ACurseur) {
  // Makes the timer fire once per entry, whether or not there is a hint to show.
  FTimerHint->SetEnabled(false);
  TControl* c = FCibleNonClient;
  if (!c || !c->Visible || c->Hint.empty()) return;
  FTimerMasquage->SetEnabled(true);
  FHintWindow = CreerHintWindow(HintWindowClass);
  FHintWindow->HintControl = c;
  FHintWindow->Color = ApplicationUi().HintColor;
  // The rectangle is computed for a width of at most 250 and then shifted to the cursor, which is
  // in screen coordinates.
  const plat::Rect r = FHintWindow->CalcHintRect(250, c->Hint, nullptr).Offset(ACurseur.X, ACurseur.Y);
  FHintWindow->ActivateHintData(r, c->Hint, TPossede<TObject>(Creer<TMVHintData>(FHintProprietes.get(), c)));
}

void TMVCustomPanelTitre::Notification(TControl* AComposant, TOperation AOperation) {
  TAvecTransmetteur<TMVCustomPanelArrondi>::Notification(AComposant, AOperation);
  if (AOperation != TOperation::opRemove) return;
  // Tested apart from FControleSouris, because both pointers can name the control being destroyed.
  if (AComposant == FCibleNonClient) FCibleNonClient = nullptr;
  if (AComposant == FControleSouris) {
    // Its hint window goes with it, released here once.
    FControleSouris = nullptr;
    MasquerHint();
  }
}
