/*
 * Exercises a list of named columns and its sortable wrapper on a simulated desktop. Each fixture
 * owns a desktop, the list under test and a record of what its callbacks report; tests compare
 * that record whole, so a missing, extra or misplaced call fails. Input enters as screen
 * coordinates through b.Bureau, and ProcessPending runs waiting work such as painting before
 * results are read. The pixel values rest on one geometry: columns of 60 and rows of 24, each
 * followed by a line of 1. Column numbers start at 1, grid columns and rows at 0.
 */
#include "ui/listes/QrTStringList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/runtime/ArticleInexistant.h"
#include "foundation/containers/Association.h"
#include "platform/text/Format.h"
#include "ui/I_GestionSkin.h"
#include "ui/listes/Fantome.h"
#include "ui/listes/QrTSortedStringList.h"
#include "ui/saisie/ChampsSaisie.h"
#include "ui/testing/BureauDeTest.h"

namespace {

// Converting to UTF-8 lets the expectations compare against narrow literals, accents included, and
// print readably when they fail.
std::string Texte(const Chaine& c) { return plat::ToUtf8(c); }

// A list of 400 x 200 at (10, 10) of a form, no fixed column, with named
// columns of 60 pixels ("A", "B", ...) and a recorder of the messages.
class Colonnes : public ::testing::Test {
 protected:
  TBureauDeTest b{600, 400};
  TPossede<TQrTStringList> possede = CreerPossede<TQrTStringList>();
  TQrTStringList& l = *possede;
  std::vector<std::string> messages;
  // Copied by the member initialiser, hence before the constructor body replaces the global
  // handler. The replacement captures this, so the destructor must put the saved one back or the
  // global would keep a dangling pointer.
  TypeAfficherMessageSkinne sauve = ProcAfficherMessageSkinne;

  Colonnes() {
    // Stands in for the message box: it notes the text and two of the numbers as
    // "text|genre|buttons" and answers mrOk at once, so a reported fault neither blocks the test
    // nor goes unseen.
    ProcAfficherMessageSkinne = [this](bool, const Chaine& m, const Chaine&, uint8_t AGenre, uint8_t ABoutons,
                                       TControl*, int32_t, int32_t, int32_t, bool) {
      messages.push_back(Texte(m) + "|" + std::to_string(AGenre) + "|" + std::to_string(ABoutons));
      return mrOk;
    };
    // With no fixed column, displayed position p is grid column p - 1. The tests rely on this when
    // they check ColWidths(0) against Colonne(1).
    l.SetFixedCols(0);
  }
  ~Colonnes() override { ProcAfficherMessageSkinne = sauve; }

  // Needed by tests that paint or use the mouse; the others work on the list without a parent. The
  // pending work is drained last so that the first paint is over before a test begins to record.
  void Placer() {
    b.Enfant(possede, {10, 10, 410, 210});
    l.UpdateScrollRange();
    b.Boucle.ProcessPending();
  }
  int32_t Ajouter(const Chaine& ANom, int32_t ALargeur = 60, const Chaine& AHint = {}) {
    return l.AjouterColonne(l.CreerColonne(ANom, ALargeur, {}, AHint));
  }
  void Abc() {
    for (const char16_t* n : {u"A", u"B", u"C"}) Ajouter(n);
  }
  // Takes a point relative to the list and adds the list's own offset in the form: {150, 10}
  // becomes (160, 20) there before the desktop conversion.
  plat::Point Ecran(plat::Point p) const { return b.Ecran(10 + p.X, 10 + p.Y); }
  // Walks the grid's count, so hidden columns are absent and the names come in the order seen on
  // screen.
  std::vector<std::string> Affichees() const {
    std::vector<std::string> v;
    for (int32_t p = 1; p <= l.ColCount(); ++p) v.push_back(Texte(l.NomColonneAffichee(p)));
    return v;
  }
  // Walks the total count instead of the displayed one, so a hidden column keeps its entry here.
  // Comparing this with Affichees shows whether the two orders still agree.
  std::vector<int32_t> Ordre() const {
    std::vector<int32_t> v;
    for (int32_t p = 1; p <= l.TotalColCount(); ++p) v.push_back(l.NumeroColonneDansOrdre(p));
    return v;
  }
  std::vector<int32_t> OrdreCreation() const {
    std::vector<int32_t> v;
    for (int32_t p = 1; p <= l.TotalColCount(); ++p) v.push_back(l.ColonneDansOrdreCreation(p));
    return v;
  }
};

TEST_F(Colonnes, AddedColumnsAreNumberedInOrderAndARemovalRenumbersTheRest) {
  l.SetRightFixedCols(0);
  Abc();
  EXPECT_EQ(l.TotalColCount(), 3);
  EXPECT_EQ(l.ColCount(), 3);
  EXPECT_EQ(OrdreCreation(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(l.NumeroColonneParNom(u"C"), 3);
  EXPECT_EQ(l.Colonne(2)->QrtStringList, &l);
  // ColWidths takes a grid index, so 2 is the third column "C", while Colonne(2) just above is
  // "B".
  EXPECT_EQ(l.ColWidths(2), 60);

  l.DefinirOrdreCreation(3, 1);
  l.DefinirOrdreCreation(1, 3);
  EXPECT_EQ(OrdreCreation(), (std::vector<int32_t>{3, 2, 1}));
  // Valid numbers run from 1 to the total, here 3. Both neighbours of that range are refused, and
  // the counts checked after the next removal show that they changed nothing.
  EXPECT_FALSE(l.SupprimerColonne(0));
  EXPECT_FALSE(l.SupprimerColonne(4));
  // The creation order {3, 2, 1} loses its entry 2 and becomes {3, 1}; numbers above the removed
  // one then go down by one, which gives {2, 1}.
  ASSERT_TRUE(l.SupprimerColonne(2));
  EXPECT_EQ(l.TotalColCount(), 2);
  EXPECT_EQ(l.ColCount(), 2);
  EXPECT_EQ(Texte(l.NomColonne(2)), "C");
  EXPECT_EQ(l.Colonne(2)->Numero, 2);
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"A", "C"}));
  // Each entry still names its column: "C" moved from 3 to 2.
  EXPECT_EQ(OrdreCreation(), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(l.NumeroColonneParNom(u"B"), -1);

  l.SupprimerColonnes();
  EXPECT_EQ(l.TotalColCount(), 0);
  EXPECT_EQ(l.ColCount(), 2);  // the grid keeps its count
  // Asking for a number that has no column gives null instead of throwing, so a caller must test
  // the result before using it.
  EXPECT_EQ(l.Colonne(1), nullptr);
}

TEST_F(Colonnes, AnEmptyOrARepeatedNameIsReportedAndTheColumnStillMade) {
  Ajouter(u"A");
  Ajouter(u"");
  Ajouter(u"A");
  // Each fault gives one message, in the order of the calls, and the column is added all the same.
  // Names are therefore not guaranteed to be unique or filled in, and code that looks a column up
  // by name must allow for it.
  EXPECT_EQ(messages, (std::vector<std::string>{"ATTENTION : impossible de gérer une colonne nommée '' |3|8",
                                                "ATTENTION : la colonne nommée 'A' existe déjà |3|8"}));
  EXPECT_EQ(l.TotalColCount(), 3);
  EXPECT_EQ(l.ColCount(), 3);
}

TEST_F(Colonnes, AddingAColumnResetsTheRightFixedColumns) {
  Abc();
  // Set before the next addition on purpose: that addition puts the value back to 0, so a form
  // that wants right fixed columns has to set them after its last column.
  l.SetRightFixedCols(1);
  Ajouter(u"D");
  EXPECT_EQ(l.RightFixedCols(), 0);
}

TEST_F(Colonnes, AHiddenColumnHasNoGridColumnAndComesBackAtItsPlace) {
  Abc();
  // Hiding takes the column out of the grid but leaves its number and its place in the order,
  // which is how it can return between "A" and "C" further down.
  l.AfficherColonne(2, false);
  EXPECT_EQ(l.ColCount(), 2);
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"A", "C"}));
  EXPECT_FALSE(l.ColonneAffichee(2));
  EXPECT_FALSE(l.ColonneAfficheeParNom(u"B"));
  EXPECT_TRUE(l.ColonneAfficheeParNom(u"C"));
  // An unknown name and a number out of range both read as "not displayed", the same answer as for
  // a hidden column, so a false result does not prove that the column exists.
  EXPECT_FALSE(l.ColonneAfficheeParNom(u"Z"));
  EXPECT_FALSE(l.ColonneAffichee(9));
  // Maps a displayed position to a column number: with "B" hidden, position 2 holds column 3, and
  // position 3 is past the end and gives -1.
  EXPECT_EQ(l.NumeroColonneAffichee(2), 3);
  EXPECT_EQ(l.NumeroColonneAffichee(3), -1);
  EXPECT_EQ(Ordre(), (std::vector<int32_t>{1, 2, 3}));
  l.AfficherColonne(2, true);
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"A", "B", "C"}));
}

struct CasOrdre {
  const char* Nom;
  std::vector<int32_t> Cache;  // columns taken out of the displayed list first
  // Position counts from 1 in the full order, hidden columns included. 0 is out of range and must
  // leave both orders as they were.
  int32_t Colonne, Position;
  std::vector<int32_t> Ordre;
  std::vector<std::string> Affichees;
};

TEST_F(Colonnes, MovingAColumnInTheOrderMovesItAmongTheDisplayedOnes) {
  // In "past a hidden one", column 1 leaves {1, 2, 3, 4} and goes in at position 3, giving {2, 3,
  // 1, 4}; without hidden 2 the screen shows C, A, D. In "over a hidden one only", the order
  // changes to {2, 1, 3, 4} but the screen does not, since the column passed over is not
  // displayed.
  const std::vector<CasOrdre> cas = {
      {"first to last", {}, 1, 4, {2, 3, 4, 1}, {"B", "C", "D", "A"}},
      {"last to first", {}, 4, 1, {4, 1, 2, 3}, {"D", "A", "B", "C"}},
      {"over a hidden one only", {2}, 1, 2, {2, 1, 3, 4}, {"A", "C", "D"}},
      {"past a hidden one", {2}, 1, 3, {2, 3, 1, 4}, {"C", "A", "D"}},
      {"a hidden one", {2}, 2, 4, {1, 3, 4, 2}, {"A", "C", "D"}},
      {"position 0", {}, 2, 0, {1, 2, 3, 4}, {"A", "B", "C", "D"}},
  };
  for (const CasOrdre& c : cas) {
    // The cases share one list, so each starts by rebuilding the four columns; otherwise the order
    // and hidden columns of the previous case would carry over.
    l.SupprimerColonnes();
    for (const char16_t* n : {u"A", u"B", u"C", u"D"}) Ajouter(n);
    for (int32_t h : c.Cache) l.AfficherColonne(h, false);
    l.DeplacerColonneDansOrdre(c.Colonne, c.Position);
    EXPECT_EQ(Ordre(), c.Ordre) << c.Nom;
    EXPECT_EQ(Affichees(), c.Affichees) << c.Nom;
    // PositionDansOrdre is the inverse of Ordre. When the position asked for is 0 the column stays
    // put, and in the untouched order its position equals its own number.
    EXPECT_EQ(l.PositionDansOrdre(c.Colonne), c.Position ? c.Position : c.Colonne) << c.Nom;
  }
}

TEST_F(Colonnes, TheThirdColumnDraggedFirstIsFirstInTheOrderToo) {
  Abc();
  l.SetOptions(l.Options() | goColMoving);
  Placer();
  std::vector<std::pair<int32_t, int32_t>> deplacees;
  l.OnColumnMoved = [&](TObject*, int32_t de, int32_t a) { deplacees.push_back({de, a}); };
  // x = 150 falls in "C", which covers 122 to 182, and the drop at 20 falls in "A". y = 10 keeps
  // the whole drag in the title row.
  b.Bureau.MouseButton(Ecran({150, 10}), false, true);
  b.Bureau.MouseMove(Ecran({20, 10}));
  b.Bureau.MouseButton(Ecran({20, 10}), false, false);
  // The event speaks in grid indexes, 2 to 0, whereas the order checked below holds column
  // numbers, so the same move reads there as 3 coming first.
  EXPECT_EQ(deplacees, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(Ordre(), (std::vector<int32_t>{3, 1, 2}));
  // Back to the middle: after the displayed column now before it.
  l.ColumnMoved(0, 1);
  EXPECT_EQ(Affichees(), (std::vector<std::string>{"A", "C", "B"}));
  EXPECT_EQ(Ordre(), (std::vector<int32_t>{1, 3, 2}));
}

TEST_F(Colonnes, AColumnResizedByTheMouseTakesItsWidth) {
  l.AjouterColonne(l.CreerColonneMM(u"A", 60, 25, {}, {}));
  Ajouter(u"B");
  l.SetOptions(l.Options() | goColSizing);
  Placer();
  std::vector<int32_t> changees;
  l.SurTailleColonneChangee = [&](TObject*, int32_t n) { changees.push_back(n); };
  // The first column is 60 wide and its line ends at 61, so the press takes hold of the border
  // there. Moving 20 pixels to 81 makes the width 60 + 20 = 80.
  b.Bureau.MouseButton(Ecran({61, 10}), false, true);
  // A press that misses the border would make the rest of the drag meaningless, hence an assertion
  // that stops the test here.
  ASSERT_EQ(l.ListState(), gsColSizing);
  b.Bureau.MouseMove(Ecran({81, 10}));
  b.Bureau.MouseButton(Ecran({81, 10}), false, false);
  EXPECT_EQ(l.ColWidths(0), 80);
  EXPECT_EQ(l.Colonne(1)->Largeur, 80);
  // The column was made with 25 millimetres. Resizing by hand clears that to 0, leaving the pixel
  // width as the one that describes the column.
  EXPECT_EQ(l.Colonne(1)->LargeurMM, 0);
  EXPECT_EQ(changees, (std::vector<int32_t>{1}));
  EXPECT_EQ(l.LargeurColonne(1), 80);
  EXPECT_EQ(l.LargeurColonneParNom(u"B"), 60);
}

TEST_F(Colonnes, WidthsAreSetByNumberOrByName) {
  Abc();
  std::vector<int32_t> changees;
  l.SurTailleColonneChangee = [&](TObject*, int32_t n) { changees.push_back(n); };
  l.DefinirLargeurColonne(2, 90);
  // The column keeps the 2 it was given while the grid raises its own width to the minimum, so
  // LargeurColonne and ColWidths can differ for the same column.
  l.DefinirLargeurColonneParNom(u"C", 2);
  l.DefinirLargeurColonneParNom(u"Z", 70);
  EXPECT_EQ(l.ColWidths(1), 90);
  EXPECT_EQ(l.LargeurColonne(3), 2);
  EXPECT_EQ(l.ColWidths(2), l.DefaultMinColWidth());  // raised on the grid only
  // Reading an unknown name falls back to the first grid column rather than signalling an error.
  // The value 60 also shows that the write of 70 under that name did not land there.
  EXPECT_EQ(l.LargeurColonneParNom(u"Z"), 60);        // the grid's column 0
  // Widths set from code do not raise the event, unlike the mouse resize in the test above, so a
  // handler may set widths without being called again.
  EXPECT_TRUE(changees.empty());
}

TEST_F(Colonnes, NamesAndPositionsFollowTheBorder) {
  Abc();
  // Columns of 60 and lines of 1: edges at 61, 122, 183.
  struct Cas {
    TBorderStyle Bord;
    int32_t Position;
    const char* Nom;
  };
  // The line after a column still belongs to it: 61 gives "A" and 62 gives "B". A single border
  // shifts the limits by 2, so 63 and 64 take their place. Left of the list there is no name,
  // while far to the right the last column answers.
  const std::vector<Cas> cas = {{bsNone, -1, ""},   {bsNone, 0, "A"},     {bsNone, 61, "A"},  {bsNone, 62, "B"},
                                {bsNone, 500, "C"}, {bsSingle, 1, "A"},   {bsSingle, 63, "A"}, {bsSingle, 64, "B"},
                                {bsSingle, 185, "C"}};
  for (const Cas& c : cas) {
    l.SetBorderStyle(c.Bord);
    EXPECT_EQ(Texte(l.NomColonneALaPosition(c.Position)), c.Nom) << c.Bord << " " << c.Position;
  }
  l.SetBorderStyle(bsNone);
  EXPECT_EQ(l.PositionColParNom(u"A"), 1);
  // A column's position is 1 plus 61 for each displayed column before it: 1 + 2 * 61 = 123. An
  // unknown name runs past all three and gives 1 + 3 * 61 = 184, so the result alone does not tell
  // a miss from a hit.
  EXPECT_EQ(l.PositionColParNom(u"C"), 123);
  EXPECT_EQ(l.PositionColParNom(u"Z"), 184);
  l.SetBorderStyle(bsSingle);
  // The same sum with the single border's 2 pixels added: 1 + 61 + 2 = 64.
  EXPECT_EQ(l.PositionColParNom(u"B"), 64);
  l.SupprimerColonnes();
  // Removing the columns leaves the grid's own count unchanged, so the grid is refreshed before
  // the lookup is expected to find no name.
  l.ActualiserColonnes();
  EXPECT_EQ(Texte(l.NomColonneALaPosition(10)), "");
}

TEST_F(Colonnes, AHintOfBlanksIsNoHint) {
  Ajouter(u"A", 60, u"   ");
  Ajouter(u"B", 60, u" Nom ");
  EXPECT_FALSE(l.LaColonneAUnHint(1));
  EXPECT_TRUE(l.LaColonneAUnHint(2));
  // Column 3 does not exist; the question is answered with false rather than an error.
  EXPECT_FALSE(l.LaColonneAUnHint(3));
  l.DefinirHintColonne(1, u"  Prénom ");
  // The hint is stored without its surrounding blanks, which is why a hint made of blanks alone
  // counts as none.
  EXPECT_EQ(Texte(l.Colonne(1)->HintCelluleTitre()), "Prénom");
  EXPECT_TRUE(l.LaColonneAUnHint(1));
}

TEST_F(Colonnes, AGroupedTitleSpansItsGroupAndAnUngroupedOneEveryTitleRow) {
  for (const char16_t* n : {u"A", u"B", u"C", u"D"}) Ajouter(n);
  l.SetRowCount(5);
  l.SetFixedRows(3);
  l.SetQrTOptions(AvecCreation);  // row 2 is the creation row: two title rows
  EXPECT_FALSE(l.AvecSurColonne());
  plat::Rect r{61, 0, 121, 24};
  // While the grouping option is off the call returns 0 and must leave the rectangle it was handed
  // untouched, since the parameter is both input and result.
  EXPECT_EQ(l.CalcRectPeintureTitre(l.Colonne(2), 2, r, 0), 0u);
  EXPECT_EQ(r, (plat::Rect{61, 0, 121, 24}));
  l.SetAvecSurColonne(true);
  // The arguments are the column, its group number and the title row. Columns 1 and 2 share group
  // 1 on row 0, column 3 is alone in group 2, and column 4 is left out for the last case.
  l.AjouterColonneDansGroupeColonnes(l.Colonne(1), 1, 0);
  l.AjouterColonneDansGroupeColonnes(l.Colonne(2), 1, 0);
  l.AjouterColonneDansGroupeColonnes(l.Colonne(3), 2, 0);
  // The key joins the title row and the column name with "##", so a column can belong to a
  // different group on each title row. The value is the group number.
  EXPECT_EQ(l.DefinitionGroupeColonnes()->GetValeur(u"0##B"), 1u);
  r = {61, 0, 121, 24};
  // "B" alone spans 61 to 121; the call widens it to the left edge of "A" and returns group 1. The
  // next call starts from "A" and must reach the same 0 to 121, so that either cell can paint the
  // whole title.
  EXPECT_EQ(l.CalcRectPeintureTitre(l.Colonne(2), 2, r, 0), 1u);
  EXPECT_EQ(r, (plat::Rect{0, 0, 121, 24}));
  r = {0, 0, 60, 24};
  EXPECT_EQ(l.CalcRectPeintureTitre(l.Colonne(1), 1, r, 0), 1u);
  EXPECT_EQ(r, (plat::Rect{0, 0, 121, 24}));
  // Grouped on row 0, nothing on row 1: left as it is.
  r = {0, 25, 60, 49};
  EXPECT_EQ(l.CalcRectPeintureTitre(l.Colonne(1), 1, r, 1), 0u);
  EXPECT_EQ(r, (plat::Rect{0, 25, 60, 49}));
  // Never grouped: over both title rows.
  r = {183, 25, 243, 49};
  // The cell of row 1 starts at 25; its top is pulled up to 0 so that it also covers row 0. The
  // result is 0 because no group is involved, although the rectangle did change.
  EXPECT_EQ(l.CalcRectPeintureTitre(l.Colonne(4), 4, r, 1), 0u);
  EXPECT_EQ(r, (plat::Rect{183, 0, 243, 49}));
  l.SetAvecSurColonne(false);
  // The group map goes away with the option, so code that reads it must allow for null, and groups
  // have to be declared again after the option is turned back on.
  EXPECT_EQ(l.DefinitionGroupeColonnes(), nullptr);
}

TEST_F(Colonnes, TheTotalWidthCountsBorderAndVerticalBar) {
  Abc();
  l.SetBorderStyle(bsNone);
  l.SetRowCount(3);
  Placer();
  // One leading pixel and three columns of 60 + 1 make 184. Three rows fit in the height of 200,
  // so no vertical bar is counted.
  EXPECT_EQ(l.LargeurTotale(), 1 + 3 * 61);
  l.SetBorderStyle(bsSingle);
  // Thirty rows of 25 pixels need 750, far over the height of 200, which brings in the vertical
  // bar. The single border adds 2 pixels on each side, hence the 4 below.
  l.SetRowCount(30);
  EXPECT_EQ(l.LargeurTotale(), 1 + 3 * 61 + 4 + plat::SystemMetricValue(plat::SystemMetric::kScrollBarWidth));
  // With horizontal scrolling only, the bar's width must drop out of the total even though the
  // rows still overflow.
  l.SetScrollBars(ssHorizontal);
  EXPECT_EQ(l.LargeurTotale(), 1 + 3 * 61 + 4);
}

// Cell drawing.

TEST_F(Colonnes, EachCellIsDrawnByItsColumnAndTheCreationRowInsideItsMarks) {
  std::vector<std::string> appels;
  // Builds one callback per kind of cell, all writing to the same list. The label is captured by
  // value because the callback outlives this call, and the column's left and right edges are noted
  // so that a narrowed rectangle shows up.
  const auto noter = [&](const char* AQuoi) {
    return [&appels, AQuoi](TQrTStringList*, int32_t ACol, int32_t ARow, plat::Rect& ARect, TListQrTDrawState) {
      appels.push_back(std::string(AQuoi) + " " + std::to_string(ACol) + "," + std::to_string(ARow) + " " +
                       std::to_string(ARect.Left) + "-" + std::to_string(ARect.Right));
    };
  };
  for (const char16_t* n : {u"A", u"B"})
    l.DefinirColonne(n, 60, TQrTDrawCellProcObj(noter("titre")), TQrTDrawCellProcObj(noter("creation")),
                     TQrTDrawCellProcObj(noter("cellule")), TQrTEditCellProcObj(), {});
  l.SetRowCount(3);
  l.SetFixedRows(2);
  l.SetQrTOptions(AvecCreation);
  l.SetBorderStyle(bsNone);
  Placer();
  // Placing the list has already painted it once, so the record is emptied and a new paint forced;
  // the calls compared below are then those of a single pass.
  appels.clear();
  l.Invalidate();
  b.Boucle.ProcessPending();
  // Marks of 12 pixels (the indicator pictures), 2 more of margin.
  EXPECT_EQ(appels, (std::vector<std::string>{"titre 0,0 0-60", "titre 1,0 61-121", "creation 0,1 14-60",
                                              "creation 1,1 61-107", "cellule 0,2 0-60", "cellule 1,2 61-121"}));
}

TEST_F(Colonnes, AVanishedArticleBlanksItsCellAndOtherFaultsPropagate) {
  bool autre = false;
  l.DefinirColonne(u"A", 60, TQrTDrawCellProcObj(), TQrTDrawCellProcObj(),
                   TQrTDrawCellProcObj([&](TQrTStringList* L, int32_t, int32_t ARow, plat::Rect& ARect,
                                           TListQrTDrawState) {
                     if (autre) throw Exception(u"Boum");
                     L->Canvas()->BrushColor = 0x0000FF;
                     // Thrown after the brush has been set to 0x0000FF and before anything is
                     // filled, so whatever appears in row 2 was painted by the list after it
                     // caught the exception.
                     if (ARow == 2) throw EExceptionArticleInexistant(nullptr, {}, 7);
                     L->Canvas()->BrushColor = 0x00FF00;
                     L->Canvas()->FillRect(ARect);
                   }),
                   TQrTEditCellProcObj(), {});
  l.SetRowCount(4);
  l.SetBorderStyle(bsNone);
  l.DefaulTQrTDrawing = false;
  Placer();
  const plat::Bitmap& s = b.Bureau.Surface(l.Handle());
  // Rows are 25 pixels apart with their line, so 37, 62 and 87 lie in the middle of rows 1, 2 and
  // 3. Row 3 being painted normally shows that the failure in row 2 did not stop the pass.
  EXPECT_EQ(s.Pixel(30, 37), 0x00FF00u);
  EXPECT_EQ(s.Pixel(30, 62), 0x0000FFu);
  EXPECT_EQ(s.Pixel(30, 87), 0x00FF00u);
  // From here the procedure throws an ordinary exception. The list absorbs only the
  // missing-article kind, so this one must travel out through the paint to whoever runs the loop.
  autre = true;
  l.Invalidate();
  EXPECT_THROW(b.Boucle.ProcessPending(), Exception);
}

TEST_F(Colonnes, TheCallbacksCallThePlainFormElseTheMethodForm) {
  // Static because the plain form set further down is a function pointer, whose lambda cannot
  // capture a local. Static storage also outlasts one run of the test, hence the clear that
  // follows.
  static std::vector<std::string> appels;
  appels.clear();
  TPossede<TInfoColonneCallbacks> c = CreerPossede<TInfoColonneCallbacks>(u"A", 60, u"");
  EXPECT_TRUE(c->Editable);
  EXPECT_TRUE(c->Autorisee);
  // Editing needs both the flag and a procedure: the flag is true from the start, but no procedure
  // has been given yet.
  EXPECT_FALSE(c->EditableAvecProcedureEdition());
  c->SetDrawCellEdition(TQrTEditCellProcObj([](TQrTStringList*, int32_t, int32_t, TypeToucheDeValidation&, bool& AC) {
    appels.push_back("objet");
    AC = true;
  }));
  EXPECT_TRUE(c->EditableAvecProcedureEdition());
  c->Editable = false;
  EXPECT_FALSE(c->EditableAvecProcedureEdition());
  TypeToucheDeValidation t{};
  bool continuer = false;
  // Editable is false by now and the procedure still runs: the flag is not tested here, so a
  // caller has to ask EditableAvecProcedureEdition first.
  c->AppliquerProcedureEdition(1, 1, t, continuer);
  // The unary plus turns the lambda into a plain function pointer, which selects the other
  // overload of the setter.
  c->SetDrawCellEdition(+[](TQrTStringList*, int32_t, int32_t, TypeToucheDeValidation&, bool&) {
    appels.push_back("simple");
  });
  // Setting one form drops the other, so a column never holds two procedures between which the
  // call would have to choose.
  EXPECT_FALSE(c->ProcedureEdition.Obj);
  c->AppliquerProcedureEdition(1, 1, t, continuer);
  EXPECT_EQ(appels, (std::vector<std::string>{"objet", "simple"}));
  EXPECT_TRUE(continuer);
  TPossede<TInfoColonne> nue = CreerPossede<TInfoColonne>(u"B", 10, 4, u"h");
  EXPECT_EQ(nue->LargeurMM, 4);
  // A column without callbacks is editable on its flag alone; the need for a procedure belongs to
  // the derived class.
  EXPECT_TRUE(nue->EditableAvecProcedureEdition());
}

}  // namespace

namespace {

// The list with its edit gestures reachable from the test.
class TListeGestes : public TQrTStringList {
 public:
  using TQrTCustomAbstractList::DebuterCreation;
  using TQrTCustomAbstractList::DebuterModification;
};

using enum TypeToucheDeValidation;

// What an edit procedure answers: the key that ended the entry and whether
// the gesture goes on.
struct Reponse {
  TypeToucheDeValidation Touche;
  // False ends the whole gesture at this cell, whatever key is given.
  bool Continuer;
};

// A list of three data rows under a title row and a creation row, with
// named columns of 60 pixels whose edit procedures note the cell and answer
// from a script (the last answer stops the gesture when the script runs
// out).
class Edition : public ::testing::Test {
 protected:
  TBureauDeTest b{600, 400};
  TPossede<TListeGestes> possede = CreerPossede<TListeGestes>();
  TListeGestes& l = *possede;
  std::vector<std::string> journal;
  // Answers are used up from the front, one per procedure call, so the script's length decides how
  // many cells a gesture visits.
  std::vector<Reponse> script;

  Edition() {
    // Five rows, two of them fixed: row 0 is the title, row 1 the creation row, and rows 2 to 4
    // hold data.
    l.SetFixedCols(0);
    l.SetRowCount(5);
    l.SetFixedRows(2);
    l.SetQrTOptions(AvecCreation | AvecModification);
    l.SurTerminerEdition = [this](TQrTStringList*) { journal.push_back("fin edition"); };
  }
  void Placer() {
    b.Enfant(possede, {10, 10, 410, 210});
    l.UpdateScrollRange();
    b.Boucle.ProcessPending();
  }
  TQrTEditCellProcObj Procedure(const std::string& ANom) {
    return [this, ANom](TQrTStringList* L, int32_t ACol, int32_t ARow, TypeToucheDeValidation& T, bool& C) {
      // These are the values the list must preset before each call: a procedure that touches
      // neither argument thus means "Enter, and go on".
      EXPECT_EQ(T, tvRetour);
      EXPECT_TRUE(C);
      EXPECT_TRUE(L->EnEdition());
      journal.push_back(ANom + " " + std::to_string(ACol) + "," + std::to_string(ARow) +
                        (L->IsCellEnEdition(ACol, ARow) ? " en edition" : ""));
      // Stopping on an empty script is what ends the creation tests that keep opening new lines;
      // procedures that went on answering "continue" would never let the gesture finish.
      if (script.empty()) {
        C = false;
        return;
      }
      T = script.front().Touche;
      C = script.front().Continuer;
      script.erase(script.begin());
    };
  }
  TInfoColonneCallbacks* Ajouter(const std::string& ANom, bool AEditable = true) {
    const int32_t n = static_cast<int32_t>(
        l.DefinirColonne(plat::FromUtf8(ANom), 60, TQrTDrawCellProcObj(), TQrTDrawCellProcObj(),
                         TQrTDrawCellProcObj(), Procedure(ANom), {}));
    // The cast relies on DefinirColonne building a column with callbacks; a column made through
    // CreerColonne must not be fetched this way.
    auto* c = static_cast<TInfoColonneCallbacks*>(l.Colonne(n));
    c->Editable = AEditable;
    return c;
  }
  plat::Point Ecran(int32_t ACol, int32_t ARow) const {
    // Aims at the middle of the cell, clear of the borders, where a press could be taken for a
    // resize.
    const plat::Rect r = l.CellRect(ACol, ARow);
    return b.Ecran(10 + r.Left + r.Width() / 2, 10 + r.Top + r.Height() / 2);
  }
  void Creer() {
    (void)l.SetFocus();
    b.Bureau.Click(Ecran(0, 1));
  }
  void Modifier(int32_t ACol, int32_t ARow) {
    (void)l.SetFocus();
    b.Bureau.DoubleClick(Ecran(ACol, ARow));
  }
};

TEST_F(Edition, OnlyReadOnlyColumnsEndTheCreationAtOnce) {
  Ajouter("A", false);
  Ajouter("B", false);
  l.SurTerminerCreation = [this](TQrTStringList*) {
    journal.push_back("fin creation");
    return true;
  };
  Placer();
  Creer();
  // With no editable column the gesture closes without asking whether the line is complete: "fin
  // creation" is absent, and only the closing event is noted.
  EXPECT_EQ(journal, (std::vector<std::string>{"fin edition"}));
  EXPECT_EQ(l.ModeState(), 0);
  EXPECT_FALSE(l.Options() & goEditing);
  EXPECT_TRUE(l.Options() & goRangeSelect);
}

TEST_F(Edition, ACreationStartsANewLineAfterEachUntilAProcedureStops) {
  Ajouter("A");
  Ajouter("B");
  Placer();
  // Three answers for four calls: A and B fill the first line, A starts a second one because the
  // unassigned completion event answers true, and B finds the script empty and stops.
  script = {{tvRetour, true}, {tvRetour, true}, {tvRetour, true}};
  Creer();
  // Not in modification: no cell is "en edition".
  EXPECT_EQ(journal, (std::vector<std::string>{"A 0,1", "B 1,1", "A 0,1", "B 1,1", "fin edition"}));
  EXPECT_FALSE(l.EnEdition());
  EXPECT_FALSE(l.EnEditionDirecte);
  EXPECT_EQ(l.ModeState(), 0);
}

TEST_F(Edition, DuringACreationTabReEditsAndEnterGoesOnInTheCreationOrder) {
  Ajouter("A");
  Ajouter("B");
  Ajouter("C");
  // The two calls together make the creation order A, C, B while the display stays A, B, C. The
  // journal then shows grid column 2 visited before 1.
  l.DefinirOrdreCreation(3, 2);
  l.DefinirOrdreCreation(2, 3);
  l.SurTerminerCreation = [this](TQrTStringList*) {
    journal.push_back("fin creation");
    return false;
  };
  Placer();
  // Tab keeps the creation on the same cell, so "A" is edited twice; each Enter then moves one
  // place on, to C and to B. The last one completes the line, and the handler's false prevents a
  // new one.
  script = {{tvTabulationAvant, true}, {tvRetour, true}, {tvRetour, true}, {tvRetour, true}};
  Creer();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"A 0,1", "A 0,1", "C 2,1", "B 1,1", "fin creation", "fin edition"}));
}

TEST_F(Edition, ACreationAfterARemovalEditsEveryRemainingColumnInOrder) {
  Ajouter("A");
  Ajouter("B");
  Ajouter("C");
  // The creation order must be renumbered along with the columns: "C" is now column 2 at grid
  // index 1, and it has to be reached right after "A".
  ASSERT_TRUE(l.SupprimerColonne(2));
  l.SurTerminerCreation = [](TQrTStringList*) { return false; };
  Placer();
  script = {{tvRetour, true}, {tvRetour, true}};
  Creer();
  EXPECT_EQ(journal, (std::vector<std::string>{"A 0,1", "C 1,1", "fin edition"}));
}

TEST_F(Edition, ACreationSkipsAHiddenColumn) {
  Ajouter("A");
  Ajouter("B");
  Ajouter("C");
  // The hidden column is still in the creation order, so the gesture has to pass over it. "C" then
  // shows at grid index 1.
  l.AfficherColonne(2, false);
  l.SurTerminerCreation = [](TQrTStringList*) { return false; };
  Placer();
  script = {{tvRetour, true}, {tvRetour, true}};
  Creer();
  EXPECT_EQ(journal, (std::vector<std::string>{"A 0,1", "C 1,1", "fin edition"}));
}

TEST_F(Edition, ARefusedCreationOnlyClicks) {
  Ajouter("A");
  l.SurRequeteCreation = [](TObject*, const TListCoord&) { return false; };
  l.OnClick = [this](TObject*) { journal.push_back("clic"); };
  Placer();
  Creer();
  // A refusal comes before any edit state is set up, so there is not even a "fin edition"; the
  // press goes on as an ordinary click.
  EXPECT_EQ(journal, (std::vector<std::string>{"clic"}));
}

TEST_F(Edition, WithoutNamedColumnsTheOwnerTakesTheCreationOver) {
  l.SetColCount(3);
  l.OnClick = [this](TObject*) { journal.push_back("clic"); };
  Placer();
  Creer();
  EXPECT_EQ(journal, (std::vector<std::string>{"clic"}));
  // Unlike the gestures run by edit procedures, this one stays open: the mode and goEditing remain
  // set on return, and it is up to the owner to fill the row and end the creation.
  EXPECT_EQ(l.ModeState(), AvecCreation);
  EXPECT_TRUE(l.Options() & goEditing);
  EXPECT_EQ(l.Row(), 1);
}

TEST_F(Edition, DuringAModificationEnterGoesDownAndEndsOnTheLastRow) {
  Ajouter("A");
  Ajouter("B");
  Placer();
  // One answer for each of rows 2, 3 and 4. Enter moves down in the same column, and after row 4
  // there is no row left, so the third "continue" ends the gesture instead of opening a line.
  script = {{tvRetour, true}, {tvRetour, true}, {tvRetour, true}};
  l.SurModification = [this](TObject*) { journal.push_back("modification"); };
  Modifier(1, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"modification", "B 1,2 en edition", "B 1,3 en edition",
                                               "B 1,4 en edition", "fin edition"}));
  EXPECT_EQ(l.CellEnEdition(), (plat::Point{-1, -1}));
  EXPECT_EQ(l.ModeState(), 0);
  EXPECT_EQ(l.LignesSelectionnees().Count(), 1);
  EXPECT_TRUE(l.LaLigneEstSelectionnee(3));
}

TEST_F(Edition, TabStepsToTheNextEditableDisplayedColumn) {
  Ajouter("A");
  Ajouter("B", false);
  Ajouter("C");
  Placer();
  // The first Tab leaves "A" and passes over read-only "B" to "C". The second finds no editable
  // column further right and ends the modification without wrapping round or changing row.
  script = {{tvTabulationAvant, true}, {tvTabulationAvant, true}};
  Modifier(0, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"A 0,2 en edition", "C 2,2 en edition", "fin edition"}));
}

TEST_F(Edition, ADoubleClickOnAReadOnlyColumnEditsTheNearestOnlyWhenAsked) {
  struct Cas {
    bool AuPlusProche;
    std::vector<bool> Editables;
    int32_t Colonne;
    std::vector<std::string> Journal;
  };
  // From column 1 both neighbours are one step away and "C" on the right wins. From column 2 the
  // only editable column is "A", two steps to the left. With the option off, no procedure runs at
  // all.
  const std::vector<Cas> cas = {
      {false, {true, false, true}, 1, {"modification", "double clic"}},
      {true, {true, false, true}, 1, {"modification", "C 2,2 en edition", "double clic"}},
      {true, {true, false, false}, 2, {"modification", "A 0,2 en edition", "double clic"}},
  };
  for (const Cas& c : cas) {
    l.SupprimerColonnes();
    for (size_t i = 0; i < c.Editables.size(); ++i) Ajouter(std::string(1, static_cast<char>('A' + i)), c.Editables[i]);
    l.EditerAuPlusProche = c.AuPlusProche;
    l.SurModification = [this](TObject*) { journal.push_back("modification"); };
    // Removes the fixture's handler so that "fin edition" does not appear in the journals compared
    // here.
    l.SurTerminerEdition = nullptr;
    l.OnDblClick = nullptr;
    journal.clear();
    l.DebuterModification({c.Colonne, 2});
    // The standard double-click handling of the list: the control's own.
    journal.push_back("double clic");
    EXPECT_EQ(journal, c.Journal) << c.AuPlusProche << " " << c.Colonne;
    EXPECT_EQ(l.ModeState(), 0);
  }
}

TEST_F(Edition, ARaisingProcedureLeavesTheListOutOfItsGesture) {
  l.DefinirColonne(u"A", 60, TQrTDrawCellProcObj(), TQrTDrawCellProcObj(), TQrTDrawCellProcObj(),
                   TQrTEditCellProcObj([](TQrTStringList* L, int32_t, int32_t, TypeToucheDeValidation&, bool&) {
                     if (L->ModeState() == AvecModification) {
                       EXPECT_FALSE(L->ShowHint);
                     }
                     throw Exception(u"Boum");
                   }),
                   {});
  l.ShowHint = true;
  Placer();
  // The gestures are called directly, so the exception reaches the assertion itself. Both passes
  // use the same list: state left behind by the modification would spoil the creation that
  // follows.
  for (bool creation : {false, true}) {
    if (creation)
      EXPECT_THROW(l.DebuterCreation({0, 1}), Exception);
    else
      EXPECT_THROW(l.DebuterModification({0, 2}), Exception);
    EXPECT_FALSE(l.EnEdition());
    EXPECT_FALSE(l.EnEditionDirecte);
    EXPECT_EQ(l.CellEnEdition(), (plat::Point{-1, -1}));
    EXPECT_TRUE(l.ShowHint);
    EXPECT_EQ(l.ModeState(), 0);
    EXPECT_FALSE(l.Options() & goEditing);
    EXPECT_TRUE(l.Options() & goRangeSelect);
  }
}

TEST(ContinuationParDefaut, FollowsTheKeyAndTheGesture) {
  struct Cas {
    TypeToucheDeValidation Touche;
    TListCoord Creation, Modification;
  };
  // X counts columns and Y rows. During a creation only Enter moves, one column on; the other keys
  // stay on the cell. During a modification Enter goes down, and the begin, end and page keys are
  // single steps too, not jumps.
  const std::vector<Cas> cas = {
      {tvAucune, {0, 0}, {0, 0}},           {tvRetour, {1, 0}, {0, 1}},        {tvTabulationAvant, {0, 0}, {1, 0}},
      {tvTabulationArriere, {0, 0}, {-1, 0}}, {tvFlecheHaut, {0, 0}, {0, -1}},   {tvFlecheBas, {0, 0}, {0, 1}},
      {tvDebut, {0, 0}, {-1, 0}},           {tvFin, {0, 0}, {1, 0}},           {tvPageHaut, {0, 0}, {0, -1}},
      {tvPageBas, {0, 0}, {0, 1}},          {tvFlecheGauche, {0, 0}, {-1, 0}}, {tvFlecheDroite, {0, 0}, {1, 0}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TQrTStringList::OffsetCreation(c.Touche), c.Creation) << static_cast<int>(c.Touche);
    EXPECT_EQ(TQrTStringList::OffsetModification(c.Touche), c.Modification) << static_cast<int>(c.Touche);
  }
}

}  // namespace

namespace {

// Makes the gesture's timer public, so that a test can call Timer() at a chosen moment instead of
// waiting for the delay.
class TListeFantome : public TQrTStringList {
 public:
  using TQrTCustomAbstractList::TimerSuppression;
};

// A list of 400 x 200 at (10, 10) with three named columns and five data
// rows that deletes and moves by dragging; the pending gesture's timer is
// fired by the test itself.
class Gestes : public ::testing::Test {
 protected:
  TBureauDeTest b{600, 400};
  TPossede<TListeFantome> possede = CreerPossede<TListeFantome>();
  TListeFantome& l = *possede;
  int suppressions = 0;
  std::vector<std::string> deplacements;

  Gestes() {
    l.SetFixedCols(0);
    l.SetRowCount(6);
    for (const char16_t* n : {u"A", u"B", u"C"}) l.AjouterColonne(l.CreerColonne(n, 60, {}, u"Titre"));
    l.SetQrTOptions(AvecSuppression | AvecDeplacement);
    l.SurSuppression = [this](TObject*) { ++suppressions; };
    // The position is noted relative to the list, so a drop below it reads as a Y larger than its
    // height of 200.
    l.SurDeplacement = [this](TObject*, TMouseButton B, TShiftState, int32_t X, int32_t Y) {
      deplacements.push_back(std::to_string(B) + " " + std::to_string(X) + "," + std::to_string(Y));
    };
    b.Enfant(possede, {10, 10, 410, 210});
    l.UpdateScrollRange();
    b.Boucle.ProcessPending();
    (void)l.SetFocus();
  }
  // The ghost is a global. A test that stops on a failed assertion with the ghost still up would
  // otherwise hand it to the next test.
  ~Gestes() override { DetruireFantome(); }
  // A point of the list on the desktop.
  plat::Point Ecran(int32_t X, int32_t Y) const { return b.Ecran(10 + X, 10 + Y); }
  void Presser(int32_t X, int32_t Y, bool ADroit = false) { b.Bureau.MouseButton(Ecran(X, Y), ADroit, true); }
  void Lacher(int32_t X, int32_t Y, bool ADroit = false) { b.Bureau.MouseButton(Ecran(X, Y), ADroit, false); }
  void Aller(int32_t X, int32_t Y) { b.Bureau.MouseMove(Ecran(X, Y)); }
};

TEST_F(Gestes, AQuickPressOnlySelects) {
  Presser(30, 62);
  EXPECT_TRUE(l.TimerSuppression->Enabled());
  EXPECT_EQ(l.TimerSuppression->Interval(), 400u);
  Lacher(30, 62);
  EXPECT_FALSE(l.TimerSuppression->Enabled());
  EXPECT_EQ(Fantome, nullptr);
  EXPECT_EQ(suppressions, 0);
  EXPECT_TRUE(l.LaLigneEstSelectionnee(2));
}

TEST_F(Gestes, ADragShowsTheGhostAndDeletesOnlyOutsideTheList) {
  struct Cas {
    const char* Nom;
    bool Simple;
    plat::Point Lacher;
    int Suppressions;
  };
  const std::vector<Cas> cas = {{"inside", false, {40, 62}, 0},
                                {"outside", false, {40, 250}, 1},
                                {"inside, simple", true, {40, 62}, 1}};
  for (const Cas& c : cas) {
    suppressions = 0;
    l.SuppressionSimple = c.Simple;
    // Set again for each case because the gesture clears the text and does not restore it.
    l.Hint = u"Aide";
    l.ShowHint = true;
    Presser(30, 62);
    // Moving 6 pixels is enough to start the drag, so the ghost appears without the timer having
    // fired.
    Aller(36, 62);
    ASSERT_NE(Fantome, nullptr) << c.Nom;
    EXPECT_TRUE(l.Dragging());
    // With no handler for the ghost's text, its caption is a run of blanks, which still gives the
    // window a width.
    EXPECT_EQ(Texte(Fantome->Caption), "            ");
    EXPECT_EQ(Fantome->Color, TColor(0x800000));
    EXPECT_EQ(Fantome->Font.FontColor, clWhite);
    EXPECT_FALSE(l.ShowHint);
    Aller(c.Lacher.X, c.Lacher.Y);
    // The list is 200 high, so only the case released at 250 leaves it. There the ghost's colour
    // changes to show that letting go will delete.
    if (c.Lacher.Y > 200) {
      EXPECT_EQ(Fantome->Color, TColor(255));
    }
    Lacher(c.Lacher.X, c.Lacher.Y);
    EXPECT_EQ(Fantome, nullptr) << c.Nom;
    EXPECT_FALSE(l.Dragging());
    // Released inside, the row is kept unless SuppressionSimple is set, in which case the place of
    // the release no longer matters.
    EXPECT_EQ(suppressions, c.Suppressions) << c.Nom;
    // The standard hints come back, their text does not.
    EXPECT_TRUE(l.ShowHint);
    EXPECT_EQ(Texte(l.Hint), "");
  }
}

TEST_F(Gestes, ARefusedDeletionShowsNoGhost) {
  l.SurRequeteSuppression = [](TObject*, const TListCoord&) { return false; };
  Presser(30, 62);
  // The timer is the other way into the drag besides moving the mouse. Both are tried here, since
  // a refusal has to block each of them.
  l.TimerSuppression->Timer();
  EXPECT_EQ(Fantome, nullptr);
  Aller(40, 250);
  Lacher(40, 250);
  EXPECT_EQ(suppressions, 0);
}

TEST_F(Gestes, TheGhostShowsTheOwnersTextFromTheTimer) {
  l.SurAccederInfoFantome = [](TObject*, int32_t ACol, int32_t ARow) {
    return plat::Format(u"Ligne %d/%d", {ARow, ACol});
  };
  l.SurAccederCouleursFantome = [](TObject*, TColor& F, TColor& T) {
    F = 0x123456;
    T = 0x654321;
  };
  // x = 70 is in grid column 1 and y = 87 in row 3; the handler puts the row first, hence "Ligne
  // 3/1".
  Presser(70, 87);
  l.TimerSuppression->Timer();
  ASSERT_NE(Fantome, nullptr);
  EXPECT_EQ(Texte(Fantome->Caption), "Ligne 3/1");
  EXPECT_EQ(Fantome->Color, TColor(0x123456));
  EXPECT_EQ(Fantome->Font.FontColor, TColor(0x654321));
  EXPECT_FALSE(l.TimerSuppression->Enabled());
  Lacher(70, 87);
}

TEST_F(Gestes, CtrlAltDragsAMoveThatTheReleaseReports) {
  b.Bureau.Key(VK_CONTROL, true);
  b.Bureau.Key(VK_MENU, true);
  Presser(30, 62);
  // The keys count at the moment of the press: both are let go before the timer fires, and the
  // mode stays a move.
  b.Bureau.Key(VK_MENU, false);
  b.Bureau.Key(VK_CONTROL, false);
  EXPECT_EQ(l.ModeState(), AvecDeplacement);
  // A move arms the timer with 10 instead of the 400 used for a deletion, so the ghost comes
  // almost at once.
  EXPECT_EQ(l.TimerSuppression->Interval(), 10u);
  l.TimerSuppression->Timer();
  ASSERT_NE(Fantome, nullptr);
  Aller(30, 260);
  EXPECT_EQ(Fantome->Color, TColor(0x8000));
  Lacher(30, 260);
  EXPECT_EQ(Fantome, nullptr);
  EXPECT_EQ(deplacements, (std::vector<std::string>{std::to_string(mbLeft) + " 30,260"}));
  // A release outside the list would delete in the other mode; here it must report the move and
  // nothing else.
  EXPECT_EQ(suppressions, 0);
}

TEST_F(Gestes, LeavingTheListTakesTheGhostAway) {
  l.ShowQrTHint = true;
  l.ShowHint = true;
  Presser(30, 12, true);
  ASSERT_NE(Fantome, nullptr);
  EXPECT_FALSE(l.ShowHint);
  // Off the titles the bubble hides and waits.
  Aller(30, 62);
  ASSERT_NE(Fantome, nullptr);
  EXPECT_FALSE(Fantome->Montre());
  EXPECT_EQ(Texte(Fantome->Caption), "");
  // The message is sent by hand while the button is still down: leaving has to end the bubble,
  // free the ghost and restore the hints without waiting for the release.
  l.Perform(CM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(Fantome, nullptr);
  EXPECT_FALSE(l.DraggingPourQrTHint());
  EXPECT_TRUE(l.ShowHint);
  // The late release finds no ghost and must do no harm. It also leaves the simulated button up.
  Lacher(30, 62, true);
}

TEST_F(Gestes, ARightPressOnATitleShowsItsBubbleButNotOnTheCreationRow) {
  l.SetFixedRows(2);
  l.SetQrTOptions(AvecCreation);
  l.ShowQrTHint = true;
  // The creation row (row 1): nothing.
  Presser(30, 37, true);
  // The creation row is a fixed row like the titles, so being fixed is not enough to get a bubble.
  EXPECT_EQ(Fantome, nullptr);
  EXPECT_FALSE(l.DraggingPourQrTHint());
  Lacher(30, 37, true);
  // The title row.
  Presser(30, 12, true);
  ASSERT_NE(Fantome, nullptr);
  EXPECT_TRUE(l.DraggingPourQrTHint());
  EXPECT_EQ(Texte(Fantome->Caption), "Titre");
  Lacher(30, 12, true);
  EXPECT_EQ(Fantome, nullptr);
  EXPECT_FALSE(l.DraggingPourQrTHint());
}

TEST_F(Gestes, TheHintCursorShowsOverATitleWithAHint) {
  l.ShowQrTHint = true;
  // Blanks remove the hint given by the fixture, so x = 90, over the second title, must keep the
  // normal pointer while the first title changes it.
  l.DefinirHintColonne(2, u"  ");
  Aller(30, 12);
  EXPECT_EQ(l.Cursor, l.HintCursor);
  Aller(90, 12);
  EXPECT_EQ(l.Cursor, crDefault);
  Aller(30, 62);
  EXPECT_EQ(l.Cursor, crDefault);
}

}  // namespace

namespace {

// Unpacks the set into sort numbers in rising order, so that a set holding both always reads "12"
// in the journal.
std::vector<int> Tris(TypeTrisChanges ATris) {
  std::vector<int> v;
  for (TypeTris t : {1, 2})
    if (ATris & EnsembleTris(t)) v.push_back(t);
  return v;
}

// A sortable list of 400 x 200 at (10, 10) with five columns of 60 pixels
// and no fixed column; the sort bar is 20 pixels high, so column n's
// cursor stands at 3 + (n - 1) * 61 + 24.
class Tri : public ::testing::Test {
 protected:
  TBureauDeTest b{600, 400};
  TPossede<TQrTSortedStringList> possede = CreerPossede<TQrTSortedStringList>();
  TQrTSortedStringList& s = *possede;
  // The inner list belongs to the wrapper and is reached both ways in these tests: a change made
  // through s must be visible through l.
  TQrTStringList& l = s.Liste();
  std::vector<std::string> journal;

  Tri() {
    l.SetFixedCols(0);
    Definir({u"A", u"B", u"C", u"D", u"E"});
    s.SurTrierColonnes = [this](TObject* S, TypeTrisChanges T) {
      EXPECT_EQ(S, &s);
      journal.push_back("trier " + Liste(T));
    };
    s.SurInverserTri = [this](TObject*, TypeTrisChanges T) { journal.push_back("inverser " + Liste(T)); };
    b.Enfant(possede, {10, 10, 410, 210});
    // Lays out the bar, the cursors and the list. Tests that hide a column call it again, since
    // the cursors take their new places at that point.
    s.Disposer();
    b.Boucle.ProcessPending();
  }
  // Columns of 60 pixels with no procedure.
  void Definir(std::initializer_list<const char16_t*> ANoms) {
    for (const char16_t* n : ANoms)
      s.DefinirColonne(n, 60, TQrTDrawCellProcObj(), TQrTDrawCellProcObj(), TQrTDrawCellProcObj(),
                       TQrTEditCellProcObj(), {});
  }
  static std::string Liste(TypeTrisChanges T) {
    std::string r;
    for (int t : Tris(T)) r += std::to_string(t);
    return r;
  }
  // Drags the cursor's picture to the bar's x.
  void Tirer(TypeTris ATri, int32_t AX, bool ALacher = true) {
    // Far enough from the last press not to make a double click.
    b.Bureau.AdvanceInputTime(std::chrono::milliseconds(1000));
    TCurseurTri& c = s.CurseurTri(ATri);
    const plat::Point depart = c.FImage->ClientToScreen({c.LargeurImage / 2, c.HauteurImage / 2});
    b.Bureau.MouseButton(depart, false, true);
    // Only x comes from the bar; y stays that of the press, so the drag is purely horizontal.
    const plat::Point arrivee{s.PanelTri().ClientToScreen({AX, 0}).X, depart.Y};
    b.Bureau.MouseMove(arrivee);
    // Leaving the button down lets a test look at the state in the middle of a drag; it must then
    // release the button or destroy the wrapper itself.
    if (ALacher) b.Bureau.MouseButton(arrivee, false, false);
  }
  // The middle of an unscrolled column on the bar: X(4) = 3 + 3 * 61 + 30 = 216. It does not hold
  // once a width has changed or the list has scrolled.
  static int32_t X(int32_t AColonne) { return 3 + (AColonne - 1) * 61 + 30; }
};

TEST_F(Tri, WithoutSortsNoCursorShowsAndNothingFires) {
  EXPECT_EQ(s.NombreTris(), 0);
  EXPECT_FALSE(s.PanelTri().Visible);
  EXPECT_FALSE(s.CurseurTri(1).Visible);
  EXPECT_EQ(l.Top, 0);
  s.CurseurTri(1).SetNumeroColonne(2);
  s.CurseurTri(2).SetNomColonne(u"C");
  EXPECT_TRUE(journal.empty());
  // The request for 5 is cut down to the two sorts that exist. The bar then appears and takes its
  // 20 pixels from the top of the list, leaving 180 of its 200.
  s.SetNombreTris(5);
  EXPECT_EQ(s.NombreTris(), 2);
  EXPECT_EQ(s.PanelTri().Height, 20);
  EXPECT_EQ(l.Top, 20);
  EXPECT_EQ(l.Height, 180);
}

TEST_F(Tri, ACursorDroppedOnItsOwnColumnInvertsTheSort) {
  s.SetNombreTris(1);
  s.CurseurTri(1).SetNumeroColonne(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"trier 1"}));
  EXPECT_EQ(s.CurseurTri(1).Left, 3 + 61 + 24);
  journal.clear();
  // Ten pixels off the middle is still inside column 2, so the drop counts as the cursor's own
  // column and inverts the sort instead of starting a new one.
  Tirer(1, X(2) + 10);
  EXPECT_EQ(journal, (std::vector<std::string>{"inverser 1"}));
  EXPECT_EQ(s.CurseurTri(1).NumeroColonne(), 2);
  journal.clear();
  ActiverTraceEntreesSorties(true);
  Tirer(1, X(4));
  EXPECT_EQ(TracesEntreesSorties().size(), 6u);
  // The trace is switched by a free function, not by the wrapper, so it is turned off again to
  // keep later drags out of it.
  ActiverTraceEntreesSorties(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"trier 1"}));
  EXPECT_EQ(Texte(s.CurseurTri(1).NomColonne()), "D");
}

TEST_F(Tri, TheSecondCursorDroppedOnTheFirstSwapsThem) {
  s.SetNombreTris(2);
  s.CurseurTri(1).SetNumeroColonne(1);
  s.CurseurTri(2).SetNumeroColonne(3);
  journal.clear();
  // Two cursors may not share a column, so the first one takes the place the second came from. The
  // change is reported once, with both sorts in the set.
  Tirer(2, X(1));
  EXPECT_EQ(journal, (std::vector<std::string>{"trier 12"}));
  EXPECT_EQ(s.CurseurTri(1).NumeroColonne(), 3);
  EXPECT_EQ(s.CurseurTri(2).NumeroColonne(), 1);
}

TEST_F(Tri, ADoubleClickSortsOnThatCursorAlone) {
  s.SetNombreTris(2);
  s.CurseurTri(1).SetNumeroColonne(1);
  s.CurseurTri(2).SetNumeroColonne(3);
  journal.clear();
  TCurseurTri& c = s.CurseurTri(2);
  b.Bureau.DoubleClick(c.FImage->ClientToScreen({c.LargeurImage / 2, c.HauteurImage / 2}));
  // The first click drops the cursor back where it stands.
  EXPECT_EQ(journal, (std::vector<std::string>{"inverser 2", "trier 2"}));
}

TEST_F(Tri, AHiddenColumnSendsItsCursorToTheNearestDisplayedOne) {
  s.SetNombreTris(1);
  TCurseurTri& c = s.CurseurTri(1);
  c.SetNumeroColonne(3);
  l.AfficherColonne(3, false);
  s.Disposer();
  // Columns 2 and 4 are equally near and the left one is taken. From column 1, below, there is
  // nothing to the left and the cursor goes right to 2.
  EXPECT_EQ(c.NumeroColonne(), 2);
  c.SetNumeroColonne(1);
  l.AfficherColonne(1, false);
  s.Disposer();
  EXPECT_EQ(c.NumeroColonne(), 2);
}

TEST_F(Tri, WithNoColumnLeftTheCursorTakesNoneAndNothingFires) {
  for (int32_t n : {3, 4, 5}) l.AfficherColonne(n, false);
  s.SetNombreTris(2);
  s.CurseurTri(1).SetNumeroColonne(1);
  s.CurseurTri(2).SetNumeroColonne(2);
  journal.clear();
  l.AfficherColonne(2, false);
  s.Disposer();
  // Column 1 is the only one displayed and the first cursor holds it, so the second gets 0,
  // meaning no column. Losing its column this way is not a sort request, hence the empty journal.
  EXPECT_EQ(s.CurseurTri(2).NumeroColonne(), 0);
  EXPECT_EQ(s.CurseurTri(1).NumeroColonne(), 1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Tri, DraggingAgainstTheLeftEndScrollsOneColumnPerMove) {
  Definir({u"F", u"G", u"H", u"I"});
  s.SetNombreTris(1);
  l.UpdateScrollRange();
  // Nine columns of 61 pixels need 549 and the list is 400 wide, so it can scroll; column 5 is
  // still in view from here.
  l.SetLeftCol(3);
  s.CurseurTri(1).SetNumeroColonne(5);
  TCurseurTri& c = s.CurseurTri(1);
  const plat::Point depart = c.FImage->ClientToScreen({c.LargeurImage / 2, c.HauteurImage / 2});
  b.Bureau.MouseButton(depart, false, true);
  const int32_t gauche = s.PanelTri().ClientToScreen({0, 0}).X;
  // Each move near the left end scrolls by one column, however short it is: the second one, a
  // single pixel further, takes the list from 2 to 1.
  b.Bureau.MouseMove({gauche + 2, depart.Y});
  EXPECT_EQ(l.LeftCol(), 2);
  b.Bureau.MouseMove({gauche + 1, depart.Y});
  EXPECT_EQ(l.LeftCol(), 1);
  b.Bureau.MouseButton({gauche + 1, depart.Y}, false, false);
}

TEST_F(Tri, TheInnerListsPropertiesAndMethodsAreTheWrappers) {
  s.SetFixedRows(2);
  s.SetDefaultRowHeight(20);
  s.SetQrTOptions(AvecCreation);
  // These accessors return a reference to the inner list's own field, so assigning through the
  // wrapper changes the list directly.
  s.Editable() = false;
  s.ShowQrtLigne() = true;
  s.HintCursor() = 5;
  EXPECT_EQ(l.FixedRows(), 2);
  EXPECT_EQ(l.DefaultRowHeight(), 20);
  EXPECT_EQ(l.QrTOptions(), AvecCreation);
  EXPECT_FALSE(l.Editable);
  EXPECT_TRUE(l.ShowQrtLigne);
  EXPECT_EQ(l.HintCursor, 5);
  // Reading through a const reference makes the build fail if one of these query methods loses its
  // const.
  const TQrTSortedStringList& lu = s;
  EXPECT_EQ(lu.ColCount(), 5);
  EXPECT_EQ(lu.TotalColCount(), 5);
  EXPECT_EQ(lu.FixedRows(), 2);
  EXPECT_EQ(Texte(lu.NomColonneAffichee(2)), "B");
  EXPECT_EQ(lu.NumeroColonneParNom(u"C"), 3);
  EXPECT_EQ(lu.PositionColParNom(u"B"), l.PositionColParNom(u"B"));
  EXPECT_EQ(Texte(lu.NomColonneALaPosition(lu.PositionColParNom(u"D") + 5)), "D");
  EXPECT_EQ(lu.CellRect(1, 2), l.CellRect(1, 2));
  EXPECT_TRUE(s.AjouterSelection(2));
  EXPECT_EQ(lu.NombreLignesSelectionnees(), 1);
  s.DeselectionnerLignes();
  EXPECT_EQ(l.NombreLignesSelectionnees(), 0);
  s.AfficherColonne(2, false);
  EXPECT_EQ(l.ColCount(), 4);
  EXPECT_FALSE(lu.ColonneAffichee(2));
  s.DefinirLargeurColonneParNom(u"A", 70);
  EXPECT_EQ(lu.LargeurColonne(1), 70);
  s.SetEnabled(false);
  EXPECT_FALSE(l.Enabled);
}

TEST_F(Tri, UnassignedEventsGiveTheirDefaultAnswers) {
  const TListCoord cellule{0, 1};
  // Unassigned requests can be called without a test for null and answer true, so a list with no
  // handlers permits each of these gestures.
  for (TRequeteEvent TQrTCustomAbstractList::*requete :
       {&TQrTCustomAbstractList::SurRequeteCreation, &TQrTCustomAbstractList::SurRequeteDeplacement,
        &TQrTCustomAbstractList::SurRequeteModification, &TQrTCustomAbstractList::SurRequeteSelection,
        &TQrTCustomAbstractList::SurRequeteSuppression})
    EXPECT_TRUE((l.*requete)(&l, cellule));
  EXPECT_FALSE(l.SurAccederAuPremier(&l, cellule));
  EXPECT_FALSE(l.SurAvancer(&l, cellule));
  EXPECT_FALSE(l.SurCreation(&l));
  // -1 tells the search that no line matches.
  EXPECT_EQ(l.SurParseur(&l, u"ab"), -1);
  EXPECT_TRUE(l.SurTerminerCreation(&l));
  EXPECT_EQ(l.OnQrTHint(&l, 0, 0), Chaine());
  EXPECT_EQ(l.SurAccederInfoFantome(&l, 0, 1), Chaine());
  // The two pairs start from different values, so the equalities below hold only if both calls
  // really wrote their colours.
  TColor fond = 1, forme = 1, fondDefaut = 2, formeDefaut = 2;
  l.SurAccederCouleursFantome(&l, fond, forme);
  l.AccederCouleursFantomeParDefaut(fondDefaut, formeDefaut);
  EXPECT_EQ(fond, fondDefaut);
  EXPECT_EQ(forme, formeDefaut);
  for (TypeToucheDeValidation t : {TypeToucheDeValidation::tvRetour, TypeToucheDeValidation::tvTabulationAvant}) {
    // {9, 9} is not an offset that any key gives, so a handler that left the argument alone would
    // be noticed.
    TListCoord suivant{9, 9};
    l.SurContinuerEdition(&l, cellule, t, suivant);
    EXPECT_EQ(suivant, l.ContinuationParDefaut(t));
  }
}

TEST_F(Tri, TheInnerListsEventsFireAsTheWrappersWithItsAnswers) {
  std::vector<std::string> vus;
  // Tags each event with its sender: nothing for the wrapper, "(liste)" for the inner list.
  // Forwarding an event without replacing the sender would thus show in the comparison.
  const auto noter = [&](const char* ANom, TObject* ASender) {
    vus.push_back(std::string(ANom) + (ASender == &s ? "" : ASender == &l ? "(liste)" : "(?)"));
  };
  s.SurRequeteSelection = [&](TObject* S, const TListCoord& C) {
    noter("requete", S);
    // Refuses grid row 3. The answer has to travel from the wrapper's handler back into the inner
    // list for the second click to leave row 2 selected.
    return C.Y != 3;
  };
  s.SurSelection = [&](TObject* S) { noter("selection", S); };
  s.SurAfficherInfos = [&](TObject* S) { noter("infos", S); };
  s.OnClick = [&](TObject* S) { noter("click", S); };
  s.OnMouseDown = [&](TObject* S, TMouseButton, TShiftState, int32_t, int32_t) { noter("down", S); };
  s.OnMouseUp = [&](TObject* S, TMouseButton, TShiftState, int32_t, int32_t) { noter("up", S); };
  s.SurParseur = [&](TObject* S, const Chaine& C) {
    noter(("parseur " + Texte(C)).c_str(), S);
    // The row the keyboard search should go to, whatever was typed. The selection that follows
    // goes through the same request as a click.
    return 1;
  };
  s.SurTerminerEdition = [&](TQrTStringList* S) { noter("terminer", S); };
  s.SurTerminerCreation = [&](TQrTStringList* S) {
    noter("terminer creation", S);
    return false;
  };
  const plat::Rect r = l.CellRect(1, 2);
  const plat::Point ligne2 = l.ClientToScreen({r.Left + 5, r.Top + 5});
  b.Bureau.AdvanceInputTime(std::chrono::milliseconds(1000));
  b.Bureau.Click(ligne2);
  EXPECT_EQ(l.NombreLignesSelectionnees(), 1);
  // The list chooses the row on the press, then hands the press on.
  EXPECT_EQ(vus, (std::vector<std::string>{"requete", "selection", "infos", "click", "down", "up"}));
  vus.clear();
  b.Bureau.AdvanceInputTime(std::chrono::milliseconds(1000));
  // One row further down, its line included, which is the row that the handler refuses.
  b.Bureau.Click({ligne2.X, ligne2.Y + l.DefaultRowHeight() + 1});
  // A refused row only clicks.
  EXPECT_EQ(vus, (std::vector<std::string>{"requete", "click", "down", "up"}));
  EXPECT_TRUE(l.LaLigneEstSelectionnee(2));
  vus.clear();
  (void)l.SetFocus();
  b.Bureau.Character(u'x');
  l.TerminerEdition();
  // The false comes from the wrapper's handler, which shows that the answer is passed back and not
  // merely that the event was raised.
  EXPECT_FALSE(l.TerminerCreation());
  // The search's answer is data row 1; the editing events get the inner list.
  EXPECT_EQ(vus, (std::vector<std::string>{"parseur x", "requete", "selection", "infos", "terminer(liste)",
                                           "terminer creation(liste)"}));
  EXPECT_TRUE(l.LaLigneEstSelectionnee(1));
}

TEST_F(Tri, ColumnAndScrollingChangesMoveTheCursorsBeforeTheWrapperHearsOfThem) {
  Definir({u"F", u"G", u"H", u"I"});
  s.SetNombreTris(1);
  l.UpdateScrollRange();
  TCurseurTri& c = s.CurseurTri(1);
  c.SetNumeroColonne(2);
  std::vector<std::string> vus;
  // Reads the cursor's position inside the handler: if the wrapper were told first, the old
  // position would be noted. "B" starts at 3 + 61 + 24 = 88 and reads 108 once "A" has grown by
  // 20.
  const auto noter = [&](const std::string& ANom, TObject* ASender) {
    EXPECT_EQ(ASender, &s) << ANom;
    vus.push_back(ANom + " " + std::to_string(c.Left));
  };
  s.SurTailleColonneChangee = [&](TObject* S, int32_t N) { noter("taille " + std::to_string(N), S); };
  s.OnColWidthsChanged = [&](TObject* S) { noter("largeurs", S); };
  s.OnColumnMoved = [&](TObject* S, int32_t De, int32_t A) {
    noter("deplacee " + std::to_string(De) + ">" + std::to_string(A), S);
  };
  s.OnTopLeftChanged = [&](TObject* S) { noter("defilee", S); };
  // Column A is widened by 20 pixels, so B's cursor moves by 20.
  l.SetOptions(l.Options() | goColSizing);
  const plat::Point bord = l.ClientToScreen({l.CellRect(0, 0).Right, 10});
  b.Bureau.MouseButton(bord, false, true);
  b.Bureau.MouseMove({bord.X + 20, bord.Y});
  b.Bureau.MouseButton({bord.X + 20, bord.Y}, false, false);
  EXPECT_EQ(vus, (std::vector<std::string>{"taille 1 108", "largeurs 108"}));
  vus.clear();
  // B goes first.
  l.ColumnMoved(1, 0);
  // Column 2 now stands first, so its cursor is at 3 + 24 = 27 by the time the handler runs.
  EXPECT_EQ(vus, (std::vector<std::string>{"deplacee 1>0 27"}));
  vus.clear();
  // The first grid column (80 pixels and its line) scrolls away, then the
  // second (60 and its line).
  s.SetLeftCol(1);
  EXPECT_EQ(vus, (std::vector<std::string>{"defilee -54"}));
  vus.clear();
  s.SetLeftCol(2);
  EXPECT_EQ(vus, (std::vector<std::string>{"defilee -115"}));
}

TEST_F(Tri, TheInnerListTakesTheWrappersLook) {
  EXPECT_EQ(s.Color, clWindow);
  EXPECT_EQ(l.Color, clWindow);
  s.SetColor(0xE0F0FF);
  EXPECT_EQ(l.Color, 0xE0F0FFu);
  TFont f = s.Font;
  f.Size = 14;
  s.SetFont(f);
  EXPECT_EQ(l.Font, f);
  s.SetCtl3D(false);
  EXPECT_FALSE(l.Ctl3D);
  s.SetShowHint(true);
  EXPECT_TRUE(l.ShowHint);
  // The bar keeps its own colour; only the list takes the wrapper's.
  EXPECT_FALSE(s.PanelTri().Color == 0xE0F0FFu);
}

TEST_F(Tri, InvalidatingTheWrapperRepaintsItsParts) {
  s.SetNombreTris(2);
  const auto compter = [&] {
    return std::vector<int32_t>{s.Invalidations(), s.PanelTri().Invalidations(), s.CurseurTri(1).Invalidations(),
                                s.CurseurTri(2).Invalidations(), l.Invalidations()};
  };
  std::vector<int32_t> attendu = compter();
  // Each part has to be invalidated exactly once: a part left out and a part repainted twice both
  // make the comparison fail.
  for (int32_t& n : attendu) ++n;
  s.Invalidate();
  EXPECT_EQ(compter(), attendu);
}

TEST_F(Tri, ThePointerIsHiddenWhileACursorIsDragged) {
  s.SetNombreTris(1);
  s.CurseurTri(1).SetNumeroColonne(2);
  EXPECT_TRUE(b.Bureau.CursorShown());
  // The drag is left open, so the pointer must still be hidden at this point; the release below
  // brings it back and places the cursor on column 4.
  Tirer(1, X(4), false);
  EXPECT_TRUE(s.CurseurTri(1).EnDeplacement());
  EXPECT_FALSE(b.Bureau.CursorShown());
  b.Bureau.MouseButton(s.PanelTri().ClientToScreen({X(4), 10}), false, false);
  EXPECT_TRUE(b.Bureau.CursorShown());
  EXPECT_EQ(s.CurseurTri(1).NumeroColonne(), 4);
  Tirer(1, X(3), false);
  EXPECT_FALSE(b.Bureau.CursorShown());
  // Destroys the wrapper in the middle of a drag, which must show the pointer again although no
  // release ever comes. From here s and l refer to a dead object and may not be used.
  possede.Remplacer();
  EXPECT_TRUE(b.Bureau.CursorShown());
}

}  // namespace
