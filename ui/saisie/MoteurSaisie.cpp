/*
 * Holds the text of a single-line edit and changes it by candidates: typing, pasting and deleting
 * build a modified copy and hand it to Appliquer, which checks it, records the old state for Undo,
 * stores it and fires OnChange. SetText and Undo write the text directly, without asking
 * ControleTexte. The selection is the span between FAncre and FCaret, in either order. Under a
 * mask the text keeps the mask's length, so edits overwrite or blank positions where a plain text
 * would grow or shrink.
 */
#include "ui/saisie/MoteurSaisie.h"

#include <algorithm>

namespace {

bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }

// Latin letters, accented ones of the Latin-1 and Latin Extended-A blocks
// included.
bool EstLettre(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
  // The range 0xC0 to 0x17F also contains the multiplication sign (0xD7) and the division sign
  // (0xF7), which are not letters.
  return c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7;
}

}  // namespace

TMasqueSaisie::TMasqueSaisie(const Chaine& AMasque) {
  for (size_t i = 0; i < AMasque.size(); ++i) {
    const char16_t c = AMasque[i];
    // The escaped character is stored with class 0, which marks a separator: "\99" gives a fixed
    // "9" followed by one digit position. A backslash at the very end has nothing to escape and
    // becomes a separator itself.
    if (c == u'\\' && i + 1 < AMasque.size()) {
      FPositions.push_back({0, AMasque[++i]});
    } else if (c == u'9' || c == u'#' || c == u'L' || c == u'A' || c == u'C') {
      FPositions.push_back({c, 0});
    } else {
      FPositions.push_back({0, c});
    }
  }
}

bool TMasqueSaisie::Accepte(int32_t I, char16_t C) const {
  switch (FPositions[static_cast<size_t>(I)].Classe) {
    case u'9': return EstChiffre(C);
    case u'#': return EstChiffre(C) || C == u'+' || C == u'-' || C == u' ';
    case u'L': return EstLettre(C);
    case u'A': return EstLettre(C) || EstChiffre(C);
    case u'C': return C >= u' ';
    default: return false;
  }
}

Chaine TMasqueSaisie::TexteVide(char16_t ABlanc) const {
  Chaine t;
  // The mask "99/99" with a space as blank gives "  /  ".
  for (const TPosition& p : FPositions) t += p.Classe ? ABlanc : p.Separateur;
  return t;
}

void TMoteurSaisie::SetMasque(const Chaine& AMasque) {
  FMasque = TMasqueSaisie(AMasque);
  // Refits the current text to the new mask. The caret ends up after the last position, where
  // typing under a mask is refused until the caret is moved back.
  SetText(FTexte);
}

void TMoteurSaisie::SetText(const Chaine& ATexte) {
  if (FMasque.Vide()) {
    FTexte = MaxLength > 0 && static_cast<int32_t>(ATexte.size()) > MaxLength ? ATexte.substr(0, static_cast<size_t>(MaxLength))
                                                                               : ATexte;
  } else {
    // Typed positions take the given characters that fit; separators are
    // the mask's whatever was given there.
    FTexte = FMasque.TexteVide(Blanc);
    // Characters are matched by position, not shifted past separators: "1234" under "99/99" gives
    // "12/4 ", the "3" being lost to the separator.
    for (int32_t i = 0; i < FMasque.Longueur() && i < static_cast<int32_t>(ATexte.size()); ++i)
      if (FMasque.Saisie(i) && FMasque.Accepte(i, ATexte[static_cast<size_t>(i)])) FTexte[static_cast<size_t>(i)] = ATexte[static_cast<size_t>(i)];
  }
  FAncre = FCaret = static_cast<int32_t>(FTexte.size());
  // Undo restores a stored text as it is, so states from before a mask change must not survive, or
  // the text could lose the mask's length.
  FAnnulations.clear();
}

Chaine TMoteurSaisie::TexteAffiche() const {
  // One password character per unit keeps the length, so caret and selection positions hold for
  // the shown text too.
  return PasswordChar ? Chaine(FTexte.size(), PasswordChar) : FTexte;
}

void TMoteurSaisie::SetSelection(int32_t AStart, int32_t ALength) {
  FAncre = Borne(AStart);
  // A negative length counts as 0, and both ends are clamped: on "ab", a start of 1 and a length
  // of 5 select just "b".
  FCaret = Borne(AStart + std::max(ALength, 0));
}

int32_t TMoteurSaisie::ProchaineSaisie(int32_t I) const {
  while (I < FMasque.Longueur() && !FMasque.Saisie(I)) ++I;
  // Equals Longueur() when no typed position is left; callers must check for that before indexing.
  return I;
}

bool TMoteurSaisie::Appliquer(Chaine ACandidat, int32_t ACaret) {
  if (ReadOnly) return false;
  if (ControleTexte && !ControleTexte(ACandidat)) return false;
  // The state is saved before the text is overwritten, selection included. A candidate equal to
  // the current text is accepted and moves the caret, but leaves no undo step and fires no
  // OnChange.
  if (ACandidat != FTexte) FAnnulations.push_back({FTexte, FAncre, FCaret});
  const bool change = ACandidat != FTexte;
  FTexte = std::move(ACandidat);
  // Borne clamps to the length of FTexte, so the new text must already be in place.
  FAncre = FCaret = Borne(ACaret);
  if (change && OnChange) OnChange();
  return true;
}

bool TMoteurSaisie::Inserer(const Chaine& ATexte) {
  if (ReadOnly) return false;
  const int32_t debut = SelStart();
  if (FMasque.Vide()) {
    Chaine t = FTexte;
    t.erase(static_cast<size_t>(debut), static_cast<size_t>(SelLength()));
    Chaine ajout = ATexte;
    if (MaxLength > 0) {
      // Room is counted after the selection is taken out: with a limit of 3, "abc" and "b"
      // selected, one unit is free, so inserting "xy" gives "axc".
      const int32_t place = std::max(MaxLength - static_cast<int32_t>(t.size()), 0);
      if (static_cast<int32_t>(ajout.size()) > place) ajout.resize(static_cast<size_t>(place));
    }
    if (ajout.empty() && !ATexte.empty()) return false;  // full
    t.insert(static_cast<size_t>(debut), ajout);
    return Appliquer(std::move(t), debut + static_cast<int32_t>(ajout.size()));
  }
  // Under a mask, characters replace the positions from the caret on; the
  // rest of the selection is blanked.
  Chaine t = FTexte;
  for (int32_t i = debut; i < SelStart() + SelLength(); ++i)
    if (FMasque.Saisie(i)) t[static_cast<size_t>(i)] = Blanc;
  int32_t i = debut;
  for (char16_t c : ATexte) {
    i = ProchaineSaisie(i);
    // One refused character drops the whole insertion, since the changes so far exist only in the
    // copy.
    if (i >= FMasque.Longueur() || !FMasque.Accepte(i, c)) return false;
    t[static_cast<size_t>(i++)] = c;
  }
  // The caret skips on to the next position to fill: after "12" under "99/99" it stands at 3, past
  // the separator.
  return Appliquer(std::move(t), ProchaineSaisie(i));
}

bool TMoteurSaisie::Caractere(char16_t AC) {
  // VK_BACK has the value 8, below the space, so it must be handled before control characters are
  // refused.
  if (AC == VK_BACK) {
    if (ReadOnly) return false;
    if (SelLength() > 0) {
      ClearSelection();
      return true;
    }
    if (FCaret == 0) return false;
    Chaine t = FTexte;
    // Under a mask the step back passes over separators: with "99/99" and the caret at 3, position
    // 1 is blanked and the caret goes there.
    int32_t i = FCaret - 1;
    if (FMasque.Vide()) {
      t.erase(static_cast<size_t>(i), 1);
    } else {
      while (i > 0 && !FMasque.Saisie(i)) --i;
      // The loop can stop at 0 on a mask that begins with separators; then nothing is blanked and
      // only the caret moves.
      if (FMasque.Saisie(i)) t[static_cast<size_t>(i)] = Blanc;
    }
    return Appliquer(std::move(t), i);
  }
  if (AC < u' ') return false;
  return Inserer(Chaine(1, AC));
}

void TMoteurSaisie::ClearSelection() {
  if (SelLength() == 0 || ReadOnly) return;
  Chaine t = FTexte;
  if (FMasque.Vide()) {
    t.erase(static_cast<size_t>(SelStart()), static_cast<size_t>(SelLength()));
  } else {
    for (int32_t i = SelStart(); i < SelStart() + SelLength(); ++i)
      if (FMasque.Saisie(i)) t[static_cast<size_t>(i)] = Blanc;
  }
  Appliquer(std::move(t), SelStart());
}

void TMoteurSaisie::CopyToClipboard(plat::Clipboard& AClipboard) const {
  // A password is never copied out.
  if (SelLength() > 0 && !PasswordChar) AClipboard.SetText(SelText());
}

void TMoteurSaisie::CutToClipboard(plat::Clipboard& AClipboard) {
  // A password is refused here as well, because CopyToClipboard would copy nothing and the text
  // would then be removed without a copy.
  if (ReadOnly || SelLength() == 0 || PasswordChar) return;
  CopyToClipboard(AClipboard);
  ClearSelection();
}

void TMoteurSaisie::PasteFromClipboard(const plat::Clipboard& AClipboard) {
  if (!AClipboard.Text()) return;
  // A single line: the text stops at its first line break.
  Chaine t = *AClipboard.Text();
  // Without a line break the search gives npos, and substr then keeps the whole text.
  t = t.substr(0, t.find_first_of(u"\r\n"));
  Inserer(t);
}

void TMoteurSaisie::Undo() {
  if (FAnnulations.empty()) return;
  const TEtat e = std::move(FAnnulations.back());
  FAnnulations.pop_back();
  FTexte = e.Texte;
  FAncre = e.Ancre;
  FCaret = e.Caret;
  if (OnChange) OnChange();
}

bool TMoteurSaisie::Touche(uint32_t AKey, bool AShift, bool ACtrl, plat::Clipboard* AClipboard) {
  auto deplacer = [&](int32_t AVers) {
    FCaret = Borne(AVers);
    // Leaving the anchor where it is makes the selection grow or shrink with the caret; without
    // Shift the anchor follows and the selection is empty.
    if (!AShift) FAncre = FCaret;
    return true;
  };
  if (ACtrl) {
    switch (AKey) {
      case u'C':
        if (AClipboard) CopyToClipboard(*AClipboard);
        return true;
      case u'X':
        if (AClipboard) CutToClipboard(*AClipboard);
        return true;
      case u'V':
        if (AClipboard) PasteFromClipboard(*AClipboard);
        return true;
      case u'Z':
        Undo();
        return true;
      case u'A':
        SelectAll();
        return true;
      // Other keys held with Ctrl go on to the switch below, so Ctrl+Left moves like Left.
      default: break;
    }
  }
  switch (AKey) {
    case VK_HOME: return deplacer(0);
    case VK_END: return deplacer(static_cast<int32_t>(FTexte.size()));
    // Without Shift, a selection is left at its edge instead of moving by one: with units 0 to 2
    // selected, Left goes to 0 and Right to 2.
    case VK_LEFT: return deplacer(!AShift && SelLength() > 0 ? SelStart() : FCaret - 1);
    case VK_RIGHT: return deplacer(!AShift && SelLength() > 0 ? SelStart() + SelLength() : FCaret + 1);
    case VK_DELETE:
      if (ReadOnly) return false;
      if (SelLength() == 0) {
        if (FCaret >= static_cast<int32_t>(FTexte.size())) return false;
        // Deleting one character is clearing a selection of one, from the caret to the unit after
        // it.
        FAncre = FCaret + 1;
      }
      ClearSelection();
      return true;
    default: return false;
  }
}
