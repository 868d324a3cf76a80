// The toolkit's check boxes and radio buttons: a flat square (circle) in
// the colours of the colour set, a hatched third state, a caption that may
// wrap, sizing to the caption and a focus frame.
//
// A click (`Click`: mouse, Space or Enter released on a focused check box,
// the caption's accelerator) runs `Basculer`: a check box goes unchecked →
// grayed (with `AllowGrayed`) or checked, checked → unchecked, grayed →
// checked; a radio button becomes checked (a checked one stays so). Every
// change through `SetChecked` or `SetState` runs `NotifierClic`: OnClick
// (a radio button only when it became checked, after it unchecked the other
// radio buttons of its parent with its `GroupeIndex`); `InitialiserChecked`
// and `InitialiserEtat` change the state without it. A radio button that
// gets the focus from a window other than itself or a plain
// `TMVCustomRadioButton` (a window's class is its control's) is clicked.
//
// Sizing with `AutoSize`, T the height of "W" in the font: a check box is
// max(square height, h + 2) + 4 high and a + square width + 14 wide (less
// 12 without caption), where, without `WordWrap`, h = T and a the caption's
// width, and with it a = width − square width − 14 (+ 12 without caption)
// and h the caption's height broken at a (at least T); a radio button
// likewise with its circle and 12 for 14 (no change without caption).
//
// Painting: the background (the parent's picture when `Transparent`, else
// the colour), the square at x = 1, y = (T + 6 − its height) div 2, framed
// in `CouleurCadre` (`CouleurInactive` disabled) and filled with
// `CouleurClick` while the left button is held, else `CouleurFondcadre`
// when enabled; the mark centred in it in `CouleurCoche` (`CouleurInactive`
// disabled): a filled rectangle checked, hatching grayed, a dot for a radio
// button; the caption from square width + 6 to width − 6 (disabled: a check
// box in `CouleurInactive`, a radio button in `CouleurCadre`); the focus
// frame when `AfficherFocus`. A disabled radio button shows its circle's
// outline only. The platform offers no right-to-left layout, so the
// mirrored drawing is never used.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

#include "ui/base/Focus.h"
#include "ui/base/Graphics.h"
#include "ui/habillage/Skinnable.h"

enum TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };

class TMVCustomCBRB : public TCustomControl {
 public:
  TMVCustomCBRB();
  ~TMVCustomCBRB() override;
  bool Checked() const { return FChecked; }
  void SetChecked(bool AChecked);
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState AState);
  void InitialiserChecked(bool AChecked);
  void InitialiserEtat(TCheckBoxState AState);
  bool AllowGrayed = false;
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AAutoSize);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AWordWrap);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool ATransparent);
  bool ParentColor = true;

  plat::Color CouleurCoche() const { return FCouleurCoche; }
  plat::Color CouleurCadre() const { return FCouleurCadre; }
  plat::Color CouleurFondcadre() const { return FCouleurFondcadre; }
  plat::Color CouleurInactive() const { return FCouleurInactive; }
  plat::Color CouleurClick() const { return FCouleurClick; }
  void SetCouleurCoche(plat::Color ACouleur) { Changer(FCouleurCoche, ACouleur); }
  void SetCouleurCadre(plat::Color ACouleur) { Changer(FCouleurCadre, ACouleur); }
  void SetCouleurFondcadre(plat::Color ACouleur) { Changer(FCouleurFondcadre, ACouleur); }
  void SetCouleurInactive(plat::Color ACouleur) { Changer(FCouleurInactive, ACouleur); }
  void SetCouleurClick(plat::Color ACouleur) { Changer(FCouleurClick, ACouleur); }
  // Held while the left button is down on it.
  bool CliqueGauche() const { return FCliqueGauche; }
  // The colour painted: the parent's with ParentColor.
  plat::Color CouleurFond() const { return ParentColor && Parent() ? Parent()->Color : Color; }

  void Click() override;
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void WndProc(TMessage& AMessage) override;
  // After loading from a form.
  void Loaded();

  virtual bool AfficherFocus() const { return TabStop && Focused(); }
  virtual void NotifierClic() = 0;
  virtual void Basculer() = 0;
  virtual bool ClicAuClavier() const = 0;

 protected:
  virtual void Resize() {}
  // The natural size of the control for its caption (sizing's steps 1 and
  // 2): the caption's height h, and the width and height.
  struct TTailleNaturelle {
    int32_t T, h, Largeur, Hauteur;
  };
  TTailleNaturelle TailleNaturelle(int32_t ACadreLargeur, int32_t ACadreHauteur, int32_t AEspace,
                                   bool AAjusterSansLegende) const;
  // Steps 1, 4 and 5 of the painting around the square and the mark.
  void PeindreFondEtTexte(TBitmap& ABitmap, const TTailleNaturelle& ATaille, int32_t ACadreLargeur,
                          plat::Color ACouleurTexteInactif, bool ALegendeVideElargit);
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) override;
  void KeyUp(uint16_t& AKey, TShiftState AShift) override;
  void FocusGained(plat::WindowId AAvant) override;
  void FocusLost() override;
  bool FEnCreation = true;
  bool FChecked = false;
  TCheckBoxState FState = cbUnchecked;

 private:
  void Changer(plat::Color& AChamp, plat::Color AValeur) {
    AChamp = AValeur;
    Invalidate();
  }
  void RetaillerSiPossible();
  bool FAutoSize = true, FWordWrap = false, FTransparent = false, FCliqueGauche = false, FRetaille = false;
  plat::Color FCouleurCoche, FCouleurCadre, FCouleurFondcadre = 0xFFFFFF, FCouleurInactive, FCouleurClick;
};

class TMVCustomCheckBox : public TMVCustomCBRB {
 public:
  TMVCustomCheckBox();
  int32_t HauteurCadre() const { return FHauteurDessinCadre; }
  int32_t LargeurCadre() const { return FLargeurDessinCadre; }
  int32_t HauteurCoche() const { return FHauteurDessinCoche; }
  int32_t LargeurCoche() const { return FLargeurDessinCoche; }
  void SetHauteurCadre(int32_t AValeur);
  void SetLargeurCadre(int32_t AValeur);
  void SetHauteurCoche(int32_t AValeur);
  void SetLargeurCoche(int32_t AValeur);
  void NotifierClic() override;
  void Basculer() override;
  bool ClicAuClavier() const override { return true; }

 protected:
  void Resize() override;
  void Paint() override;

 private:
  int32_t FHauteurDessinCadre = 11, FLargeurDessinCadre = 11, FHauteurDessinCoche = 7, FLargeurDessinCoche = 7;
  bool FDessinEnCours = false;
};

class TMVCheckBox : public TMVCustomCheckBox {};

class TMVCustomRadioButton : public TMVCustomCBRB {
 public:
  TMVCustomRadioButton();
  int32_t GroupeIndex = 0;
  int32_t DiametreBouton() const { return FDiametreCadre; }
  int32_t DiametreCoche() const { return FDiametreCoche; }
  void SetDiametreBouton(int32_t AValeur);
  void SetDiametreCoche(int32_t AValeur);
  void NotifierClic() override;
  void Basculer() override;
  bool ClicAuClavier() const override { return false; }

 protected:
  void Resize() override;
  void Paint() override;
  void FocusGained(plat::WindowId AAvant) override;

 private:
  int32_t FDiametreCadre = 11, FDiametreCoche = 5;
};

// The skinned check box and radio button: on receiving a skin, unless
// ParentColor the colour becomes the set's CouleurLight, the mark its
// CouleurFoncee, the held inside (check box only) its CouleurMoyen1, and,
// with UseSkinFont, the font the skin's font of MF_CHECKBOX (MF_RADIO).
class TMVSkinCheckBox : public TSkinnable<TMVCustomCheckBox, TMVCustomSkinnable> {
 public:
  TMVSkinCheckBox();
};

class TMVSkinRadioButton : public TSkinnable<TMVCustomRadioButton, TMVCustomSkinnable> {
 public:
  TMVSkinRadioButton();
};
