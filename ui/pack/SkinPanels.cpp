/*
 * Paints the panel's caption band, the gauge's bar and the calendar's background, and keeps their
 * settings consistent. Setters store a corrected value and invalidate; the paint methods read the
 * fields later, in a skinned or an unskinned form. The panel lets its base class paint first and
 * writes the caption over it. The gauge takes its picture in `GetSkinData` and falls back to the
 * plain bar without one. The calendar builds background and content on a bitmap, then copies the
 * result to its canvas in one draw.
 */
#include "ui/pack/SkinPanels.h"

#include <algorithm>

#include "platform/canvas/TextLayout.h"

TbsSkinPanel::TbsSkinPanel() {
  SetSkinDataName(u"panel");
  DefaultFont.Name = u"Arial";
  DefaultFont.Size = 8;
}

void TbsSkinPanel::SetCaptionMode(bool AValeur) {
  FCaptionMode = AValeur;
  Invalidate();
}

void TbsSkinPanel::SetDefaultCaptionHeight(int32_t AValeur) {
  FDefaultCaptionHeight = std::max(AValeur, 0);
  Invalidate();
}

void TbsSkinPanel::AdjustClientRect(plat::Rect& ARect) const {
  // Capped at the bottom edge: a band of 60 in a panel 40 high leaves an empty rectangle, not an
  // inverted one.
  if (FCaptionMode) ARect.Top = std::min(ARect.Top + FDefaultCaptionHeight, ARect.Bottom);
}

void TbsSkinPanel::DessinerLegende(plat::Canvas& ACanvas) {
  if (!FCaptionMode || Caption.empty()) return;
  ACanvas.Save();
  // A clear brush lets the panel's background show behind the text; the restore gives later
  // drawing its own brush and font back.
  ACanvas.Brush = plat::kBrushClear;
  ACanvas.CurrentFont = DefaultFont;
  plat::Rect r{0, 0, Width, FDefaultCaptionHeight};
  ACanvas.DrawText(r, Caption, plat::kDtCenter | plat::kDtVCenter | plat::kDtSingleLine);
  ACanvas.Restore();
}

void TbsSkinPanel::PaintUnskinned(plat::Canvas& ACanvas) {
  TbsSkinCustomControl::PaintUnskinned(ACanvas);
  DessinerLegende(ACanvas);
}

void TbsSkinPanel::PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet) {
  TbsSkinCustomControl::PaintSkinned(ACanvas, AObjet);
  DessinerLegende(ACanvas);
}

TbsSkinGauge::TbsSkinGauge() { SetSkinDataName(u"gauge"); }

void TbsSkinGauge::SetMinValue(int32_t AValeur) {
  FMin = AValeur;
  // The bounds are put in order before the clamp, which requires low <= high. A minimum of 150 on
  // 0..100 gives 150..150 and the value 150.
  FMax = std::max(FMax, FMin);
  FValue = std::clamp(FValue, FMin, FMax);
  Invalidate();
}

void TbsSkinGauge::SetMaxValue(int32_t AValeur) {
  // Here the minimum wins: a maximum below it is raised to it.
  FMax = std::max(AValeur, FMin);
  FValue = std::clamp(FValue, FMin, FMax);
  Invalidate();
}

void TbsSkinGauge::SetValue(int32_t AValeur) {
  FValue = std::clamp(AValeur, FMin, FMax);
  Invalidate();
}

TBitmap* TbsSkinGauge::PictureDuSkin() const {
  const TbsObjetSkin* o = SkinObjet();
  const TbsEtatSkin* e = o ? o->Etat(u"normal") : nullptr;
  // The tests run in this order so that `SkinData()` is used only once an object and its state are
  // found.
  if (!e || e->Image < 0 || static_cast<size_t>(e->Image) >= SkinData()->ActivePictures().size()) return nullptr;
  return SkinData()->ActivePictures()[static_cast<size_t>(e->Image)].get();
}

void TbsSkinGauge::GetSkinData() { FPicture = PictureDuSkin(); }

void TbsSkinGauge::PaintUnskinned(plat::Canvas& ACanvas) {
  TbsSkinCustomControl::PaintUnskinned(ACanvas);
  const int32_t etendue = FMax - FMin;
  // The frame takes a pixel on both sides: 25 of 0..100 in a width of 52 fills 50 * 25 / 100 = 12
  // pixels. Equal bounds give 0 instead of a division by zero.
  const int32_t w = etendue > 0 ? (Width - 2) * (FValue - FMin) / etendue : 0;
  ACanvas.BrushColor = 0x33FF33;
  ACanvas.FillRect({1, 1, 1 + w, Height - 1});
}

void TbsSkinGauge::PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet) {
  const TbsEtatSkin* e = AObjet.Etat(u"normal");
  if (!FPicture || !e) return PaintUnskinned(ACanvas);
  // The track: the state's picture stretched; the progress: the content
  // rectangle of that picture stretched over the filled part.
  ACanvas.StretchDraw(ClientRect(), [&] {
    plat::Bitmap b(e->Rect.Width(), e->Rect.Height());
    plat::Canvas(b).CopyRect({0, 0, b.Width(), b.Height()}, FPicture->Image, e->Rect);
    return b;
  }());
  // The content rectangle is relative to the state's picture, so it is shifted to its place in the
  // whole image.
  const plat::Rect c = AObjet.RectContenu.Offset(e->Rect.Left, e->Rect.Top);
  const int32_t etendue = FMax - FMin;
  const int32_t w = etendue > 0 ? Width * (FValue - FMin) / etendue : 0;
  if (w <= 0 || c.IsEmpty()) return;
  plat::Bitmap progres(c.Width(), c.Height());
  plat::Canvas(progres).CopyRect({0, 0, c.Width(), c.Height()}, FPicture->Image, c);
  ACanvas.StretchDraw({0, 0, w, Height}, progres);
}

TbsSkinMonthCalendar::TbsSkinMonthCalendar() {
  SetSkinDataName(u"Calendar");
  FDate = AujourdhuiCalendrier();
}

void TbsSkinMonthCalendar::SetDate(TDate ADate) {
  // The time of day is dropped. `UpdateCalendar` is virtual, so a derived calendar can refresh its
  // own display here.
  FDate = plat::DateOf(ADate);
  UpdateCalendar();
}

void TbsSkinMonthCalendar::CreateControlDefaultImage(TBitmap& ABitmap) {
  TCanvas c(ABitmap.Image);
  // The qualified call runs the panel's painting even if a derived class overrides it.
  TbsSkinPanel::PaintUnskinned(c);
}

void TbsSkinMonthCalendar::CreateControlSkinImage(TBitmap& ABitmap, const TbsObjetSkin& AObjet) {
  TCanvas c(ABitmap.Image);
  TbsSkinPanel::PaintSkinned(c, AObjet);
}

void TbsSkinMonthCalendar::Paint() {
  if (Width <= 0 || Height <= 0 || !Canvas()) return;
  TBitmap b;
  b.SetSize(Width, Height);
  if (const TbsObjetSkin* o = SkinObjet())
    CreateControlSkinImage(b, *o);
  else
    CreateControlDefaultImage(b);
  TCanvas c(b.Image);
  DessinerContenu(c);
  Canvas()->Draw(0, 0, b.Image);
}
