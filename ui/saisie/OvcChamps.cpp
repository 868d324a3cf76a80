/*
 * Draws and edits single-line entry fields, and the pair of spin buttons that step a field's
 * number. The text, selection and caret live in the field's engine: keys and characters pass
 * through the inherited handlers first, then reach the engine, and a repaint is asked when it
 * returns true. The spinner holds no number of its own; a click reads the field's text, works out
 * the new value and writes it back through `SetText`.
 */
#include "ui/saisie/OvcChamps.h"

#include <algorithm>
#include <cwctype>

#include "ui/base/Focus.h"

namespace {
constexpr plat::Color KBordure = 0x7A7A7A;
}

TOvcBaseEntryField::TOvcBaseEntryField() {
  Color = 0xFFFFFF;
  TabStop = true;
}

void TOvcBaseEntryField::SetText(const Chaine& ATexte) {
  FMoteur.SetText(ATexte);
  Invalidate();
}

void TOvcBaseEntryField::SetPictureMask(const Chaine& AMasque) {
  FPictureMask = AMasque;
  FMoteur.SetMasque(AMasque);
}

bool TOvcBaseEntryField::WantsKey(uint32_t AKey) const {
  // The function is tested before it is called, since calling an empty std::function throws.
  if (AKey == VK_TAB) return VeutTabulation && VeutTabulation();
  return AKey == VK_RETURN || AKey == VK_ESCAPE || (AKey >= VK_LEFT && AKey <= VK_DOWN);
}

void TOvcBaseEntryField::KeyDown(uint16_t& AKey, TShiftState AShift) {
  TCustomControl::KeyDown(AKey, AShift);
  // A key set to 0 by the inherited call has been used already, so the engine must not act on it
  // again.
  if (AKey == 0) return;
  plat::Clipboard* presse = Fenetres() ? &Fenetres()->TheClipboard() : nullptr;
  if (FMoteur.Touche(AKey, AShift & ssShift, AShift & ssCtrl, presse)) Invalidate();
}

void TOvcBaseEntryField::KeyPress(char16_t& AKey) {
  TCustomControl::KeyPress(AKey);
  if (AKey == 0 || AKey == VK_RETURN || AKey == VK_ESCAPE || AKey == VK_TAB) return;
  if (FMoteur.Caractere(AKey)) Invalidate();
  // The character is marked as used even when the engine returned false for it.
  AKey = 0;
}

void TOvcBaseEntryField::Paint() {
  plat::Canvas& c = *Canvas();
  c.BrushColor = Color;
  c.Brush = plat::kBrushSolid;
  c.FillRect(ClientRect());
  if (AvecBordure) {
    c.BrushColor = KBordure;
    c.FrameRect(ClientRect());
  }
  c.CurrentFont = Font;
  const Chaine texte = TrimBlanks ? FMoteur.TexteAffiche() : FMoteur.TexteAffiche();
  const plat::Rect zone = ZoneTexte.IsEmpty() ? ClientRect() : ZoneTexte;
  c.Save();
  c.IntersectClipRect(zone);
  const int32_t y = zone.Top + (zone.Height() - c.Metrics().Height) / 2;
  // The selection on the highlight colour, the rest on the field's.
  const int32_t debut = FMoteur.SelStart(), fin = debut + FMoteur.SelLength();
  int32_t x = zone.Left;
  // Drawn one character at a time, as the colours may change at either end of the selection
  // (`debut` included, `fin` not).
  for (int32_t i = 0; i < static_cast<int32_t>(texte.size()); ++i) {
    const Chaine un(1, texte[static_cast<size_t>(i)]);
    const bool choisi = i >= debut && i < fin && Focused();
    c.BrushColor = choisi ? 0xD77800 : Color;
    c.CurrentFont.FontColor = choisi ? 0xFFFFFF : Font.FontColor;
    c.TextOut(x, y, un);
    x += c.TextWidth(un);
  }
  if (Focused() && FMoteur.SelLength() == 0) {
    const int32_t caret = zone.Left + c.TextWidth(texte.substr(0, static_cast<size_t>(FMoteur.CaretPos())));
    c.BrushColor = Font.FontColor;
    c.FillRect({caret, zone.Top + 1, caret + 1, zone.Bottom - 1});
  }
  c.Restore();
}

void TOvcSpinner::Paint() {
  plat::Canvas& c = *Canvas();
  c.BrushColor = 0xF0F0F0;
  c.Brush = plat::kBrushSolid;
  c.FillRect(ClientRect());
  c.BrushColor = 0xA0A0A0;
  const int32_t moitie = Height / 2;
  c.FrameRect({0, 0, Width, moitie});
  c.FrameRect({0, moitie, Width, Height});
  c.PenColor = 0x000000;
  const int32_t cx = Width / 2;
  // Rows 1, 3 and 5 pixels wide, growing downwards for the up arrow and upwards for the down one:
  // with a height of 20, rows 4, 5, 6 and rows 16, 15, 14.
  for (int32_t i = 0; i < 3; ++i) {
    c.MoveTo(cx - i, moitie / 2 - 1 + i);
    c.LineTo(cx + i + 1, moitie / 2 - 1 + i);
    c.MoveTo(cx - i, moitie + moitie / 2 + 1 - i);
    c.LineTo(cx + i + 1, moitie + moitie / 2 + 1 - i);
  }
}

void TOvcSpinner::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  TCustomControl::MouseDown(AButton, AShift, X, Y);
  if (AButton != mbLeft || !FocusedControl) return;
  // The number of the field, stepped by one (a text that is no number counts as 0).
  const Chaine& t = FocusedControl->Text();
  // Digits are gathered and other characters skipped: "-5" gives 5, then -5, and a click on the
  // upper half writes "-4".
  int64_t n = 0;
  bool negatif = false;
  for (char16_t ch : t) {
    if (ch == u'-') negatif = true;
    if (ch >= u'0' && ch <= u'9') n = n * 10 + (ch - u'0');
  }
  if (negatif) n = -n;
  n += Y < Height / 2 ? 1 : -1;
  std::string s = std::to_string(n);
  FocusedControl->SetText(Chaine(s.begin(), s.end()));
  (void)FocusedControl->SetFocus();
}
