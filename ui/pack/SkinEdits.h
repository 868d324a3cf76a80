// The skin pack's edits: a single-line edit over the toolkit's edit engine
// (ui/saisie), and its kinds: with an input mask, for a password, for
// numbers (with bounds, and with spin keys), for dates (a mask from the
// short date format and a drop-down calendar).
//
// Input: keys go to the engine (Shift and Ctrl followed from their own key
// messages), characters through `KeyPress` (which may drop or change them)
// and the engine's candidate check, `ControleTexte`. A release of the right
// button builds the context menu (`CreatePopupMenu`, none in the pack) and
// opens it at the press. A character goes through `KeyPress`, then
// `OnKeyPress` (either may drop it, setting it to 0). Losing the focus
// calls `DoExit`, then `OnExit`. The clipboard is
// the window system's; without a window there is none.
//
// Drawing: the skin object "edit" (its state picture, its "texte" font)
// or, without one, a white box with a grey frame; the text inside the
// content rectangle, scrolled so that the caret shows, the selection on
// the system's highlight colour, and a caret while focused.
//
// Thread contract: main thread only.
#pragma once

#include "platform/time/DateTime.h"
#include "ui/base/Menus.h"
#include "ui/pack/SkinControl.h"
#include "ui/pack/bsCalendar.h"
#include "ui/saisie/MoteurSaisie.h"

class TbsSkinEdit : public TbsSkinCustomControl {
 public:
  TbsSkinEdit();
  ~TbsSkinEdit() override;

  const Chaine& Text() const { return FMoteur.Text(); }
  void SetText(const Chaine& ATexte);
  TMoteurSaisie& Moteur() { return FMoteur; }
  const TMoteurSaisie& Moteur() const { return FMoteur; }
  bool ReadOnly() const { return FMoteur.ReadOnly; }
  void SetReadOnly(bool AValeur) { FMoteur.ReadOnly = AValeur; }
  int32_t SelStart() const { return FMoteur.SelStart(); }
  int32_t SelLength() const { return FMoteur.SelLength(); }
  Chaine SelText() const { return FMoteur.SelText(); }
  void SetSelection(int32_t AStart, int32_t ALength);
  void SelectAll();
  bool CanUndo() const { return FMoteur.CanUndo(); }
  void Undo();
  void ClearSelection();
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  // The window system's clipboard; nil without a window.
  plat::Clipboard* PressePapiers() const { return Fenetres() ? &Fenetres()->TheClipboard() : nullptr; }
  // The first character shown.
  int32_t PremierCaractereVisible() const { return FDecalage; }

  TNotifyEvent OnChange;
  // The context menu (owned); nil for none.
  TPopupMenu* PopupMenu() const { return FPopupMenu.get(); }
  void SetPopupMenu(TPossede<TPopupMenu> AMenu) { FPopupMenu = std::move(AMenu); }

  void WndProc(TMessage& AMessage) override;

 protected:
  // Builds the context menu before it opens; the pack has none.
  virtual void CreatePopupMenu() {}
  // A character typed, before the engine; 0 drops it.
  void KeyPress(char16_t& AKey) override {}
  // A key pressed, before the engine; true when handled.
  using TbsSkinCustomControl::KeyDown;
  virtual bool KeyDown(uint32_t AKey) { return false; }
  // The candidate check of every change of the text.
  virtual bool ControleTexte(const Chaine& ACandidat) { return true; }
  // The focus was lost.
  virtual void DoExit() {}
  // The text changed (typed or set).
  virtual void Change();
  void PaintUnskinned(plat::Canvas& ACanvas) override;
  void PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet) override;

 private:
  void DessinerTexte(plat::Canvas& ACanvas, plat::Rect AZone, const plat::Font& APolice);
  // Scrolls so that the caret is shown.
  void SuivreCurseur();
  plat::Rect Zone() const;
  TMoteurSaisie FMoteur;
  TPossede<TPopupMenu> FPopupMenu;
  int32_t FDecalage = 0;
  bool FShift = false, FCtrl = false, FFocus = false;
};

class TbsSkinMaskEdit : public TbsSkinEdit {
 public:
  const Chaine& EditMask() const { return FMasque; }
  void SetEditMask(const Chaine& AMasque);

 private:
  Chaine FMasque;
};

// Shows only `PasswordChar` ("*") for each character.
class TbsSkinPasswordEdit : public TbsSkinEdit {
 public:
  TbsSkinPasswordEdit() { Moteur().PasswordChar = u'*'; }
};

enum TbsValueType : uint8_t { vtInteger, vtFloat };

// Numbers: digits, a minus sign first and, for floating values, the
// system's decimal separator are typed. `Value` is kept within
// [`MinValue`, `MaxValue`] when they differ; on focus loss the text is read
// (a text that is no number keeps the value) and written again from the
// value.
class TbsSkinNumericEdit : public TbsSkinEdit {
 public:
  TbsSkinNumericEdit();
  double MinValue = 0, MaxValue = 0;
  TbsValueType ValueType = vtInteger;
  int32_t Decimal = 2;  // digits after the separator of floating values
  double Value() const { return FValue; }
  void SetValue(double AValeur);
  // The text read as a number of `ValueType`; nothing when it is none.
  std::optional<double> LireTexte() const;

 protected:
  void KeyPress(char16_t& AKey) override;
  void DoExit() override;
  Chaine TexteDeValeur(double AValeur) const;

 private:
  double FValue = 0;
};

// Up and Down change the value by `Increment`.
class TbsSkinSpinEdit : public TbsSkinNumericEdit {
 public:
  double Increment = 1;

 protected:
  using TbsSkinNumericEdit::KeyDown;
  bool KeyDown(uint32_t AKey) override;
};

using TDate = TDateTime;

class TbsSkinMonthCalendar;

// A date in the system's short date format, typed under a mask made from
// it (its digits as "9"). A complete text that is a date sets `Date` and
// fires `OnDateChange`. `DropDown` opens the calendar the factory makes
// under the edit; a day clicked there becomes the date.
class TbsSkinDateEdit : public TbsSkinMaskEdit {
 public:
  TbsSkinDateEdit();
  ~TbsSkinDateEdit() override;
  TDate Date() const { return FDate; }
  void SetDate(TDate ADate);
  bool ButtonMode = false;
  TNotifyEvent OnDateChange;
  void DropDown();
  void CloseUp();
  // The drop-down calendar; nil until first opened.
  TbsSkinMonthCalendar* Calendrier() const { return FCalendrier.get(); }
  // The date written in the short date format.
  static Chaine TexteDeDate(TDate ADate);
  // The mask of the short date format ("dd/mm/yyyy" gives "99/99/9999").
  static Chaine MasqueDate();

 protected:
  // The factory of the drop-down calendar.
  virtual TPossede<TbsSkinMonthCalendar> CreerCalendrier();
  // The calendar, made when needed.
  TbsSkinMonthCalendar& CalendrierCree();
  void Change() override;

 private:
  TDate FDate;
  TPossede<TbsSkinMonthCalendar> FCalendrier;
  bool FChangementInterne = false;
};
