// The program's dialog box: a borderless rounded form with a title band at
// the top, a body that hosts one frame, and a right-aligned row of standard
// buttons at the bottom.
//
// Buttons. `TMVBDBouton` names the eleven standard buttons (ordinal values
// 0 to 10), `TMVBDBoutons` a set of them in 16 bits (bit n for the value n).
// The dialog records the button that closed it (`DernierBoutonClique`,
// `MVBAucun` until then); `BoutonEnModalResult` turns it into a modal
// result, which callers read instead of the form's own.
//
// Building (`InitialiserBoite`, called once by `CreerBoite` when the dialog
// has been constructed): double buffering; a rounded outline of radius 8,
// its own (not the parent's), a border 2 pixels wide in "Violette"'s
// CouleurFoncee; border width 8, no border, 424 × 211 outside, key preview,
// centred on the screen; Escape and the drag handler; the title band
// (`CreerTitre`); the body panel (not rounded, the parent's colour, aligned
// to the client area); the dialog in "Violette"'s CouleurClaire, the title
// text; the buttons (created from `MVBInterrompre` down to `MVBYes`, each as
// wide as `LargeurDuBouton`, tab order by ordinal), the row sized: 30 high,
// 1 + the buttons' widths wide (+ 2 a button without skin), the dialog at
// least that + 16 wide; the buttons placed from the right edge leftwards,
// touching when skinned, 2 apart without skin; the frame (`ClassOfCadre`)
// or the default body (300 × 100, `RetaillerBoite`).
//
// Coordinates: the dialog's client area lies inside its border width (8
// pixels on each side); its children are placed in the form's window at
// the client position + the border width.
//
// Body size (`ClientHeight`, `ClientWidth`): the client area less the title
// band (its top + height + 4) when shown, the button row (its height + 4)
// when buttons are shown, and twice the body panel's border width when the
// body panel is rounded. Writing adds them back. While they work the
// client-size flags are set and `Resize` does nothing.
//
// Closing: a button sets `DernierBoutonClique` and sends the dialog the
// system close command; Escape (through key preview) and the title band's
// close button do the same with the escape button (`MVBCancel`, else
// `MVBNoToAll`, else `MVBNo`, else `MVBFermer`), the close button firing
// `OnBoutonFermerTitreClick` too. Any other way of closing leaves
// `MVBAucun` (answer 0). A press on the dialog's background or on its title
// band releases the capture and sends the system move command.
//
// The inherited `Color`, `BorderWidth`, `BorderIcons` and `BorderStyle`
// are hidden, for the product's other programs that set them, behind
// string properties that read "Inutilisé" and ignore writes.
//
// Thread contract: main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "foundation/object/Ressources.h"
#include "ui/base/Forms.h"
#include "ui/base/Graphics.h"
#include "ui/controles/BoutonSkin.h"
#include "ui/controles/PanelArrondi.h"
#include "ui/controles/PanelTitre.h"
#include "ui/controles/PanelTitreSkin.h"
#include "ui/dessin/Arrondi.h"
#include "ui/dialogues/Frame.h"
#include "ui/habillage/MVbsSkinData.h"
#include "ui/habillage/Skinnable.h"

enum TMVBDBouton : uint8_t {
  MVBAucun, MVBYes, MVBYesToAll, MVBNo, MVBNoToAll, MVBCancel, MVBOK, MVBRetry, MVBFermer, MVBCreer, MVBInterrompre,
};
inline constexpr size_t KNombreBoutonsDialogue = 11;

// A set of buttons, bit n for the value n.
class TMVBDBoutons {
 public:
  constexpr TMVBDBoutons() = default;
  constexpr TMVBDBoutons(std::initializer_list<TMVBDBouton> ABoutons) {
    for (TMVBDBouton b : ABoutons) FBits = static_cast<uint16_t>(FBits | (1u << b));
  }
  static constexpr TMVBDBoutons DepuisBits(uint16_t ABits) {
    TMVBDBoutons s;
    s.FBits = static_cast<uint16_t>(ABits & 0x7FF);
    return s;
  }
  constexpr bool Contient(TMVBDBouton ABouton) const { return (FBits >> ABouton) & 1u; }
  constexpr void Ajouter(TMVBDBouton ABouton) { FBits = static_cast<uint16_t>(FBits | (1u << ABouton)); }
  constexpr void Retirer(TMVBDBouton ABouton) { FBits = static_cast<uint16_t>(FBits & ~(1u << ABouton)); }
  constexpr bool Vide() const { return FBits == 0; }
  constexpr uint16_t Bits() const { return FBits; }
  friend constexpr bool operator==(TMVBDBoutons, TMVBDBoutons) = default;

 private:
  uint16_t FBits = 0;
};
static_assert(sizeof(TMVBDBoutons) == 2);

ZV_RESSOURCE(SMsgDlgYes, u"&Oui");
ZV_RESSOURCE(SMsgDlgNo, u"&Non");
ZV_RESSOURCE(SMsgDlgClose, u"&Fermer");
ZV_RESSOURCE(SMVBoutonOuiPourTous, u"Oui pour tous");
ZV_RESSOURCE(SMVBoutonNonPourTous, u"Non pour tous");
ZV_RESSOURCE(SMVBoutonAnnuler, u"&Annuler");
ZV_RESSOURCE(SMVBoutonValider, u"&Valider");
ZV_RESSOURCE(SMVBoutonReessayer, u"&Réessayer");
ZV_RESSOURCE(SMVBoutonCreer, u"&Créer");
ZV_RESSOURCE(SMVBoutonInterrompre, u"&Interrompre");
ZV_RESSOURCE(SInutilise, u"Inutilisé");

// The caption of a button (empty for `MVBAucun`) in the current language.
Chaine TitreBoutonDialogue(TMVBDBouton ABouton);
TModalResult BoutonEnModalResult(TMVBDBouton ABouton);

// What a dialog is built with (`CreerBoite`).
struct TArgumentsBoite {
  TMVBDBoutons Boutons;
  Chaine Titre;
  TMVCustomFrameClass ClasseCadre = nullptr;
  const TPicture* Image = nullptr;  // copied
  TMVbsSkinData* SkinData = nullptr;
};

class TMVCustomBoiteDeDialogue : public TArrondissable<TSkinnable<TForm, TMVCustomSkinnable>> {
  using Base = TArrondissable<TSkinnable<TForm, TMVCustomSkinnable>>;

 public:
  // A dialog without buttons, title, frame, image or skin; the arguments
  // of `CreerBoite` are given by the derived classes' constructors.
  TMVCustomBoiteDeDialogue() = default;
  explicit TMVCustomBoiteDeDialogue(TArgumentsBoite AArguments) : FArguments(std::move(AArguments)) {}
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // Builds the dialog (see above); the virtual steps in their order.
  virtual void CreerBoite(const TArgumentsBoite& AArguments);
  virtual void InitialiserBoite(const TArgumentsBoite& AArguments);
  virtual TPossede<TMVCustomPanelTitre> CreerTitre();
  virtual TMVFlatBoutonImage* AjouterUnBoutonDansTitre(int32_t APosition, const Chaine& ANomBouton);
  virtual void SupprimerUnBoutonDansTitre(const Chaine& ANomBouton);
  // Shows the dialog modally; True: the caller frees it.
  virtual bool Afficher(bool ATraiter);

  TMVCustomFrame* Cadre() const { return FCadre.get(); }
  TMVBDBouton DernierBoutonClique() const { return FDernierBoutonClique; }
  TMVBDBouton BoutonFocused() const;
  void SetBoutonFocused(TMVBDBouton ABouton);
  TMVCustomSkinnable* MVSkinInformations() const { return Compagnon(); }
  bool SansDfmAssocie = true;
  bool AvecTitre() const { return FTitreVisible; }
  void SetAvecTitre(bool AValeur);
  const Chaine& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const Chaine& AIdentifiant);
  int32_t ClientHeight();
  void SetClientHeight(int32_t AValeur);
  int32_t ClientWidth();
  void SetClientWidth(int32_t AValeur);

  // The buttons.
  TMVBDBoutons Boutons() const { return FBoutonsVisibles; }
  void SetBoutons(TMVBDBoutons ABoutons);
  TMVbsSkinButton* Bouton(TMVBDBouton ABouton) const { return FBoutons[ABouton].get(); }
  TMVBDBouton BoutonEchappement() const;
  TPanel* PanelBoutons() const { return FPanelBoutons.get(); }
  TMVCustomPanelTitre* Titre() const { return FTitre.get(); }
  TMVCustomPanelArrondi* PanelAffichage() const { return FPanelAffichage.get(); }
  int32_t LargeurMinimale() const { return FLargeurMinimale; }

  TMVCustomFrameClass ClassOfCadre() const { return FCadre ? FCadre->ClasseFrame() : nullptr; }
  void SetClassOfCadre(TMVCustomFrameClass AClasse);
  void RetaillerBoite();
  // Lays the title band, the button row, the body and its frame out again.
  virtual void Resize();
  // Places the buttons again (a change of skin).
  void PlacerBoutons();
  void DimensionnerPanelBoutons();

  // The nearest dialog among the parents of a control; nil otherwise.
  static TMVCustomBoiteDeDialogue* GetBoiteDeDialogueParent(TObject* AObject);

  // The hidden form properties.
  Chaine LireColor() const { return LoadResString(SInutilise); }
  void EcrireColor(const Chaine&) {}
  Chaine LireBorderWidth() const { return LoadResString(SInutilise); }
  void EcrireBorderWidth(const Chaine&) {}
  Chaine LireBorderIcons() const { return LoadResString(SInutilise); }
  void EcrireBorderIcons(const Chaine&) {}
  Chaine LireBorderStyle() const { return LoadResString(SInutilise); }
  void EcrireBorderStyle(const Chaine&) {}

  TNotifyEvent OnBoutonAideTitreClick, OnBoutonFermerTitreClick, OnBoutonConfigurationTitreClick;

  // The title band's text, buttons and picture.
  Chaine Caption() const { return FTitre ? FTitre->Titre() : Chaine(); }
  void SetCaption(const Chaine& ATitre) {
    if (FTitre) FTitre->SetTitre(ATitre);
  }
  bool Aide() const { return FTitre && FTitre->BoutonAide(); }
  void SetAide(bool AValeur) {
    if (FTitre) FTitre->SetBoutonAide(AValeur);
  }
  bool Configuration() const { return FTitre && FTitre->BoutonConfiguration(); }
  void SetConfiguration(bool AValeur) {
    if (FTitre) FTitre->SetBoutonConfiguration(AValeur);
  }
  bool BoutonFermerTitre() const { return FTitre && FTitre->BoutonFermer(); }
  void SetBoutonFermerTitre(bool AValeur) {
    if (FTitre) FTitre->SetBoutonFermer(AValeur);
  }
  void SetImage(const TGraphic* AImage) {
    if (FTitre) FTitre->SetImage(AImage);
  }

  // The form's own border width and client area (the body excluded).
  int32_t LargeurBord() const { return FLargeurBord; }
  int32_t LargeurClienteForme() const { return Width - 2 * FLargeurBord; }
  int32_t HauteurClienteForme() const { return Height - 2 * FLargeurBord; }
  // The area the body is aligned into, in client coordinates.
  plat::Rect AdjustClientRect() const;

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void WndProc(TMessage& AMessage) override;
  void Invalidate();

 protected:
  // The construction step the constructors lead to (`CreerBoite` here).
  virtual void Construire() { CreerBoite(FArguments); }
  void PaintWindow(plat::Canvas& ADC) override;
  // The settings every title band of a dialog takes.
  void ReglerTitre(TMVCustomPanelTitre& ATitre);
  // The handlers.
  void ClicBouton(TMVBDBouton ABouton);
  void FermerParEchappement();
  void SurToucheEchappement(TObject* ASender, uint16_t& AKey, TShiftState AShift);
  void Glisser(TObject* ASender, TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y);
  void ClicAide(TObject* ASender);
  void ClicFermerTitre(TObject* ASender);
  void ClicConfiguration(TObject* ASender);
  void SetHauteurClienteForme(int32_t AValeur);
  void SetLargeurClienteForme(int32_t AValeur);
  void FixerLargeurMinimale(int32_t AValeur);
  bool Habille() const { return const_cast<TMVCustomBoiteDeDialogue*>(this)->GetMVSkinData() != nullptr; }

  TArgumentsBoite FArguments;
  TPossede<TMVCustomPanelTitre> FTitre;
  bool FTitreVisible = true;
  TPossede<TMVCustomPanelArrondi> FPanelAffichage;
  TPossede<TMVCustomFrame> FCadre;
  TMVBDBoutons FBoutonsVisibles;
  TPossede<TPanel> FPanelBoutons;
  int32_t FLeftDernierBouton = 0;
  std::array<TPossede<TMVbsSkinButton>, KNombreBoutonsDialogue> FBoutons;
  std::array<int32_t, KNombreBoutonsDialogue> FTailleBoutons{};
  std::array<bool, KNombreBoutonsDialogue> FBoutonsActifs{};
  std::array<Chaine, KNombreBoutonsDialogue> FTitresBoutons;
  TMVBDBouton FDernierBoutonClique = MVBAucun;
  Chaine FIdentifiantAide;
  std::optional<plat::Region> FRegion;
  uint32_t FDiamArrondis = 8;
  bool FInClientHeight = false, FInClientWidth = false;
  bool FConstruit = false;
  bool FDoubleBuffered = false;
  int32_t FLargeurBord = 8;
  int32_t FLargeurMinimale = 0;
  bool FDansResize = false;

 private:
  void LibererBoutons();
  void CreerBoutons();
};

// The dialog whose settings are published (for the forms designed with
// it); the title band's settings are the base's.
class TMVBoiteDeDialogueGenerale : public TMVCustomBoiteDeDialogue {
 public:
  using TMVCustomBoiteDeDialogue::TMVCustomBoiteDeDialogue;
};

// The skinned dialog: its title band is a dialog band, active with the
// window; a skin gives the dialog its CouleurLight and the border its
// CouleurFoncee, and places the buttons again.
class TMVCustomSkinBoiteDeDialogue : public TMVBoiteDeDialogueGenerale {
 public:
  using TMVBoiteDeDialogueGenerale::TMVBoiteDeDialogueGenerale;
  void InitialiserBoite(const TArgumentsBoite& AArguments) override;
  TPossede<TMVCustomPanelTitre> CreerTitre() override;
  void WndProc(TMessage& AMessage) override;

 protected:
  void AppliquerCouleursSkin(TMVbsSkinData* ASkinData);
};

class TMVSkinBoiteDeDialogue : public TMVCustomSkinBoiteDeDialogue {
 public:
  TMVSkinBoiteDeDialogue(const Chaine& ATitre, TMVCustomFrameClass AClassOfFrame, TMVbsSkinData* ASkinData)
      : TMVCustomSkinBoiteDeDialogue(TArgumentsBoite{{}, ATitre, AClassOfFrame, nullptr, ASkinData}) {}
  TMVSkinBoiteDeDialogue(const Chaine& ATitre, TMVCustomFrameClass AClassOfFrame, const TPicture* AImage,
                         TMVbsSkinData* ASkinData)
      : TMVCustomSkinBoiteDeDialogue(TArgumentsBoite{{}, ATitre, AClassOfFrame, AImage, ASkinData}) {}
  TMVSkinBoiteDeDialogue(TMVBDBoutons ABoutons, const Chaine& ATitre, TMVCustomFrameClass AClassOfFrame,
                         TMVbsSkinData* ASkinData)
      : TMVCustomSkinBoiteDeDialogue(TArgumentsBoite{ABoutons, ATitre, AClassOfFrame, nullptr, ASkinData}) {}
  TMVSkinBoiteDeDialogue(TMVBDBoutons ABoutons, const Chaine& ATitre, TMVCustomFrameClass AClassOfFrame,
                         const TPicture* AImage, TMVbsSkinData* ASkinData)
      : TMVCustomSkinBoiteDeDialogue(TArgumentsBoite{ABoutons, ATitre, AClassOfFrame, AImage, ASkinData}) {}
};
