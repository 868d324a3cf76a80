/*
 * Runs a string list on a simulated desktop and checks what comes out: cell geometry, scrolling,
 * painting, selection, keys, requests and the menu. A test usually sets row counts and options
 * first, then calls Placer, which puts the list on the form and drains the message loop, so what
 * follows is caused by the test alone. Input goes in as screen clicks and key strokes through Clic
 * and Touche, or as direct messages. Results are read back from the list, its events, or the
 * pixels of its window. The event log is shared by the helpers and the tests, so a test clears it
 * before the step it wants to observe.
 */
#include "ui/listes/QrTAbstractList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/base/Focus.h"
#include "ui/listes/Fantome.h"
#include "ui/listes/QrTStringList.h"
#include "ui/testing/BureauDeTest.h"

namespace {

// The list with what its tests look at from inside.
class TListeEssai : public TQrTStringList {
 public:
  using TQrTCustomAbstractList::FEnEdition;
  using TQrTCustomAbstractList::FListModeState;
};

// UTF-8 lets the tests compare with plain literals and lets a failure print readable text.
std::string Texte(const Chaine& c) { return plat::ToUtf8(c); }

// Copies in index order without sorting, so an expected {5, 6, 7} also checks that the set hands
// its rows out in ascending order.
std::vector<uint32_t> Elements(const EnsembleCardinal& e) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < e.Count(); ++i) v.push_back(e.GetItem(i));
  return v;
}

// A list of 300 x 200 at (10, 10) of a form; cells of 64 x 24 with lines of
// 1: scrollable column c starts at 65 + (c - 1) * 65, data row r at
// 25 + (r - 1) * 25.
class Liste : public ::testing::Test {
 protected:
  TBureauDeTest b{500, 400};
  TPossede<TListeEssai> possede = CreerPossede<TListeEssai>();
  // Bound to the object possede points at, so possede has to stay declared before it.
  TListeEssai& l = *possede;
  // Events in the order they fired, written by Noter and by the handlers of the paint walk test.
  std::vector<std::string> journal;

  // Call it after the rows, columns and options the first layout should see. The pending messages
  // are run here, so the first paint is over before a test starts to record.
  void Placer(int32_t w = 300, int32_t h = 200) {
    b.Enfant(possede, {10, 10, 10 + w, 10 + h});
    l.UpdateScrollRange();
    b.Boucle.ProcessPending();
  }
  // A point in the list's own coordinates. With the default sizes cell (2, 2) spans 130 to 194 and
  // 50 to 74, which gives (162, 62).
  plat::Point Centre(int32_t ACol, int32_t ARow) const {
    const plat::Rect r = l.CellRect(ACol, ARow);
    return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
  }
  // The 10 is the list's origin on the form from Placer. The pixel lambdas further down add the
  // same 10, so the three places change together.
  plat::Point Ecran(plat::Point p) const { return b.Ecran(10 + p.X, 10 + p.Y); }
  // Calls come in pairs, true then false with the same set. A key left down would still count as
  // held for the next click or key.
  void Tenir(TShiftState AShift, bool ABas) {
    if (AShift & ssShift) b.Bureau.Key(VK_SHIFT, ABas);
    if (AShift & ssCtrl) b.Bureau.Key(VK_CONTROL, ABas);
    if (AShift & ssAlt) b.Bureau.Key(VK_MENU, ABas);
  }
  // The modifiers go down before the click and come up after it, so the list sees them during both
  // press and release.
  void Clic(int32_t ACol, int32_t ARow, TShiftState AShift = 0, bool ADroit = false) {
    (void)l.SetFocus();
    Tenir(AShift, true);
    b.Bureau.Click(Ecran(Centre(ACol, ARow)), ADroit);
    Tenir(AShift, false);
  }
  // One press and one release of a virtual key, sent with the focus on the list. Typed text goes
  // through Bureau.Character instead.
  void Touche(uint16_t AKey, TShiftState AShift = 0) {
    (void)l.SetFocus();
    Tenir(AShift, true);
    b.Bureau.Key(AKey, true);
    b.Bureau.Key(AKey, false);
    Tenir(AShift, false);
  }
  // Call it after Placer to keep set-up events out of the log. It replaces whatever handlers the
  // two events had.
  void Noter() {
    l.SurSelection = [this](TObject*) { journal.push_back("selection"); };
    l.SurAfficherInfos = [this](TObject*) { journal.push_back("infos"); };
  }
  std::vector<uint32_t> Selection() const { return Elements(l.LignesSelectionnees()); }
};

// Setters and their errors.

struct CasSetter {
  const char* Nom;
  // Runs on a new list with its defaults: 5 columns and 5 rows, one column of them fixed.
  std::function<void(TQrTStringList&)> Action;
  const char16_t* Erreur;  // nullptr: accepted
  // Runs after Action whether or not it threw; a null one is skipped.
  std::function<bool(const TQrTStringList&)> Apres;
};

// The column limit depends on which side is set. With 1 right fixed column, asking for 4 fixed
// ones reaches the 5 columns and is refused; with 1 fixed column, asking for 4 right fixed ones
// reaches 5 too and is accepted.
TEST_F(Liste, SettersRaiseTheirTextsOrApplyTheirRules) {
  const std::vector<CasSetter> cas = {
      {"fixed columns -1", [](auto& x) { x.SetFixedCols(-1); }, KIndiceGrilleHorsLimites, nullptr},
      {"fixed columns = count - right fixed",
       [](auto& x) {
         // Set first, because the limit for the fixed columns is counted from what the right side
         // already takes: 4 + 1 = 5.
         x.SetRightFixedCols(1);
         x.SetFixedCols(4);
       },
       KColonnesFixesTropNombreuses, nullptr},
      {"right fixed bringing the sum to the count", [](auto& x) { x.SetRightFixedCols(4); }, nullptr,
       [](const auto& x) { return x.RightFixedCols() == 4 && x.FixedCols() == 1; }},
      {"fixed rows above the row count", [](auto& x) { x.SetFixedRows(6); }, KLignesFixesTropNombreuses, nullptr},
      {"right fixed -1", [](auto& x) { x.SetRightFixedCols(-1); }, KIndiceGrilleHorsLimites, nullptr},
      {"column width outside", [](auto& x) { x.SetColWidths(5, 10); }, KIndiceGrilleHorsLimites, nullptr},
      {"row height outside", [](auto& x) { x.SetRowHeights(-1, 10); }, KIndiceGrilleHorsLimites, nullptr},
      {"column count 0", [](auto& x) { x.SetColCount(0); }, nullptr,
       [](const auto& x) { return x.ColCount() == 0 && x.FixedCols() == 0 && x.RightFixedCols() == 0; }},
      {"row count 0", [](auto& x) { x.SetRowCount(0); }, nullptr, [](const auto& x) { return x.RowCount() == 1; }},
      {"unset widths read the default, beyond the count too", [](auto&) {}, nullptr,
       [](const auto& x) { return x.ColWidths(0) == 64 && x.ColWidths(4) == 64 && x.ColWidths(10) == 64 && !x.ColWidthsStockees(); }},
      {"a width below the minimum is raised", [](auto& x) { x.SetColWidths(2, 3); }, nullptr,
       [](const auto& x) { return x.ColWidths(2) == 5 && x.ColWidths(3) == 64 && x.ColWidthsStockees(); }},
      {"a new default drops the widths", [](auto& x) {
         // A width of 30 is stored first so that the drop shows: column 2 then reads the new
         // default 40, not 30.
         x.SetColWidths(2, 30);
         x.SetDefaultColWidth(40);
       },
       nullptr, [](const auto& x) { return x.ColWidths(2) == 40 && !x.ColWidthsStockees(); }},
      {"SansSelection removes AvecMultiSelec", [](auto& x) { x.SetQrTOptions(SansSelection | AvecMultiSelec); }, nullptr,
       [](const auto& x) { return x.QrTOptions() == SansSelection; }},
  };
  // A new list for each case keeps one case's settings out of the next.
  for (const CasSetter& c : cas) {
    TPossede<TQrTStringList> x = CreerPossede<TQrTStringList>();
    try {
      c.Action(*x);
      EXPECT_EQ(c.Erreur, nullptr) << c.Nom;
    } catch (const EInvalidListOperation& e) {
      // ASSERT leaves the test here, before Texte would build a string from a null pointer.
      ASSERT_NE(c.Erreur, nullptr) << c.Nom;
      EXPECT_EQ(Texte(e.Message()), Texte(c.Erreur)) << c.Nom;
    }
    if (c.Apres) {
      EXPECT_TRUE(c.Apres(*x)) << c.Nom;
    }
  }
  // Both "index" texts are kept as they are written.
  EXPECT_EQ(Texte(KIndexGrilleHorsLimites), "Index de grille hors limites");
  EXPECT_EQ(Texte(KIndiceGrilleHorsLimites), "Indice de grille hors limites");
}

// One fixed column and 4 right fixed ones use up all 5, so no column is left to scroll. The right
// fixed ones are packed against the right end, which puts x = 100 in column 2 where the usual
// layout has column 1.
TEST_F(Liste, EveryColumnFixedPaintsHitsKeysAndScrollsWithoutAScrollableColumn) {
  l.SetRowCount(30);
  l.SetRightFixedCols(4);
  Placer();
  l.Invalidate();
  b.Boucle.ProcessPending();
  EXPECT_EQ(l.MouseCoord(100, 40), (TListCoord{2, 1}));
  EXPECT_FALSE(l.CellRect(2, 1).IsEmpty());
  Touche(VK_DOWN);
  Touche(VK_DOWN);
  l.ModifyScrollBar(plat::kScrollHorz, plat::kSbLineDown, 0);
  // A thumb position far along the bar must still leave the horizontal position at 0, checked
  // below.
  l.ModifyScrollBar(plat::kScrollHorz, plat::kSbThumbPosition, 20000);
  l.ModifyScrollBar(plat::kScrollVert, plat::kSbPageDown, 0);
  EXPECT_TRUE(l.DoMouseWheelDown());
  EXPECT_EQ(b.Bureau.GetScrollInfo(l.Handle(), plat::kScrollHorz).Pos, 0);
  b.Boucle.ProcessPending();
}

// Geometry.

TEST_F(Liste, TheRightLimitLosesTheBorderAndTheVerticalBar) {
  // 20 rows of 25 pixels need 500, more than the height of 200, so the vertical bar has to show.
  l.SetRowCount(20);
  Placer();
  ASSERT_TRUE(b.Bureau.ScrollBarShown(l.Handle(), plat::kScrollVert));
  TListQrTDrawInfo i;
  l.CalcDrawInfo(i);
  // Without right fixed columns this is the right limit itself: 300 less 4 for the border and 17
  // for the bar is 279.
  EXPECT_EQ(i.CoinFixeDroitX, 300 - 4 - 17);
  l.EstMVSkinListe = true;
  l.CalcDrawInfo(i);
  // The skinned list gets one pixel more, 280.
  EXPECT_EQ(i.CoinFixeDroitX, 300 - 4 - 17 + 1);
}

TEST_F(Liste, CellRectBoxRectAndTheHitTestAgree) {
  // Three rows end at 75, so y = 80 in the third hit test lies below the list's cells.
  l.SetRowCount(3);
  Placer();
  // The line right of column 1 is column 1's; below the last row is no cell.
  EXPECT_EQ(l.MouseCoord(129, 30), (TListCoord{1, 1}));
  EXPECT_EQ(l.MouseCoord(130, 30), (TListCoord{2, 1}));
  EXPECT_EQ(l.MouseCoord(40, 3 * 25 + 5), (TListCoord{-1, -1}));
  // Corners, lines between cells and inner points: (64, 24) is on the lines of cell (0, 0), and
  // (65, 25) is the first pixel of cell (1, 1).
  const std::vector<plat::Point> points = {{0, 0}, {64, 24}, {65, 25}, {100, 40}, {129, 49}, {130, 50}, {250, 74}, {5, 60}};
  for (const plat::Point p : points) {
    const TListCoord c = l.MouseCoord(p.X, p.Y);
    ASSERT_GE(c.X, 0) << p.X << "," << p.Y;
    const plat::Rect r = l.CellRect(c.X, c.Y);
    // Right and bottom are included because the line after a cell belongs to it. The point (129,
    // 49) hits cell (1, 1), whose rectangle is 65, 25, 129, 49.
    EXPECT_TRUE(p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom) << p.X << "," << p.Y;
    const plat::Rect bloc = l.BoxRect(c.X, c.Y, c.X, c.Y);
    EXPECT_EQ(bloc, r);
  }
  // The block runs from the start of column 1 to the end of column 2, 130 + 64 = 194, and down to
  // 50 + 24 = 74. The line between the cells is inside it, the outer line is not.
  EXPECT_EQ(l.BoxRect(1, 1, 2, 2), (plat::Rect{65, 25, 194, 74}));
}

TEST_F(Liste, RowsFromDataKeepTheTopRow) {
  Placer();
  // Ten data rows give a row count of 11, since the title row is counted too.
  l.InitialiserNombreLignes(10, 0, 0);
  EXPECT_EQ(l.RowCount(), 11);
  EXPECT_EQ(l.TopRow(), 1);
}

// Scrolling.

TEST_F(Liste, ASingleColumnScrollsInPixels) {
  // With one column there is no next column to step to, so the offset counts pixels. At 500 the
  // column is wider than the list, which gives the bar a range.
  l.SetColCount(1);
  l.SetColWidths(0, 500);
  Placer();
  const plat::ScrollInfo s = b.Bureau.GetScrollInfo(l.Handle(), plat::kScrollHorz);
  EXPECT_EQ(s.Max, 500 - b.Bureau.ClientRect(l.Handle()).Width());
  std::vector<int32_t> decalages;
  // Assigned after the first layout, so only the step asked for below is recorded.
  l.OnColOffSetChange = [&](TObject*, int32_t d) { decalages.push_back(d); };
  l.ModifyScrollBar(plat::kScrollHorz, plat::kSbLineDown, 0);
  // One line step is the width of a "0" in the list's font. This canvas is used for measuring only
  // and draws nothing on the surface.
  plat::Canvas mesure(const_cast<plat::Bitmap&>(b.Bureau.Surface(l.Handle())));
  mesure.Engine = &MoteurPolices();
  mesure.CurrentFont = l.Font;
  EXPECT_EQ(decalages, (std::vector<int32_t>{mesure.TextWidth(u"0")}));
  l.ModifyScrollBar(plat::kScrollHorz, plat::kSbTop, 0);
  EXPECT_EQ(l.ColOffset(), s.Max);
  // A narrow column: no range, never negative.
  l.SetColWidths(0, 50);
  EXPECT_FALSE(b.Bureau.ScrollBarShown(l.Handle(), plat::kScrollHorz));
}

TEST_F(Liste, TrackingWaitsForTheReleaseWithoutThumbTracking) {
  l.SetRowCount(40);
  // Without this option a moving thumb leaves the rows where they are until the button comes up.
  l.SetOptions(l.Options() & ~goThumbTracking);
  Placer();
  const plat::Rect barre = b.Bureau.ScrollBarRect(l.Handle(), plat::kScrollVert);
  // At the first row the thumb starts right below the top arrow, 17 pixels high; 8 more lands on
  // it.
  const plat::Point pouce = Ecran({barre.Left + 8, barre.Top + 17 + 8});
  b.Bureau.MouseButton(pouce, false, true);
  b.Bureau.MouseMove({pouce.X, pouce.Y + 60});
  EXPECT_EQ(l.TopRow(), 1);
  b.Bureau.MouseButton({pouce.X, pouce.Y + 60}, false, false);
  EXPECT_GT(l.TopRow(), 1);
}

TEST_F(Liste, ScrollBarActionsMoveTheTopRow) {
  l.SetRowCount(40);
  Placer();
  TListQrTDrawInfo i;
  l.CalcDrawInfo(i);
  // How far a page step goes: it brings the last fully visible row to the top.
  const int32_t page = i.LastFullVisibleRow - l.TopRow();
  struct Cas {
    uint16_t Code;
    int32_t Pos;
    int32_t Attendu;  // -1: the largest top row
  };
  // The cases run in this order on one list, and each expected row starts from where the case
  // before it ended: down to 2, a page to 2 + page, back one to 1 + page, then the two ends.
  const std::vector<Cas> cas = {{plat::kSbLineDown, 0, 2},         {plat::kSbPageDown, 0, 2 + page},
                                {plat::kSbLineUp, 0, 1 + page},    {plat::kSbTop, 0, 1},
                                {plat::kSbBottom, 0, -1},          {plat::kSbThumbPosition, 0, 1},
                                {plat::kSbThumbTrack, 32767, -1},  {plat::kSbPageUp, 0, -2}};
  int32_t plusGrand = 0;
  for (const Cas& c : cas) {
    l.ModifyScrollBar(plat::kScrollVert, c.Code, c.Pos);
    // Remembered here for the later cases marked -1. That it is the right row is checked after the
    // loop, through the last visible row.
    if (c.Code == plat::kSbBottom) plusGrand = l.TopRow();
    const int32_t attendu = c.Attendu == -1 ? plusGrand : c.Attendu;
    // -2 stands for any row above the largest top row; the exact page step back from the end is
    // left open.
    if (c.Attendu == -2)
      EXPECT_LT(l.TopRow(), plusGrand) << c.Code;
    else
      EXPECT_EQ(l.TopRow(), attendu) << c.Code;
  }
  // The largest top row shows the last row, at the end of the bar.
  l.ModifyScrollBar(plat::kScrollVert, plat::kSbBottom, 0);
  l.CalcDrawInfo(i);
  // Rows count from 0, so 39 is the last of 40.
  EXPECT_EQ(i.LastFullVisibleRow, 39);
  EXPECT_EQ(b.Bureau.GetScrollInfo(l.Handle(), plat::kScrollVert).Pos, 32767);
}

// Press and release together must give one click event, not one for each half.
TEST_F(Liste, ClicksFireOneClick) {
  Placer();
  int clics = 0;
  l.OnClick = [&](TObject*) { ++clics; };
  Clic(2, 2);
  EXPECT_EQ(clics, 1);
}

TEST_F(Liste, TheWheelAtEitherEndDoesNothingAndIsHandled) {
  // Three rows fit in the list, so there is nothing to scroll either way, yet both calls still
  // answer true.
  l.SetRowCount(3);
  Placer();
  EXPECT_TRUE(l.DoMouseWheelDown());
  EXPECT_TRUE(l.DoMouseWheelUp());
  EXPECT_EQ(l.TopRow(), 1);
  l.SetRowCount(40);
  EXPECT_TRUE(l.DoMouseWheelDown());
  // The wheel moves the view only: the current row stays 1 and nothing gets selected.
  EXPECT_EQ(l.TopRow(), 2);
  EXPECT_EQ(l.Row(), 1);
  EXPECT_TRUE(Selection().empty());
}

TEST_F(Liste, BarsAndWheelAreIgnoredDuringAnEdit) {
  l.SetRowCount(40);
  Placer();
  // Set by hand, without opening an editor, which is why TListeEssai makes the field reachable.
  l.FEnEdition = true;
  // Sent as a message, the way a real bar reports, so the check for an edit on that path is
  // covered as well.
  l.Perform(WM_VSCROLL, plat::ScrollParam(plat::kSbLineDown), 0);
  EXPECT_TRUE(l.DoMouseWheelDown());
  EXPECT_EQ(l.TopRow(), 1);
  l.FEnEdition = false;
  // The same message now scrolls, which shows that the edit alone held it back before.
  l.Perform(WM_VSCROLL, plat::ScrollParam(plat::kSbLineDown), 0);
  EXPECT_EQ(l.TopRow(), 2);
}

TEST_F(Liste, AOneRowScrollRepaintsOnlyTheStrip) {
  l.SetRowCount(40);
  Placer();
  std::vector<int32_t> lignes;
  l.OnDrawCell = [&](TObject*, int32_t ACol, int32_t ARow, plat::Rect&, TListQrTDrawState) {
    // One column is enough: a repainted row is then noted once instead of once per column.
    if (ACol == 1) lignes.push_back(ARow);
  };
  l.SetTopRow(2);
  b.Boucle.ProcessPending();
  TListQrTDrawInfo i;
  l.CalcDrawInfo(i);
  // Without this check a scroll that painted nothing would pass the loop below.
  ASSERT_FALSE(lignes.empty());
  // Rows that were already in view are not drawn again. The last full row is allowed, as it may
  // have been cut off before the scroll.
  for (int32_t r : lignes) EXPECT_GE(r, i.LastFullVisibleRow) << r;
}

TEST_F(Liste, ColumnSizingKeepsTinyWidthsAndRaisesSmallOnes) {
  l.SetOptions(l.Options() | goColSizing);
  Placer();
  // Drags the line after column 1, at x = 129 in the title row, to AVers. The column starts at 65,
  // so the width asked for is AVers - 65.
  const auto tirer = [&](int32_t AVers) {
    const plat::Point bord = Ecran({129, 10});
    b.Bureau.MouseButton(bord, false, true);
    EXPECT_EQ(l.ListState(), gsColSizing);
    b.Bureau.MouseMove(Ecran({AVers, 10}));
    b.Bureau.MouseButton(Ecran({AVers, 10}), false, false);
    EXPECT_EQ(l.ListState(), gsNormal);
  };
  // One pixel before the line already shows the sizing cursor.
  b.Bureau.MouseMove(Ecran({128, 10}));
  EXPECT_EQ(b.Bureau.CurrentCursor(), crHSplit);
  // A width of 1 is ignored and leaves 64, while the 3 below is raised to 5. The order matters:
  // the second drag finds the line at 129 only because the first changed nothing.
  tirer(65 + 1);
  EXPECT_EQ(l.ColWidths(1), 64);
  tirer(65 + 3);
  EXPECT_EQ(l.ColWidths(1), 5);
}

TEST_F(Liste, WithCreationTheRowAboveTheTopDoesNotScroll) {
  l.SetRowCount(40);
  l.SetQrTOptions(AvecCreation);
  Placer();
  l.SetTopRow(5);
  // Row 4 is directly above the top row 5 and leaves the view alone. Row 3, two above, scrolls and
  // becomes the top row.
  l.ClampInView({1, 4});
  EXPECT_EQ(l.TopRow(), 5);
  l.ClampInView({1, 3});
  EXPECT_EQ(l.TopRow(), 3);
}

TEST_F(Liste, AMovedColumnRenumbersTheCurrentCell) {
  // Seven columns of 40 plus their lines take 287 pixels, so column 5, starting at 205, is in view
  // to be dropped on.
  l.SetColCount(7);
  l.SetDefaultColWidth(40);
  l.SetOptions(l.Options() | goColMoving);
  Placer();
  l.SetCol(4);
  std::vector<std::pair<int32_t, int32_t>> deplacees;
  l.OnColumnMoved = [&](TObject*, int32_t de, int32_t a) { deplacees.push_back({de, a}); };
  b.Bureau.MouseButton(Ecran(Centre(2, 0)), false, true);
  EXPECT_EQ(l.ListState(), gsColMoving);
  b.Bureau.MouseMove(Ecran(Centre(5, 0)));
  b.Bureau.MouseButton(Ecran(Centre(5, 0)), false, false);
  EXPECT_EQ(deplacees, (std::vector<std::pair<int32_t, int32_t>>{{2, 5}}));
  // Moving 2 to 5 shifts columns 3, 4 and 5 one place left, so the current cell stays with its
  // column and goes from 4 to 3.
  EXPECT_EQ(l.Col(), 3);
}

// Requests.

TEST_F(Liste, RequestsDecideBeforeTheListActs) {
  Placer();
  Noter();
  Clic(2, 2);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{2}));
  journal.clear();
  int asked = 0;
  // The handler refuses, so row 2 has to stay selected and neither event may fire.
  l.SurRequeteSelection = [&](TObject*, const TListCoord&) {
    ++asked;
    return false;
  };
  Clic(2, 3);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{2}));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(journal.empty());
  // A title or a fixed cell is refused unasked.
  EXPECT_FALSE(l.RequeteSelection({2, 0}));
  EXPECT_FALSE(l.RequeteSelection({0, 2}));
  EXPECT_EQ(asked, 1);
  // The row decides what may be asked: row 0 can be created in but not deleted, and data row 1 the
  // other way round.
  l.SetQrTOptions(AvecCreation | AvecSuppression);
  EXPECT_FALSE(l.RequeteSuppression({2, 0}));
  EXPECT_TRUE(l.RequeteSuppression({2, 1}));
  EXPECT_FALSE(l.RequeteCreation({2, 1}));
  EXPECT_TRUE(l.RequeteCreation({2, 0}));
  EXPECT_FALSE(l.Creation());  // SurCreation unassigned answers False
}

// Painting.

TEST_F(Liste, TheDataWalkRunsOncePerDataBlock) {
  l.SetRowCount(4);
  Placer();
  // Assigned after Placer, so only the paint asked for below writes to the log.
  l.SurSauverPointeurs = [&](TObject*) { journal.push_back("sauver"); };
  l.SurAccederAuPremier = [&](TObject*, const TListCoord& c) {
    journal.push_back("premier " + std::to_string(c.X) + "," + std::to_string(c.Y));
    return true;
  };
  l.SurAvancer = [&](TObject*, const TListCoord& c) {
    journal.push_back("avancer " + std::to_string(c.X) + "," + std::to_string(c.Y));
    return true;
  };
  l.SurRestaurerPointeurs = [&](TObject*) { journal.push_back("restaurer"); };
  l.Invalidate();
  b.Boucle.ProcessPending();
  // The fixed column and the scrollable columns are two blocks. Each saves the pointers, reaches
  // row 1, advances for rows 2 and 3 and restores. The second block covers several columns but is
  // still walked once, starting at column 1.
  EXPECT_EQ(journal, (std::vector<std::string>{"sauver", "premier 0,1", "avancer 0,2", "avancer 0,3", "restaurer",
                                               "sauver", "premier 1,1", "avancer 1,2", "avancer 1,3", "restaurer"}));
  // The titles alone: no walk.
  journal.clear();
  // Only the title row's 24 pixels are marked, so no data row needs painting.
  b.Bureau.Invalidate(l.Handle(), plat::Rect{0, 0, 300, 24});
  b.Boucle.ProcessPending();
  EXPECT_TRUE(journal.empty());
}

TEST_F(Liste, ColoursOfLinesSelectionAndTheCreationRow) {
  Placer();
  const auto pixel = [&](int32_t x, int32_t y) { return b.Bureau.Surface(l.Handle()).Pixel(10 + x, 10 + y); };
  // On silver the data lines are grey, whatever the line colour.
  l.Color = clSilver;
  l.Invalidate();
  b.Boucle.ProcessPending();
  // x = 129 is the line after column 1, at the height of row 1.
  EXPECT_EQ(pixel(129, 40), clGray);
  // A plain list selects in the highlight colour.
  l.Color = clWindow;
  // Red is set to show that it has no effect here: the selected row still comes out in the
  // highlight colour.
  l.SetCouleurSelection(clRed);
  Clic(2, 2);
  b.Boucle.ProcessPending();
  // A point inside the clicked cell (2, 2); y = 12 in the checks below is in row 0.
  EXPECT_EQ(pixel(160, 60), clHighlight);
  // The creation row takes its colour only with AvecCreation; 0 selects it.
  EXPECT_EQ(pixel(160, 12), clBtnFace);
  l.SetQrTOptions(AvecCreation);
  l.Invalidate();
  b.Boucle.ProcessPending();
  EXPECT_EQ(pixel(160, 12), l.CreateColor());
  // Row 0 can be in the selection like a data row, and the highlight then replaces the creation
  // colour.
  l.AjouterSelection(0);
  l.Invalidate();
  b.Boucle.ProcessPending();
  EXPECT_EQ(pixel(160, 12), clHighlight);
}

TEST_F(Liste, ARightFixedColumnShowsWhereItIsHitAlsoInAShortList) {
  // One fixed, one scrollable and one right fixed column. The first two end at 130, which leaves a
  // gap before the right one.
  l.SetColCount(3);
  l.SetRightFixedCols(1);
  l.SetRowCount(3);
  l.EstMVSkinListe = true;
  l.SetCouleurHorsListe(0x123456);
  Placer();
  TListQrTDrawInfo i;
  l.CalcDrawInfo(i);
  const auto pixel = [&](int32_t x, int32_t y) { return b.Bureau.Surface(l.Handle()).Pixel(10 + x, 10 + y); };
  EXPECT_EQ(l.MouseCoord(i.CoinFixeDroitX + 10, 40), (TListCoord{2, 1}));
  // Painting must agree with the hit test above: both put column 2 at CoinFixeDroitX, not right
  // after column 1.
  EXPECT_EQ(pixel(i.CoinFixeDroitX + 10, 40), clBtnFace);
  // x = 140 is in the gap and shows the colour for the area outside the list.
  EXPECT_EQ(pixel(65 + 65 + 10, 40), 0x123456u);
}

TEST_F(Liste, TheShortLabelShowsWhenTheLongOneDoesNotFit) {
  l.EstMVSkinListe = true;
  l.SetQrTOptions(AvecCreation);
  l.SetCreateBitmap(cbNone);
  Placer();
  std::vector<std::string> textes;
  l.LibelleCreationCourt = u"Créer";
  // 200 characters cannot fit in a list 300 pixels wide, which forces the short label.
  l.LibelleCreationLong = Chaine(200, u'x');
  // The texts are read from a paint on a canvas of the test's.
  plat::Bitmap image(300, 200);
  plat::Canvas c(image);
  c.Engine = &MoteurPolices();
  // A canvas passed with the message is painted on directly, and it keeps the text runs that were
  // drawn.
  l.Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c), 0);
  for (const plat::TextRun& t : c.Texts()) textes.push_back(Texte(t.Text));
  EXPECT_NE(std::find(textes.begin(), textes.end(), "< Créer >"), textes.end());
  l.LibelleCreationLong = u"Nouveau";
  // A second canvas, so that the runs of the first paint cannot satisfy the second check.
  plat::Canvas c2(image);
  c2.Engine = &MoteurPolices();
  l.Perform(WM_PAINT, reinterpret_cast<intptr_t>(&c2), 0);
  textes.clear();
  for (const plat::TextRun& t : c2.Texts()) textes.push_back(Texte(t.Text));
  EXPECT_NE(std::find(textes.begin(), textes.end(), "< Nouveau >"), textes.end());
}

// Selection, keyboard and mouse.

TEST_F(Liste, ShiftAndCtrlClicksSelectRangesAndToggleRows) {
  l.SetRowCount(12);
  // Twelve rows of 12 pixels plus lines take 156, so every row can be clicked without scrolling.
  l.SetDefaultRowHeight(12);
  Placer(300, 240);
  Noter();
  // With nothing selected, Shift has no range to extend and the click selects no row.
  Clic(2, 5, ssShift);
  EXPECT_TRUE(Selection().empty());
  l.AjouterSelection(3);
  l.AjouterSelection(7);
  // A click between the selected rows keeps the part from the clicked row to the highest: 3 and 7
  // with a click on 5 give 5 to 7.
  Clic(2, 5, ssShift);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{5, 6, 7}));
  l.DeselectionnerLignes();
  l.AjouterSelection(3);
  l.AjouterSelection(7);
  // A click past the highest row runs from the lowest instead: 3 and 7 with a click on 9 give 3 to
  // 9.
  Clic(2, 9, ssShift);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{3, 4, 5, 6, 7, 8, 9}));
  // Ctrl+click on the only selected row empties the set, with events.
  l.DeselectionnerLignes();
  l.AjouterSelection(4);
  journal.clear();
  Clic(2, 4, ssCtrl);
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(journal, (std::vector<std::string>{"selection", "infos"}));
}

TEST_F(Liste, ArrowsSelectFromTheCurrentRow) {
  l.SetRowCount(6);
  Placer();
  // The current row is 1 but not selected yet, so the first arrow selects it instead of moving to
  // 2.
  Touche(VK_DOWN);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{1}));
  Touche(VK_UP);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{1}));
  Touche(VK_DOWN);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{2}));
  EXPECT_EQ(l.Row(), 2);
}

TEST_F(Liste, TypeAheadSearchesWhatWasTypedWithinASecond) {
  l.SetRowCount(6);
  Placer();
  // The clock counts in days, so half a second is 0.5 / 86400.
  double maintenant = 1000;
  l.Horloge = [&] { return maintenant; };
  std::vector<std::string> cherches;
  l.SurParseur = [&](TObject*, const Chaine& s) {
    cherches.push_back(Texte(s));
    // The answer is the row to select.
    return 3;
  };
  (void)l.SetFocus();
  b.Bureau.Character(u'a');
  maintenant += 0.5 / 86400;
  b.Bureau.Character(u'b');
  // A pause of 1.5 seconds drops "ab" and starts over at "b". The next character comes with no
  // delay and is added to it.
  maintenant += 1.5 / 86400;
  b.Bureau.Character(u'b');
  b.Bureau.Character(u'é');
  EXPECT_EQ(cherches, (std::vector<std::string>{"a", "ab", "b", "bé"}));
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{3}));
}

TEST_F(Liste, DeleteAsksOnceForTheFirstSelectedRow) {
  l.SetQrTOptions(AvecSuppression | AvecMultiSelec);
  Placer();
  std::vector<TListCoord> demandes;
  int supprimees = 0;
  l.SurRequeteSuppression = [&](TObject*, const TListCoord& c) {
    demandes.push_back(c);
    // True only while the question comes from the keyboard; it is false again once the key has
    // been handled.
    EXPECT_TRUE(l.SuppressionClavier());
    return true;
  };
  l.SurSuppression = [&](TObject*) { ++supprimees; };
  // Nothing is selected, so no question is asked.
  Touche(0x2E);
  EXPECT_TRUE(demandes.empty());
  l.AjouterSelection(2);
  l.AjouterSelection(3);
  Touche(0x2E);
  // Two rows are selected, but only the first is asked about, and one deletion event covers both.
  EXPECT_EQ(demandes, (std::vector<TListCoord>{{1, 2}}));
  EXPECT_EQ(supprimees, 1);
  EXPECT_FALSE(l.SuppressionClavier());
}

TEST_F(Liste, TheMenuShowsOnASelectedRowOnly) {
  Placer();
  TPossede<TPopupMenu> menu = CreerPossede<TPopupMenu>();
  menu->Items.Add(u"Ouvrir", [] {});
  l.PopupMenu = menu.get();
  l.AjouterSelection(2);
  // Asks at a cell's centre in screen coordinates. The answer is 1, handled, whether or not the
  // menu opens.
  const auto demander = [&](int32_t ACol, int32_t ARow) {
    const plat::Point e = Ecran(Centre(ACol, ARow));
    return l.Perform(WM_CONTEXTMENU, 0, plat::PointParam(e.X, e.Y));
  };
  EXPECT_EQ(demander(2, 3), 1);
  EXPECT_EQ(menu->FenetreOuverte(), nullptr);
  EXPECT_EQ(demander(2, 2), 1);
  EXPECT_NE(menu->FenetreOuverte(), nullptr);
  EXPECT_EQ(menu->PopupComponent, &l);
  // Closed before the next part, which tests for an open window again.
  menu->Fermer();
  // A right click asks for it at the mouse.
  l.DeselectionnerLignes();
  l.AjouterSelection(3);
  Clic(2, 2, 0, true);
  EXPECT_EQ(menu->FenetreOuverte(), nullptr);
  Clic(2, 3, 0, true);
  EXPECT_NE(menu->FenetreOuverte(), nullptr);
  menu->Fermer();
}

TEST_F(Liste, DuringAnEditAClickOnlyFocuses) {
  Placer();
  l.FEnEdition = true;
  Clic(2, 2);
  EXPECT_TRUE(Selection().empty());
  EXPECT_TRUE(l.Focused());
  l.FEnEdition = false;
}

TEST_F(Liste, TheOwnerFormIsTheFirstFormUpTheOwners) {
  EXPECT_EQ(l.OwnerForm(), nullptr);
  TPossede<TForm> fiche = CreerPossede<TForm>();
  TPossede<TPanel> panneau = CreerPossede<TPanel>();
  // Taken before the move, after which panneau no longer holds the panel.
  TPanel* p = panneau.get();
  fiche->InsertComponent(std::move(panneau));
  TPossede<TQrTStringList> x = CreerPossede<TQrTStringList>();
  TQrTStringList* liste = x.get();
  p->InsertComponent(std::move(x));
  // The list belongs to the panel and the panel to the form, so the search climbs two owners.
  EXPECT_EQ(liste->OwnerForm(), fiche.get());
  EXPECT_EQ(TQrTCustomAbstractList::GetOwnerForm(liste), fiche.get());
  // Asked about the panel, the static version answers nullptr even though a form owns it.
  EXPECT_EQ(TQrTCustomAbstractList::GetOwnerForm(p), nullptr);
}

TEST_F(Liste, DialogCodesFollowTheOptions) {
  EXPECT_EQ(l.GetDlgCode(), DLGC_WANTARROWS);
  // goTabs adds the Tab key and goEditing adds characters to the arrows the list wants anyway.
  l.SetOptions(l.Options() | goTabs | goEditing);
  EXPECT_EQ(l.GetDlgCode(), DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS);
  EXPECT_TRUE(l.WantsKey(VK_TAB));
}

}  // namespace
