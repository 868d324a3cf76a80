// Menus of the toolkit: image lists, menu items, popup menus and the menu
// window that shows them.
//
// A popup menu (`TPopupMenu`) holds a tree of items under `Items`. `Popup`
// opens its window (`TFenetreMenu`, a popup window: never activated,
// topmost, borderless) at a desktop point on the window system of the
// control that opened it (`PopupComponent`) or of `Fenetres`; without
// either the menu has no handle and nothing opens. Popup does not wait: the
// menu runs on the event loop and `Ferme` is called when it closes (an
// item chosen, Escape, or a press outside every open menu window).
//
// Items are measured and drawn by their `OnMeasureItem` and
// `OnAdvancedDrawItem` when set (owner drawing), by a plain drawing
// otherwise. In the window, items are stacked in order from the top; the
// window is as wide as the widest item. The menu window holds the mouse
// capture and the focus while it is open: moving the mouse selects the
// item under it, a release on an item opens its sub-menu to its right or
// chooses it (its `OnClick` runs once the menus are closed); Up and Down
// move the selection (separators skipped), Right opens, Left closes a
// sub-menu, Enter chooses, Escape closes the deepest menu. A press of either button
// outside every open menu window closes the menu.
//
// Thread contract: main thread only.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/object/TypeInfo.h"
#include "ui/base/Graphics.h"
#include "ui/base/Popup.h"

// A list of pictures of one size, drawn by number.
class TImageList : public TObject {
 public:
  TImageList(int32_t AWidth = 16, int32_t AHeight = 16) : Width(AWidth), Height(AHeight) {}
  int32_t Width, Height;
  int32_t Count() const { return static_cast<int32_t>(FImages.size()); }
  // Adds a picture (the part of its size that fits), transparent in its
  // colour AMasque when given; its number.
  int32_t Add(const plat::Bitmap& AImage, std::optional<plat::Color> AMasque = std::nullopt);
  // Draws picture AIndex at (AX, AY); nothing for a number out of range.
  void Draw(plat::Canvas& ACanvas, int32_t AX, int32_t AY, int32_t AIndex) const;

 private:
  struct TImage {
    plat::Bitmap Image;
    std::optional<plat::Color> Masque;
  };
  std::vector<TImage> FImages;
};

// Key plus modifiers, as menus show them: the key code in the low byte,
// Shift, Ctrl and Alt above.
using TShortCut = uint16_t;
inline constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
// "Ctrl+C", "Maj+F5", "Suppr"...; empty for 0.
Chaine ShortCutToText(TShortCut AShortCut);

class TPopupMenu;
class TMenuItem;

using TMenuMeasureItemEvent = std::function<void(TMenuItem& AItem, plat::Canvas& ACanvas, int32_t& AWidth, int32_t& AHeight)>;
using TAdvancedMenuDrawItemEvent =
    std::function<void(TMenuItem& AItem, plat::Canvas& ACanvas, const plat::Rect& ARect, bool ASelected)>;

class TMenuItem : public TObject {
 public:
  Chaine Caption;
  bool Checked = false, Enabled = true, Visible = true, Default = false;
  bool Break = false;  // starts a new column
  int32_t ImageIndex = -1;
  TPossede<TBitmap> Bitmap;  // nil: none
  TShortCut ShortCut = 0;
  std::function<void()> OnClick;
  TMenuMeasureItemEvent OnMeasureItem;
  TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;
  // The background of the sub-menu this item opens (nil: the system's).
  std::optional<plat::Color> CouleurFond;

  bool IsLine() const { return Caption == u"-"; }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TMenuItem* Items(int32_t AIndex) const { return FItems[static_cast<size_t>(AIndex)].get(); }
  TMenuItem* Parent() const { return FParent; }
  int32_t MenuIndex() const;
  // Adds an item at the end (AIndex -1) or at that position; its menu is told.
  TMenuItem& Add(TPossede<TMenuItem> AItem, int32_t AIndex = -1);
  TMenuItem& Add(const Chaine& ACaption, std::function<void()> AOnClick = {});
  void Clear() { FItems.clear(); }
  // The popup menu the item belongs to; nil when in none.
  TPopupMenu* GetParentMenu() const;
  void Click() {
    if (Enabled && OnClick) OnClick();
  }

 private:
  friend class TPopupMenu;
  TMenuItem* FParent = nullptr;
  TPopupMenu* FMenu = nullptr;  // on the root item only
  std::vector<TPossede<TMenuItem>> FItems;
};

enum TMenuAnimation : uint8_t { maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop, maNone };
BOOST_DESCRIBE_ENUM(TMenuAnimation, maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop, maNone)
using TMenuAnimations = TypeEnsemble<TMenuAnimation>;

enum TPopupAlignment : uint8_t { paLeft, paRight, paCenter };

class TFenetreMenu;

class TPopupMenu : public TControl {
 public:
  TPopupMenu();
  ~TPopupMenu() override;
  TMenuItem Items;
  TImageList* Images = nullptr;  // not owned
  TControl* PopupComponent = nullptr;
  plat::WindowSystem* Fenetres = nullptr;
  TPopupAlignment Alignment = paLeft;
  plat::Point PopupPoint;

  virtual bool OwnerDraw() const { return FOwnerDraw; }
  virtual void SetOwnerDraw(bool AValeur) { FOwnerDraw = AValeur; }
  virtual const TMenuAnimations& MenuAnimation() const { return FMenuAnimation; }
  virtual void SetMenuAnimation(const TMenuAnimations& AValeur) { FMenuAnimation = AValeur; }

  // The window system the menu opens on; nil: the menu has no handle.
  plat::WindowSystem* Bureau() const;
  bool HandleAllocated() const { return Bureau() != nullptr; }
  virtual void Popup(int32_t AX, int32_t AY);
  // Closes every open window of the menu; `Ferme` follows.
  void Fermer();
  bool Ouvert() const { return static_cast<bool>(FFenetre); }
  // The menu window open at that depth (0 the menu itself); nil when none.
  TFenetreMenu* FenetreOuverte(int32_t ANiveau = 0) const;

  // Every popup menu that exists, in creation order.
  static const std::vector<TPopupMenu*>& PopupList();

 protected:
  friend class TMenuItem;
  friend class TFenetreMenu;
  // An item was added somewhere under `Items`.
  virtual void ItemInsere(TMenuItem&) {}
  // The menu has closed.
  virtual void Ferme() {}
  // The menu's window was placed and sized, before it is shown.
  virtual void FenetreCreee(TFenetreMenu&) {}

 private:
  void Choisir(TMenuItem& AItem);
  bool FOwnerDraw = false;
  TMenuAnimations FMenuAnimation;
  TPossede<TFenetreMenu> FFenetre;
};

// The window of one level of a popup menu.
class TFenetreMenu : public TFenetrePopup {
 public:
  TFenetreMenu(TPopupMenu& AMenu, TMenuItem& AParent, int32_t ANiveau);
  TMenuItem& ParentItem() const { return FParent; }
  // The visible items, with their rectangles in the window.
  struct TPlace {
    TMenuItem* Item;
    plat::Rect Rect;
  };
  const std::vector<TPlace>& Places() const { return FPlaces; }
  // The selected item's position in `Places`, -1 for none.
  int32_t Selection() const { return FSelection; }
  void SetSelection(int32_t APlace);
  TFenetreMenu* SousMenu() const { return FSousMenu.get(); }
  void WndProc(TMessage& AMessage) override;

 protected:
  void Paint() override;

 private:
  friend class TPopupMenu;
  void Mesurer();
  void OuvrirSousMenu();
  void FermerSousMenu() { FSousMenu.Remplacer(); }
  // The deepest open level.
  TFenetreMenu& Profonde() { return FSousMenu ? FSousMenu->Profonde() : *this; }
  void Deplacer(int32_t ASens);
  TPopupMenu& FMenu;
  TMenuItem& FParent;
  int32_t FNiveau;
  std::vector<TPlace> FPlaces;
  int32_t FSelection = -1;
  TPossede<TFenetreMenu> FSousMenu;
};
