// The skin pack's panels: the panel with its caption band, the scrolling
// container, the progress gauge and the month-calendar panel.
//
// Panel ("panel"): its state picture or, without skin, its colour and a
// frame; with `CaptionMode` a caption band of `DefaultCaptionHeight` at the
// top, where `Caption` is written centred in `DefaultFont`.
// `AdjustClientRect` gives the area below the band.
//
// Gauge ("gauge"): the skin picture's "normal" state as the track and its
// content rectangle as the progress picture, drawn over the part from the
// left that `Value` gives in [`MinValue`, `MaxValue`]; without skin, a
// green bar.
//
// Month calendar (base of the toolkit's calendar, ui/controles): the date,
// today by default, bold days, the first day of the week, and the click on
// a number (`OnNumberClick`). Its drawing operations draw its background on
// a bitmap, with or without its skin object; the days are drawn by the
// toolkit's calendar.
//
// Thread contract: main thread only.
#pragma once

#include "ui/base/Menus.h"
#include "ui/pack/SkinControl.h"
#include "ui/pack/bsCalendar.h"

class TbsSkinPanel : public TbsSkinCustomControl {
 public:
  TbsSkinPanel();
  plat::Font DefaultFont;
  bool CaptionMode() const { return FCaptionMode; }
  virtual void SetCaptionMode(bool AValeur);
  int32_t DefaultCaptionHeight() const { return FDefaultCaptionHeight; }
  virtual void SetDefaultCaptionHeight(int32_t AValeur);
  // The client area below the caption band.
  virtual void AdjustClientRect(plat::Rect& ARect) const;

 protected:
  void PaintUnskinned(plat::Canvas& ACanvas) override;
  void PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet) override;
  void DessinerLegende(plat::Canvas& ACanvas);

 private:
  bool FCaptionMode = false;
  int32_t FDefaultCaptionHeight = 21;
};

class TbsSkinScrollBox : public TbsSkinPanel {};

class TbsSkinGauge : public TbsSkinCustomControl {
 public:
  TbsSkinGauge();
  int32_t MinValue() const { return FMin; }
  int32_t MaxValue() const { return FMax; }
  int32_t Value() const { return FValue; }
  // Each keeps the other two consistent (the value within the bounds).
  void SetMinValue(int32_t AValeur);
  void SetMaxValue(int32_t AValeur);
  void SetValue(int32_t AValeur);
  // The picture the gauge draws with: the skin's, or one set by a kind of
  // gauge; nil without skin.
  TBitmap* Picture() const { return FPicture; }

 protected:
  void SetPicture(TBitmap* APicture) { FPicture = APicture; }
  // The skin picture of the object's "normal" state.
  TBitmap* PictureDuSkin() const;
  void GetSkinData() override;
  void PaintUnskinned(plat::Canvas& ACanvas) override;
  void PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet) override;
  int32_t FMin = 0, FMax = 100, FValue = 0;

 private:
  TBitmap* FPicture = nullptr;  // not owned
};

using TDate = TDateTime;

class TbsSkinMonthCalendar : public TbsSkinPanel {
 public:
  TbsSkinMonthCalendar();
  TDate Date() const { return FDate; }
  virtual void SetDate(TDate ADate);
  bool TodayDefault = false;
  bool BoldDays = false;
  TbsDaysOfWeek FirstDayOfWeek = bsSunday;
  TNotifyEvent OnNumberClick;
  // A change of the date made in the calendar's own controls.
  TNotifyEvent OnClick;
  // Shows the date again.
  virtual void UpdateCalendar() { Invalidate(); }

 protected:
  // The background on a bitmap of the calendar's size.
  virtual void CreateControlDefaultImage(TBitmap& ABitmap);
  virtual void CreateControlSkinImage(TBitmap& ABitmap, const TbsObjetSkin& AObjet);
  // What a kind of calendar draws over that background, on the bitmap.
  virtual void DessinerContenu(plat::Canvas& ACanvas) {}
  // The background, then the content, on a bitmap copied to the screen.
  void Paint() override;
  TDate FDate;
};
