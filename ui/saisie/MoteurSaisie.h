// The single-line edit engine: the text of an edit, its caret and
// selection, undo, the clipboard, an input mask, a password character, a
// maximum length and read-only. Every edit of the toolkit (the pack's
// edits, the pop-up entry fields) keeps its text here and only forwards
// its keys and characters, so that editing is written once.
//
// Positions are UTF-16 units, 0 to the text's length; the selection runs
// from `SelStart` for `SelLength` units, the caret at its moving end.
//
// Masks. A mask gives one position per character: "9" a digit, "#" a digit,
// a sign or a space, "L" a letter, "A" a letter or digit, "C" any
// character; every other character is a separator, written by the engine
// and never typed (a typed separator is dropped). "\" makes the next
// character a separator. A masked text always has the mask's length:
// positions not filled hold `Blanc` (a space by default). Typing replaces
// the position at the caret (skipping separators) and moves to the next
// one to fill; backspace and delete blank positions instead of removing
// them.
//
// The candidate check. Before any change of the text, `ControleTexte`
// (when set) is asked with the text the edit would then hold; when it
// answers false the change is dropped and nothing moves.
//
// Undo. Every change of the text keeps the state before it; `Undo` goes
// back one change at a time; `SetText` from the program clears the undo
// list.
//
// Thread contract: a plain object of the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/text/Text.h"
#include "platform/window/Window.h"
#include "ui/base/Focus.h"
#include "ui/base/Touches.h"


class TMasqueSaisie {
 public:
  TMasqueSaisie() = default;
  explicit TMasqueSaisie(const Chaine& AMasque);
  bool Vide() const { return FPositions.empty(); }
  int32_t Longueur() const { return static_cast<int32_t>(FPositions.size()); }
  // Whether position I is typed (not a separator).
  bool Saisie(int32_t I) const { return FPositions[static_cast<size_t>(I)].Classe != 0; }
  char16_t Separateur(int32_t I) const { return FPositions[static_cast<size_t>(I)].Separateur; }
  // Whether C may be typed at position I.
  bool Accepte(int32_t I, char16_t C) const;
  // The text of the mask with nothing typed.
  Chaine TexteVide(char16_t ABlanc) const;

 private:
  struct TPosition {
    char16_t Classe = 0;  // '9', '#', 'L', 'A', 'C'; 0 for a separator
    char16_t Separateur = 0;
  };
  std::vector<TPosition> FPositions;
};

class TMoteurSaisie {
 public:
  using TControleTexte = std::function<bool(const Chaine& ACandidat)>;

  const Chaine& Text() const { return FTexte; }
  // Sets the text as the program gives it (cut to `MaxLength`, fitted to
  // the mask), the caret at its end, nothing selected, the undo list
  // emptied. Not checked by `ControleTexte`.
  void SetText(const Chaine& ATexte);
  // What the edit shows: the text, or as many password characters.
  Chaine TexteAffiche() const;

  int32_t SelStart() const { return std::min(FAncre, FCaret); }
  int32_t SelLength() const { return std::abs(FCaret - FAncre); }
  int32_t CaretPos() const { return FCaret; }
  Chaine SelText() const { return FTexte.substr(static_cast<size_t>(SelStart()), static_cast<size_t>(SelLength())); }
  // Selects from AStart for ALength units (clamped to the text); the caret
  // goes to the selection's end.
  void SetSelection(int32_t AStart, int32_t ALength);
  void SelectAll() { SetSelection(0, static_cast<int32_t>(FTexte.size())); }
  bool AllSelected() const { return SelStart() == 0 && SelLength() == static_cast<int32_t>(FTexte.size()); }

  // Whether a character or key was taken (a refused one changes nothing).
  bool Caractere(char16_t AC);
  // Home, End, Left, Right (with Shift: the selection follows), Delete;
  // Ctrl with C, X, V, Z is copy, cut, paste, undo. False for other keys.
  bool Touche(uint32_t AKey, bool AShift, bool ACtrl, plat::Clipboard* AClipboard);

  bool CanUndo() const { return !FAnnulations.empty(); }
  void Undo();
  // Removes the selected text (blanks it under a mask).
  void ClearSelection();
  void CopyToClipboard(plat::Clipboard& AClipboard) const;
  void CutToClipboard(plat::Clipboard& AClipboard);
  void PasteFromClipboard(const plat::Clipboard& AClipboard);
  // Replaces the selection by ATexte as if typed (mask, length, check).
  bool Inserer(const Chaine& ATexte);

  int32_t MaxLength = 0;  // 0: no limit
  bool ReadOnly = false;
  char16_t PasswordChar = 0;  // 0: the text is shown
  char16_t Blanc = u' ';
  void SetMasque(const Chaine& AMasque);
  const TMasqueSaisie& Masque() const { return FMasque; }
  TControleTexte ControleTexte;
  // After every change of the text.
  std::function<void()> OnChange;

 private:
  struct TEtat {
    Chaine Texte;
    int32_t Ancre, Caret;
  };
  // Applies a candidate text: checked, kept for undo, OnChange fired.
  bool Appliquer(Chaine ACandidat, int32_t ACaret);
  int32_t ProchaineSaisie(int32_t I) const;
  int32_t Borne(int32_t I) const { return std::clamp(I, 0, static_cast<int32_t>(FTexte.size())); }

  Chaine FTexte;
  int32_t FAncre = 0, FCaret = 0;
  TMasqueSaisie FMasque;
  std::vector<TEtat> FAnnulations;
};
