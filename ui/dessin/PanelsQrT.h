// Panels with separately coloured bevels and resize notifications, a
// panel its owner paints on, and the text-in-a-cell routines.
//
// `TQrTCustomPanel`: an outer bevel, a band of `BorderWidth` in `Color`,
// an inner bevel, then the face (`DisabledColor` when disabled, unless it
// is `clNone`), and the caption aligned in it. `LargeurBord` is the whole
// border: `BorderWidth`, `BevelWidth` for each bevel present, and 1 with
// `bsSingle`. `TQrTPanel` aligns its children inside the bevels and the
// band (without the 1 of `bsSingle`). Its enabled state reaches its child
// controls; a size change fires `PreResize` before and `PostResize` after,
// except while the form is loading; `ParamWidth` and `ParamHeight` reach
// every nested panel. A form's old "ShowHints" is read, never written.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ui/base/Panels.h"
#include "ui/habillage/UtilitairesCouleur.h"

using TNotifyEvent = std::function<void(TObject* ASender)>;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBtnFace = 0xF0F0F0;
inline constexpr TColor clBtnHighlight = 0xFFFFFF;
inline constexpr TColor clBtnShadow = 0xA0A0A0;
// Colours as the window system resolves them (red in the low byte).
inline constexpr TColor clHighlight = 0xD77800;
inline constexpr TColor clHighlightText = 0xFFFFFF;
inline constexpr TColor clWindow = 0xFFFFFF;
inline constexpr TColor clWindowText = 0x000000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clYellow = 0x00FFFF;

class TQrTCustomPanel : public TCustomControl {
 public:
  TQrTCustomPanel();

  TColor DisabledColor() const { return FDisabledColor; }
  void SetDisabledColor(TColor AColor) { Repeindre(FDisabledColor, AColor); }
  TColor BevelInnerLightColor = clBtnHighlight, BevelInnerShadowColor = clBtnShadow;
  TColor BevelOuterLightColor = clBtnHighlight, BevelOuterShadowColor = clBtnShadow;
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut AValeur) { Bord(FBevelInner, AValeur); }
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut AValeur) { Bord(FBevelOuter, AValeur); }
  int32_t BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int32_t AValeur) { Bord(FBevelWidth, AValeur); }
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t AValeur) { Bord(FBorderWidth, AValeur); }
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle AValeur) { Bord(FBorderStyle, AValeur); }
  bool Locked = false;
  TNotifyEvent OnPreResize, OnPostResize;
  int32_t LargeurBord() const { return FLargeurBord; }
  int32_t ParamWidth() const { return FParamWidth; }
  void SetParamWidth(int32_t AValeur);
  int32_t ParamHeight() const { return FParamHeight; }
  void SetParamHeight(int32_t AValeur);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment AValeur) { Repeindre(FAlignment, AValeur); }
  bool AvecEtCommercial = false;
  bool ShowHint = false;

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void SetEnabled(bool AEnabled) override;
  void SetCaption(const Chaine& ACaption);
  // Repaints every child control.
  void InvalidateChilds();
  // A property read from a form: the old "ShowHints" is applied to
  // ShowHint; false for a name the panel does not know.
  bool LirePropriete(std::u16string_view ANom, bool AValeur);
  // The rectangle the children are aligned in.
  virtual plat::Rect RectAlignement() const { return ClientRect(); }
  // Aligns the children in RectAlignement.
  void AlignerEnfants() { AlignerControles(*this, RectAlignement()); }

 protected:
  virtual void PreResize() {
    if (OnPreResize) OnPreResize(this);
  }
  virtual void PostResize() {
    if (OnPostResize) OnPostResize(this);
  }
  void Paint() override;

 private:
  template <class T>
  void Repeindre(T& AChamp, T AValeur) {
    if (AChamp == AValeur) return;
    AChamp = AValeur;
    Invalidate();
  }
  template <class T>
  void Bord(T& AChamp, T AValeur) {
    if (AChamp == AValeur) return;
    AChamp = AValeur;
    CalculerLargeurBord();
    AlignerEnfants();
    Invalidate();
  }
  void CalculerLargeurBord();

  TColor FDisabledColor = clBtnFace;
  TBevelCut FBevelInner = bvNone, FBevelOuter = bvRaised;
  int32_t FBevelWidth = 1, FBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
  int32_t FLargeurBord = 1;
  int32_t FParamWidth = 1, FParamHeight = 1;
  TAlignment FAlignment = taCenter;
};

class TQrTPanel : public TQrTCustomPanel {
 public:
  plat::Rect RectAlignement() const override;
};

// A panel whose owner paints on it in OnPaint, after the panel's own
// painting.
class TGraphicPanel : public TPanel {
 public:
  TNotifyEvent OnPaint;
  plat::Canvas* Canvas() const { return TPanel::Canvas(); }

 protected:
  void Paint() override;
};

void DessinerTexteCentreMultiligne(plat::Canvas& ACanvas, const plat::Rect& ARect, const Chaine& AText,
                                   bool AEnabled);
void DessinerTexteDansCellule(plat::Canvas& ACanvas, const plat::Rect& ARect, int32_t AMarge, uint32_t AFlags,
                              const Chaine& AText, int32_t AMargeHaut = 0);
void DessinerTexteDansRect(plat::Canvas& ACanvas, const plat::Rect& ARect, const Chaine& AText, uint32_t AFlags);
// Hue, lightness and saturation on a 0 to 240 scale.
void CouleurVersTLS(TColor AColor, int32_t& H, int32_t& L, int32_t& S);
// White on a dark colour (lightness at most 90, or below 161 with a hue
// above 120), black otherwise.
TColor CouleurTexteContrastee(TColor AColor);

// Trace hooks: the texts are kept only while tracing is on.
void ActiverTraceEntreesSorties(bool AActif);
void TracerEntree(const Chaine& AText, int32_t ANiveau);
void TracerSortie(const Chaine& AText, int32_t ANiveau);
std::vector<Chaine> TracesEntreesSorties();
