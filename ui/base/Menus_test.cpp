/*
 * Checks the text given to shortcuts, the masked drawing of an image list, and popup menus driven
 * by keys and by clicks. The menu test runs on a headless desktop that receives simulated input,
 * and each item records its name in a list, so the order of the choices can be compared at the
 * end.
 */
#include "ui/base/Menus.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t KBas = 0x28, KDroite = 0x27, KGauche = 0x25, KEntree = 0x0D;

TEST(Menus, TexteDesRaccourcis) {
  const std::pair<TShortCut, const char16_t*> cas[] = {
      {0, u""}, {scCtrl | u'C', u"Ctrl+C"}, {scShift | scCtrl | u'Z', u"Maj+Ctrl+Z"}, {0x2E, u"Suppr"},
      {scAlt | 0x7B, u"Alt+F12"}, {scCtrl | 0x0D, u"Ctrl+Entrée"}};
  for (const auto& [raccourci, texte] : cas) EXPECT_EQ(ShortCutToText(raccourci), texte);
}

TEST(Menus, ListeDImages) {
  TImageList l(4, 4);
  plat::Bitmap b(6, 6, 0x00FF00);
  b.SetPixel(0, 0, 0xFFFFFF);
  // White is the colour to leave out, and the bitmap is larger than the 4 x 4 images of the list.
  // The first image added gets index 0.
  EXPECT_EQ(l.Add(b, plat::Color{0xFFFFFF}), 0);
  plat::Bitmap dest(8, 8, 0x123456);
  plat::Canvas c(dest);
  l.Draw(c, 2, 2, 0);
  l.Draw(c, 0, 0, 5);  // out of range: nothing
  EXPECT_EQ(dest.Pixel(2, 2), 0x123456u);  // masked
  // Drawn at (2, 2), the image's own pixel (1, 1) lands here; its white pixel (0, 0) landed on (2,
  // 2) and left the background alone.
  EXPECT_EQ(dest.Pixel(3, 3), 0x00FF00u);
  EXPECT_EQ(dest.Pixel(6, 6), 0x123456u);  // only its 4 x 4
}

TEST(Menus, SousMenusAuClavierEtALaSouris) {
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau(boucle);
  TPossede<TPopupMenu> m = CreerPossede<TPopupMenu>();
  m->Fenetres = &bureau;
  std::vector<std::string> choix;
  TMenuItem& fichier = m->Items.Add(u"Fichier");
  fichier.Add(u"Ouvrir", [&] { choix.push_back("ouvrir"); });
  fichier.Add(u"Fermer", [&] { choix.push_back("fermer"); });
  m->Items.Add(u"Quitter", [&] { choix.push_back("quitter"); });
  m->Alignment = paRight;
  m->Popup(400, 100);
  // With paRight the X given to Popup is the menu's right edge, not its left one.
  EXPECT_EQ(bureau.ScreenBounds(m->FenetreOuverte()->Handle()).Right, 400);
  bureau.Key(KBas, true);
  bureau.Key(KDroite, true);
  ASSERT_NE(m->FenetreOuverte(1), nullptr);
  // Left closes the sub-menu alone: the first level stays open, so Right can open it again.
  bureau.Key(KGauche, true);
  EXPECT_EQ(m->FenetreOuverte(1), nullptr);
  bureau.Key(KDroite, true);
  bureau.Key(KBas, true);
  bureau.Key(KBas, true);
  bureau.Key(KEntree, true);
  EXPECT_EQ(choix, std::vector<std::string>{"fermer"});
  // A choice in the sub-menu closes the whole menu, not just its own level.
  EXPECT_FALSE(m->Ouvert());

  // With the mouse: a release on "Fichier" opens its sub-menu to its right.
  m->Popup(400, 100);
  const plat::Rect r = bureau.ScreenBounds(m->FenetreOuverte()->Handle());
  bureau.Click({r.Left + 5, r.Top + 5});
  ASSERT_NE(m->FenetreOuverte(1), nullptr);
  const plat::Rect s = bureau.ScreenBounds(m->FenetreOuverte(1)->Handle());
  EXPECT_EQ(s.Left, r.Right);
  bureau.Click({s.Left + 5, s.Top + 5});
  EXPECT_EQ(choix, (std::vector<std::string>{"fermer", "ouvrir"}));
  EXPECT_TRUE(bureau.TopLevels().empty() || !bureau.Visible(bureau.TopLevels().back()));
}

}  // namespace
