/*
 * Draws and runs the skinned scroll bar, the popup list and the combo box. The combo box owns its
 * list and the list its scroll bar, each made on first use and given the skin of its owner. On
 * opening, the combo copies its texts, selection and scroll into the list. A choice comes back
 * through `OnChoix`, which closes the list and sets the index. Skin lookups fall back to the
 * control's own font or to no picture when the object is not there.
 */
#include "ui/pack/SkinListes.h"

#include <algorithm>

#include "platform/canvas/TextLayout.h"

namespace {

constexpr uint32_t KToucheHaut = 0x26, KToucheBas = 0x28;

plat::Bitmap Partie(const plat::Bitmap& AImage, const plat::Rect& ASource) {
  // Negative sizes become 0, so a reversed rectangle yields an empty bitmap, which is returned
  // without copying.
  plat::Bitmap b(std::max(ASource.Width(), 0), std::max(ASource.Height(), 0));
  if (!b.Empty()) plat::Canvas(b).CopyRect({0, 0, b.Width(), b.Height()}, AImage, ASource);
  return b;
}

// The picture into ADest, stretched or repeated.
void Remplir(plat::Canvas& ACanvas, const plat::Rect& ADest, const plat::Bitmap& APicture, bool AEtirer) {
  // The empty picture must be turned away: its size is the step of the loops below, and a step of
  // 0 would never end.
  if (ADest.IsEmpty() || APicture.Empty()) return;
  if (AEtirer) return ACanvas.StretchDraw(ADest, APicture);
  ACanvas.Save();
  // Clipping cuts the last tile: over a width of 10, tiles of 4 start at 0, 4 and 8, and the third
  // shows 2 pixels.
  ACanvas.IntersectClipRect(ADest);
  for (int32_t y = ADest.Top; y < ADest.Bottom; y += APicture.Height())
    for (int32_t x = ADest.Left; x < ADest.Right; x += APicture.Width()) ACanvas.Draw(x, y, APicture);
  ACanvas.Restore();
}

}  // namespace

TbsSkinScrollBar::TbsSkinScrollBar() {
  SetSkinDataName(u"vscrollbar");
  Width = plat::SystemMetricValue(plat::SystemMetric::kScrollBarWidth);
}

void TbsSkinScrollBar::SetKind(TScrollBarKind AKind) {
  FKind = AKind;
  // The two directions are separate skin objects, so the kind also decides which name is looked
  // up.
  SetSkinDataName(AKind == sbVertical ? u"vscrollbar" : u"hscrollbar");
}

void TbsSkinScrollBar::GetSkinData() {
  const TbsObjetSkin* o = SkinObjet();
  const TbsEtatSkin* e = o ? o->Etat(u"normal") : nullptr;
  // Cleared first, so that a failed lookup does not leave the picture of an earlier skin. The
  // pointer set below is borrowed from the skin data, which must outlive its use.
  FPicture = nullptr;
  if (!e) return;
  SkinRect = e->Rect;
  const plat::Rect& c = o->RectContenu;
  LTPoint = {c.Left, c.Top};
  RTPoint = {c.Right, c.Top};
  LBPoint = {c.Left, c.Bottom};
  RBPoint = {c.Right, c.Bottom};
  // The codes match `AMode` of `DessinerImageEtiree`: 2 keeps the left and right ends, 3 the top
  // and bottom ones.
  ResizeMode = o->ModeRedimension == TbsModeRedimension::Fixe ? 0 : FKind == sbHorizontal ? 2 : 3;
  StretchEffect = o->ModeRedimension == TbsModeRedimension::Etirer;
  if (e->Image >= 0 && static_cast<size_t>(e->Image) < SkinData()->ActivePictures().size())
    FPicture = SkinData()->ActivePictures()[static_cast<size_t>(e->Image)].get();
}

void TbsSkinScrollBar::DessinerImageEtiree(plat::Canvas& ACanvas, const plat::Rect& ADest, const plat::Bitmap& APicture,
                                           const plat::Rect& ASource, int32_t AMode, int32_t AMarge1, int32_t AMarge2,
                                           bool AEtirer) {
  const plat::Rect& s = ASource;
  const plat::Rect& d = ADest;
  if (AMode == 2) {
    // The second margin gets at most what the first leaves: margins 6 and 7 on a source 10 wide
    // become 6 and 4. The middle is then empty and `Remplir` draws nothing.
    const int32_t m1 = std::clamp(AMarge1, 0, s.Width()), m2 = std::clamp(AMarge2, 0, s.Width() - m1);
    ACanvas.Draw(d.Left, d.Top, Partie(APicture, {s.Left, s.Top, s.Left + m1, s.Bottom}));
    ACanvas.Draw(d.Right - m2, d.Top, Partie(APicture, {s.Right - m2, s.Top, s.Right, s.Bottom}));
    Remplir(ACanvas, {d.Left + m1, d.Top, d.Right - m2, d.Bottom},
            Partie(APicture, {s.Left + m1, s.Top, s.Right - m2, s.Bottom}), AEtirer);
  } else if (AMode == 3) {
    const int32_t m1 = std::clamp(AMarge1, 0, s.Height()), m2 = std::clamp(AMarge2, 0, s.Height() - m1);
    ACanvas.Draw(d.Left, d.Top, Partie(APicture, {s.Left, s.Top, s.Right, s.Top + m1}));
    ACanvas.Draw(d.Left, d.Bottom - m2, Partie(APicture, {s.Left, s.Bottom - m2, s.Right, s.Bottom}));
    Remplir(ACanvas, {d.Left, d.Top + m1, d.Right, d.Bottom - m2},
            Partie(APicture, {s.Left, s.Top + m1, s.Right, s.Bottom - m2}), AEtirer);
  } else {
    // Any other mode stretches the whole source, whatever `AEtirer` says.
    Remplir(ACanvas, d, Partie(APicture, s), true);
  }
}

TbsPopupListBox::TbsPopupListBox() {
  SetSkinDataName(u"listbox");
  Color = plat::SystemColour(plat::SystemColor::kWindow);
}

TbsPopupListBox::~TbsPopupListBox() = default;

TPossede<TbsSkinScrollBar> TbsPopupListBox::CreerBarreDefilement() { return CreerPossede<TbsSkinScrollBar>(); }

TbsSkinScrollBar& TbsPopupListBox::ScrollBar() {
  if (!FScrollBar) {
    FScrollBar = CreerBarreDefilement();
    // The skin is handed over only when the bar is made.
    FScrollBar->SetSkinData(SkinData());
  }
  return *FScrollBar;
}

plat::Font TbsPopupListBox::PoliceItems() const {
  if (const TbsObjetSkin* o = SkinObjet())
    for (const TbsPoliceSkin& p : o->Polices)
      if (p.Role == u"texte") return p.Police;
  return Font;
}

int32_t TbsPopupListBox::ItemEn(int32_t AY) const {
  // Row 0 of pixels is the frame. Without this test, -1 / `ItemHeight` would round to 0 and hit
  // the first visible item; a height of 0 would divide by zero.
  if (AY < 1 || ItemHeight <= 0) return -1;
  // With items 16 high and a `TopIndex` of 3, a Y of 20 gives 3 + 19 / 16, item 4.
  const int32_t i = TopIndex + (AY - 1) / ItemHeight;
  return i < static_cast<int32_t>(Items.size()) ? i : -1;
}

void TbsPopupListBox::Paint() {
  plat::Canvas& c = *Canvas();
  c.Save();
  c.BrushColor = Color;
  c.FillRect(ClientRect());
  c.BrushColor = 0x808080;
  c.FrameRect(ClientRect());
  c.CurrentFont = PoliceItems();
  const bool barre = static_cast<int32_t>(Items.size()) > Lignes();
  // Room is left for the bar only when the items overflow; a bar kept from a longer list takes
  // none. Painting does not create the bar.
  const int32_t droite = Width - 1 - (barre && FScrollBar ? FScrollBar->Width : 0);
  for (int32_t k = 0; k < Lignes() && TopIndex + k < static_cast<int32_t>(Items.size()); ++k) {
    const int32_t i = TopIndex + k;
    plat::Rect r{1, 1 + k * ItemHeight, droite, 1 + (k + 1) * ItemHeight};
    // Saved for each row, since the selected one changes the font's colour.
    const plat::Font police = c.CurrentFont;
    if (i == ItemIndex) {
      c.Brush = plat::kBrushSolid;
      c.BrushColor = plat::SystemColour(plat::SystemColor::kHighlight);
      c.FillRect(r);
      c.CurrentFont.FontColor = plat::SystemColour(plat::SystemColor::kHighlightText);
    }
    c.Brush = plat::kBrushClear;
    // The indent comes after the fill, so the highlight covers the full row while the text starts
    // 2 pixels in.
    r.Left += 2;
    c.DrawText(r, Items[static_cast<size_t>(i)], plat::kDtSingleLine | plat::kDtVCenter | plat::kDtNoPrefix);
    c.CurrentFont = police;
  }
  c.Restore();
}

void TbsPopupListBox::WndProc(TMessage& AMessage) {
  switch (AMessage.Msg) {
    case plat::kWmMouseMove:
    case plat::kWmLButtonDown:
      // Moving and pressing both shift the highlight; a position outside the items keeps the last
      // one.
      if (const int32_t i = ItemEn(plat::ParamPoint(AMessage.LParam).Y); i >= 0 && i != ItemIndex) {
        ItemIndex = i;
        Invalidate();
      }
      return;
    case plat::kWmLButtonUp:
      // The choice is made on release, from the item under the pointer at that moment.
      if (const int32_t i = ItemEn(plat::ParamPoint(AMessage.LParam).Y); i >= 0 && OnChoix) OnChoix(i);
      return;
    default: TPopupDe<TbsSkinCustomControl>::WndProc(AMessage);
  }
}

TbsSkinComboBox::TbsSkinComboBox() {
  SetSkinDataName(u"combobox");
  Color = 0xFFFFFF;
}

TbsSkinComboBox::~TbsSkinComboBox() = default;

Chaine TbsSkinComboBox::Text() const {
  // `SetItemIndex` checked the index against the items of that time, so it is checked again
  // against the present ones.
  return FItemIndex >= 0 && FItemIndex < static_cast<int32_t>(Items.size()) ? Items[static_cast<size_t>(FItemIndex)].Texte
                                                                             : Chaine{};
}

void TbsSkinComboBox::SetItemIndex(int32_t AIndex) {
  // Any index out of range means no selection, and setting the present index again fires no event.
  if (AIndex < -1 || AIndex >= static_cast<int32_t>(Items.size())) AIndex = -1;
  if (AIndex == FItemIndex) return;
  FItemIndex = AIndex;
  Invalidate();
  if (OnChange) OnChange(this);
  if (OnClick) OnClick(this);
}

TPossede<TbsPopupListBox> TbsSkinComboBox::CreerListe() { return CreerPossede<TbsPopupListBox>(); }

TbsPopupListBox& TbsSkinComboBox::ListBox() {
  if (!FListe) {
    FListe = CreerListe();
    FListe->SetSkinData(SkinData());
    FListe->OnChoix = [this](int32_t i) {
      // The list is hidden first, so the handlers run by `SetItemIndex` find it closed.
      CloseUp();
      SetItemIndex(i);
    };
  }
  return *FListe;
}

void TbsSkinComboBox::DropDown() {
  if (!HandleAllocated()) return;
  TbsPopupListBox& l = ListBox();
  // The texts are copied at each opening, so changes to the combo's items show the next time.
  l.Items.clear();
  for (const TbsItemCombo& i : Items) l.Items.push_back(i.Texte);
  l.ItemIndex = FItemIndex;
  // An empty combo still opens one row high.
  const int32_t lignes = std::clamp(static_cast<int32_t>(Items.size()), 1, std::max(DropDownCount, 1));
  // Scrolls just enough to show the selection: with 20 items, 8 rows and index 12, the top is 5
  // and the selection is the last row. Index 2 gives -5, raised to 0.
  l.TopIndex = std::clamp(FItemIndex - lignes + 1, 0, std::max(static_cast<int32_t>(Items.size()) - lignes, 0));
  const plat::Rect ici = Fenetres()->ScreenBounds(Handle());
  // The extra 2 pixels are the frame's top and bottom lines: 8 rows of 16 make 130.
  l.SetBounds(ici.Left, ici.Bottom, ListBoxWidth > 0 ? ListBoxWidth : Width, lignes * l.ItemHeight + 2);
  if (static_cast<int32_t>(Items.size()) > lignes) {
    TbsSkinScrollBar& b = l.ScrollBar();
    b.SetBounds(l.Width - 1 - b.Width, 1, b.Width, l.Height - 2);
    // The largest position is the last useful `TopIndex`, 12 for 20 items in 8 rows.
    b.Max = std::max(static_cast<int32_t>(Items.size()) - lignes, 0);
    b.Position = l.TopIndex;
  }
  l.Montrer(*Fenetres(), ici.Left, ici.Bottom);
}

void TbsSkinComboBox::CloseUp() {
  // There is no list before the first opening, and nothing to hide.
  if (FListe) FListe->Cacher();
}

void TbsSkinComboBox::DessinerTexte(plat::Canvas& ACanvas) {
  ACanvas.Save();
  ACanvas.Brush = plat::kBrushClear;
  ACanvas.CurrentFont = Font;
  if (const TbsObjetSkin* o = SkinObjet())
    for (const TbsPoliceSkin& p : o->Polices)
      if (p.Role == u"texte") ACanvas.CurrentFont = p.Police;
  // The text stops short of the square at the right, as wide as the control is high, where the
  // arrow goes.
  plat::Rect r{3, 0, Width - Height, Height};
  ACanvas.DrawText(r, Text(), plat::kDtSingleLine | plat::kDtVCenter | plat::kDtNoPrefix);
  // The drop-down arrow: a small triangle in the square at the right.
  const int32_t cx = Width - Height / 2, cy = Height / 2 - 1;
  ACanvas.Brush = plat::kBrushSolid;
  ACanvas.BrushColor = ACanvas.CurrentFont.FontColor;
  // Three rows, 7, 5 and 3 pixels wide, form the triangle pointing down.
  for (int32_t k = 0; k < 3; ++k) ACanvas.FillRect({cx - 3 + k, cy + k, cx + 4 - k, cy + k + 1});
  ACanvas.Restore();
}

void TbsSkinComboBox::PaintUnskinned(plat::Canvas& ACanvas) {
  TbsSkinCustomControl::PaintUnskinned(ACanvas);
  DessinerTexte(ACanvas);
}

void TbsSkinComboBox::PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet) {
  TbsSkinCustomControl::PaintSkinned(ACanvas, AObjet);
  DessinerTexte(ACanvas);
}

void TbsSkinComboBox::WndProc(TMessage& AMessage) {
  switch (AMessage.Msg) {
    case plat::kWmLButtonDown:
      // A press toggles the list.
      if (DroppedDown())
        CloseUp();
      else
        DropDown();
      return;
    case plat::kWmKeyDown:
      // On the last item the index stays as it is and no event fires; with no items the result is
      // -1, also unchanged.
      if (AMessage.WParam == KToucheBas) SetItemIndex(std::min(FItemIndex + 1, static_cast<int32_t>(Items.size()) - 1));
      // Stops at 0, because -1 would be accepted and clear the selection.
      if (AMessage.WParam == KToucheHaut && FItemIndex > 0) SetItemIndex(FItemIndex - 1);
      return;
    default: TbsSkinCustomControl::WndProc(AMessage);
  }
}
