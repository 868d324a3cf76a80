/*
 * Checks that the toolkit's cursors are read once while in use, stay registered after release, and
 * show for the control or window that selects their number. The tests share the screen's cursor
 * table and the use count, so each one balances its loads with releases.
 */
#include "ui/dessin/CurseursToolkit.h"

#include <gtest/gtest.h>

#include "ui/base/Ressources.h"
#include "ui/base/Screen.h"

namespace {

TEST(CurseursToolkit, ChargesUneFoisEtJamaisRetires) {
  ChargerCurseursToolkit();
  // Handles are shared pointers, so a second read would make a new object and fail the comparison
  // below.
  const HCURSOR clicDroit = Screen().Cursors.at(2);
  ChargerCurseursToolkit();
  LibererCurseursToolkit();
  EXPECT_EQ(UtilisationsCurseursToolkit(), 1);
  EXPECT_EQ(Screen().Cursors.at(2), clicDroit);  // the second load loaded nothing
  for (int32_t n = 1; n <= KNombreCurseursToolkit; ++n) {
    ASSERT_TRUE(Screen().Cursors.count(n)) << n;
    EXPECT_TRUE(Screen().Cursors.at(n)) << plat::ToUtf8(NomCurseurToolkit(n));
  }
  LibererCurseursToolkit();
  EXPECT_EQ(UtilisationsCurseursToolkit(), 0);
  // The total is exact, so an extra number left in the table by another test would break this
  // check.
  EXPECT_EQ(Screen().Cursors.size(), 31u);  // still registered
  EXPECT_EQ(NomCurseurToolkit(2), std::u16string_view(u"CurseurClicDroit"));
  EXPECT_EQ(NomCurseurToolkit(0), nullptr);
  EXPECT_EQ(NomCurseurToolkit(32), nullptr);
}

TEST(CurseursToolkit, UnControleMontreLeCurseurDeSonNumero) {
  ChargerCurseursToolkit();
  TPossede<TButton> b = CreerPossede<TButton>();
  b->Cursor = 2;
  const HCURSOR montre = Screen().CurseurDuControle(*b);
  std::vector<plat::IconEntry> lu;
  bool curseur = false;
  ASSERT_TRUE(plat::ReadIcon(TrouverRessource(TTypeRessource::Curseur, u"CurseurClicDroit"), lu, curseur, 1 << 16));
  // The pictures are compared rather than the handles, since this test decodes the resource on its
  // own.
  EXPECT_EQ(montre->Picture, lu[0].Picture);
  b->Cursor = 0;
  EXPECT_EQ(Screen().CurseurDuControle(*b), TScreen::CurseurParDefaut());
  Screen().Cursors[99] = nullptr;  // a cursor that could not be read
  b->Cursor = 99;
  EXPECT_EQ(Screen().CurseurDuControle(*b), TScreen::CurseurParDefaut());
  Screen().Cursors.erase(99);
  LibererCurseursToolkit();
}

}  // namespace

namespace {

TEST(CurseursToolkit, LaFenetreDUnControleMontreSonCurseur) {
  ChargerCurseursToolkit();
  plat::EventLoop boucle;
  plat::HeadlessDesktop bureau(boucle);
  TPossede<TButton> fond = CreerPossede<TButton>(), bouton = CreerPossede<TButton>();
  fond->SetBounds(100, 100, 200, 100);
  bouton->SetParent(fond.get());
  bouton->SetBounds(10, 10, 60, 20);
  bouton->Cursor = 2;
  fond->CreateHandle(bureau);
  bouton->CreateHandle(bureau);
  EXPECT_EQ(bureau.Parent(bouton->Handle()), fond->Handle());
  // The button starts at 100 + 10 on both axes and covers x 110 to 170 and y 110 to 130 on the
  // desktop, so (120, 120) is inside it.
  bureau.MouseMove({120, 120});  // over the button
  EXPECT_EQ(bureau.CurrentCursor(), 2);
  EXPECT_EQ(bureau.CursorImage(2), Screen().Cursors.at(2));
  bureau.MouseMove({250, 150});  // over its parent: the default cursor
  EXPECT_EQ(bureau.CurrentCursor(), 0);
  EXPECT_EQ(bureau.CursorImage(0), TScreen::CurseurParDefaut());
  bouton->SetBounds(150, 40, 60, 20);
  // Bounds are relative to the parent: 150 + 60 gives right 210, 40 + 20 gives bottom 60.
  EXPECT_EQ(bureau.Bounds(bouton->Handle()), (plat::Rect{150, 40, 210, 60}));
  bouton.Remplacer();
  EXPECT_EQ(bureau.Children(fond->Handle()).size(), 0u);
  LibererCurseursToolkit();
}

}  // namespace
