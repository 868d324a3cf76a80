// The toolkit's push button, on the skin pack's control: states, keys,
// mouse, toggle groups, the default and cancel roles, and the drawing of
// its skinned states.
//
// Width. With `CharteGraphique` the button takes `LargeurDuBouton` (the
// caption's width plus 30 up to 25 characters, plus 60 beyond, at least
// 75) whenever its caption or font changes: right-aligned
// (`GroupeAlignement`) it keeps its right edge. Buttons of one parent with
// one `GroupeAlignementIndex` (not -1) stay packed: sorted by left (the
// child order among equal lefts), right-aligned ones from the last but one
// down to the first, those at or left of the button that changed touch the
// next one with their right edge; left-aligned ones from the second to the
// last, those at or right of it touch the previous one with their left
// edge.
//
// Groups. A button of a group (`GroupIndex` not 0) takes no focus; down,
// it puts the other down buttons of its group and parent up unless
// `AllowAllUp`. A press puts an up toggle down and presses it at once; with
// `AllowAllUp`, releasing the mouse over a down toggle that was pressed
// while down puts it up and presses it.
//
// Keys (a focusable button): Space down puts it down, Space up releases and
// presses it, Enter presses it. Dialog keys: Enter presses the active
// button (the focused button, or the `Default` one when the focus is on no
// button); Escape a focusable `Cancel` button that can take the focus,
// without a shift key. The caption's accelerator focuses and presses it.
//
// Mouse: a press first focuses a focusable button (clicks held off
// meanwhile); a press that leaves it without the focus is ignored. A plain
// button is pressed when the left button is released inside it.
//
// Pressing (`ButtonClick`): the form's modal result takes `ModalResult`
// (a focusable button), then the action or `OnClick` runs.
//
// Drawing. The pressed look is down with the mouse in, or focused and not
// held by the mouse, or in a group. Without a skin object: a frame of
// $800000 filled with $B59285 (pressed look) or $D2BDB6 (mouse in or
// focused), else a frame of the button-shadow colour on the button face.
// With the skin's "button" object: the parent's background, then the
// state's picture ("inactif" only when the skin has one; the pressed look
// "enfonce", mouse in "actif", else "normal") with magenta left out, drawn
// by the object's resize mode, or stretched without `UseSkinSize`; the
// caption and glyph in the content rectangle, in the state's font colour
// (bold pressed or with the mouse in); glyph number 3 pressed (more than
// two), 4 mouse in (more than three), 2 disabled (two or more), else 1. A
// focused button gets a white frame round the content rectangle grown by
// 1, 3 (mouse in) or 5 (pressed look). The pack computes no size here: the
// button keeps its own.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>

#include "ui/base/Actions.h"
#include "ui/base/Focus.h"
#include "ui/base/Forms.h"
#include "ui/habillage/Skinnable.h"
#include "ui/pack/SkinControl.h"

enum TLeftRight : uint8_t { taLeftJustifyLR, taRightJustifyLR };

class TMVbsSkinButton : public TSkinnable<TbsSkinCustomControl, TMVBSCustomSkinnable> {
 public:
  TMVbsSkinButton();

  int32_t LargeurDuBouton() const;
  bool CharteGraphique() const { return FCharteGraphique; }
  void SetCharteGraphique(bool AValeur);
  TLeftRight GroupeAlignement() const { return FGroupeAlignement; }
  void SetGroupeAlignement(TLeftRight AValeur);
  int32_t GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
  void SetGroupeAlignementIndex(int32_t AValeur);

  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t AValeur);
  bool CanFocused() const { return FCanFocused; }
  void SetCanFocused(bool AValeur);
  bool Down() const { return FDown; }
  void SetDown(bool AValeur);
  bool AllowAllUp = false;
  bool Default() const { return FDefault; }
  void SetDefault(bool AValeur);
  bool Cancel = false;
  TModalResult ModalResult = mrNone;
  bool UseSkinSize = true;
  // Whether Enter would press it.
  bool Active() const { return FActive; }
  bool MouseIn() const { return FMouseIn; }
  bool PressedLook() const;

  TBitmap& Glyph() { return *FGlyph; }
  void SetGlyph(const TBitmap& AGlyph);
  int32_t NumGlyphs = 1;
  int32_t Margin = -1;
  int32_t Spacing = 0;
  int32_t Layout = 0;  // glyph left

  // The linked action (not owned); the button's OnClick is the action's
  // OnExecute when it had none.
  TCustomAction* Action() const { return FAction; }
  void SetAction(TCustomAction* AAction);

  virtual void ButtonClick();
  void Click() override;
  bool WantsKey(uint32_t AKey) const override { return AKey == VK_RETURN && FCanFocused; }
  void WndProc(TMessage& AMessage) override;

  // What the skin object gave (GetSkinData).
  Chaine FontName;
  int32_t FontHeight = 8;
  uint8_t FontStyle = 0;
  plat::Color FontColor = 0, ActiveFontColor = 0, DownFontColor = 0, DisabledFontColor = 0;

 protected:
  void GetSkinData() override;
  void Paint() override;
  void PaintUnskinned(plat::Canvas& ACanvas) override;
  void PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet) override;
  void KeyDown(uint16_t& AKey, TShiftState AShift) override;
  void KeyUp(uint16_t& AKey, TShiftState AShift) override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void FocusGained(plat::WindowId AAvant) override;
  void FocusLost() override;

 private:
  void AjusterLargeur();
  void TasserGroupe();
  int32_t NumeroGlyphe() const;
  void DessinerContenu(plat::Canvas& ACanvas, const plat::Rect& AContenu, const TFont& APolice);
  bool FActive = false, FDefault = false, FCanFocused = true, FDown = false, FMouseIn = false, FMouseDown = false;
  bool FClicksDisabled = false, FAllowAllUpCheck = false, FOnClickDeLAction = false;
  int32_t FGroupIndex = 0;
  TPossede<TBitmap> FGlyph = CreerPossede<TBitmap>();
  TCustomAction* FAction = nullptr;
  bool FCharteGraphique = true;
  TLeftRight FGroupeAlignement = taRightJustifyLR;
  int32_t FGroupeAlignementIndex = -1;
  TbsEtatSkin FNormal, FActif, FEnfonce, FInactif;
};
