/*
 * Exercises the popup menus at three levels: default values, measuring and drawing on a bitmap,
 * and whole popups driven by simulated keys and mouse on `bureau`. Drawing tests call the item
 * handlers directly and compare pixels and recorded texts, so they need no window. Popup tests
 * must set `Fenetres`, or give the menu a `PopupComponent` with a handle, before calling `Popup`.
 * The menu-animation metric is shared by the tests, so the fixture resets it after each one.
 */
#include "ui/controles/MVPopupMenu.h"

#include <gtest/gtest.h>

#include "ui/testing/BureauTest.h"

namespace {

constexpr uint32_t KBas = 0x28, KEntree = 0x0D, KEchap = 0x1B;

class MenusMV : public TBureauTest {
 protected:
  // Runs even when an ASSERT ends the test early, so an animation value left at 1 cannot reach the
  // next test.
  ~MenusMV() override { plat::SetSystemMetricValue(plat::SystemMetric::kMenuAnimation, 0); }
  // The item drawn alone on a white picture of 100 x 21, not the first
  // of its menu; the texts written.
  plat::Bitmap Dessiner(TMVPopupMenu& m, TMenuItem& i, bool selectionne, std::vector<plat::TextRun>* textes = nullptr) {
    plat::Bitmap b(100, 21, 0xFFFFFF);
    TCanvas c(b);
    m.DessinerItem(i, c, {0, 0, 100, 21}, selectionne);
    if (textes) *textes = c.Texts();
    return b;
  }
};

TEST_F(MenusMV, ValeursALaCreation) {
  TPossede<TMVPopupMenu> m = CreerPossede<TMVPopupMenu>();
  EXPECT_EQ(m->MenuItemHeight, 21);
  EXPECT_EQ(m->Color, 0x008000u);
  // `BarColor` has no default in the class, so its value can only come from the constructor.
  EXPECT_EQ(m->BarColor, plat::SystemColour(plat::SystemColor::kBtnFace));
  EXPECT_TRUE(m->Degrade && m->FlatMenu && m->UseSystemFont);
  EXPECT_EQ(m->FontMenuTitre, (plat::Font{u"Arial", 8, plat::kBold, 0}));
  m->SetOwnerDraw(false);
  EXPECT_TRUE(m->OwnerDraw());
  EXPECT_EQ(m->MenuAnimation(), TMenuAnimations{maNone});
  // The requested animation is dropped, not stored: the set still holds just `maNone`.
  m->SetMenuAnimation({maTopToBottom});
  EXPECT_EQ(m->MenuAnimation(), TMenuAnimations{maNone});
  EXPECT_NE(std::find(TPopupMenu::PopupList().begin(), TPopupMenu::PopupList().end(), m.get()),
            TPopupMenu::PopupList().end());
  // The address is kept only to be compared: `Remplacer` frees the menu, and the pointer must not
  // be dereferenced afterwards.
  TMVPopupMenu* adresse = m.get();
  m.Remplacer();
  EXPECT_EQ(std::find(TPopupMenu::PopupList().begin(), TPopupMenu::PopupList().end(), adresse),
            TPopupMenu::PopupList().end());
  EXPECT_EQ(ShortCutToText(scCtrl | u'C'), u"Ctrl+C");
  // 0x74 is the virtual-key code of F5, and Shift is written "Maj" as on French keyboards.
  EXPECT_EQ(ShortCutToText(scShift | 0x74), u"Maj+F5");
}

TEST_F(MenusMV, Mesures) {
  TPossede<TMVPopupMenu> m = CreerPossede<TMVPopupMenu>();
  TMenuItem& premier = m->Items.Add(u"Ouvrir", [] {});
  TMenuItem& second = m->Items.Add(u"Fermer", [] {});
  second.ShortCut = scCtrl | u'F';
  plat::Bitmap b(1, 1);
  TCanvas c(b);
  int32_t w = 0, h = 0;
  m->MesurerItem(premier, c, w, h);
  // The first item is 4 pixels taller than `MenuItemHeight`: 21 + 4 = 25. The second keeps 21.
  EXPECT_EQ(h, 25);
  m->MesurerItem(second, c, w, h);
  EXPECT_EQ(h, 21);
  // With `UseSystemFont` true the item is measured in the system's menu font, so the expected
  // width must be computed in that same font.
  c.CurrentFont = plat::MenuFont();
  EXPECT_EQ(w, c.TextWidth(u"Fermer") + c.TextWidth(u"Ctrl+F") + 20 + 20);
}

TEST_F(MenusMV, TitreInactifEtCoche) {
  TPossede<TMVPopupMenu> m = CreerPossede<TMVPopupMenu>();
  // Without the gradient a background pixel equals `Color` exactly, which the comparisons below
  // rely on.
  m->Degrade = false;
  // Takes the first position, so that the 4-pixel shift of a menu's first item does not affect the
  // others.
  m->Items.Add(u"premier", [] {});
  TMenuItem& titre = m->Items.Add(u"&Titre");
  TMenuItem& inactif = m->Items.Add(u"Inactif", [] {});
  inactif.Enabled = false;
  TMenuItem& coche = m->Items.Add(u"Coché", [] {});
  coche.Checked = true;

  // A title: centred, without ampersands, the same selected or not.
  std::vector<plat::TextRun> textes;
  const plat::Bitmap normal = Dessiner(*m, titre, false, &textes);
  // An ASSERT, because `textes[0]` is read next and would be out of bounds on an empty vector.
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(textes[0].Text, u"Titre");
  EXPECT_EQ(textes[0].TextFont, m->FontMenuTitre);
  EXPECT_EQ(Dessiner(*m, titre, true), normal);
  EXPECT_EQ(normal.Pixel(50, 0), m->Color);

  // A disabled item is grey, selected as well, and its background is not
  // the selection's.
  for (bool selectionne : {false, true}) {
    const plat::Bitmap b = Dessiner(*m, inactif, selectionne, &textes);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].TextFont.FontColor, 0x808080u);
    // The last column lies clear of the bar and of the text, so only the background can show
    // there.
    EXPECT_EQ(b.Pixel(99, 10), m->Color);
  }
  // A selected enabled item: the selection's colours.
  TMenuItem& normalItem = *m->Items.Items(0);
  const plat::Bitmap choisi = Dessiner(*m, normalItem, true, &textes);
  // the first item: its content 4 pixels lower
  EXPECT_EQ(choisi.Pixel(0, 3), 0xFFFFFFu);
  EXPECT_EQ(choisi.Pixel(0, 4), m->SelectedBorderColor);
  EXPECT_EQ(choisi.Pixel(2, 5), m->SelectedColor);
  EXPECT_EQ(textes[0].TextFont.FontColor, m->SelectedFontColor);

  // Checked without image: the 13 x 13 mark at (left + 4, top + 3).
  const plat::Bitmap b = Dessiner(*m, coche, false);
  // The mark is drawn alone on white to learn which of its pixels are black. Only those are
  // compared, since the menu's background shows through the rest.
  plat::Bitmap marque(13, 13, 0xFFFFFF);
  plat::Canvas mc(marque);
  ImagesCoches().Draw(mc, 0, 0, 0);
  for (int32_t y = 0; y < 13; ++y)
    for (int32_t x = 0; x < 13; ++x) {
      if (marque.Pixel(x, y) == 0) {
        EXPECT_EQ(b.Pixel(4 + x, 3 + y), 0u) << x << "," << y;
      }
    }
  // Keeps the loop from passing on a blank mark: pixel (4, 6) of the mark must really be black.
  EXPECT_EQ(b.Pixel(4 + 4, 3 + 6), 0u);
}

TEST_F(MenusMV, PopupClavierAnimationEtFermeture) {
  TPossede<TMVPopupMenu> m = CreerPossede<TMVPopupMenu>();
  m->Fenetres = &bureau;
  std::vector<std::string> evenements;
  m->Items.Add(u"Un", [&] { evenements.push_back("un"); });
  m->Items.Add(u"-");
  m->Items.Add(u"Deux", [&] { evenements.push_back("deux"); });
  m->OnInitBeforePopup = [&](TObject*) { evenements.push_back("avant"); };
  m->OnPopupClosed = [&](TObject*) { evenements.push_back("ferme"); };
  // Starts at 1 so that both changes can be seen: 0 while the menu is open, 1 again after it
  // closes.
  plat::SetSystemMetricValue(plat::SystemMetric::kMenuAnimation, 1);
  EXPECT_TRUE(bureau.TopLevels().empty());  // no window before the popup
  m->Popup(100, 120);
  ASSERT_TRUE(m->Ouvert());
  TFenetreMenu& f = *m->FenetreOuverte();
  EXPECT_EQ(plat::SystemMetricValue(plat::SystemMetric::kMenuAnimation), 0);
  EXPECT_EQ(bureau.ScreenBounds(f.Handle()).Left, 100);
  EXPECT_TRUE(bureau.Style(f.Handle()) & plat::kStyleNoActivate);
  EXPECT_TRUE(bureau.Style(f.Handle()) & plat::kStyleTopmost);
  EXPECT_EQ(f.Places()[0].Rect.Height(), 25);
  EXPECT_TRUE(bureau.Shape(f.Handle()));  // rounded
  EXPECT_FALSE(bureau.Shape(f.Handle())->Contains(f.Width - 1, f.Height - 1));
  EXPECT_TRUE(bureau.Shape(f.Handle())->Contains(0, 0));  // the square top-left corner
  bureau.Key(KBas, true);
  bureau.Key(KBas, true);  // over the separator
  // The first press selects item 0; the second skips the separator at 1 and lands on 2.
  EXPECT_EQ(f.Selection(), 2);
  bureau.Key(KEntree, true);
  EXPECT_FALSE(m->Ouvert());
  // "ferme" precedes "deux": the menu has closed before the chosen item's action runs, so an
  // action may open another window or menu.
  EXPECT_EQ(evenements, (std::vector<std::string>{"avant", "ferme", "deux"}));
  EXPECT_EQ(plat::SystemMetricValue(plat::SystemMetric::kMenuAnimation), 1);
  {
    TPossede<TMVPopupMenu> autre = CreerPossede<TMVPopupMenu>();
    autre->Fenetres = &bureau;
    autre->Items.Add(u"Un", [] {});
    autre->Popup(10, 10);
    EXPECT_EQ(plat::SystemMetricValue(plat::SystemMetric::kMenuAnimation), 0);
  }  // freed while open
  EXPECT_EQ(plat::SystemMetricValue(plat::SystemMetric::kMenuAnimation), 1);

  // The mouse: a release on an item chooses it; Escape closes.
  evenements.clear();
  m->Popup(100, 120);
  const plat::Rect b = bureau.ScreenBounds(m->FenetreOuverte()->Handle());
  // 10 pixels down is within the first item, which is 25 pixels high.
  bureau.MouseMove({b.Left + 30, b.Top + 10});
  EXPECT_EQ(m->FenetreOuverte()->Selection(), 0);
  bureau.MouseButton({b.Left + 30, b.Top + 10}, false, true);
  bureau.MouseButton({b.Left + 30, b.Top + 10}, false, false);
  EXPECT_EQ(evenements, (std::vector<std::string>{"avant", "ferme", "un"}));
  m->Popup(100, 120);
  bureau.Key(KEchap, true);
  EXPECT_FALSE(m->Ouvert());
  // A press outside closes it.
  m->Popup(100, 120);
  // The menu's top-left corner is at (100, 120), so this point lies outside it.
  bureau.Click({10, 10});
  EXPECT_FALSE(m->Ouvert());
}

TEST_F(MenusMV, PlacementCommeUneBarreDeMenus) {
  TPossede<TMVPopupMenu> m = CreerPossede<TMVPopupMenu>();
  m->Fenetres = &bureau;
  m->PositionnementLikeBarMenu = true;
  m->Items.Add(u"Un élément assez long", [] {});
  m->Popup(1900, 300);
  const plat::Rect b = bureau.ScreenBounds(m->FenetreOuverte()->Handle());
  // Opened at 1900 on a screen ending at 1920, the menu does not fit, so it is moved left until
  // its right edge touches the screen's. Its top stays at 300.
  EXPECT_EQ(b.Right, 1920);
  EXPECT_EQ(b.Top, 300);
  EXPECT_FALSE(m->PlacementEnAttente());
  m->Fermer();
  m->PositionnementLikeBarMenu = false;
  m->Popup(1900, 300);
  // Without the option the requested left edge is kept, even this close to the screen's edge.
  EXPECT_EQ(bureau.ScreenBounds(m->FenetreOuverte()->Handle()).Left, 1900);
}

TEST_F(MenusMV, MenuSkinneOuvertDepuisUnControleSansSkin) {
  TPossede<TMVSkinPopupMenu> m = CreerPossede<TMVSkinPopupMenu>();
  TPossede<TCustomControl> controle = CreerPossede<TCustomControl>();
  controle->SetBounds(0, 0, 50, 20);
  controle->CreateHandle(bureau);
  // The control has a window but no skin, so the menu can open but finds no colours to take and
  // keeps its defaults.
  m->PopupComponent = controle.get();
  TMenuItem& i = m->Items.Add(u"Un", [] {});
  m->Popup(10, 10);
  EXPECT_TRUE(m->Ouvert());
  EXPECT_EQ(m->Color, 0x008000u);
  EXPECT_EQ(m->BarWidth, 20);
  EXPECT_EQ(m->SelectedColor, 0x0000FFu);
  EXPECT_TRUE(i.OnAdvancedDrawItem);  // the handlers installed
  m->Fermer();
}

TEST_F(MenusMV, SansFenetreRienNeSOuvre) {
  TPossede<TMVPopupMenu> m = CreerPossede<TMVPopupMenu>();
  bool avant = false;
  m->OnInitBeforePopup = [&](TObject*) { avant = true; };
  // Neither `Fenetres` nor `PopupComponent` is set. `Popup` gives up before `OnInitBeforePopup`,
  // so that handler can count on a menu about to open.
  m->Popup(0, 0);
  EXPECT_FALSE(m->Ouvert());
  EXPECT_FALSE(avant);
}

}  // namespace
