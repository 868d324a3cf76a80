/*
 * Extends the skinned edits, scroll bar, combo box, gauge and panels with date restrictions,
 * silent initialisation and recolouring. The date edit keeps its forbidden dates in one
 * `TDatesInterdites`; each setter passes them on to the calendar if there is one, and a calendar
 * created later receives them at birth. Typed dates are filtered by `ControleTexte`, which
 * consults the forbidden dates only once the text is complete. Methods starting with `Init` change
 * a value with the event handlers set aside. The gauge recolours a private copy of the skin's
 * picture, rebuilt whenever the skin data are read.
 */
#include "ui/controles/MVbsSkinControles.h"

#include <algorithm>
#include <cmath>

#include "platform/text/FormatSettings.h"
#include "platform/time/DateTimeText.h"
#include "ui/controles/MVbsSkinMonthCalendar.h"
#include "ui/habillage/MVbsSkinData.h"

namespace {

TDateTime JourEntier(TDate ADate) { return TDateTime(std::floor(ADate.Value)); }

bool QueDesChiffres(std::u16string_view s) {
  // The empty test is needed because `all_of` is true on an empty range.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

std::vector<Chaine> Decouper(const Chaine& ATexte, char16_t ASeparateur) {
  // Starting with one part means n separators give n + 1 parts, empty ones included: "31//2024"
  // gives "31", "" and "2024".
  std::vector<Chaine> parties(1);
  for (char16_t c : ATexte) {
    if (c == ASeparateur)
      parties.emplace_back();
    else
      parties.back() += c;
  }
  return parties;
}

Chaine EnMinuscules(Chaine s) {
  for (char16_t& c : s)
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<char16_t>(c + 0x20);
  return s;
}

}  // namespace

// Forbidden dates.

void TDatesInterdites::SetListe(TArrayOfDateTime* AListe) {
  // Only a list made by `ListeCreee` is freed here, and not when it is passed in again, since it
  // is about to be stored. A list received from outside stays the caller's to free.
  if (Proprietaire && Liste != AListe) Liberer(Liste);
  Liste = AListe;
  Proprietaire = false;
}

// Makes the list on first use, sorted and without duplicates, so adding the same day twice is
// harmless. `Proprietaire` records that this object must free it.
TArrayOfDateTime& TDatesInterdites::ListeCreee() {
  if (!Liste) {
    Liste = Creer<TArrayOfDateTime>(100, 100);
    Liste->SetDoublonsAutorises(false);
    Liste->SetToujoursTrie(true);
    Proprietaire = true;
  }
  return *Liste;
}

void TDatesInterdites::AjouterJour(TDate ADate) { ListeCreee().AjouterElement(JourEntier(ADate)); }

void TDatesInterdites::AjouterPeriode(TDate ADateDebut, TDate ADateFin) {
  TArrayOfDateTime& l = ListeCreee();
  // Both ends are included: 45000.5 to 45002.2 adds 45000, 45001 and 45002. An end before the
  // start adds nothing.
  for (double j = std::floor(ADateDebut.Value); j <= std::floor(ADateFin.Value); ++j) l.AjouterElement(TDateTime(j));
}

void TDatesInterdites::AjouterJours(const TArrayOfDateTime& AArrayJours) {
  TArrayOfDateTime& l = ListeCreee();
  for (int i = 0; i < AArrayJours.GetNombreElements(); ++i) l.AjouterElement(JourEntier(AArrayJours.ElementOuValeurNulle(i)));
}

bool TDatesInterdites::Interdit(TDate ADate) const {
  const TDateTime jour = JourEntier(ADate);
  // A bound of 0 means no bound. The bounds themselves are allowed days, whatever time they carry.
  if (Min.Value != 0 && jour < JourEntier(Min)) return true;
  if (Max.Value != 0 && jour > JourEntier(Max)) return true;
  // The day number counts from 1 and the enumeration from 0, hence the - 1. A number below 1 skips
  // this test.
  const int jds = plat::DayOfWeek(jour);
  if (jds >= 1 && Jours.Contient(static_cast<TbsDaysOfWeek>(jds - 1))) return true;
  return Liste && Liste->ElementExiste(jour);
}

// Edit.

void TMVbsSkinEdit::WndProc(TMessage& AMessage) {
  if (AMessage.Msg == plat::kWmKillFocus) EnvoyerDebut();
  TMVbsPack::WndProc(AMessage);
}

void TMVbsSkinEdit::CreatePopupMenu() {
  // The old menu goes first. The enabled states below are read once, now, so the menu must be
  // rebuilt for them to follow the selection or the clipboard.
  SetPopupMenu({});
  TPossede<TMVSkinPopupMenu> m = CreerPossede<TMVSkinPopupMenu>();
  plat::Clipboard* pp = PressePapiers();
  const bool selection = SelLength() > 0;
  const struct {
    const char16_t* Legende;
    bool Actif;
    void (TbsSkinEdit::*Action)();
  } items[] = {
      {u"Annuler", CanUndo(), &TbsSkinEdit::Undo},
      {u"-", true, nullptr},
      {u"Couper", selection && !ReadOnly(), &TbsSkinEdit::CutToClipboard},
      {u"Copier", selection, &TbsSkinEdit::CopyToClipboard},
      {u"Coller", pp && pp->Text() && !ReadOnly(), &TbsSkinEdit::PasteFromClipboard},
      {u"Supprimer", selection && !ReadOnly(), &TbsSkinEdit::ClearSelection},
      {u"-", true, nullptr},
      {u"Sélectionner tout", !Moteur().AllSelected(), &TbsSkinEdit::SelectAll},
  };
  for (const auto& i : items) {
    TMenuItem& item = m->Items.Add(i.Legende);
    item.Enabled = i.Actif;
    // The action is copied into the handler because the table is local to this method. Separators
    // have no action and get no handler.
    if (i.Action) item.OnClick = [this, action = i.Action] { (this->*action)(); };
  }
  SetPopupMenu(std::move(m));
}

// Numeric edit.

void TMVbsSkinNumericEdit::KeyPress(char16_t& AKey) {
  // Replaced before the inherited handling sees the key: where the separator is a comma, typing
  // "3.5" enters "3,5".
  if (AKey == u'.') AKey = plat::SystemFormatSettings().DecimalSeparator;
  TMVbsPack::KeyPress(AKey);
}

void TMVbsSkinNumericEdit::WndProc(TMessage& AMessage) {
  if (AMessage.Msg == plat::kWmKillFocus) {
    EnvoyerDebut();
    if (OnAutoCorrectionMinMax || MaxValue != MinValue) {
      // Checks the text as typed; the stored value serves only when the text cannot be read as a
      // number. The handler runs before the inherited message handling, which therefore comes
      // after any correction it makes.
      const double v = LireTexte().value_or(Value());
      if ((v < MinValue || v > MaxValue) && OnAutoCorrectionMinMax) OnAutoCorrectionMinMax(this);
    }
  }
  TMVbsPack::WndProc(AMessage);
}

// Date edit.

TMVbsSkinDateEdit::~TMVbsSkinDateEdit() {
  // The calendar was given a pointer to this edit's list; clearing it here keeps that pointer from
  // outliving the list.
  if (auto* c = dynamic_cast<TMVbsSkinMonthCalendar*>(Calendrier())) c->SetDateInterdites(nullptr);
}

void TMVbsSkinDateEdit::TransmettreAuCalendrier() {
  auto* c = dynamic_cast<TMVbsSkinMonthCalendar*>(Calendrier());
  // Nothing is lost when there is no calendar yet: `CreerCalendrier` passes the same four values.
  if (!c) return;
  c->SetJoursInterdits(FInterdits.Jours);
  c->SetDateMin(FInterdits.Min);
  c->SetDateMax(FInterdits.Max);
  c->SetDateInterdites(FInterdits.Liste);
}

void TMVbsSkinDateEdit::SetJoursInterdits(const TbsDaysOfWeeks& AJours) {
  FInterdits.Jours = AJours;
  TransmettreAuCalendrier();
}

void TMVbsSkinDateEdit::SetMinDate(TDate ADate) {
  FInterdits.Min = ADate;
  TransmettreAuCalendrier();
}

void TMVbsSkinDateEdit::SetMaxDate(TDate ADate) {
  FInterdits.Max = ADate;
  TransmettreAuCalendrier();
}

void TMVbsSkinDateEdit::SetDateInterdites(TArrayOfDateTime* AListe) {
  // Detaches the calendar first, because `SetListe` may free the list it points to.
  if (auto* c = dynamic_cast<TMVbsSkinMonthCalendar*>(Calendrier())) c->SetDateInterdites(nullptr);
  FInterdits.SetListe(AListe);
  TransmettreAuCalendrier();
}

TArrayOfDateTime& TMVbsSkinDateEdit::ListeCreee() {
  // Must be read before the next call, which fills `FInterdits.Liste`. The calendar needs telling
  // only when the pointer changes from null to a new list.
  const bool nouvelle = !FInterdits.Liste;
  TArrayOfDateTime& l = FInterdits.ListeCreee();
  if (nouvelle) TransmettreAuCalendrier();
  return l;
}

void TMVbsSkinDateEdit::AjouterJourInterdit(TDate ADate) {
  // Goes through this class's `ListeCreee` first. `FInterdits.AjouterJour` alone would also create
  // the list, but without handing it to the calendar.
  ListeCreee();
  FInterdits.AjouterJour(ADate);
}

void TMVbsSkinDateEdit::AjouterPeriodeInterdite(TDate ADateDebut, TDate ADateFin) {
  ListeCreee();
  FInterdits.AjouterPeriode(ADateDebut, ADateFin);
}

void TMVbsSkinDateEdit::AjouterJoursInterdits(const TArrayOfDateTime& AArrayJours) {
  ListeCreee();
  FInterdits.AjouterJours(AArrayJours);
}

void TMVbsSkinDateEdit::InitDate(TDate ADate) {
  TNotifyEvent e = std::move(OnDateChange);
  // Moving from a handler does not guarantee that it is left empty, so it is cleared explicitly to
  // keep `SetDate` silent.
  OnDateChange = {};
  try {
    SetDate(ADate);
  } catch (...) {
    // The handler is put back on failure too; otherwise one exception would leave the edit without
    // its event.
    OnDateChange = std::move(e);
    throw;
  }
  OnDateChange = std::move(e);
}

TPossede<TbsSkinMonthCalendar> TMVbsSkinDateEdit::CreerCalendrier() {
  TPossede<TMVbsSkinPopupMonthCalendar> c = CreerPossede<TMVbsSkinPopupMonthCalendar>();
  c->SetJoursInterdits(FInterdits.Jours);
  c->SetDateMin(FInterdits.Min);
  c->SetDateMax(FInterdits.Max);
  c->SetDateInterdites(FInterdits.Liste);
  return c;
}

void TMVbsSkinDateEdit::SetControlRegion() {
  if (ButtonMode)
    TbsSkinDateEdit::SetControlRegion();
  else
    TMVbsPack::SetControlRegion();
}

// Says whether the edit may take this text. A space marks a place not yet filled, so text without
// spaces is judged as a whole date and the rest only on its first digits.
bool TMVbsSkinDateEdit::ControleTexte(const Chaine& ACandidat) {
  const TFormatSettings& fs = plat::SystemFormatSettings();
  const char16_t sep = fs.DateSeparator;
  // 1. The template: 31 December 9999 in the short date format.
  const Chaine modele = plat::FormatDateTime(fs.ShortDateFormat, plat::EncodeDate(9999, 12, 31), fs);
  // 31, 12 and 9999 cannot be mistaken for one another, so each number reveals its position. With
  // dd/MM/yyyy the parts are "31", "12", "9999", giving day 0, month 1 and year 2.
  const std::vector<Chaine> pm = Decouper(modele, sep);
  size_t posMois = 0, posJour = 0, posAnnee = 0;
  bool moisEnLettres = false;
  for (size_t i = 0; i < pm.size() && i < 3; ++i) {
    if (QueDesChiffres(pm[i])) {
      const int32_t v = plat::StrToIntDef(pm[i], -1);
      if (v == 12) posMois = i;
      if (v == 31) posJour = i;
      if (v == 99 || v == 9999) posAnnee = i;
    } else {
      posMois = i;
      moisEnLettres = true;
    }
  }
  // 2. Both numeric, or neither.
  const auto numerique = [&](const Chaine& t) {
    return std::all_of(t.begin(), t.end(), [&](char16_t c) { return (c >= u'0' && c <= u'9') || c == u' ' || c == sep; });
  };
  if (numerique(modele) != numerique(ACandidat)) return false;
  // 3. The candidate's parts.
  std::vector<Chaine> pt = Decouper(ACandidat, sep);
  // At least three parts, so the three positions are valid indexes even for short text; missing
  // parts are empty.
  pt.resize(std::max<size_t>(pt.size(), 3));
  const Chaine &annee = pt[posAnnee], &mois = pt[posMois], &jour = pt[posJour];
  // 4. Complete: a real date, not forbidden.
  if (ACandidat.find(u' ') == Chaine::npos) {
    if (!QueDesChiffres(annee) || !QueDesChiffres(jour)) return false;
    const int32_t a = plat::StrToIntDef(annee, 0), j = plat::StrToIntDef(jour, 0);
    // The template's own year is the limit: 99 for a two-digit format, 9999 for a four-digit one.
    const int32_t anneeMax = plat::StrToIntDef(pm[std::min(posAnnee, pm.size() - 1)], 9999);
    int32_t m = 0;
    if (QueDesChiffres(mois)) {
      m = plat::StrToIntDef(mois, 0);
    } else if (moisEnLettres) {
      // Settled: a month in letters must name a month of the system.
      for (int32_t k = 0; k < 12; ++k)
        if (EnMinuscules(mois) == EnMinuscules(fs.LongMonthNames[static_cast<size_t>(k)]) ||
            EnMinuscules(mois) == EnMinuscules(fs.ShortMonthNames[static_cast<size_t>(k)]))
          m = k + 1;
    }
    if (a <= 0 || a > anneeMax || m < 1 || m > 12 || j < 1 || j > 31) return false;
    TDateTime d;
    // Catches what the ranges let through: 31 April passes the test above but is no real date.
    if (!plat::TryEncodeDate(a, m, j, d)) return false;
    return !DateInterdite(d);
  }
  // 5. Still being typed: a first digit alone is checked in the day and
  // the month; anything further is accepted.
  const auto premierSeul = [](const Chaine& p) {
    // True for a digit followed by nothing but spaces, or by nothing at all.
    return p.size() >= 1 && p[0] >= u'0' && p[0] <= u'9' &&
           std::all_of(p.begin() + 1, p.end(), [](char16_t c) { return c == u' '; });
  };
  // No day starts with 4 or more, so "4 " is refused at once while "3 " may still become 30 or 31.
  // Likewise a numeric month may start only with 0 or 1.
  if (premierSeul(jour) && jour[0] > u'3') return false;
  if (!moisEnLettres && premierSeul(mois) && mois[0] > u'1') return false;
  return true;
}

// Scroll bar.

void TMVbsSkinScrollBar::GetSkinData() {
  // The inherited call comes first because `SkinRect` and the corner points copied below are read
  // after it.
  TMVbsPack::GetSkinData();
  const TbsObjetSkin* o = SkinObjet();
  if (!o || (o->Nom != u"vscrollbar" && o->Nom != u"hscrollbar")) return;
  const TbsEtatSkin* e = o->Etat(u"inactif");
  DisabledSkinRect = e ? e->Rect : plat::Rect{};
  // A skin without an "inactif" state, or with an empty one, shows the normal picture when
  // disabled.
  if (DisabledSkinRect.IsEmpty()) DisabledSkinRect = SkinRect;
  DisabledLTPoint = LTPoint;
  DisabledRTPoint = RTPoint;
  DisabledLBPoint = LBPoint;
  DisabledRBPoint = RBPoint;
}

void TMVbsSkinScrollBar::Paint() {
  if (Enabled || !SkinObjet() || !Picture() || !Canvas()) return TMVbsPack::Paint();
  // The margins at both ends of the picture, across for mode 2 and down for mode 3. With a skin
  // 100 wide and corner points at X = 10 and X = 90, both are 10. Other modes keep 0.
  int32_t m1 = 0, m2 = 0;
  if (ResizeMode == 2) {
    m1 = DisabledLTPoint.X;
    m2 = SkinRect.Width() - DisabledRTPoint.X;
  } else if (ResizeMode == 3) {
    m1 = DisabledLTPoint.Y;
    m2 = SkinRect.Height() - DisabledLBPoint.Y;
  }
  DessinerImageEtiree(*Canvas(), ClientRect(), Picture()->Image, DisabledSkinRect, ResizeMode, m1, m2, StretchEffect);
}

// Drop-down list.

void TMVbsPopupListBox::WndProc(TMessage& AMessage) {
  // The white fill comes after the inherited handling, so it covers any background drawn there.
  // `WParam` carries a canvas pointer here, and the canvas state is saved and restored so that the
  // caller's brush is unchanged.
  TRegionMV::WndProc(AMessage);
  if (AMessage.Msg == WM_ERASEBKGND && AMessage.WParam) {
    auto* dc = reinterpret_cast<plat::Canvas*>(AMessage.WParam);
    dc->Save();
    dc->Brush = plat::kBrushSolid;
    dc->BrushColor = 0xFFFFFF;
    dc->FillRect(ClientRect());
    dc->Restore();
    // A nonzero result tells the system that the background has been erased.
    AMessage.Result = 1;
  }
}

TPossede<TbsSkinScrollBar> TMVbsPopupListBox::CreerBarreDefilement() { return CreerPossede<TMVbsSkinScrollBar>(); }

// Combo box.

TPossede<TbsPopupListBox> TMVbsSkinComboBox::CreerListe() { return CreerPossede<TMVbsPopupListBox>(); }

void TMVbsSkinComboBox::DropDown() {
  if (AutoListSize) {
    TbsPopupListBox& l = ListBox();
    // A one-pixel bitmap is enough: the canvas only measures text.
    plat::Bitmap b(1, 1);
    TCanvas c(b);
    c.CurrentFont = l.PoliceItems();
    int32_t w = 0;
    for (const TbsItemCombo& i : Items) w = std::max(w, c.TextWidth(i.Texte));
    w += 20;
    // With a widest text of 130, `w` is 150. A combo 120 wide gets a 150-pixel list, plus the
    // scroll bar's width if there are more items than `DropDownCount`. This must be settled before
    // the inherited `DropDown` opens the list.
    if (Width >= w)
      ListBoxWidth = 0;
    else
      ListBoxWidth = w + (static_cast<int32_t>(Items.size()) > DropDownCount ? l.ScrollBar().Width : 0);
  }
  TMVbsPack::DropDown();
}

// Runs the action with `OnChange` and `OnClick` set aside, and restores them even if it throws. A
// handler assigned during the action is overwritten by the restored one.
void TMVbsSkinComboBox::SansEvenements(const std::function<void()>& AAction) {
  TNotifyEvent change = std::move(OnChange), clic = std::move(OnClick);
  OnChange = {};
  OnClick = {};
  try {
    AAction();
  } catch (...) {
    OnChange = std::move(change);
    OnClick = std::move(clic);
    throw;
  }
  OnChange = std::move(change);
  OnClick = std::move(clic);
}

void TMVbsSkinComboBox::Clear() {
  // The selection is dropped while the items still exist, so the index never points into an
  // emptied list.
  SetItemIndex(-1);
  Items.clear();
}

void TMVbsSkinComboBox::InitClear() {
  SansEvenements([this] { Clear(); });
}

void TMVbsSkinComboBox::InitAddStrComboBox(const Chaine& ATexte) {
  SansEvenements([&] { AddItem(ATexte); });
}

void TMVbsSkinComboBox::InitIndex(int32_t AIndex) {
  SansEvenements([&] { SetItemIndex(AIndex); });
}

int32_t TMVbsSkinComboBox::FindItem(const Chaine& AItem) const {
  // Case is ignored but accents count: "ÉTÉ" finds "été", "ete" does not. With duplicates the
  // first match wins.
  const Chaine cherche = EnMinuscules(AItem);
  for (size_t i = 0; i < Items.size(); ++i)
    if (EnMinuscules(Items[i].Texte) == cherche) return static_cast<int32_t>(i);
  return -1;
}

int32_t TMVbsSkinComboBox::SelectItem(const Chaine& AItem) {
  const int32_t i = FindItem(AItem);
  // When the text is not found the current selection stays, and the caller gets -1.
  if (i >= 0) SetItemIndex(i);
  return i;
}

void TMVbsSkinComboBox::WndProc(TMessage& AMessage) {
  // The system asks here which keys the control wants for itself in a dialog. The answer is final:
  // the inherited handling never sees the message.
  if (AMessage.Msg == WM_GETDLGCODE) {
    AMessage.Result = KCodeDialogueCombo;
    return;
  }
  TMVbsPack::WndProc(AMessage);
}

// Scroll box.

TMVbsSkinScrollBox::TMVbsSkinScrollBox() {
  SetOnInitialiseSkinData([this](TMVbsSkinData* s) {
    // Without a skin the current colour is kept.
    if (s) Color = s->SkinJeuxCouleurs().CouleurLight;
  });
}

// Gauge.

TMVbsSkinGauge::TMVbsSkinGauge() = default;
TMVbsSkinGauge::~TMVbsSkinGauge() = default;

void TMVbsSkinGauge::SetMVCouleur(TColor ACouleur) {
  if (ACouleur == FCouleur) return;
  auto* skin = dynamic_cast<TMVbsSkinData*>(SkinData());
  if (skin && !skin->Empty() && Picture()) {
    // Recolours from the current colour to the new one, so `FCouleur` may change only afterwards.
    // Without a skin just the value is kept, and `GetSkinData` applies it later.
    skin->ChangeCouleurBitmap(*Picture(), FCouleur, ACouleur, false);
    Invalidate();
  }
  FCouleur = ACouleur;
}

void TMVbsSkinGauge::InitialiserLimites(int32_t AMin, int32_t AMax, int32_t AVal) {
  FMin = AMin;
  // A maximum below the minimum is raised to it, because `std::clamp` requires ordered bounds: 10,
  // 5, 7 gives 10, 10, 10.
  FMax = std::max(AMax, AMin);
  FValue = std::clamp(AVal, FMin, FMax);
  Invalidate();
}

void TMVbsSkinGauge::GetSkinData() {
  TMVbsPack::GetSkinData();
  TBitmap* skinPicture = Picture();
  const TbsObjetSkin* o = SkinObjet();
  if (!skinPicture || !o) return;
  // The gauge works on its own copy of the skin's picture.
  if (!FBitmap) FBitmap = CreerPossede<TBitmap>();
  // Copied afresh each time, so recolouring starts from the skin's own colours, not from an
  // earlier result, and the skin's picture stays unchanged.
  FBitmap->Image = skinPicture->Image;
  FBitmap->Transparent = skinPicture->Transparent;
  FBitmap->TransparentColor = skinPicture->TransparentColor;
  SetPicture(FBitmap.get());
  const TbsEtatSkin* e = o->Etat(u"normal");
  // The content rectangle is relative to the state's: a left of 3 in a state starting at 40 is
  // column 43 of the picture.
  const plat::Rect r = e ? o->RectContenu.Offset(e->Rect.Left, e->Rect.Top) : o->RectContenu;
  // At least 1 x 1, so an empty content rectangle still gives a usable bitmap.
  plat::Bitmap progres(std::max(r.Width(), 1), std::max(r.Height(), 1));
  plat::Canvas(progres).CopyRect({0, 0, progres.Width(), progres.Height()}, FBitmap->Image, r);
  // The dominant colour of the gauge's content is taken as the skin's default, which is then
  // replaced by the requested colour if they differ.
  FCouleurDef = TUtilitairesCouleur::CouleurDominante(progres);
  auto* skin = dynamic_cast<TMVbsSkinData*>(SkinData());
  if (FCouleur != FCouleurDef && skin && !skin->Empty()) skin->ChangeCouleurBitmap(*FBitmap, FCouleurDef, FCouleur, false);
}

// Panels.

TMVbsSkinPanelEdit::TMVbsSkinPanelEdit() { DefaultFont = plat::Font{u"Arial", 8, plat::kBold, 0}; }

// The area left for the editor inside the panel's frame. A client area of 100 x 20 gives (2, 2,
// 100, 20) for `TE_CHAINE` and (2, 1, 99, 20) for the other types.
plat::Rect TMVbsSkinPanelEdit::ClientRectEdit(EnumTypeEdition AEnumTypeEdition) const {
  plat::Rect r = ClientRect();
  if (AEnumTypeEdition == TE_CHAINE) {
    r.Left += 2;
    r.Top += 2;
  } else {
    r.Left += 2;
    r.Right -= 1;
    r.Top += 1;
  }
  return r;
}
