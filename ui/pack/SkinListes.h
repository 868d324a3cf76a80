// The skin pack's scroll bar, the drop-down list of its combo box, and the
// combo box.
//
// Scroll bar ("vscrollbar" or "hscrollbar"): `Min`, `Max`, `Position`.
// From its skin object it reads the picture rectangle of the normal state
// (`SkinRect`), the stretch margins (the corners of the object's content
// rectangle: `LTPoint`, `RTPoint`, `LBPoint`, `RBPoint`) and how the
// picture fills the bar (`ResizeMode`: 2 stretched across the width, 3
// along the height, 0 stretched whole; `StretchEffect` false repeats the
// middle instead). `DessinerImageEtiree` is that filling.
//
// Drop-down list: a popup window listing texts in rows of `ItemHeight`;
// the mouse selects, a release chooses (`OnChoix`). Its scroll bar comes
// from its factory and shows when it holds more texts than rows.
//
// Combo box ("combobox"): texts, each with an object number; `ItemIndex`
// written fires `OnChange` then `OnClick` when it changes. A press opens
// the list (`DropDown`) under the box, `ListBoxWidth` wide (0: the box's
// width), `DropDownCount` rows at most; a choice selects and closes it. Up
// and Down move the selection.
//
// Thread contract: main thread only.
#pragma once

#include <vector>

#include "ui/base/Menus.h"
#include "ui/base/Popup.h"
#include "ui/pack/SkinControl.h"

enum TScrollBarKind : uint8_t { sbHorizontal, sbVertical };

class TbsSkinScrollBar : public TbsSkinCustomControl {
 public:
  TbsSkinScrollBar();
  TScrollBarKind Kind() const { return FKind; }
  void SetKind(TScrollBarKind AKind);
  int32_t Min = 0, Max = 100, Position = 0;

  // What the skin gives (read with the skin object).
  plat::Rect SkinRect;
  plat::Point LTPoint, RTPoint, LBPoint, RBPoint;
  int32_t ResizeMode = 0;
  bool StretchEffect = true;
  // The picture of the skin object's states; nil without.
  TBitmap* Picture() const { return FPicture; }

  // ASource of APicture into ADest: in mode 2 the first AMarge1 and last
  // AMarge2 columns kept, the middle stretched (or repeated without
  // AEtirer); in mode 3 the same along the rows; otherwise stretched whole.
  static void DessinerImageEtiree(plat::Canvas& ACanvas, const plat::Rect& ADest, const plat::Bitmap& APicture,
                                  const plat::Rect& ASource, int32_t AMode, int32_t AMarge1, int32_t AMarge2,
                                  bool AEtirer);

 protected:
  void GetSkinData() override;

 private:
  TScrollBarKind FKind = sbVertical;
  TBitmap* FPicture = nullptr;  // the skin's
};

class TbsPopupListBox : public TPopupDe<TbsSkinCustomControl> {
 public:
  TbsPopupListBox();
  ~TbsPopupListBox() override;
  std::vector<Chaine> Items;
  int32_t ItemIndex = -1;
  int32_t ItemHeight = 16;
  int32_t TopIndex = 0;
  int32_t Lignes() const { return ItemHeight > 0 ? std::max((Height - 2) / ItemHeight, 1) : 1; }
  std::function<void(int32_t AIndex)> OnChoix;
  // The list's scroll bar, made by the factory on first use.
  TbsSkinScrollBar& ScrollBar();
  bool ScrollBarMade() const { return static_cast<bool>(FScrollBar); }
  // The font texts are measured and drawn in: the skin object's "texte"
  // font, or the list's own.
  plat::Font PoliceItems() const;
  void WndProc(TMessage& AMessage) override;

 protected:
  virtual TPossede<TbsSkinScrollBar> CreerBarreDefilement();
  void Paint() override;

 private:
  int32_t ItemEn(int32_t AY) const;
  TPossede<TbsSkinScrollBar> FScrollBar;
};

struct TbsItemCombo {
  Chaine Texte;
  uintptr_t Objet = 0;
};

class TbsSkinComboBox : public TbsSkinCustomControl {
 public:
  TbsSkinComboBox();
  ~TbsSkinComboBox() override;
  std::vector<TbsItemCombo> Items;
  void AddItem(const Chaine& ATexte, uintptr_t AObjet = 0) { Items.push_back({ATexte, AObjet}); }
  int32_t ItemIndex() const { return FItemIndex; }
  virtual void SetItemIndex(int32_t AIndex);
  Chaine Text() const;
  int32_t ListBoxWidth = 0;
  int32_t DropDownCount = 8;
  TNotifyEvent OnChange, OnClick;
  // Opens the list under the box.
  virtual void DropDown();
  void CloseUp();
  bool DroppedDown() const { return FListe && FListe->Montre(); }
  // The drop-down list, made by the factory on first use.
  TbsPopupListBox& ListBox();
  void WndProc(TMessage& AMessage) override;

 protected:
  virtual TPossede<TbsPopupListBox> CreerListe();
  void PaintUnskinned(plat::Canvas& ACanvas) override;
  void PaintSkinned(plat::Canvas& ACanvas, const TbsObjetSkin& AObjet) override;

 private:
  void DessinerTexte(plat::Canvas& ACanvas);
  int32_t FItemIndex = -1;
  TPossede<TbsPopupListBox> FListe;
};
