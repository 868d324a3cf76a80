/*
 * Builds trees of menu items and runs them as a chain of popup windows, one per open level. Popup
 * measures the root items into a window and gives it the capture and focus; its WndProc then
 * routes mouse and keys to the level concerned, which selects, opens a child or reports a choice.
 * Each window owns the next deeper one, so dropping the first closes them all. Closing or choosing
 * frees the windows, so code running in one must not touch it afterwards. Image lists and shortcut
 * texts stand apart from this.
 */
#include "ui/base/Menus.h"

#include <algorithm>

#include "platform/canvas/TextLayout.h"

namespace {

constexpr uint32_t KToucheEntree = 0x0D, KToucheEchap = 0x1B, KToucheGauche = 0x25, KToucheHaut = 0x26,
                   KToucheDroite = 0x27, KToucheBas = 0x28;

// A local static is built on first use, so even a menu created during static initialisation finds
// the list ready.
std::vector<TPopupMenu*>& Liste() {
  static std::vector<TPopupMenu*> l;
  return l;
}

}  // namespace

int32_t TImageList::Add(const plat::Bitmap& AImage, std::optional<plat::Color> AMasque) {
  // Starts white, so a smaller picture is padded and a larger one cropped: in a 16 by 16 list, a
  // 20 by 10 picture loses columns 16 to 19 and gets white rows 10 to 15.
  plat::Bitmap b(Width, Height, 0xFFFFFF);
  for (int32_t y = 0; y < std::min(Height, AImage.Height()); ++y)
    for (int32_t x = 0; x < std::min(Width, AImage.Width()); ++x) b.SetPixel(x, y, AImage.Pixel(x, y));
  FImages.push_back({std::move(b), AMasque});
  return Count() - 1;
}

void TImageList::Draw(plat::Canvas& ACanvas, int32_t AX, int32_t AY, int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) return;
  const TImage& i = FImages[static_cast<size_t>(AIndex)];
  if (i.Masque)
    ACanvas.DrawKeyed(AX, AY, i.Image, *i.Masque);
  else
    ACanvas.Draw(AX, AY, i.Image);
}

// The low byte picks the key name and the high bits the prefixes: 0x4043 is key 0x43 with scCtrl,
// "Ctrl+C". A key without a name gives an empty text even with modifiers set.
Chaine ShortCutToText(TShortCut AShortCut) {
  const uint32_t touche = AShortCut & 0xFF;
  Chaine nom;
  if ((touche >= u'A' && touche <= u'Z') || (touche >= u'0' && touche <= u'9')) {
    nom = Chaine(1, static_cast<char16_t>(touche));
  } else if (touche >= 0x70 && touche <= 0x7B) {
    // 0x70 gives F1 and 0x7B gives F12.
    nom = u"F" + plat::FromUtf8(std::to_string(touche - 0x6F));
  } else {
    switch (touche) {
      case 0x08: nom = u"RetArr"; break;
      case 0x09: nom = u"Tab"; break;
      case 0x0D: nom = u"Entrée"; break;
      case 0x1B: nom = u"Échap"; break;
      case 0x20: nom = u"Espace"; break;
      case 0x2D: nom = u"Inser"; break;
      case 0x2E: nom = u"Suppr"; break;
      default: return u"";
    }
  }
  Chaine t;
  if (AShortCut & scShift) t += u"Maj+";
  if (AShortCut & scCtrl) t += u"Ctrl+";
  if (AShortCut & scAlt) t += u"Alt+";
  return t + nom;
}

int32_t TMenuItem::MenuIndex() const {
  if (!FParent) return -1;
  for (int32_t i = 0; i < FParent->Count(); ++i)
    if (FParent->Items(i) == this) return i;
  return -1;
}

TMenuItem& TMenuItem::Add(TPossede<TMenuItem> AItem, int32_t AIndex) {
  // Taken before the move below empties AItem; the item itself stays where it is and only its
  // owner changes.
  TMenuItem& item = *AItem;
  item.FParent = this;
  // Any position outside 0 to Count() appends.
  const size_t position = AIndex < 0 || AIndex > Count() ? FItems.size() : static_cast<size_t>(AIndex);
  FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(position), std::move(AItem));
  // Told after the insertion, so the menu can already find the item by its index. A subtree built
  // beforehand is announced once, by its top item; one not yet under a menu tells nobody.
  if (TPopupMenu* m = GetParentMenu()) m->ItemInsere(item);
  return item;
}

TMenuItem& TMenuItem::Add(const Chaine& ACaption, std::function<void()> AOnClick) {
  TPossede<TMenuItem> i = CreerPossede<TMenuItem>();
  i->Caption = ACaption;
  i->OnClick = std::move(AOnClick);
  return Add(std::move(i));
}

// Climbs to the root item, the only one whose FMenu is set.
TPopupMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* i = this;
  while (i->FParent) i = i->FParent;
  return i->FMenu;
}

TPopupMenu::TPopupMenu() {
  Items.FMenu = this;
  Liste().push_back(this);
}

TPopupMenu::~TPopupMenu() {
  // The window refers to this menu and its items, so it goes first. Ferme is not called on this
  // path.
  FFenetre.Remplacer();
  std::erase(Liste(), this);
}

const std::vector<TPopupMenu*>& TPopupMenu::PopupList() { return Liste(); }

plat::WindowSystem* TPopupMenu::Bureau() const {
  if (Fenetres) return Fenetres;
  // Takes the nearest control, from PopupComponent upwards, that already has a window.
  for (TControl* c = PopupComponent; c; c = c->Parent())
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->HandleAllocated()) return w->Fenetres();
  return nullptr;
}

TFenetreMenu* TPopupMenu::FenetreOuverte(int32_t ANiveau) const {
  TFenetreMenu* f = FFenetre.get();
  for (int32_t i = 0; f && i < ANiveau; ++i) f = f->SousMenu();
  return f;
}

void TPopupMenu::Popup(int32_t AX, int32_t AY) {
  plat::WindowSystem* bureau = Bureau();
  if (!bureau) return;
  // A menu already open is closed first, and its Ferme runs before the new window exists.
  Fermer();
  PopupPoint = {AX, AY};
  FFenetre = CreerPossede<TFenetreMenu>(*this, Items, 0);
  int32_t x = AX;
  // The window measured itself on construction, so its width is known here: opened at 300 and 80
  // wide, it starts at 220 for paRight and at 260 for paCenter.
  if (Alignment == paRight) x -= FFenetre->Width;
  if (Alignment == paCenter) x -= FFenetre->Width / 2;
  FFenetre->SetBounds(x, AY, FFenetre->Width, FFenetre->Height);
  FFenetre->Montrer(*bureau, x, AY);
  FenetreCreee(*FFenetre);
  // Only this first window takes the capture and focus; sub-menu windows get their input through
  // its WndProc.
  bureau->SetCapture(FFenetre->Handle());
  bureau->SetFocus(FFenetre->Handle());
}

void TPopupMenu::Fermer() {
  if (!FFenetre) return;
  // Done while the handle still exists, and only if the capture is still this window's own.
  if (plat::WindowSystem* f = FFenetre->Fenetres(); f && f->Capture() == FFenetre->Handle()) f->ReleaseCapture();
  FFenetre.Remplacer();
  // FFenetre is already empty here, so Ouvert() is false inside Ferme. A menu that was not open
  // returns above without this call.
  Ferme();
}

void TPopupMenu::Choisir(TMenuItem& AItem) {
  // Closing first lets the click open another menu or window freely. AItem belongs to the item
  // tree, not to the window, so it outlives this call.
  Fermer();
  AItem.Click();
}

TFenetreMenu::TFenetreMenu(TPopupMenu& AMenu, TMenuItem& AParent, int32_t ANiveau)
    : FMenu(AMenu), FParent(AParent), FNiveau(ANiveau) {
  Color = AParent.CouleurFond.value_or(plat::SystemColour(plat::SystemColor::kWindow));
  Mesurer();
}

// Lays out the visible items once, from the constructor; items added or hidden later show only in
// a newly opened window. FPlaces points at the items without owning them.
void TFenetreMenu::Mesurer() {
  // A one-pixel bitmap is enough, as the canvas serves only to measure text.
  plat::Bitmap b(1, 1);
  TCanvas c(b);
  c.CurrentFont = plat::MenuFont();
  int32_t y = 0, largeur = 0;
  for (int32_t i = 0; i < FParent.Count(); ++i) {
    TMenuItem* item = FParent.Items(i);
    if (!item->Visible) continue;
    int32_t w = item->IsLine() ? 10 : c.TextWidth(item->Caption) + 40, h = item->IsLine() ? 8 : 20;
    // The handler receives the default size and may change either value.
    if (item->OnMeasureItem) item->OnMeasureItem(*item, c, w, h);
    // Rows stack downwards: heights 20, 8 and 20 give tops 0, 20 and 28 and a window 48 high.
    FPlaces.push_back({item, {0, y, 0, y + h}});
    y += h;
    largeur = std::max(largeur, w);
  }
  // The right edge waits for a second pass because the widest item is known only now.
  for (TPlace& p : FPlaces) p.Rect.Right = largeur;
  SetBounds(Left, Top, largeur, y);
}

void TFenetreMenu::SetSelection(int32_t APlace) {
  if (APlace == FSelection) return;
  FSelection = APlace;
  // A sub-menu stays open only while the item that opened it is selected. The test for a negative
  // place comes first, so FPlaces is not indexed with -1.
  if (FSousMenu && (APlace < 0 || &FSousMenu->ParentItem() != FPlaces[static_cast<size_t>(APlace)].Item)) FermerSousMenu();
  Invalidate();
}

void TFenetreMenu::OuvrirSousMenu() {
  if (FSelection < 0) return;
  const TPlace& p = FPlaces[static_cast<size_t>(FSelection)];
  // An open sub-menu is left as it is, so releasing the button again on its item does not rebuild
  // it.
  if (p.Item->Count() == 0 || !p.Item->Enabled || FSousMenu) return;
  FSousMenu = CreerPossede<TFenetreMenu>(FMenu, *p.Item, FNiveau + 1);
  const plat::Rect ici = Fenetres()->ScreenBounds(Handle());
  // Opens at this window's right edge, level with the item: a window with right edge 180 and top
  // 200 and an item at 28 give (180, 228).
  FSousMenu->Montrer(*Fenetres(), ici.Right, ici.Top + p.Rect.Top);
  FMenu.FenetreCreee(*FSousMenu);
}

void TFenetreMenu::Deplacer(int32_t ASens) {
  const int32_t n = static_cast<int32_t>(FPlaces.size());
  if (n == 0) return;
  int32_t i = FSelection;
  // At most n steps, so a menu made only of separators ends with the selection unchanged.
  for (int32_t essai = 0; essai < n; ++essai) {
    // With nothing selected, Down starts at the first item and Up at the last. Adding n keeps the
    // remainder from going negative: with 5 items, Up from 0 gives (0 - 1 + 5) % 5 = 4.
    i = i < 0 ? (ASens > 0 ? 0 : n - 1) : (i + ASens + n) % n;
    if (!FPlaces[static_cast<size_t>(i)].Item->IsLine()) return SetSelection(i);
  }
}

void TFenetreMenu::Paint() {
  plat::Canvas& c = *Canvas();
  for (int32_t i = 0; i < static_cast<int32_t>(FPlaces.size()); ++i) {
    const TPlace& p = FPlaces[static_cast<size_t>(i)];
    const bool choisi = i == FSelection;
    // Save and Restore keep what an owner-drawing handler changes on the canvas from reaching the
    // next item.
    c.Save();
    c.CurrentFont = plat::MenuFont();
    if (p.Item->OnAdvancedDrawItem) {
      p.Item->OnAdvancedDrawItem(*p.Item, c, p.Rect, choisi);
    } else {
      c.BrushColor = plat::SystemColour(choisi ? plat::SystemColor::kHighlight : plat::SystemColor::kWindow);
      c.FillRect(p.Rect);
      c.Brush = plat::kBrushClear;
      c.CurrentFont.FontColor = plat::SystemColour(choisi ? plat::SystemColor::kHighlightText : plat::SystemColor::kWindowText);
      plat::Rect r{p.Rect.Left + 20, p.Rect.Top, p.Rect.Right, p.Rect.Bottom};
      if (p.Item->IsLine()) {
        c.PenColor = plat::SystemColour(plat::SystemColor::kBtnShadow);
        c.MoveTo(p.Rect.Left + 2, (p.Rect.Top + p.Rect.Bottom) / 2);
        c.LineTo(p.Rect.Right - 2, (p.Rect.Top + p.Rect.Bottom) / 2);
      } else {
        c.DrawText(r, p.Item->Caption, plat::kDtSingleLine | plat::kDtVCenter);
      }
    }
    c.Restore();
  }
}

void TFenetreMenu::WndProc(TMessage& AMessage) {
  // Only the menu's own window (level 0) holds the capture and the focus;
  // it hands mouse and keys to the deepest level they concern.
  switch (AMessage.Msg) {
    case plat::kWmMouseMove:
    case plat::kWmLButtonDown:
    case plat::kWmLButtonUp:
    case plat::kWmRButtonDown:
    case plat::kWmRButtonUp: {
      const plat::Point client = plat::ParamPoint(AMessage.LParam);
      const plat::Rect ici = Fenetres()->ScreenBounds(Handle());
      // The capture reports points relative to this window even when the mouse is over a sub-menu,
      // so they are turned into screen points to compare with every level.
      const plat::Point p{ici.Left + client.X, ici.Top + client.Y};
      TFenetreMenu* sous = nullptr;
      // Goes on to the deepest level, so where windows overlap the sub-menu wins.
      for (TFenetreMenu* f = this; f; f = f->SousMenu())
        if (f->Fenetres()->ScreenBounds(f->Handle()).Contains(p.X, p.Y)) sous = f;
      if (!sous) {
        // Only a press outside closes; a move or release there is ignored and leaves the selection
        // alone.
        if (AMessage.Msg == plat::kWmLButtonDown || AMessage.Msg == plat::kWmRButtonDown)
          FMenu.Fermer();  // this window is freed
        return;
      }
      const plat::Rect r = sous->Fenetres()->ScreenBounds(sous->Handle());
      int32_t place = -1;
      for (size_t i = 0; i < sous->FPlaces.size(); ++i)
        if (sous->FPlaces[i].Rect.Contains(p.X - r.Left, p.Y - r.Top)) place = static_cast<int32_t>(i);
      // Only the level under the mouse changes, so moving into a sub-menu keeps the parent's item
      // selected and the sub-menu open.
      sous->SetSelection(place);
      if ((AMessage.Msg == plat::kWmLButtonUp || AMessage.Msg == plat::kWmRButtonUp) && place >= 0) {
        TMenuItem& item = *sous->FPlaces[static_cast<size_t>(place)].Item;
        if (item.Count() > 0)
          sous->OuvrirSousMenu();
        else if (item.Enabled && !item.IsLine())
          FMenu.Choisir(item);  // this window is freed
      }
      return;
    }
    case plat::kWmKeyDown: {
      // Keys go to the deepest open level, whatever the mouse is over.
      TFenetreMenu& f = Profonde();
      switch (AMessage.WParam) {
        case KToucheBas: f.Deplacer(1); break;
        case KToucheHaut: f.Deplacer(-1); break;
        case KToucheDroite: f.OuvrirSousMenu(); break;
        case KToucheGauche:
          // The level above owns f, so f is freed by this call and must not be used after it.
          if (f.FNiveau > 0) FMenu.FenetreOuverte(f.FNiveau - 1)->FermerSousMenu();
          break;
        case KToucheEchap:
          if (f.FNiveau > 0)
            FMenu.FenetreOuverte(f.FNiveau - 1)->FermerSousMenu();
          else
            FMenu.Fermer();  // this window is freed
          break;
        case KToucheEntree:
          if (f.FSelection >= 0) {
            TMenuItem& item = *f.FPlaces[static_cast<size_t>(f.FSelection)].Item;
            if (item.Count() > 0)
              f.OuvrirSousMenu();
            else if (item.Enabled && !item.IsLine())
              FMenu.Choisir(item);  // this window is freed
          }
          break;
        default: break;
      }
      return;
    }
    default: TFenetrePopup::WndProc(AMessage);
  }
}
