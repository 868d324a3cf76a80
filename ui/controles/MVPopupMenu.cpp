/*
 * Measures and draws the items of a popup menu, shapes its window and, in the skinned version,
 * takes the colours from the skin of the control it opens from. Opening sets the item handlers and
 * colours first, then the background of the items, and lastly calls the base menu. When the menu
 * window is created it may be moved and given a region; the items are measured and drawn through
 * the two handlers stored in the menu. The system's menu animation is switched off for the opening
 * and put back at closing, or by the destructor if the menu is destroyed before that.
 */
#include "ui/controles/MVPopupMenu.h"

#include <algorithm>

#include "platform/canvas/TextLayout.h"
#include "ui/dessin/OutilsDessin.h"
#include "ui/habillage/MVbsSkinData.h"
#include "ui/habillage/Skinnable.h"

namespace {

constexpr TColor KGrisInactif = 0x808080;
constexpr int32_t KMargeDernier = 7, KDecalagePremier = 4;

// An item with no click handler and no children counts as a title, so a plain entry left without a
// handler is drawn centred and is not highlighted.
bool EstTitre(const TMenuItem& AItem) { return !AItem.OnClick && !AItem.IsLine() && AItem.Count() == 0; }

// Removes each ampersand, doubled ones included: "&Actions" becomes "Actions".
Chaine SansEsperluettes(const Chaine& ATexte) {
  Chaine t;
  for (char16_t c : ATexte)
    if (c != u'&') t += c;
  return t;
}

// A colour moved in HSL: saturation and luminance changed on their 0 to
// 100 scales (kept within them).
TColor DecalerTSL(TColor ACouleur, double ASaturation, double ALuminance) {
  double t = 0, s = 0, l = 0;
  TUtilitairesCouleur::RGBtoHSL(ACouleur, t, s, l);
  // The hue is kept. Callers pass fractions of a point: a saturation of 0.2 moved by -0.3 stops at
  // 0, and 99.9 moved by 0.3 stops at 100.
  return TUtilitairesCouleur::HSLtoRGB(t, std::clamp(s + ASaturation, 0.0, 100.0), std::clamp(l + ALuminance, 0.0, 100.0));
}

}  // namespace

void TMenuUtilitaires::Menu_SetItemEvent(TMenuItem& AItem, const TMenuMeasureItemEvent& AMesure,
                                         const TAdvancedMenuDrawItemEvent& ADessin) {
  AItem.OnMeasureItem = AMesure;
  AItem.OnAdvancedDrawItem = ADessin;
  // Goes down through the submenus, replacing handlers already set on any item of the tree.
  for (int32_t i = 0; i < AItem.Count(); ++i) Menu_SetItemEvent(*AItem.Items(i), AMesure, ADessin);
}

void TMenuUtilitaires::Menu_DrawBackGround(plat::Canvas& ACanvas, const plat::Rect& ARect, TColor AColor) {
  ACanvas.Brush = plat::kBrushSolid;
  ACanvas.BrushColor = AColor;
  ACanvas.FillRect(ARect);
}

void TMenuUtilitaires::Menu_DrawBorder(plat::Canvas& ACanvas, const plat::Rect& ARect, TColor AColor) {
  ACanvas.Brush = plat::kBrushSolid;
  ACanvas.BrushColor = AColor;
  ACanvas.FrameRect(ARect);
}

void TMenuUtilitaires::Menu_DrawLineItem(plat::Canvas& ACanvas, const plat::Rect& ARect, TColor ALineColor,
                                         int32_t ABarWidth, bool AL2R) {
  const int32_t y = (ARect.Top + ARect.Bottom) / 2;
  ACanvas.Pen = plat::kPenSolid;
  ACanvas.PenWidth = 1;
  ACanvas.PenColor = ALineColor;
  // For an item from 0 to 100 and a bar of 10, the line runs from 14 to 98, or from 2 to 86 when
  // the bar is on the right.
  if (AL2R) {
    ACanvas.MoveTo(ARect.Left + ABarWidth + 4, y);
    ACanvas.LineTo(ARect.Right - 2, y);
  } else {
    ACanvas.MoveTo(ARect.Left + 2, y);
    ACanvas.LineTo(ARect.Right - ABarWidth - 4, y);
  }
}

void TMenuUtilitaires::Menu_DrawWindowBorder(plat::WindowSystem& AFenetres, plat::WindowId AHandleOfWnd,
                                             TColor ABorderColor, TColor AFormColor) {
  if (!AFenetres.Exists(AHandleOfWnd)) return;
  std::unique_ptr<plat::Canvas> dc = AFenetres.GetDC(AHandleOfWnd);
  const plat::Rect b = AFenetres.Bounds(AHandleOfWnd);
  // Only the size of the bounds is used, since drawing starts at the window's own origin. The two
  // frames sit inside the outer edge, whose bottom, right and top lines are then painted in the
  // form's colour.
  const plat::Rect r{0, 1, b.Width() - 1, b.Height() - 1};
  Menu_DrawBorder(*dc, r, ABorderColor);
  Menu_DrawBorder(*dc, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, AFormColor);
  dc->Pen = plat::kPenSolid;
  dc->PenColor = AFormColor;
  dc->MoveTo(0, b.Height() - 1);
  dc->LineTo(b.Width(), b.Height() - 1);
  dc->MoveTo(b.Width() - 1, 0);
  dc->LineTo(b.Width() - 1, b.Height());
  dc->MoveTo(0, 0);
  dc->LineTo(b.Width(), 0);
}

void TMenuUtilitaires::Menu_GetSystemFont(plat::Font& AFont) {
  AFont = plat::MenuFont();
  AFont.FontColor = plat::SystemColour(plat::SystemColor::kWindowText);
}

// Returns 0 for nil, for an item without children and when none is visible, so 0 does not prove
// that the first child is visible.
int32_t TMenuUtilitaires::Menu_PremierItemVisible(const TMenuItem* AItem) {
  if (!AItem) return 0;
  for (int32_t i = 0; i < AItem->Count(); ++i)
    if (AItem->Items(i)->Visible) return i;
  return 0;
}

int32_t TMenuUtilitaires::Menu_DernierItemVisible(const TMenuItem* AItem) {
  if (!AItem) return 0;
  for (int32_t i = AItem->Count() - 1; i >= 0; --i)
    if (AItem->Items(i)->Visible) return i;
  return 0;
}

bool TMenuUtilitaires::IsLastMenuVisible(const TMenuItem* AMenuItem) {
  if (!AMenuItem || !AMenuItem->Visible) return false;
  const TMenuItem* parent = AMenuItem->Parent();
  // An item without a parent has no siblings and counts as last.
  if (!parent) return true;
  for (int32_t i = AMenuItem->MenuIndex() + 1; i < parent->Count(); ++i) {
    const TMenuItem* suivant = parent->Items(i);
    // A break starts a new column, so the item before it is the last of its own. It is tested
    // before visibility: a hidden item with a break ends the search too.
    if (suivant->Break) break;
    if (suivant->Visible) return false;
  }
  return true;
}

const TImageList& ImagesCoches() {
  static TImageList l(13, 13);
  // The list is shared by all callers and filled on the first call; the count keeps later calls
  // from adding the tick again.
  if (l.Count() == 0) {
    // A tick: down from (3, 6) to (5, 8), then up to (9, 4), three pixels
    // thick, black on white.
    plat::Bitmap b(13, 13, 0xFFFFFF);
    // Each pass draws the same tick one pixel lower; the middle one goes through (3, 6), (5, 8)
    // and (9, 4).
    for (int32_t epaisseur = 0; epaisseur < 3; ++epaisseur) {
      for (int32_t i = 0; i <= 2; ++i) b.SetPixel(3 + i, 5 + i + epaisseur, 0);
      for (int32_t i = 1; i <= 4; ++i) b.SetPixel(5 + i, 7 - i + epaisseur, 0);
    }
    l.Add(b, plat::Color{0xFFFFFF});
  }
  return l;
}

TMVPopupMenu::TMVPopupMenu() : BarColor(plat::SystemColour(plat::SystemColor::kBtnFace)) {
  TPopupMenu::SetMenuAnimation({maNone});
  // Both handlers capture this menu and are copied into its items, so an item must not call them
  // once the menu is destroyed.
  FMesure = [this](TMenuItem& i, plat::Canvas& c, int32_t& w, int32_t& h) { MesurerItem(i, c, w, h); };
  FDessin = [this](TMenuItem& i, plat::Canvas& c, const plat::Rect& r, bool s) { DessinerItem(i, c, r, s); };
}

TMVPopupMenu::~TMVPopupMenu() {
  // Covers a menu destroyed while open. Closing clears the flag, so the setting is not restored
  // twice.
  if (FAnimationARetablir) plat::SetSystemMetricValue(plat::SystemMetric::kMenuAnimation, 1);
}

void TMVPopupMenu::SetMenuAnimation(const TMenuAnimations& AValeur) {
  // Any value other than maNone is ignored without an error.
  if (AValeur == TMenuAnimations{maNone}) TPopupMenu::SetMenuAnimation(AValeur);
}

void TMVPopupMenu::InstallerGestionnaires() { TMenuUtilitaires::Menu_SetItemEvent(Items, FMesure, FDessin); }

// Gives an inserted item, with its whole submenu, the handlers that the existing items have.
void TMVPopupMenu::ItemInsere(TMenuItem& AItem) { TMenuUtilitaires::Menu_SetItemEvent(AItem, FMesure, FDessin); }

void TMVPopupMenu::Popup(int32_t AX, int32_t AY) {
  if (!HandleAllocated()) return;
  // Runs before the colours are read, so the handler can still change them, or the gradient, for
  // this opening.
  if (OnInitBeforePopup) OnInitBeforePopup(this);
  const TColor fond = Degrade ? EndGradientColor : Color;
  std::function<void(TMenuItem&)> brosse = [&](TMenuItem& i) {
    i.CouleurFond = fond;
    for (int32_t k = 0; k < i.Count(); ++k) brosse(*i.Items(k));
  };
  brosse(Items);
  // Consumed by the first window that UpdateRegion places like a bar menu, so the submenus opened
  // later are not moved.
  FPlacementEnAttente = true;
  // The flag records that the animation was on; if it was already off, closing leaves it off.
  FAnimationARetablir = plat::SystemMetricValue(plat::SystemMetric::kMenuAnimation) != 0;
  if (FAnimationARetablir) plat::SetSystemMetricValue(plat::SystemMetric::kMenuAnimation, 0);
  TPopupMenu::Popup(AX, AY);
}

void TMVPopupMenu::Ferme() {
  DoPopupClosed();
  if (FAnimationARetablir) {
    FAnimationARetablir = false;
    plat::SetSystemMetricValue(plat::SystemMetric::kMenuAnimation, 1);
  }
}

void TMVPopupMenu::FenetreCreee(TFenetreMenu& AFenetre) {
  // Our menu window is ours to shape: the region goes on it as soon as it
  // is placed, rather than when its items are drawn.
  if (FlatMenu || PositionnementLikeBarMenu) UpdateRegion(AFenetre);
}

void TMVPopupMenu::UpdateRegion(TFenetreMenu& AFenetre) {
  if (!AFenetre.HandleAllocated()) return;
  plat::WindowSystem& f = *AFenetre.Fenetres();
  // The menu window is made without border: a flat menu has nothing to
  // remove, and its region is set on the first call.
  bool change = FlatMenu;
  if (FPlacementEnAttente && PositionnementLikeBarMenu) {
    FPlacementEnAttente = false;
    // Stays empty when the window system is not the headless desktop; the width test below then
    // prevents a move to the left.
    plat::Rect moniteur{0, 0, 0, 0};
    if (auto* bureau = dynamic_cast<plat::HeadlessDesktop*>(&f)) {
      const plat::Point p = PopupPoint;
      moniteur = bureau->Monitors.empty() ? bureau->DesktopBounds() : bureau->Monitors.front().Bounds;
      for (const plat::Monitor& m : bureau->Monitors)
        if (m.Bounds.Contains(p.X, p.Y)) moniteur = m.Bounds;
    }
    plat::Rect b = f.ScreenBounds(AFenetre.Handle());
    // With a monitor ending at 1920, a menu 200 wide opened at 1800 would end at 2000, so its left
    // edge goes to 1720. The height on screen comes back to the popup point.
    if (Alignment == paLeft && b.Right > moniteur.Right && moniteur.Width() > 0) {
      AFenetre.SetBounds(moniteur.Right - b.Width(), PopupPoint.Y, b.Width(), b.Height());
      change = true;
    } else if (Alignment == paRight && b.Left < moniteur.Left) {
      AFenetre.SetBounds(moniteur.Left, PopupPoint.Y, b.Width(), b.Height());
      change = true;
    }
  }
  // Neither flat nor moved: the window keeps the shape it has.
  if (!change) return;
  // Read after the move above, so that the region matches the final size.
  const int32_t w = AFenetre.Width, h = AFenetre.Height;
  if (FlatMenu && RayonCourbure > 0) {
    // RoundRect takes diameters, hence twice the radius. The added square keeps the top left
    // corner sharp, and the intersection cuts the extra pixel of w + 1 and h + 1.
    AFenetre.SetForme(plat::Region::RoundRect(0, 0, w + 1, h + 1, 2 * RayonCourbure, 2 * RayonCourbure)
                          .Union(plat::Region::Rectangle(0, 0, RayonCourbure, RayonCourbure))
                          .Intersection(plat::Region::Rectangle(0, 0, w, h)));
  } else if (PositionnementLikeBarMenu) {
    AFenetre.SetForme(plat::Region::Rectangle(0, 0, w, h));
  } else {
    AFenetre.SetForme(std::nullopt);
  }
}

plat::Font TMVPopupMenu::PoliceItem(const TMenuItem& AItem, bool ATitre) const {
  if (ATitre) return FontMenuTitre;
  plat::Font f;
  if (UseSystemFont) {
    TMenuUtilitaires::Menu_GetSystemFont(f);
  } else {
    f.Name = FontName;
    f.Size = FontSize;
  }
  return f;
}

void TMVPopupMenu::MesurerItem(TMenuItem& AItem, plat::Canvas& ACanvas, int32_t& AWidth, int32_t& AHeight) {
  AHeight = AItem.IsLine() ? SeparatorHeight : MenuItemHeight;
  if (AItem.MenuIndex() == 0) AHeight += KDecalagePremier;
  ACanvas.CurrentFont = PoliceItem(AItem, EstTitre(AItem));
  // A caption of 36 pixels, a shortcut of 36 and a bar of 10 give 102; the 20 leaves room for the
  // gaps around the texts.
  AWidth = ACanvas.TextWidth(AItem.Caption) + ACanvas.TextWidth(ShortCutToText(AItem.ShortCut)) + BarWidth + 20;
  // Children that still lack a drawing handler get both here, their own submenus included.
  for (int32_t i = 0; i < AItem.Count(); ++i)
    if (!AItem.Items(i)->OnAdvancedDrawItem) TMenuUtilitaires::Menu_SetItemEvent(*AItem.Items(i), FMesure, FDessin);
}

void TMVPopupMenu::DessinerItem(TMenuItem& AItem, plat::Canvas& ACanvas, const plat::Rect& ARect, bool ASelected) {
  const bool titre = EstTitre(AItem);
  const TImageList* images = Images;
  // An index that is negative or past the end of the list means no image, so the list is not read
  // out of range.
  const bool avecImage = images && AItem.ImageIndex >= 0 && AItem.ImageIndex < images->Count();
  const int32_t largeurImage = avecImage ? images->Width : 0;
  // An image of 16 widens a bar of 10 to 18; with no image the bar is still at least 2.
  const int32_t barre = std::max(BarWidth, largeurImage + 2);
  const bool premier = AItem.MenuIndex() == TMenuUtilitaires::Menu_PremierItemVisible(AItem.Parent());
  // The last visible item, when not selected, is painted seven pixels taller than its rectangle.
  const bool dernier = TMenuUtilitaires::IsLastMenuVisible(&AItem);

  // With a gradient, drawn off screen at origin 0 and then copied to the
  // item's place; else in place, the origin moved to the item.
  const int32_t hauteur = ARect.Height() + (dernier && !ASelected ? KMargeDernier : 0);
  TBitmap image;
  std::optional<TCanvas> horsEcran;
  if (Degrade) {
    image.SetSize(ARect.Width(), hauteur);
    horsEcran.emplace(image.Image);
  } else {
    // Paired with the Restore at the end. From here both modes draw with the item's corner at (0,
    // 0).
    ACanvas.Save();
    ACanvas.OffsetViewportOrigin(ARect.Left, ARect.Top);
  }
  plat::Canvas& c = horsEcran ? *horsEcran : ACanvas;
  plat::Rect r{0, 0, ARect.Width(), hauteur};
  if (premier) {
    if (Degrade) TMVDessinerObjet::DrawGradient(c, r, {Color, EndGradientColor}, false);
    r.Top += KDecalagePremier;
  }
  // Separators, titles and disabled items take the normal background even when selected.
  if (!AItem.IsLine() && ASelected && AItem.Enabled && !titre) {
    TMenuUtilitaires::Menu_DrawBackGround(c, r, SelectedColor);
    TMenuUtilitaires::Menu_DrawBorder(c, r, SelectedBorderColor);
  } else {
    if (barre > 0) TMenuUtilitaires::Menu_DrawBackGround(c, {r.Left, r.Top, r.Left + barre, r.Bottom}, BarColor);
    if (Degrade) {
      // Over the whole item, the bar included.
      c.Save();
      c.OffsetViewportOrigin(r.Left, r.Top);
      TMVDessinerObjet::DrawGradient(c, {0, 0, r.Width(), r.Height()}, {Color, EndGradientColor}, true);
      c.Restore();
    } else {
      TMenuUtilitaires::Menu_DrawBackGround(c, {r.Left + barre, r.Top, r.Right, r.Bottom}, Color);
    }
  }
  if (AItem.IsLine()) {
    // The bottom is limited to the item's own height, so the extra margin of a last item does not
    // push the line down: 6 pixels plus 7 still put it at 3.
    TMenuUtilitaires::Menu_DrawLineItem(c, {r.Left, r.Top, r.Right, std::min(r.Bottom, r.Top + ARect.Height())},
                                        SeparatorColor, barre, true);
  } else {
    Chaine texte = AItem.Caption;
    // The handler works on a copy, so the item's caption is unchanged.
    if (OnCustomText) OnCustomText(&AItem, texte);
    c.Brush = plat::kBrushClear;
    c.CurrentFont = PoliceItem(AItem, titre);
    // Leaves out the first item's top offset and the last one's margin: a first item 24 high gets
    // a text zone from 4 to 24.
    const plat::Rect zone{r.Left, r.Top, r.Right, r.Top + ARect.Height() - (premier ? KDecalagePremier : 0)};
    if (titre) {
      plat::Rect t = zone;
      c.DrawText(t, SansEsperluettes(texte), plat::kDtCenter | plat::kDtSingleLine | plat::kDtVCenter);
    } else {
      // Grey wins over the selection colour, and the custom colour is asked for only when the item
      // is enabled and not selected.
      if (!AItem.Enabled) {
        c.CurrentFont.FontColor = KGrisInactif;
      } else if (ASelected) {
        c.CurrentFont.FontColor = SelectedFontColor;
      } else {
        TColor couleur = FontColor;
        if (OnCustomFontColorNonSelected) OnCustomFontColorNonSelected(&AItem, couleur);
        c.CurrentFont.FontColor = couleur;
      }
      // Asked for selected and disabled items as well. The style returned is added to the font's,
      // so it cannot remove one; with this handler set, a default item is not made bold here.
      if (OnCustomStyleColorNonSelected) {
        uint8_t style = c.CurrentFont.Style;
        OnCustomStyleColorNonSelected(&AItem, style);
        c.CurrentFont.Style = static_cast<uint8_t>(c.CurrentFont.Style | style);
      } else if (AItem.Default) {
        c.CurrentFont.Style = static_cast<uint8_t>(c.CurrentFont.Style | plat::kBold);
      }
      plat::Rect t{zone.Left + barre + 4, zone.Top, zone.Right, zone.Bottom};
      c.DrawText(t, texte, plat::kDtSingleLine | plat::kDtVCenter | plat::kDtLeft);
      const Chaine raccourci = ShortCutToText(AItem.ShortCut);
      if (!raccourci.empty()) {
        // With a right edge at 120 and a shortcut of 36 pixels, the text starts at 68 and leaves
        // 16 free.
        plat::Rect s{zone.Right - c.TextWidth(raccourci) - 16, zone.Top, zone.Right, zone.Bottom};
        c.DrawText(s, raccourci, plat::kDtSingleLine | plat::kDtVCenter | plat::kDtLeft);
      }
      // Check mark and image.
      const int32_t x = zone.Left + 4;
      // A checked item with a picture gets a coloured background behind it, which must be drawn
      // before the picture; an item without one gets the tick.
      if (AItem.Checked) {
        c.Brush = plat::kBrushSolid;
        if (AItem.Bitmap && !AItem.Bitmap->Empty()) {
          TMenuUtilitaires::Menu_DrawBackGround(c, {x - 2, zone.Top + 1, x + AItem.Bitmap->Width() + 2, zone.Bottom - 1},
                                                CheckedColor);
        } else if (avecImage) {
          TMenuUtilitaires::Menu_DrawBorder(c, {x - 2, zone.Top + 1, x + 17, zone.Top + 20}, 0);
          TMenuUtilitaires::Menu_DrawBackGround(c, {x - 1, zone.Top + 2, x + 16, zone.Top + 19}, CheckedColor);
        } else {
          ImagesCoches().Draw(c, x, zone.Top + 3, 0);
        }
      }
      if (avecImage) {
        images->Draw(c, x, zone.Top + 3, AItem.ImageIndex);
      } else if (AItem.Bitmap && !AItem.Bitmap->Empty()) {
        const plat::Bitmap& b = AItem.Bitmap->Image;
        // A bitmap 16 high in a zone of 22 starts 3 pixels below its top.
        c.Draw(x, zone.Top + (zone.Height() - b.Height()) / 2, b);
      }
    }
  }
  if (horsEcran)
    ACanvas.Draw(ARect.Left, ARect.Top, image.Image);
  else
    ACanvas.Restore();
}

void TMVSkinPopupMenu::Popup(int32_t AX, int32_t AY) {
  // Done at each opening, so the whole item tree has this menu's handlers before the window
  // measures it.
  InstallerGestionnaires();
  TControl* source = PopupComponent ? PopupComponent : Owner();
  TMVbsSkinData* skin = nullptr;
  // If no skin is found, the colours and bar width keep their current values.
  if (source && TOutilSkinnable::ChercherSkinData(source, skin) && skin) {
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    if (Degrade) {
      Color = BarColor = DecalerTSL(jeu.CouleurLight, -0.3, -0.07);
      EndGradientColor = DecalerTSL(jeu.CouleurMoyen1, 0.3, 0.07);
    } else {
      Color = BarColor = jeu.CouleurMoyen1;
    }
    BarWidth = 10;
    SelectedColor = jeu.CouleurFoncee;
    SelectedBorderColor = jeu.CouleurMoyen1;
    SeparatorColor = jeu.CouleurFoncee;
  }
  // Must come last: it copies the background colour into the items, so the skin's colours have to
  // be set by then.
  TMVPopupMenu::Popup(AX, AY);
}
