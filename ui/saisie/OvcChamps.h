// Our own entry fields under the pop-up entries: a simple (text) field and
// a numeric field over the single-line edit engine, the controller they
// share and the spin buttons of a numeric field.
//
// A field keeps its text in a `TMoteurSaisie` (masks such as "9999" and
// "####", a password character, a maximum length). Its data type and
// picture mask are kept as given and passed to the engine: the picture
// mask becomes the engine's mask. The text is drawn in `ZoneTexte`, from
// its left edge, vertically centred.
//
// Keys: a field wants the arrows, Enter and Escape, and Tab when
// `VeutTabulation` says so (what the dialog manager asks); its `KeyDown`
// and `KeyPress` hand what nobody took to the engine (Home, End, Left,
// Right, Delete, Backspace, Ctrl+C, X, V, Z and characters).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/object/Possede.h"
#include "ui/base/Controls.h"
#include "ui/saisie/MoteurSaisie.h"

// The data types of the fields, passed through unchanged.
enum TOvcDataType : uint8_t { pftString, pftChar, pftBoolean, pftYesNo, pftLongInt, pftWord, pftInteger, pftByte,
                              pftShortInt, pftReal, pftExtended, pftDouble, pftSingle, pftComp, pftDate, pftTime };

// The controller of the fields: what they share (here, nothing beyond its
// identity: the key translations of our fields are their own).
class TOvcController : public TControl {};

class TOvcBaseEntryField : public TCustomControl {
 public:
  TOvcBaseEntryField();
  TMoteurSaisie& Moteur() { return FMoteur; }
  const Chaine& Text() const { return FMoteur.Text(); }
  void SetText(const Chaine& ATexte);
  TOvcDataType DataType = pftString;
  const Chaine& PictureMask() const { return FPictureMask; }
  void SetPictureMask(const Chaine& AMasque);
  bool AutoSelect = false;
  bool TrimBlanks = false;
  bool InsertPushes = true;
  bool PasswordMode = false;
  int32_t MaxLength() const { return FMoteur.MaxLength; }
  void SetMaxLength(int32_t ALongueur) { FMoteur.MaxLength = ALongueur; }
  TOvcController* Controller = nullptr;  // not owned
  // Where the text is drawn, in client coordinates.
  plat::Rect ZoneTexte;
  bool AvecBordure = false;
  // Whether the field keeps Tab (else it goes to the form).
  std::function<bool()> VeutTabulation;
  bool WantsKey(uint32_t AKey) const override;
  bool WantsChars() const override { return true; }
  // The caret at the start (nothing selected), or at the end.
  bool CaretAuDebut() const { return FMoteur.SelLength() == 0 && FMoteur.CaretPos() == 0; }
  bool CaretALaFin() const {
    return FMoteur.SelLength() == 0 && FMoteur.CaretPos() == static_cast<int32_t>(FMoteur.Text().size());
  }

 protected:
  void Paint() override;
  void KeyDown(uint16_t& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;

 private:
  TMoteurSaisie FMoteur;
  Chaine FPictureMask;
};

class TOvcCustomSimpleField : public TOvcBaseEntryField {};

class TOvcCustomNumericField : public TOvcBaseEntryField {
 public:
  TOvcCustomNumericField() { DataType = pftDouble; }
};

// Two spin buttons (up above down) for a field: a click on one steps its
// number by one and gives the field the focus.
class TOvcSpinner : public TCustomControl {
 public:
  TOvcBaseEntryField* FocusedControl = nullptr;  // not owned
  TOvcController* Controller = nullptr;          // not owned

 protected:
  void Paint() override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) override;
};
