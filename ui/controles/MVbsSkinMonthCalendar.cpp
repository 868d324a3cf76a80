/*
 * Draws and drives a month calendar with a band on top that holds a month combo and a year spin,
 * plus a popup variant with rounded corners. A choice in the combo, the spin or the day grid ends
 * in SetDate, which holds the date within the bounds. UpdateCalendar goes the other way and copies
 * the date into the combo and the spin, with FMiseAJour set so that their change events do not
 * come back as user input. Painting, hit testing and RectJour share the geometry computed by
 * Grille, and their cell formulas must stay identical.
 */
#include "ui/controles/MVbsSkinMonthCalendar.h"

#include <algorithm>

#include "platform/canvas/TextLayout.h"
#include "platform/text/FormatSettings.h"
#include "ui/habillage/JeuxCouleurs.h"
#include "ui/habillage/MVbsSkinData.h"

namespace {

// Height of the band; Layout also centres the combo and the spin in it.
constexpr int32_t KHauteurBande = 29;
constexpr TColor KGrisInterdit = 0xB3B3B3;  // 179, 179, 179: CouleurMoyen1 of "Souris"
// Limits of the year spin until a date bound narrows them. AnneeChangee also ignores a typed year
// outside them.
constexpr int32_t KAnneeMin = 1761, KAnneeMax = 9999;

struct TDateDecodee {
  int32_t Annee = 0, Mois = 0, Jour = 0;
};

TDateDecodee Decoder(TDate ADate) {
  int a = 0, m = 0, j = 0;
  plat::DecodeDate(ADate, a, m, j);
  return {a, m, j};
}

// The same day (capped at the month's length) of another month or year.
TDate Deplacer(TDate ADate, int32_t AAnnee, int32_t AMois) {
  const TDateDecodee d = Decoder(ADate);
  // From 31 January 2026 to February, min(31, 28) gives the 28th; without the cap, EncodeDate
  // would be asked for a day that does not exist.
  return plat::EncodeDate(AAnnee, AMois, std::min(d.Jour, plat::DaysInMonth(AAnnee, AMois)));
}

plat::Region Rectangles(std::initializer_list<plat::Rect> ARects) {
  plat::Region r;
  for (const plat::Rect& x : ARects) r = r.Union(plat::Region::Rectangle(x));
  return r;
}

// The part of the ring that both marks share, in pixels from the mark's origin. It does not scale
// with the cell: the ring is 30 wide and 14 high at its lowest point.
const std::initializer_list<plat::Rect> KCommuns = {
    {18, 1, 24, 3}, {23, 2, 27, 4}, {27, 3, 29, 4}, {27, 4, 30, 5}, {28, 5, 30, 10}, {26, 10, 29, 11}, {22, 11, 27, 13}, {6, 12, 23, 14},
    {4, 11, 7, 13}, {2, 10, 4, 12},  {1, 9, 3, 10},  {0, 8, 2, 9},   {1, 7, 3, 8},    {2, 5, 4, 7},    {4, 4, 6, 6}};

// A control drawn at its place on a picture (a child whose window does not
// exist is drawn with its parent).
void PeindreEnfant(plat::Canvas& ACanvas, TControl& AControle, int32_t AX, int32_t AY) {
  // The origin and the clip are changed for this child only; without the restore, the next child
  // would be drawn shifted and cut. The erase comes before the paint, and the canvas travels in
  // the message's first parameter.
  ACanvas.Save();
  ACanvas.OffsetViewportOrigin(AX, AY);
  ACanvas.IntersectClipRect(AControle.ClientRect());
  AControle.Perform(WM_ERASEBKGND, reinterpret_cast<intptr_t>(&ACanvas), 0);
  AControle.Perform(WM_PAINT, reinterpret_cast<intptr_t>(&ACanvas), 0);
  ACanvas.Restore();
}

}  // namespace

// Adds the upper left arc that closes the ring. It has to stay closed, because DessinerJours
// flood-fills its inside up to the ring's colour.
plat::Region TMVbsSkinMonthCalendar::MarqueSelection() {
  return Rectangles(KCommuns).Union(Rectangles({{6, 3, 9, 5}, {9, 2, 11, 3}, {11, 1, 18, 2}}));
}

// Replaces the upper left arc with a straight stroke along the top, which leaves the ring open on
// the left. This mark is drawn but never filled.
plat::Region TMVbsSkinMonthCalendar::MarqueAujourdhui() {
  return Rectangles(KCommuns).Union(Rectangles({{6, 3, 8, 5}, {0, 0, 19, 2}}));
}

// Builds the band first, since the combo and the spin are its children. The date is set last, once
// the controls that display it exist.
TMVbsSkinMonthCalendar::TMVbsSkinMonthCalendar() : FCouleur(JeuCouleursOlive().CouleurFoncee) {
  SetBounds(0, 0, 200, 150);
  SetSkinDataName(u"MVCalendar");
  TodayDefault = true;
  BoldDays = false;
  FirstDayOfWeek = bsMonday;
  FBande = CreerPossede<TMVPanelArrondi>();
  FBande->SetParent(this);
  FBande->SetRayonCourbure(8);
  FBande->SetCoinsArrondis({akBasGauche, akBasDroit});
  FBande->SetParentRayonCourbure(false);
  FBande->SetParentCoinsArrondis(false);
  FBande->Color = FCouleur;
  FComboMois = CreerPossede<TMVbsSkinComboBox>();
  FComboMois->SetParent(FBande.get());
  FComboMois->SetBounds(0, 0, 100, 17);
  FComboMois->DropDownCount = 12;
  FComboMois->OnChange = [this](TObject*) { MoisChange(); };
  FSpinAnnee = CreerPossede<TMVbsSkinSpinEdit>();
  FSpinAnnee->SetParent(FBande.get());
  FSpinAnnee->SetBounds(0, 0, 60, 17);
  FSpinAnnee->ValueType = vtInteger;
  // Four characters are enough for the highest year, 9999.
  FSpinAnnee->Moteur().MaxLength = 4;
  FSpinAnnee->MinValue = KAnneeMin;
  FSpinAnnee->MaxValue = KAnneeMax;
  FSpinAnnee->OnChange = [this](TObject*) { AnneeChangee(); };
  Layout();
  SetDate(AujourdhuiCalendrier());
}

TMVbsSkinMonthCalendar::~TMVbsSkinMonthCalendar() = default;

// The band is sized first because the spin is placed from its right edge. For a calendar 200 wide,
// the band is 199 wide, the spin runs from 131 to 191, and 8 pixels stay free on the right as on
// the left of the combo. Controls 17 high sit at (29 - 17) / 2 = 6.
void TMVbsSkinMonthCalendar::Layout() {
  FBande->SetBounds(1, 1, Width - 1, KHauteurBande);
  FComboMois->SetBounds(8, (KHauteurBande - FComboMois->Height) / 2, FComboMois->Width, FComboMois->Height);
  FSpinAnnee->SetBounds(FBande->Width - 68, (KHauteurBande - FSpinAnnee->Height) / 2, FSpinAnnee->Width,
                        FSpinAnnee->Height);
}

// Once loading is over, today replaces a loaded date when TodayDefault is set, still held within
// the bounds by SetDate.
void TMVbsSkinMonthCalendar::Loaded() {
  if (TodayDefault) SetDate(AujourdhuiCalendrier());
}

// A bound of 0 means no limit. The maximum is applied last, so it wins if the two bounds ever
// cross.
void TMVbsSkinMonthCalendar::SetDate(TDate ADate) {
  if (FInterdits.Min.Value != 0 && ADate < FInterdits.Min) ADate = FInterdits.Min;
  if (FInterdits.Max.Value != 0 && ADate > FInterdits.Max) ADate = FInterdits.Max;
  TbsSkinMonthCalendar::SetDate(ADate);
}

// Stores the bound, moves an earlier date up to it and raises the spin's lowest year to match.
// FDate is written directly rather than through SetDate, and the final UpdateCalendar refreshes
// the combo and the spin. DateOf drops any time part, so the date stays a whole day.
void TMVbsSkinMonthCalendar::SetDateMin(TDate ADate) {
  FInterdits.Min = ADate;
  if (ADate.Value != 0) {
    if (FDate < plat::DateOf(ADate)) FDate = plat::DateOf(ADate);
    FSpinAnnee->MinValue = Decoder(ADate).Annee;
  }
  UpdateCalendar();
}

// Mirror of SetDateMin: a later date comes down to the bound and the spin's highest year follows.
void TMVbsSkinMonthCalendar::SetDateMax(TDate ADate) {
  FInterdits.Max = ADate;
  if (ADate.Value != 0) {
    if (FDate > plat::DateOf(ADate)) FDate = plat::DateOf(ADate);
    FSpinAnnee->MaxValue = Decoder(ADate).Annee;
  }
  UpdateCalendar();
}

void TMVbsSkinMonthCalendar::SetDateInterdites(TArrayOfDateTime* AArray) {
  FInterdits.SetListe(AArray);
  // Forbidden days change neither the month list nor the year, so a repaint is enough. The current
  // date is not moved, even if it has just become forbidden.
  Invalidate();
}

void TMVbsSkinMonthCalendar::AjouterJourInterdit(TDate ADate) {
  FInterdits.AjouterJour(ADate);
  Invalidate();
}

void TMVbsSkinMonthCalendar::AjouterPeriodeInterdite(TDate ADateDebut, TDate ADateFin) {
  FInterdits.AjouterPeriode(ADateDebut, ADateFin);
  Invalidate();
}

void TMVbsSkinMonthCalendar::AjouterJoursInterdits(const TArrayOfDateTime& AArrayJours) {
  FInterdits.AjouterJours(AArrayJours);
  Invalidate();
}

// Lists the months of the displayed year that the bounds allow and refills the combo when that
// list has changed, which the result reports. FMois maps a combo index to its month number, with
// zeros after the last one. With a minimum of 15 March 2026 and 2026 displayed, it holds 3 to 12
// and then two zeros, so index 0 is March.
bool TMVbsSkinMonthCalendar::ReconstruireMois() {
  const int32_t annee = Decoder(FDate).Annee;
  std::array<int32_t, 12> mois{};
  size_t n = 0;
  for (int32_t m = 1; m <= 12; ++m) {
    // A bound removes months only in its own year; in other years it has no effect here.
    if (FInterdits.Min.Value != 0 && Decoder(FInterdits.Min).Annee == annee && m < Decoder(FInterdits.Min).Mois) continue;
    if (FInterdits.Max.Value != 0 && Decoder(FInterdits.Max).Annee == annee && m > Decoder(FInterdits.Max).Mois) continue;
    mois[n++] = m;
  }
  // An unchanged list leaves the combo alone. The item count is compared too, so a combo whose
  // items no longer match FMois is filled again.
  if (mois == FMois && FComboMois->Items.size() == n) return false;
  FMois = mois;
  FComboMois->InitClear();
  // The month names are indexed from 0, hence the month number minus 1.
  for (size_t i = 0; i < n; ++i)
    FComboMois->InitAddStrComboBox(plat::SystemFormatSettings().LongMonthNames[static_cast<size_t>(mois[i] - 1)]);
  return true;
}

// Copies the date into the spin and the combo. The flag stops a nested call and makes MoisChange
// and AnneeChangee ignore the changes made here.
void TMVbsSkinMonthCalendar::UpdateCalendar() {
  if (FMiseAJour) return;
  bool change = false;
  {
    FMiseAJour = true;
    const TDateDecodee d = Decoder(FDate);
    FSpinAnnee->SetValue(d.Annee);
    if (!EnConception()) {
      change = ReconstruireMois();
      const int32_t n = static_cast<int32_t>(FComboMois->Items.size());
      int32_t indice = 0;
      // Picks the last listed month that is not after the date's month. With March to December
      // listed, June gives index 3; if every listed month is later, index 0 remains.
      for (int32_t i = 0; i < n; ++i)
        if (FMois[static_cast<size_t>(i)] <= d.Mois) indice = i;
      FComboMois->InitIndex(n > 0 ? indice : -1);
    }
    FMiseAJour = false;
  }
  // Only after the flag is cleared, since MoisChange returns at once while it is set. It moves the
  // date when the refilled combo shows another month than the date's.
  if (change) MoisChange();
  Invalidate();
}

void TMVbsSkinMonthCalendar::Click() {
  if (OnClick) OnClick(this);
}

// Takes the month chosen in the combo, keeping the year and as far as possible the day. SetDate
// may still move the result to a bound, and Click then tells the owner.
void TMVbsSkinMonthCalendar::MoisChange() {
  if (FMiseAJour) return;
  const int32_t i = FComboMois->ItemIndex();
  // No selection gives -1, and a zero in FMois means that no month is listed at this index.
  if (i < 0 || i >= 12 || FMois[static_cast<size_t>(i)] == 0) return;
  const TDateDecodee d = Decoder(FDate);
  const int32_t m = FMois[static_cast<size_t>(i)];
  if (m == d.Mois) return;
  // Within the same year: December to January keeps the year.
  SetDate(Deplacer(FDate, d.Annee, m));
  Click();
}

// Runs on each change of the spin's text, so it sees half-typed years. While 2026 is being typed,
// "202" is below the lowest year and is ignored; the date moves only once the text is a usable
// year.
void TMVbsSkinMonthCalendar::AnneeChangee() {
  if (FMiseAJour) return;
  const std::optional<double> v = FSpinAnnee->LireTexte();
  if (!v || *v < KAnneeMin || *v > KAnneeMax) return;
  const int32_t annee = static_cast<int32_t>(*v);
  const TDateDecodee d = Decoder(FDate);
  if (annee == d.Annee) return;
  // 29 February 2024 moved to 2025 becomes the 28th.
  SetDate(Deplacer(FDate, annee, d.Mois));
  Click();
}

void TMVbsSkinMonthCalendar::SetSkinData(TbsSkinData* ASkinData) {
  TbsSkinMonthCalendar::SetSkinData(ASkinData);
  FComboMois->SetSkinData(ASkinData);
  FSpinAnnee->SetSkinData(ASkinData);
  // Only the toolkit's own skin data carries a colour set. With another skin, or none, the
  // calendar keeps its previous colours.
  if (auto* mv = dynamic_cast<TMVbsSkinData*>(ASkinData)) {
    const TJeuxCouleurs& jeu = mv->SkinJeuxCouleurs();
    Color = jeu.CouleurLight;
    FCouleur = jeu.CouleurFoncee;
    FBande->Color = jeu.CouleurFoncee;
  }
}

void TMVbsSkinMonthCalendar::SetCaptionMode(bool AValeur) {
  TbsSkinMonthCalendar::SetCaptionMode(AValeur);
  Layout();
  UpdateCalendar();
}

void TMVbsSkinMonthCalendar::SetDefaultCaptionHeight(int32_t AValeur) {
  TbsSkinMonthCalendar::SetDefaultCaptionHeight(AValeur);
  Layout();
  UpdateCalendar();
}

void TMVbsSkinMonthCalendar::ChangeSkinData() {
  TbsSkinMonthCalendar::ChangeSkinData();
  // The band may not exist yet when this is called during construction.
  if (FBande) Layout();
}

// Computes the geometry of the day grid for the displayed month. It sets the canvas font, because
// the line under the weekday names depends on the text height, so callers that need another font
// must set it afterwards.
TMVbsSkinMonthCalendar::TGrille TMVbsSkinMonthCalendar::Grille(plat::Canvas& ACanvas) const {
  TGrille g;
  g.Client = ClientRect();
  AdjustClientRect(g.Client);
  ACanvas.CurrentFont = Font;
  const int32_t yNoms = FBande->Height + g.Client.Top + 8;
  g.LigneY = yNoms + ACanvas.TextHeight(u"Wq") + 1;
  // Integer division: a client width of 200 gives cells of 28, and the 2 pixels left over stay
  // free on the right.
  g.LargeurCellule = (g.Client.Width() - 2) / 7;
  g.HauteurCellule = (g.Client.Bottom - g.LigneY - 4) / 6;
  // Weekdays from Sunday 1 to Saturday 7; the first day of the week in the
  // pack's numbering (Monday 1): the 1st is always in the first row.
  const TDateDecodee d = Decoder(FDate);
  const int32_t c = (plat::DayOfWeek(plat::EncodeDate(d.Annee, d.Mois, 1)) - static_cast<int32_t>(FirstDayOfWeek) + 7) % 7;
  // Premier is the day number of the first cell, 0 or less when the month starts later in the
  // week. 1 May 2026 is a Friday: with Monday first, c is 5 and Premier is -3, so day 1 falls in
  // the fifth column. A Sunday start gives c = 0 and Premier -5, the seventh column. Even then,
  // the last of the 42 cells is 36, so six rows hold any month.
  g.Premier = c == 0 ? -5 : 2 - c;
  return g;
}

// Inverse of JourEn for a day of the displayed month. In May 2026 with Monday first, Premier is
// -3, so day 5 gives n = 8: column 1, row 2, a Tuesday.
plat::Rect TMVbsSkinMonthCalendar::RectJour(int32_t AJour) const {
  plat::Bitmap b(1, 1);
  TCanvas c(b);
  const TGrille g = Grille(c);
  const int32_t n = AJour - g.Premier;
  const int32_t k = n % 7, r = n / 7 + 1;
  const int32_t bas = g.LigneY + 3 + r * g.HauteurCellule;
  const int32_t gauche = g.Client.Left + 1 + k * g.LargeurCellule;
  return {gauche, bas - g.HauteurCellule, gauche + g.LargeurCellule, bas};
}

int32_t TMVbsSkinMonthCalendar::JourEn(plat::Point APoint) const {
  const TDateDecodee d = Decoder(FDate);
  const int32_t longueur = plat::DaysInMonth(d.Annee, d.Mois);
  // A one-pixel bitmap is enough here: the canvas serves only to measure text.
  plat::Bitmap b(1, 1);
  TCanvas c(b);
  const TGrille g = Grille(c);
  for (int32_t r = 1; r <= 6; ++r)
    for (int32_t k = 0; k < 7; ++k) {
      const int32_t jour = g.Premier + k + 7 * (r - 1);
      const int32_t bas = g.LigneY + 3 + r * g.HauteurCellule;
      const int32_t gauche = g.Client.Left + 1 + k * g.LargeurCellule;
      const plat::Rect cellule{gauche, bas - g.HauteurCellule, gauche + g.LargeurCellule, bas};
      // A cell before the 1st or after the month's last day answers 0, like a point outside the
      // grid.
      if (cellule.Contains(APoint.X, APoint.Y)) return jour >= 1 && jour <= longueur ? jour : 0;
    }
  return 0;
}

// Paints the background below the band, the weekday names, a line and then the days. The canvas
// state is saved before Grille changes its font and restored at the end.
void TMVbsSkinMonthCalendar::DessinerJours(plat::Canvas& ACanvas) {
  ACanvas.Save();
  const TGrille g = Grille(ACanvas);
  const TFormatSettings& fs = plat::SystemFormatSettings();
  // The background in the calendar's colour (its text and marks are in
  // FCouleur).
  ACanvas.Brush = plat::kBrushSolid;
  ACanvas.BrushColor = Color;
  ACanvas.FillRect({g.Client.Left, g.Client.Top + FBande->Top + FBande->Height, g.Client.Right, g.Client.Bottom});
  ACanvas.Brush = plat::kBrushClear;
  ACanvas.CurrentFont = Font;
  ACanvas.CurrentFont.FontColor = 0;
  ACanvas.CurrentFont.Style = 0;
  const int32_t yNoms = FBande->Height + g.Client.Top + 8;
  ACanvas.CurrentFont.FontColor = FCouleur;
  for (int32_t k = 0; k < 7; ++k) {
    // The short names start at Sunday, index 0, so Monday as first day gives index 1 for the first
    // column and wraps round to Sunday in the last.
    const Chaine& nom = fs.ShortDayNames[static_cast<size_t>((static_cast<int32_t>(FirstDayOfWeek) + k) % 7)];
    const int32_t x = g.Client.Left + 1 + k * g.LargeurCellule + (g.LargeurCellule - ACanvas.TextWidth(nom)) / 2;
    ACanvas.TextOut(x, yNoms, nom);
  }
  ACanvas.Pen = plat::kPenSolid;
  ACanvas.PenColor = FCouleur;
  ACanvas.MoveTo(g.Client.Left + 1, g.LigneY);
  ACanvas.LineTo(g.Client.Right - 1, g.LigneY);

  const TDateDecodee d = Decoder(FDate);
  const int32_t longueur = plat::DaysInMonth(d.Annee, d.Mois);
  const TDateDecodee aujourdhui = Decoder(AujourdhuiCalendrier());
  for (int32_t r = 1; r <= 6; ++r)
    for (int32_t k = 0; k < 7; ++k) {
      const int32_t jour = g.Premier + k + 7 * (r - 1);
      if (jour < 1 || jour > longueur) continue;
      const int32_t bas = g.LigneY + 3 + r * g.HauteurCellule;
      const int32_t gauche = g.Client.Left + 1 + k * g.LargeurCellule;
      plat::Rect cellule{gauche, bas - g.HauteurCellule, gauche + g.LargeurCellule, bas};
      const bool interdit = JourInterdit(plat::EncodeDate(d.Annee, d.Mois, jour));
      ACanvas.CurrentFont.Style = 0;
      // A forbidden day gets no selection mark even when it is the current date; it falls to the
      // grey italic style below.
      if (jour == d.Jour && !interdit) {
        plat::Region marque = MarqueSelection();
        marque.Offset(cellule.Left, cellule.Top + 1);
        const plat::Color surligne = plat::SystemColour(plat::SystemColor::kHighlight);
        ACanvas.Brush = plat::kBrushSolid;
        ACanvas.BrushColor = surligne;
        ACanvas.FillRegion(marque);
        // Fills the inside of the ring from a point within it, stopping at the highlight colour
        // just drawn. The ring must therefore come first, in this same colour, and the day number
        // afterwards, or the fill would cover it.
        ACanvas.FloodFill(cellule.Left + 5, cellule.Top + 1 + 8, surligne, plat::FloodFillKind::kBorder);
        ACanvas.Brush = plat::kBrushClear;
        ACanvas.CurrentFont.FontColor = 0xFFFFFF;
        if (BoldDays) ACanvas.CurrentFont.Style = plat::kBold;
      } else if (interdit) {
        ACanvas.CurrentFont.FontColor = KGrisInterdit;
        ACanvas.CurrentFont.Style = plat::kItalic;
      } else {
        ACanvas.CurrentFont.FontColor = FCouleur;
      }
      ACanvas.DrawText(cellule, plat::IntToStr(jour), plat::kDtCenter | plat::kDtVCenter | plat::kDtSingleLine);
      // Independent of the style chosen above: today is marked even when it is selected or
      // forbidden.
      if (aujourdhui.Annee == d.Annee && aujourdhui.Mois == d.Mois && aujourdhui.Jour == jour) {
        plat::Region marque = MarqueAujourdhui();
        marque.Offset(cellule.Left, cellule.Top + 1);
        ACanvas.Brush = plat::kBrushSolid;
        ACanvas.BrushColor = FCouleur;
        ACanvas.FillRegion(marque);
        ACanvas.Brush = plat::kBrushClear;
      }
    }
  ACanvas.Restore();
}

void TMVbsSkinMonthCalendar::DessinerContenu(plat::Canvas& ACanvas) {
  DessinerJours(ACanvas);
  // The band, the combo and the spin without windows of their own are
  // drawn with the calendar.
  if (!FBande->HandleAllocated()) {
    // Positions are relative to the parent, so the combo and the spin add the band's offset to
    // their own. The band goes first because it lies beneath them.
    PeindreEnfant(ACanvas, *FBande, FBande->Left, FBande->Top);
    for (TControl* enfant : {static_cast<TControl*>(FComboMois.get()), static_cast<TControl*>(FSpinAnnee.get())})
      PeindreEnfant(ACanvas, *enfant, FBande->Left + enfant->Left, FBande->Top + enfant->Top);
  }
}

// The combo and the spin are invalidated after the calendar's own painting so that they are drawn
// again on top.
void TMVbsSkinMonthCalendar::Paint() {
  TSkinnable::Paint();
  FComboMois->Invalidate();
  FSpinAnnee->Invalidate();
}

// Selects a day when the left button is released. That message is handled entirely here and never
// reaches the base class, even when the click hits no day or a forbidden one.
void TMVbsSkinMonthCalendar::WndProc(TMessage& AMessage) {
  if (AMessage.Msg == plat::kWmLButtonUp) {
    const int32_t jour = JourEn(plat::ParamPoint(AMessage.LParam));
    if (jour == 0) return;
    const TDateDecodee d = Decoder(FDate);
    const TDate date = plat::EncodeDate(d.Annee, d.Mois, jour);
    if (JourInterdit(date)) return;
    // The date is set before the event, so a handler reads the day just clicked, after any
    // limiting by SetDate.
    SetDate(date);
    if (OnNumberClick) OnNumberClick(this);
    return;
  }
  TSkinnable::WndProc(AMessage);
}

// Gives the popup its own skin object name, a border of 1 and three rounded corners. The radius
// and corners are set on the popup itself instead of being taken from a parent.
TMVbsSkinPopupMonthCalendar::TMVbsSkinPopupMonthCalendar() {
  SetSkinDataName(u"Calendar");
  FenetreOutil = true;
  SetRayonCourbure(8);
  SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetBordure(true);
  SetLargeurBordure(1);
  SetMAJRegion(true);
}

void TMVbsSkinPopupMonthCalendar::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // Compared before the base call, which changes Width and Height. Only a new size asks for the
  // region to be redone; a plain move keeps the shape.
  const bool taille = AWidth != Width || AHeight != Height;
  TPopupDe::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (taille) SetMAJRegion(true);
}

void TMVbsSkinPopupMonthCalendar::SetSkinData(TbsSkinData* ASkinData) {
  TPopupDe::SetSkinData(ASkinData);
  // The colour is read after the base has handled the new skin. Active and inactive borders get
  // the same one, so the frame does not change with activation.
  GetCouleurBordure()->SetCouleurActive(Couleur());
  GetCouleurBordure()->SetCouleurInactive(Couleur());
}

void TMVbsSkinPopupMonthCalendar::Paint() {
  TPopupDe::Paint();
  if (!Canvas()) return;
  // Stays empty unless AppliquerArrondis supplies a region; in that case alone the window's shape
  // is replaced.
  std::optional<plat::Region> region;
  AppliquerArrondis(true, Canvas(), region, ClientRect(), true);
  if (region) SetForme(region);
}

void TMVbsSkinPopupMonthCalendar::WndProc(TMessage& AMessage) {
  TPopupDe::WndProc(AMessage);
  // The base handles the message first. The popup then hides if the cursor is outside its window,
  // whether it is being activated or deactivated, and stays open while the cursor is over it. The
  // handle is checked because the screen bounds need an existing window.
  if (AMessage.Msg == plat::kWmNcActivate && HandleAllocated()) {
    const plat::Point p = Fenetres()->CursorPos();
    if (!Fenetres()->ScreenBounds(Handle()).Contains(p.X, p.Y)) Cacher();
  }
}
