/*
 * Runs the edits: window messages become calls to the input engine, after which the text is
 * scrolled to the caret and repainted. The engine calls back into the control to judge a candidate
 * text and to report a change, and `Change` is the point where scrolling, repainting and events
 * meet. The number and date edits keep a value beside the text: they write the text from the value
 * when it is set, and read the value back from the text on leaving the field or when the date is
 * complete.
 */
#include "ui/pack/SkinEdits.h"

#include <algorithm>
#include <cmath>

#include "platform/text/FormatSettings.h"
#include "platform/text/Numbers.h"
#include "platform/time/DateTimeText.h"
#include "ui/base/Popup.h"
#include "ui/pack/SkinPanels.h"

namespace {

constexpr uint32_t KToucheHaut = 0x26, KToucheBas = 0x28;

// The width of a text in a font, through the toolkit's engine.
int32_t Largeur(const plat::Font& APolice, const Chaine& ATexte) {
  // Nothing is drawn here: the one-pixel bitmap only gives the canvas something to stand on while
  // it measures.
  plat::Bitmap b(1, 1);
  TCanvas c(b);
  c.CurrentFont = APolice;
  return c.TextWidth(ATexte);
}

}  // namespace

TbsSkinEdit::TbsSkinEdit() {
  SetSkinDataName(u"edit");
  Color = 0xFFFFFF;
  // Both callbacks hold `this`, so the control must stay at its address while the engine lives.
  // They call virtual methods, which is how the overrides of derived edits are reached.
  FMoteur.ControleTexte = [this](const Chaine& c) { return ControleTexte(c); };
  FMoteur.OnChange = [this] { Change(); };
}

TbsSkinEdit::~TbsSkinEdit() = default;

void TbsSkinEdit::SetText(const Chaine& ATexte) {
  FMoteur.SetText(ATexte);
  Change();
}

void TbsSkinEdit::SetSelection(int32_t AStart, int32_t ALength) {
  FMoteur.SetSelection(AStart, ALength);
  SuivreCurseur();
  Invalidate();
}

void TbsSkinEdit::SelectAll() { SetSelection(0, static_cast<int32_t>(Text().size())); }

void TbsSkinEdit::Undo() { FMoteur.Undo(); }

void TbsSkinEdit::ClearSelection() { FMoteur.ClearSelection(); }

void TbsSkinEdit::CutToClipboard() {
  // Without a window there is no clipboard, and a cut then leaves the text alone instead of losing
  // it.
  if (plat::Clipboard* pp = PressePapiers()) FMoteur.CutToClipboard(*pp);
}

void TbsSkinEdit::CopyToClipboard() {
  if (plat::Clipboard* pp = PressePapiers()) FMoteur.CopyToClipboard(*pp);
}

void TbsSkinEdit::PasteFromClipboard() {
  if (plat::Clipboard* pp = PressePapiers()) FMoteur.PasteFromClipboard(*pp);
}

void TbsSkinEdit::Change() {
  // The scroll is corrected before the event, so a handler already sees the new first visible
  // character.
  SuivreCurseur();
  Invalidate();
  if (OnChange) OnChange(this);
}

plat::Rect TbsSkinEdit::Zone() const {
  const TbsObjetSkin* o = SkinObjet();
  const TbsEtatSkin* e = o ? o->Etat(u"normal") : nullptr;
  if (!e) return {2, 2, Width - 2, Height - 2};
  const plat::Rect& c = o->RectContenu;
  // The right and bottom margins are those of the state picture, kept at any size. With a picture
  // 20 wide and a content right edge of 17, the margin is 3, so an edit 80 wide ends its text at
  // 77.
  return {c.Left, c.Top, Width - (e->Rect.Width() - c.Right), Height - (e->Rect.Height() - c.Bottom)};
}

void TbsSkinEdit::SuivreCurseur() {
  const Chaine t = FMoteur.TexteAffiche();
  const int32_t caret = FMoteur.CaretPos();
  // A caret left of the first visible character pulls the scroll back to itself.
  FDecalage = std::min(FDecalage, caret);
  const int32_t largeur = std::max(Zone().Width(), 1);
  // Drops characters on the left until the part up to the caret fits. With 6-pixel characters, a
  // zone of 60 and the caret at 12, the widths go 72, 66, 60 and the scroll stops at 2.
  while (FDecalage < caret &&
         Largeur(Font, t.substr(static_cast<size_t>(FDecalage), static_cast<size_t>(caret - FDecalage))) > largeur)
    ++FDecalage;
  // Back to the left while what follows still fits (a shorter text, a
  // wider edit).
  while (FDecalage > 0 && Largeur(Font, t.substr(static_cast<size_t>(FDecalage - 1))) <= largeur) --FDecalage;
}

void TbsSkinEdit::DessinerTexte(plat::Canvas& ACanvas, plat::Rect AZone, const plat::Font& APolice) {
  // The displayed text is used for drawing and measuring alike, so the widths match a password's
  // stars.
  const Chaine t = FMoteur.TexteAffiche();
  const auto morceau = [&](int32_t de, int32_t a) {
    return t.substr(static_cast<size_t>(de), static_cast<size_t>(std::max(a - de, 0)));
  };
  ACanvas.Save();
  ACanvas.IntersectClipRect(AZone);
  ACanvas.CurrentFont = APolice;
  if (!Enabled) ACanvas.CurrentFont.FontColor = 0x808080;
  ACanvas.Brush = plat::kBrushClear;
  const int32_t y = AZone.Top + (AZone.Height() - ACanvas.FontPixelHeight()) / 2;
  const int32_t n = static_cast<int32_t>(t.size());
  // The selection is cut to the visible part: 2 to 8 with a scroll of 5 becomes 5 to 8, and the
  // run before it is empty. `std::clamp` needs the scroll to be no greater than the length.
  const int32_t s0 = std::clamp(FMoteur.SelStart(), FDecalage, n);
  const int32_t s1 = std::clamp(FMoteur.SelStart() + FMoteur.SelLength(), FDecalage, n);
  const int32_t xa = AZone.Left + ACanvas.TextWidth(morceau(FDecalage, s0));
  const int32_t xb = xa + ACanvas.TextWidth(morceau(s0, s1));
  ACanvas.TextOut(AZone.Left, y, morceau(FDecalage, s0));
  if (s1 > s0) {
    ACanvas.Brush = plat::kBrushSolid;
    ACanvas.BrushColor = plat::SystemColour(plat::SystemColor::kHighlight);
    ACanvas.FillRect({xa, AZone.Top, xb, AZone.Bottom});
    ACanvas.Brush = plat::kBrushClear;
    // The colour is put back after the selected run, because the run behind it uses the same
    // canvas font.
    const plat::Color avant = ACanvas.CurrentFont.FontColor;
    ACanvas.CurrentFont.FontColor = plat::SystemColour(plat::SystemColor::kHighlightText);
    ACanvas.TextOut(xa, y, morceau(s0, s1));
    ACanvas.CurrentFont.FontColor = avant;
  }
  ACanvas.TextOut(xb, y, morceau(s1, n));
  // A selection replaces the caret, so the line is drawn only when nothing is selected.
  if (FFocus && FMoteur.SelLength() == 0) {
    const int32_t x = AZone.Left + ACanvas.TextWidth(morceau(FDecalage, FMoteur.CaretPos()));
    ACanvas.Pen = plat::kPenSolid;
    ACanvas.PenColor = APolice.FontColor;
    ACanvas.MoveTo(x, AZone.Top);
    ACanvas.LineTo(x, AZone.Bottom);
  }
  ACanvas.Restore();
}

void TbsSkinEdit::PaintUnskinned(plat::Canvas& ACanvas) {
  TbsSkinCustomControl::PaintUnskinned(ACanvas);
  DessinerTexte(ACanvas, Zone(), Font);
}

void TbsSkinEdit::PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet) {
  TbsSkinCustomControl::PaintSkinned(ACanvas, AObjet);
  plat::Font police = Font;
  // The search does not stop at a match, so the last "texte" font wins; without one the control's
  // own font stays.
  for (const TbsPoliceSkin& p : AObjet.Polices)
    if (p.Role == u"texte") police = p.Police;
  DessinerTexte(ACanvas, Zone(), police);
}

void TbsSkinEdit::WndProc(TMessage& AMessage) {
  switch (AMessage.Msg) {
    case plat::kWmKeyDown: {
      const uint32_t touche = static_cast<uint32_t>(AMessage.WParam);
      if (touche == VK_SHIFT) {
        FShift = true;
      } else if (touche == VK_CONTROL) {
        FCtrl = true;
      } else if (!KeyDown(touche)) {
        FMoteur.Touche(touche, FShift, FCtrl, PressePapiers());
        SuivreCurseur();
        Invalidate();
      }
      return;
    }
    case plat::kWmKeyUp:
      if (AMessage.WParam == VK_SHIFT) FShift = false;
      if (AMessage.WParam == VK_CONTROL) FCtrl = false;
      return;
    case plat::kWmChar: {
      char16_t c = static_cast<char16_t>(AMessage.WParam);
      KeyPress(c);
      // `KeyPress` works on this local copy by reference. Once it is 0, neither the event nor the
      // engine gets the character.
      if (c && OnKeyPress) OnKeyPress(this, c);
      if (c) FMoteur.Caractere(c);
      SuivreCurseur();
      Invalidate();
      return;
    }
    case plat::kWmSetFocus:
      FFocus = true;
      Invalidate();
      return;
    case plat::kWmKillFocus:
      // After the focus has gone, key releases are sent elsewhere, so Shift or Ctrl would
      // otherwise remain set on return.
      FFocus = FShift = FCtrl = false;
      // `DoExit` runs before the event so that a handler finds a number already read, bounded and
      // rewritten.
      DoExit();
      if (OnExit) OnExit(this);
      Invalidate();
      return;
    case plat::kWmLButtonDown:
      if (HandleAllocated()) Fenetres()->SetFocus(Handle());
      return;
    case plat::kWmRButtonUp: {
      CreatePopupMenu();
      // The menu is tested after the factory call, which may just have made it.
      if (!FPopupMenu || !HandleAllocated()) return;
      const plat::Point p = plat::ParamPoint(AMessage.LParam);
      const plat::Rect ici = Fenetres()->ScreenBounds(Handle());
      FPopupMenu->PopupComponent = this;
      // The message holds window coordinates and the menu wants screen ones: a release at (5, 4)
      // in an edit at (110, 60) opens it at (115, 64).
      FPopupMenu->Popup(ici.Left + p.X, ici.Top + p.Y);
      return;
    }
    default: TbsSkinCustomControl::WndProc(AMessage);
  }
}

void TbsSkinMaskEdit::SetEditMask(const Chaine& AMasque) {
  FMasque = AMasque;
  Moteur().SetMasque(AMasque);
  Invalidate();
}

// `ValueType` already has its initial value here, so the text is "0". Changing `ValueType` or
// `Decimal` later does not rewrite the text until the next `SetValue`.
TbsSkinNumericEdit::TbsSkinNumericEdit() { SetText(TexteDeValeur(0)); }

Chaine TbsSkinNumericEdit::TexteDeValeur(double AValeur) const {
  // Halves round away from zero, in the text only: setting 2.5 shows "3" while the value remains
  // 2.5, until a focus loss reads 3 back.
  if (ValueType == vtInteger) return plat::IntToStr(std::llround(AValeur));
  return plat::FloatToStrF(AValeur, plat::FloatFormat::Fixed, 15, Decimal, plat::SystemFormatSettings());
}

std::optional<double> TbsSkinNumericEdit::LireTexte() const {
  if (ValueType == vtFloat) {
    double v = 0;
    if (plat::TryStrToFloat(Text(), v, plat::SystemFormatSettings())) return v;
    return std::nullopt;
  }
  int64_t v = 0;
  // A double holds integers exactly only up to 2^53; larger ones may be rounded.
  if (plat::TryStrToInt64(Text(), v)) return static_cast<double>(v);
  return std::nullopt;
}

void TbsSkinNumericEdit::SetValue(double AValeur) {
  // Equal bounds, as at the start, mean no limit. Taking the smaller and larger of the two also
  // accepts swapped bounds, which `std::clamp` alone does not allow.
  if (MaxValue != MinValue) AValeur = std::clamp(AValeur, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
  FValue = AValeur;
  SetText(TexteDeValeur(AValeur));
}

// Filters typed characters only. Pasted text does not pass here and is judged when `LireTexte`
// reads it.
void TbsSkinNumericEdit::KeyPress(char16_t& AKey) {
  const char16_t separateur = plat::SystemFormatSettings().DecimalSeparator;
  const bool chiffre = AKey >= u'0' && AKey <= u'9';
  if (chiffre || AKey == VK_BACK || AKey == u'-') return;
  if (ValueType == vtFloat && AKey == separateur && Text().find(separateur) == Chaine::npos) return;
  AKey = 0;
}

void TbsSkinNumericEdit::DoExit() { SetValue(LireTexte().value_or(FValue)); }

bool TbsSkinSpinEdit::KeyDown(uint32_t AKey) {
  if (AKey != KToucheHaut && AKey != KToucheBas) return false;
  // `SetValue` applies the bounds, so a step of 5 from 98 with a maximum of 100 stops at 100.
  SetValue(Value() + (AKey == KToucheHaut ? Increment : -Increment));
  return true;
}

Chaine TbsSkinDateEdit::MasqueDate() {
  Chaine m;
  for (char16_t c : plat::SystemFormatSettings().ShortDateFormat) {
    if (c == u'd' || c == u'm' || c == u'y') {
      m += u'9';
    } else {
      // Characters with a meaning in a mask are escaped to stand for themselves: "dd A mm" gives
      // "99 \A 99".
      if (c == u'9' || c == u'#' || c == u'L' || c == u'A' || c == u'C' || c == u'\\') m += u'\\';
      m += c;
    }
  }
  return m;
}

Chaine TbsSkinDateEdit::TexteDeDate(TDate ADate) {
  return plat::FormatDateTime(plat::SystemFormatSettings().ShortDateFormat, ADate);
}

TbsSkinDateEdit::TbsSkinDateEdit() { SetEditMask(MasqueDate()); }

TbsSkinDateEdit::~TbsSkinDateEdit() = default;

void TbsSkinDateEdit::SetDate(TDate ADate) {
  const TDate d = plat::DateOf(ADate);
  const bool change = !(d == FDate);
  FDate = d;
  // `SetText` ends in `Change`, which would parse the text and could fire the event as well; the
  // flag leaves the single event to the end of this method.
  FChangementInterne = true;
  SetText(TexteDeDate(d));
  FChangementInterne = false;
  if (change && OnDateChange) OnDateChange(this);
}

void TbsSkinDateEdit::Change() {
  TbsSkinMaskEdit::Change();
  // A blank still in the text means the mask is not filled, so there is no date to read yet.
  if (FChangementInterne || Text().find(Moteur().Blanc) != Chaine::npos) return;
  TDateTime d;
  // An impossible date leaves the last good one in place, and retyping the same date fires
  // nothing.
  if (!plat::TryStrToDate(Text(), d) || d == FDate) return;
  FDate = d;
  if (OnDateChange) OnDateChange(this);
}

TPossede<TbsSkinMonthCalendar> TbsSkinDateEdit::CreerCalendrier() {
  // The popup wrapper supplies the `IPopup` that `DropDown` and `CloseUp` look for; a calendar
  // without it would not be shown.
  return CreerPossede<TPopupDe<TbsSkinMonthCalendar>>();
}

TbsSkinMonthCalendar& TbsSkinDateEdit::CalendrierCree() {
  if (!FCalendrier) {
    FCalendrier = CreerCalendrier();
    FCalendrier->OnNumberClick = [this](TObject*) {
      SetDate(FCalendrier->Date());
      CloseUp();
    };
  }
  return *FCalendrier;
}

void TbsSkinDateEdit::DropDown() {
  if (!HandleAllocated()) return;
  TbsSkinMonthCalendar& c = CalendrierCree();
  // A date value of 0 counts as none, and the calendar then opens on today.
  c.SetDate(FDate.Value != 0 ? FDate : AujourdhuiCalendrier());
  if (auto* p = dynamic_cast<IPopup*>(&c)) {
    const plat::Rect ici = Fenetres()->ScreenBounds(Handle());
    p->Montrer(*Fenetres(), ici.Left, ici.Bottom);
  }
}

void TbsSkinDateEdit::CloseUp() {
  // Casting a null pointer gives null, so closing before the first opening does nothing.
  if (auto* p = dynamic_cast<IPopup*>(FCalendrier.get())) p->Cacher();
}
