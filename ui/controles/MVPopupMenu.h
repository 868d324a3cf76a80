// The toolkit's owner-drawn popup menus.
//
// `TMVPopupMenu` draws every item itself: a coloured bar on the left (for
// images and check marks), a background that may be a gradient, a framed
// selection, separators as thin lines, titles (items without action,
// sub-items or "-" caption) centred in their own font and never
// highlighted, rounded window corners and an optional placement like a
// menu bar's. `TMVSkinPopupMenu` takes its colours from the skin of the
// control that opened it. `TMenuUtilitaires` holds the drawing routines
// other menus of the toolkit share.
//
// Popup does not wait for the menu to close (Menus.h): the system's menu
// animation, switched off while the menu is open, is switched back on,
// and `OnPopupClosed` fired, when it closes. Texts are always laid out left
// to right (the toolkit's locale is French).
//
// Thread contract: main thread only.
#pragma once

#include <functional>

#include "ui/base/Menus.h"
#include "ui/habillage/UtilitairesCouleur.h"

using TypeFunctionQueryText = std::function<void(TObject* ASender, Chaine& AResultat)>;
using TypeFunctionQueryColor = std::function<void(TObject* ASender, TColor& AResultat)>;
using TypeFunctionQueryFontStyle = std::function<void(TObject* ASender, uint8_t& AResultat)>;

struct TMenuUtilitaires {
  // Gives the item and, recursively, its sub-items these handlers.
  static void Menu_SetItemEvent(TMenuItem& AItem, const TMenuMeasureItemEvent& AMesure,
                                const TAdvancedMenuDrawItemEvent& ADessin);
  static void Menu_DrawBackGround(plat::Canvas& ACanvas, const plat::Rect& ARect, TColor AColor);
  static void Menu_DrawBorder(plat::Canvas& ACanvas, const plat::Rect& ARect, TColor AColor);
  // A horizontal line at the rectangle's middle, from left + ABarWidth + 4
  // to right - 2 (right to left: from left + 2 to right - ABarWidth - 4).
  static void Menu_DrawLineItem(plat::Canvas& ACanvas, const plat::Rect& ARect, TColor ALineColor, int32_t ABarWidth,
                                bool AL2R);
  // On the window's device context: its rectangle (top + 1, right - 1,
  // bottom - 1) framed in ABorderColor, the one inside in AFormColor, and
  // lines in AFormColor along the bottom, the right and the top.
  static void Menu_DrawWindowBorder(plat::WindowSystem& AFenetres, plat::WindowId AHandleOfWnd, TColor ABorderColor,
                                    TColor AFormColor);
  // The system's menu font, in the system's menu-text colour.
  static void Menu_GetSystemFont(plat::Font& AFont);
  // The position of the first or last visible sub-item; 0 when none.
  static int32_t Menu_PremierItemVisible(const TMenuItem* AItem);
  static int32_t Menu_DernierItemVisible(const TMenuItem* AItem);
  // False for a hidden item; else whether no visible item follows it in its
  // parent before the next column break.
  static bool IsLastMenuVisible(const TMenuItem* AMenuItem);
};

// The 13 x 13 check mark of checked items without an image (one picture,
// masked on white), made on first use.
const TImageList& ImagesCoches();

class TMVPopupMenu : public TPopupMenu {
 public:
  TMVPopupMenu();
  // A menu freed while open gives the system's menu animation back.
  ~TMVPopupMenu() override;
  int32_t MenuItemHeight = 21, SeparatorHeight = 21;
  TColor BarColor;
  int32_t BarWidth = 20;
  TColor Color = 0x008000, EndGradientColor = 0;
  bool Degrade = true;
  TColor SeparatorColor = 0xFF0000, CheckedColor = 0, SelectedBorderColor = 0xFF00FF, SelectedColor = 0x0000FF,
         SelectedFontColor = 0xFFFFFF, FontColor = 0, BorderColor = 0x00FFFF;
  bool FlatMenu = true;
  int32_t RayonCourbure = 8;
  bool PositionnementLikeBarMenu = false;
  Chaine FontName = u"Arial";
  int32_t FontSize = 9;
  uint8_t FontCharset = 1;
  bool UseSystemFont = true;
  plat::Font FontMenuTitre{u"Arial", 8, plat::kBold, 0};
  TNotifyEvent OnInitBeforePopup, OnPopupClosed;
  TypeFunctionQueryText OnCustomText;
  TypeFunctionQueryColor OnCustomFontColorNonSelected;
  TypeFunctionQueryFontStyle OnCustomStyleColorNonSelected;
  bool PlacementEnAttente() const { return FPlacementEnAttente; }

  bool OwnerDraw() const override { return true; }
  void SetOwnerDraw(bool) override {}
  // Only the value without animation is taken.
  void SetMenuAnimation(const TMenuAnimations& AValeur) override;

  virtual void Loaded() { InstallerGestionnaires(); }
  void Popup(int32_t AX, int32_t AY) override;
  // The menu window: its border style, its placement like a menu bar's and
  // its rounded region.
  void UpdateRegion(TFenetreMenu& AFenetre);

  // The measure and draw handlers of the menu's items.
  void MesurerItem(TMenuItem& AItem, plat::Canvas& ACanvas, int32_t& AWidth, int32_t& AHeight);
  void DessinerItem(TMenuItem& AItem, plat::Canvas& ACanvas, const plat::Rect& ARect, bool ASelected);

 protected:
  // Fires `OnPopupClosed`; called once the menu has closed.
  virtual void DoPopupClosed() {
    if (OnPopupClosed) OnPopupClosed(this);
  }
  void InstallerGestionnaires();
  void ItemInsere(TMenuItem& AItem) override;
  void Ferme() override;
  void FenetreCreee(TFenetreMenu& AFenetre) override;

 private:
  plat::Font PoliceItem(const TMenuItem& AItem, bool ATitre) const;
  bool FPlacementEnAttente = false;
  bool FAnimationARetablir = false;
  TMenuMeasureItemEvent FMesure;
  TAdvancedMenuDrawItemEvent FDessin;
};

class TMVSkinPopupMenu : public TMVPopupMenu {
 public:
  void Popup(int32_t AX, int32_t AY) override;
};
