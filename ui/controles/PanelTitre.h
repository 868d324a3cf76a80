// The title band of the toolkit's windows and panels: a rounded panel with
// an icon, a title that wraps and may grow the band, and a row of 18 × 18
// image buttons on the right (close, full screen, maximise/restore,
// configuration, help, pin, contact, photo, assistant, the course toggle,
// then the named custom buttons), on a two-colour gradient.
//
// A standard button exists while its flag is set (`SetBouton`), each with
// its glyph (`AffecterGlyphBouton...`, bitmap resources of the same names
// here), its group for the toggles and its click event. Every addition or
// removal lays the band out again (removing a custom button too).
//
// Layout (`Disposer`, after each resize): from the right edge a, each
// present button in the order above at a − 26 (a becoming its left); the
// icon at 8; the label from the icon's right + 8 (or 8), as wide as the
// room left (at least 0), as high as its wrapped text; with `VertAutoSize`
// the band takes the label's height + 8, at least 22, firing
// `SurHauteurChange` (old, new) when that changes it; then the vertical
// positions by `VerticalAlignment`.
//
// Hints of the band's buttons when it is the title of a rounded form
// (`MouseMoveNonClient`): the control under the mouse gets CM_MOUSEENTER
// and CM_MOUSELEAVE; a hint timer (the application's hint pause) shows a
// window of `HintWindowClass` for it, a hide timer (the hide pause, at most
// 2500 ms) releases it. The band hears of that control's end: it then stops
// both timers and forgets the window, released once.
//
// No form is ever written here, so `SansDfmAssocie` has nothing to
// suppress; it is kept for the product's other programs.
//
// Thread contract: main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ui/base/HintWindow.h"
#include "ui/base/StdCtrls.h"
#include "ui/base/Timer.h"
#include "ui/controles/FlatBoutonImage.h"
#include "ui/controles/Hints.h"
#include "ui/controles/PanelArrondi.h"

enum TBoutonTitre : uint8_t {
  btFermer, btPleinEcran, btMaximiser, btRestaurer, btConfiguration, btAide, btPunaise, btContact, btPhoto,
  btAssistant, btBasculeCours,
};
inline constexpr size_t KNombreBoutonsTitre = 11;

using TChangementHauteurTitreEvent = std::function<void(TObject* ASender, int32_t AAncienne, int32_t ANouvelle)>;

class TMVCustomPanelTitre : public TAvecTransmetteur<TMVCustomPanelArrondi> {
 public:
  TMVCustomPanelTitre();
  ~TMVCustomPanelTitre() override;
  void BeforeDestruction() override;

  // The standard buttons by their flag (maximise: both buttons).
  bool Bouton(TBoutonTitre ABouton) const;
  void SetBouton(TBoutonTitre ABouton, bool APresent);
  TMVFlatBoutonImage* ControleBouton(TBoutonTitre ABouton) const { return FBoutons[ABouton].get(); }
  TMVFlatBoutonImage* ControleBoutonAide() const { return ControleBouton(btAide); }
#define ZV_BOUTON_TITRE(Nom, Id)                                 \
  bool Bouton##Nom() const { return Bouton(Id); }                \
  void SetBouton##Nom(bool APresent) { SetBouton(Id, APresent); }
  ZV_BOUTON_TITRE(Fermer, btFermer)
  ZV_BOUTON_TITRE(PleinEcran, btPleinEcran)
  ZV_BOUTON_TITRE(Maximiser, btMaximiser)
  ZV_BOUTON_TITRE(Configuration, btConfiguration)
  ZV_BOUTON_TITRE(Aide, btAide)
  ZV_BOUTON_TITRE(Punaise, btPunaise)
  ZV_BOUTON_TITRE(Contact, btContact)
  ZV_BOUTON_TITRE(Photo, btPhoto)
  ZV_BOUTON_TITRE(Assistant, btAssistant)
#undef ZV_BOUTON_TITRE
  bool BasculeCours() const { return FBasculeCours; }
  void SetBasculeCours(bool AValeur);
  bool AfficherCoursSelection() const { return FAfficherCoursSelection; }
  void SetAfficherCoursSelection(bool AValeur);
  void AffecterGraphicBasculeCours(const TGraphic* AGraphic);
  void SetVisibiliteMaximiser(bool AMaximiserVisible);

  // The click events, one per standard button (maximise and restore share one).
  TNotifyEvent OnFermerClick, OnPleinEcranClick, OnMaximiserClick, OnConfigurationClick, OnAideClick, OnPunaiseClick,
      OnContactClick, OnPhotoClick, OnAssistantClick, OnBasculeCoursClick;

  // Hints: a present button takes the text (shown when not empty).
  void SetHintBouton(TBoutonTitre ABouton, const Chaine& AHint);
  const Chaine& HintBoutonAide() const { return FHintBoutonAide; }
  void SetHintBoutonAide(const Chaine& AHint);
  const Chaine& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const Chaine& AIdentifiant);
  // Enabled and down states of present buttons (False when absent).
  bool BoutonEnabled(TBoutonTitre ABouton) const;
  void SetBoutonEnabled(TBoutonTitre ABouton, bool AEnabled);
  bool BoutonDown(TBoutonTitre ABouton) const;
  void SetBoutonDown(TBoutonTitre ABouton, bool ADown);

  // Custom buttons, by name (case not considered).
  TMVFlatBoutonImage* AjouterUnBouton(int32_t APosition, const Chaine& ANomBouton);
  void SupprimerUnBouton(const Chaine& ANomBouton);
  bool BoutonPersoExiste(const Chaine& ANomBoutonPerso) const;
  int32_t NombreBoutonsPerso() const { return static_cast<int32_t>(FBoutonsPerso.size()); }

  Chaine Titre() const { return FLabel->Caption; }
  void SetTitre(const Chaine& ATitre);
  TLabel& Label() const { return *FLabel; }
  TAlignment AlignementTitre() const { return FLabel->Alignment; }
  void SetVerticalAlignment(TVerticalAlignment AValeur);
  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AValeur);
  TChangementHauteurTitreEvent SurHauteurChange;

  // The icon: copied; an empty picture takes the icon away.
  void SetImage(const TGraphic* AGraphic);
  TImage* ControleImage() const { return FImageControle.get(); }
  plat::Color ImageTransparentColor() const { return FImageTransparentColor; }
  void SetImageTransparentColor(plat::Color ACouleur);
  bool Degrade() const { return FDegrade; }
  void SetDegrade(bool AValeur);
  plat::Color CouleurDebutDegrade() const { return FCouleurDebutDegrade; }
  plat::Color CouleurFinDegrade() const { return FCouleurFinDegrade; }
  void SetCouleursDegrade(plat::Color ADebut, plat::Color AFin);
  THintWindowClass HintWindowClass = &TMVHintBulle::Classe;
  TMVHintProprietes& HintProprietes() const { return *FHintProprietes; }
  TObject* Information = nullptr;
  bool SansDfmAssocie = false;

  int32_t PositionApresTexte() const;
  int32_t PositionAvantPermierBouton() const;
  TControl* ChercherControlALaPosition(int32_t X, int32_t Y) const;
  bool MouseMoveNonClient(int32_t X, int32_t Y);
  TControl* ControleSousSouris() const { return FControleSouris; }
  THintWindow* HintWindow() const { return FHintWindow.get(); }
  TTimer& MinuterieHint() const { return *FTimerHint; }
  TTimer& MinuterieMasquage() const { return *FTimerMasquage; }
  // The hint timer's end: the hint of the control under the cursor.
  void MontrerHint(plat::Point ACurseur);

  void SetEnabled(bool AEnabled) override;
  void WndProc(TMessage& AMessage) override;

  // The glyph of each standard button (a bitmap resource here).
  virtual void AffecterGlyphBoutonAide();
  virtual void AffecterGlyphBoutonAssistant();
  virtual void AffecterGlyphBoutonFermer();
  virtual void AffecterGlyphBoutonConfiguration();
  virtual void AffecterGlyphBoutonPleinEcran();
  virtual void AffecterGlyphBoutonPhoto();
  virtual void AffecterGlyphBoutonPunaise();
  virtual void AffecterGlyphBoutonContact();

 protected:
  void Resize() override;
  void PaintWindow(plat::Canvas& ADC) override;
  void Notification(TControl* AComposant, TOperation AOperation) override;
  void Disposer();
  void Degrader(plat::Canvas& ADC);

 private:
  TPossede<TMVFlatBoutonImage> CreerBouton(TBoutonTitre ABouton);
  void ClicBouton(TBoutonTitre ABouton);
  void OublierControleSouris();
  void MasquerHint();
  TPossede<TLabel> FLabel;
  TPossede<TImage> FImageControle;
  std::array<TPossede<TMVFlatBoutonImage>, KNombreBoutonsTitre> FBoutons;
  std::vector<std::pair<Chaine, TPossede<TMVFlatBoutonImage>>> FBoutonsPerso;
  TPossede<TTimer> FTimerHint, FTimerMasquage;
  TPossede<TMVHintProprietes> FHintProprietes;
  TPossede<THintWindow> FHintWindow;
  TControl* FControleSouris = nullptr;
  TControl* FCibleNonClient = nullptr;
  plat::Point FCurseur;  // the last non-client mouse position, on the desktop
  TPossede<TGraphic> FImage;
  bool FBasculeCours = false, FAfficherCoursSelection = true, FVertAutoSize = true, FDegrade = true;
  bool FDisposition = false;
  plat::Color FImageTransparentColor = 0xFF00FF, FCouleurDebutDegrade = 0x0000FF, FCouleurFinDegrade = 0x008000;
  Chaine FHintBoutonAide, FIdentifiantAide;
};

class TMVPanelTitre : public TMVCustomPanelTitre {};
