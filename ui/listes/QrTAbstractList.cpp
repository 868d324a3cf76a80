/*
 * Implements a scrolling grid control with fixed rows on top, fixed columns on both sides, row
 * selection, keyboard search, drag gestures and entry points for in-cell editing. Geometry is
 * recomputed on demand from the counts, extents and FTopLeft into a TListQrTDrawInfo, which
 * painting, hit testing, invalidation and scrolling all read, so state must be updated before it
 * is filled. Messages arrive through WndProc and the mouse and key handlers, which change the
 * scroll position, the current cell or the row selection and then repaint what moved. Two
 * selections coexist: the rectangle between FAnchor and FCurrent in grid coordinates, and
 * FTableSelection, which holds data row numbers starting at 1. A data row number n stands for grid
 * row n + FFixedRows - 1.
 */
#include "ui/listes/QrTAbstractList.h"

#include <algorithm>
#include <cstdlib>

#include "platform/locale/CharClass.h"
#include "platform/text/Format.h"
#include "platform/time/DateTime.h"
#include "ui/base/Application.h"
#include "ui/base/Focus.h"
#include "ui/base/Forms.h"
#include "ui/base/Graphics.h"
#include "ui/base/Ressources.h"
#include "ui/dessin/CurseursToolkit.h"
#include "ui/dialogues/Frame.h"
#include "ui/listes/Fantome.h"
#include "ui/saisie/ChampsSaisie.h"

namespace {

// Windows virtual-key values, compared directly with the AKey that KeyDown receives.
enum : uint16_t { KToucheFin = 0x23, KToucheDebut = 0x24, KTouchePageHaut = 0x21, KTouchePageBas = 0x22, KToucheSuppr = 0x2E };
// Upper bound on the number of entries, tested in RedimensionnerExtents before any memory is
// reserved.
constexpr int32_t KMaxExtents = 134217725;

// The product is formed in 64 bits, so a scroll position times 32767 cannot overflow. The division
// truncates toward zero and a zero divisor gives 0: MulDiv(3, 32767, 10) is 98301 / 10, so 9830.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return 0;
  return static_cast<int32_t>(static_cast<int64_t>(a) * b / c);
}

// Accepts the two corners in any order. The result holds cell coordinates, not pixels, and both
// ends are inclusive.
plat::Rect Normaliser(const TListCoord& A, const TListCoord& B) {
  return {std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y)};
}

}  // namespace

// Construction.

TQrTCustomAbstractList::TQrTCustomAbstractList() {
  Color = clWindow;
  TabStop = true;
  // The list fires its own clicks (on the press, once the row is chosen).
  ControlStyle = csCaptureMouse | csDoubleClicks;
  // The initial size is counts times default extents; line widths are not added.
  Width = FColCount * FDefaultColWidth;
  Height = FRowCount * FDefaultRowHeight;
  // The timer exists from the start but stays disarmed, so the handlers can query it without a
  // null test. PreparerGeste is what arms it.
  TimerSuppression = CreerPossede<TListTimer>();
  TimerSuppression->SetEnabled(false);
  Initialiser();
  // Gives KeyPress a real time to compare with on the first search key.
  FDerniereModifChaineParseur = plat::Now().Value;
  // Paired with LibererCurseursToolkit in the destructor.
  ChargerCurseursToolkit();
}

// The timer goes quiet first because its callback captures this. The ghost may belong to another
// list, so it is destroyed here only when ListeFantome points to this one.
TQrTCustomAbstractList::~TQrTCustomAbstractList() {
  TimerSuppression->SetEnabled(false);
  if (Fantome && Fantome->ListeFantome == this) DetruireFantome();
  LibererCurseursToolkit();
}

// Puts the scroll position, the current cell and the anchor on the first cell that is not fixed.
// It reads FFixedCols and FFixedRows, so the setters of those counts assign them before calling
// it. FTableSelection is left as it is.
void TQrTCustomAbstractList::Initialiser() {
  FTopLeft = {FFixedCols, FFixedRows};
  FCurrent = FTopLeft;
  FAnchor = FCurrent;
  FChaineParseur.clear();
}

// Climbs the Owner chain, starting above the list itself, and stops at the nearest form or frame.
// The result is null when the chain ends without one.
TControl* TQrTCustomAbstractList::OwnerForm() const {
  for (TControl* o = Owner(); o; o = o->Owner())
    if (dynamic_cast<TCustomForm*>(o) || dynamic_cast<TMVCustomFrame*>(o)) return o;
  return nullptr;
}

// A null sender, or one that is not such a list, gives null through the dynamic_cast.
TControl* TQrTCustomAbstractList::GetOwnerForm(TObject* ASender) {
  auto* l = dynamic_cast<TQrTCustomAbstractList*>(ASender);
  return l ? l->OwnerForm() : nullptr;
}

// Geometry.

void TQrTCustomAbstractList::CalcFixedInfo(TListQrTDrawInfo& I) const {
  // The Horz and Vert in these names give the direction in which the line takes room:
  // EffectiveHorzLineWidth is the thickness of the vertical lines and is added to column widths.
  // One option, fixed or not, is enough to reserve the gap in all areas; DessinerLignes then
  // paints the gap in the background colour where the option is off.
  I.EffectiveHorzLineWidth = (FOptions & (goFixedVertLine | goVertLine)) ? FListLineWidth : 0;
  I.EffectiveVertLineWidth = (FOptions & (goFixedHorzLine | goHorzLine)) ? FListLineWidth : 0;
  I.FixedBoundaryX = 0;
  for (int32_t i = 0; i < FFixedCols; ++i) I.FixedBoundaryX += ColWidths(i) + I.EffectiveHorzLineWidth;
  I.FixedBoundaryY = 0;
  for (int32_t i = 0; i < FFixedRows; ++i) I.FixedBoundaryY += RowHeights(i) + I.EffectiveVertLineWidth;
  I.CoinFixeDroitY = I.FixedBoundaryY;
  // CoinFixeDroitX is where the scrolling columns must stop and the right fixed ones begin. It
  // starts at the control's width and shrinks by the border, a visible vertical bar and then the
  // right fixed columns.
  I.CoinFixeDroitX = Width;
  if (EstMVSkinListe) I.CoinFixeDroitX += I.EffectiveHorzLineWidth;
  if (FBorderStyle == bsSingle) I.CoinFixeDroitX -= 4;
  // FClientSansBarres is raised by UpdateScrollRange while it measures the list as if no bar were
  // shown, so the bar's width must not be taken off then.
  if (HandleAllocated() && !FClientSansBarres && Fenetres()->ScrollBarShown(Handle(), plat::kScrollVert))
    I.CoinFixeDroitX -= plat::SystemMetricValue(plat::SystemMetric::kScrollBarWidth);
  // Example: from 200, two right fixed columns of 30 with a line of 1 leave 200 - 31 - 31 = 138. A
  // column that would use up the remaining room ends the loop, so the corner stays positive once
  // it was.
  for (int32_t i = FColCount - FRightFixedCols; i < FColCount; ++i) {
    const int32_t w = ColWidths(i) + I.EffectiveHorzLineWidth;
    if (w >= I.CoinFixeDroitX) break;
    I.CoinFixeDroitX -= w;
  }
}

// Fills the whole structure from the current fields, starting with the fixed part. Nothing is
// cached, so a caller that changes FTopLeft or an extent must call it again before using the
// result.
void TQrTCustomAbstractList::CalcDrawInfo(TListQrTDrawInfo& I) const {
  CalcFixedInfo(I);
  // Without a window, or while the bars are being ignored, the control's own size stands in for
  // the client area.
  if (HandleAllocated() && !FClientSansBarres) {
    const plat::Rect c = Fenetres()->ClientRect(Handle());
    I.ListWidth = c.Width();
    I.ListHeight = c.Height();
  } else {
    I.ListWidth = Width;
    I.ListHeight = Height;
  }
  I.ListBoundaryX = I.FixedBoundaryX;
  // Starting at FTopLeft.X means that a first column too wide to fit still counts as the last full
  // one, so page steps and visible counts do not fall to zero.
  I.LastFullVisibleCol = FTopLeft.X;
  I.FullVisBoundaryX = I.FixedBoundaryX;
  // Example: fixed boundary 21, columns of 65 plus a line of 1, corner 200. The sums are 87, 153
  // and 219; the third is too far, so FullVisBoundaryX is 153, two columns are full and
  // ListBoundaryX becomes the client width. The walk also runs over the right fixed columns, which
  // is why Paint computes the end of the scrolling ones separately.
  for (int32_t i = FTopLeft.X; i < FColCount; ++i) {
    I.ListBoundaryX += ColWidths(i) + I.EffectiveHorzLineWidth;
    if (I.ListBoundaryX > I.CoinFixeDroitX) {
      I.ListBoundaryX = I.ListWidth;
      break;
    }
    I.LastFullVisibleCol = i;
    I.FullVisBoundaryX = I.ListBoundaryX;
  }
  I.ListBoundaryY = I.FixedBoundaryY;
  I.LastFullVisibleRow = FTopLeft.Y;
  I.FullVisBoundaryY = I.FixedBoundaryY;
  for (int32_t i = FTopLeft.Y; i < FRowCount; ++i) {
    I.ListBoundaryY += RowHeights(i) + I.EffectiveVertLineWidth;
    // The line under the last row may fall outside the client. With rows of 24 plus 1 and a height
    // of 99, four rows add up to 100, which is within 99 + 1, so the fourth counts as fully
    // visible.
    if (I.ListBoundaryY > I.ListHeight + I.EffectiveVertLineWidth) {
      I.ListBoundaryY = I.ListHeight;
      break;
    }
    I.LastFullVisibleRow = i;
    I.FullVisBoundaryY = I.ListBoundaryY;
  }
}

TListCoord TQrTCustomAbstractList::CalcCoordFromPoint(int32_t X, int32_t Y, const TListQrTDrawInfo& I) const {
  if (X < 0 || Y < 0 || X > I.ListWidth || Y > I.ListHeight) return {-1, -1};
  // Returns the first index whose end, its line included, lies beyond the value, so a pixel on a
  // line belongs to the cell before it. With widths of 64 plus 1 from 0, pixel 64 is column 0 and
  // pixel 65 is column 1. Past the last cell it gives -1.
  const auto marcher = [](int32_t AValeur, int32_t ADepart, int32_t ADebut, int32_t AFin, int32_t ALigne,
                          auto AEtendue) {
    int32_t bord = ADepart;
    for (int32_t i = ADebut; i < AFin; ++i) {
      bord += AEtendue(i) + ALigne;
      if (AValeur < bord) return i;
    }
    return -1;
  };
  const auto largeur = [this](int32_t i) { return ColWidths(i); };
  const auto hauteur = [this](int32_t i) { return RowHeights(i); };
  int32_t col;
  // The left fixed columns are walked from 0, the right fixed ones from CoinFixeDroitX and the
  // others from FTopLeft.X at the fixed boundary, since each group starts at its own pixel.
  if (X < I.FixedBoundaryX)
    col = marcher(X, 0, 0, FFixedCols, I.EffectiveHorzLineWidth, largeur);
  else if (X >= I.CoinFixeDroitX && FRightFixedCols > 0)
    col = marcher(X, I.CoinFixeDroitX, FColCount - FRightFixedCols, FColCount, I.EffectiveHorzLineWidth, largeur);
  else
    col = marcher(X, I.FixedBoundaryX, FTopLeft.X, FColCount - FRightFixedCols, I.EffectiveHorzLineWidth, largeur);
  const int32_t row = Y < I.FixedBoundaryY
                          ? marcher(Y, 0, 0, FFixedRows, I.EffectiveVertLineWidth, hauteur)
                          : marcher(Y, I.FixedBoundaryY, FTopLeft.Y, FRowCount, I.EffectiveVertLineWidth, hauteur);
  // A miss on one axis turns both coordinates into -1, so a caller may test just one of them, as
  // MouseMove does with X.
  if (col < 0 || row < 0) return {-1, -1};
  return {col, row};
}

TListCoord TQrTCustomAbstractList::MouseCoord(int32_t X, int32_t Y) const {
  TListQrTDrawInfo i;
  CalcDrawInfo(i);
  return CalcCoordFromPoint(X, Y, i);
}

void TQrTCustomAbstractList::MouseToCell(int32_t X, int32_t Y, int32_t& ACol, int32_t& ARow) const {
  const TListCoord c = MouseCoord(X, Y);
  ACol = c.X;
  ARow = c.Y;
}

namespace {

// One direction of a block's rectangle: columns (with right fixed ones and
// the scrolling limit CoinFixeDroitX) or rows.
struct TAxe {
  // Debut is the first scrolled position and DernierVisible the last one that fits whole. BordFixe
  // is the pixel where scrolling positions start, Coin the pixel where they stop and the right
  // fixed ones begin. Etendue caps the end of a span.
  int32_t Nombre, Fixes, FixesDroite, Debut, DernierVisible, BordFixe, Coin, Etendue, Ligne;
  std::function<int32_t(int32_t)> Taille;
  // True for positions that move with the scrolling, that is, those in neither fixed group.
  bool Defilant(int32_t i) const { return i >= Fixes && i < Nombre - FixesDroite; }
  // Start pixel of position i, summed from the start of its group. It returns 0 for a position
  // scrolled out before Debut or starting after Coin; 0 is also the true start of position 0, so
  // callers must tell the cases apart.
  int32_t Bord(int32_t i) const {
    int32_t x;
    if (i < Fixes) {
      x = 0;
      for (int32_t k = 0; k < i; ++k) x += Taille(k) + Ligne;
    } else if (i >= Nombre - FixesDroite) {
      x = Coin;
      for (int32_t k = Nombre - FixesDroite; k < i; ++k) x += Taille(k) + Ligne;
    } else {
      if (i < Debut) return 0;
      x = BordFixe;
      for (int32_t k = Debut; k < i; ++k) x += Taille(k) + Ligne;
      if (x > Coin) return 0;
    }
    return x;
  }
  // The span [lo, hi) of positions a .. b; false when nothing shows.
  bool Intervalle(int32_t a, int32_t b, bool AvecLigne, int32_t& lo, int32_t& hi) const {
    // An inverted range or one reaching outside the axis shows nothing. This also covers the -1
    // coordinates of a missed hit test.
    if (b < a || a < 0 || b >= Nombre) return false;
    // One position past the last full one is let through because it may be partly visible.
    if (Defilant(a) && a > DernierVisible + 1) return false;
    // The start is scrolled out: the span begins at the first visible position, unless its end is
    // scrolled out as well.
    if (Defilant(a) && a < Debut) {
      if (Defilant(b) && b < Debut) return false;
      a = Debut;
    }
    // The end is scrolled out but the start is a left fixed position, so the span shrinks to the
    // fixed part. With one fixed position and Debut at 5, the range 0 to 3 becomes 0 to 0.
    if (Defilant(b) && b < Debut) {
      b = Fixes - 1;
      if (b < a) return false;
    }
    // The end lies past the last full position. The next one is taken if it is partly on screen;
    // the comparison with 0 rejects the value Bord uses for a position that does not show.
    if (Defilant(b) && b > DernierVisible) {
      const int32_t suivant = DernierVisible + 1;
      b = Defilant(suivant) && Bord(suivant) < Coin && Bord(suivant) != 0 ? suivant : DernierVisible;
      if (b < a) return false;
    }
    lo = Bord(a);
    // The end is cut at the client edge, so a partly visible cell yields just its visible part.
    hi = std::min(Bord(b) + Taille(b), Etendue) + (AvecLigne ? Ligne : 0);
    return hi > lo;
  }
};

}  // namespace

// Pixel rectangle of a block of cells, both corners inclusive, cut to what is visible. The line
// after the last cell is left out; the invalidation methods add it themselves.
plat::Rect TQrTCustomAbstractList::BoxRect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) const {
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  const TAxe cols{FColCount, FFixedCols, FRightFixedCols, FTopLeft.X, I.LastFullVisibleCol, I.FixedBoundaryX,
                  I.CoinFixeDroitX, I.ListWidth, I.EffectiveHorzLineWidth, [this](int32_t i) { return ColWidths(i); }};
  // Rows have no second fixed group. Their Coin includes one extra line so that the limit agrees
  // with the one CalcDrawInfo uses for rows.
  const TAxe rows{FRowCount, FFixedRows, 0, FTopLeft.Y, I.LastFullVisibleRow, I.FixedBoundaryY,
                  I.ListHeight + I.EffectiveVertLineWidth, I.ListHeight, I.EffectiveVertLineWidth,
                  [this](int32_t i) { return RowHeights(i); }};
  plat::Rect r;
  // Both axes must show something; otherwise the result is an empty rectangle, which callers
  // detect with IsEmpty.
  if (!cols.Intervalle(ALeft, ARight, false, r.Left, r.Right) || !rows.Intervalle(ATop, ABottom, false, r.Top, r.Bottom))
    return {};
  return r;
}

plat::Rect TQrTCustomAbstractList::CellScreenRect(int32_t ACol, int32_t ARow) const {
  const plat::Rect r = CellRect(ACol, ARow);
  const plat::Point o = ClientToScreen({0, 0});
  return r.Offset(o.X, o.Y);
}

// Counts whole scrolling positions from the top-left and is at least 1, because LastFullVisibleCol
// starts at FTopLeft.X. The row version works the same way.
int32_t TQrTCustomAbstractList::VisibleColCount() const {
  TListQrTDrawInfo i;
  CalcDrawInfo(i);
  return i.LastFullVisibleCol - FTopLeft.X + 1;
}

int32_t TQrTCustomAbstractList::VisibleRowCount() const {
  TListQrTDrawInfo i;
  CalcDrawInfo(i);
  return i.LastFullVisibleRow - FTopLeft.Y + 1;
}

// The pixel where the cells end, not the client width; the two are equal when the columns
// overflow.
int32_t TQrTCustomAbstractList::ListWidth() const {
  TListQrTDrawInfo i;
  CalcDrawInfo(i);
  return i.ListBoundaryX;
}

int32_t TQrTCustomAbstractList::ListHeight() const {
  TListQrTDrawInfo i;
  CalcDrawInfo(i);
  return i.ListBoundaryY;
}

// Extents.

int32_t TQrTCustomAbstractList::ColWidths(int32_t AIndex) const {
  // Element 0 of the array holds the count and column i sits at i + 1. Without an array, or for an
  // index outside it, the default applies, so loops may ask for any index without raising an
  // exception.
  if (FColWidths && AIndex >= 0 && AIndex < (*FColWidths)[0]) return (*FColWidths)[static_cast<size_t>(AIndex) + 1];
  return FDefaultColWidth;
}

int32_t TQrTCustomAbstractList::RowHeights(int32_t AIndex) const {
  if (FRowHeights && AIndex >= 0 && AIndex < (*FRowHeights)[0]) return (*FRowHeights)[static_cast<size_t>(AIndex) + 1];
  return FDefaultRowHeight;
}

// A column counts as a tab stop until an array says otherwise.
bool TQrTCustomAbstractList::TabStops(int32_t AIndex) const {
  if (FTabStops && AIndex >= 0 && AIndex < (*FTabStops)[0]) return (*FTabStops)[static_cast<size_t>(AIndex) + 1] != 0;
  return true;
}

// Creates or resizes an array while keeping the entries that remain; new ones take ADefaut. For
// three columns of 64 a fresh array is {3, 64, 64, 64}. Both range checks come first, so a refused
// count leaves the array untouched.
void TQrTCustomAbstractList::RedimensionnerExtents(std::optional<std::vector<int32_t>>& AExtents, int32_t ANombre,
                                                   int32_t ADefaut) {
  if (ANombre < 0) throw EInvalidListOperation(KIndexGrilleHorsLimites);
  if (ANombre > KMaxExtents) throw EInvalidListOperation(KGrilleTropGrande);
  if (!AExtents) AExtents.emplace(1, 0);
  AExtents->resize(static_cast<size_t>(ANombre) + 1, ADefaut);
  (*AExtents)[0] = ANombre;
}

// The first individual width materialises the whole array at the default. FTabStops is created at
// the same moment, because other methods resize the two together when FColWidths exists.
void TQrTCustomAbstractList::SetColWidths(int32_t AIndex, int32_t AValue) {
  if (!FColWidths) {
    RedimensionnerExtents(FColWidths, FColCount, FDefaultColWidth);
    RedimensionnerExtents(FTabStops, FColCount, 1);
  }
  if (AIndex < 0 || AIndex >= FColCount) throw EInvalidListOperation(KIndiceGrilleHorsLimites);
  // A width under the minimum is raised without an error.
  AValue = std::max(AValue, FDefaultMinColWidth);
  // The ghost is removed before the layout under it changes.
  DetruireFantome();
  Invalidate();
  (*FColWidths)[static_cast<size_t>(AIndex) + 1] = AValue;
  ColWidthsChanged();
}

void TQrTCustomAbstractList::SetRowHeights(int32_t AIndex, int32_t AValue) {
  if (!FRowHeights) RedimensionnerExtents(FRowHeights, FRowCount, FDefaultRowHeight);
  if (AIndex < 0 || AIndex >= FRowCount) throw EInvalidListOperation(KIndiceGrilleHorsLimites);
  DetruireFantome();
  Invalidate();
  (*FRowHeights)[static_cast<size_t>(AIndex) + 1] = AValue;
  RowHeightsChanged();
}

// A new default discards every individual width and tab stop, as dropping the arrays makes the
// lookups fall back to the defaults.
void TQrTCustomAbstractList::SetDefaultColWidth(int32_t AValue) {
  FDefaultColWidth = std::max(AValue, FDefaultMinColWidth);
  FColWidths.reset();
  FTabStops.reset();
  ColWidthsChanged();
  Invalidate();
}

void TQrTCustomAbstractList::SetDefaultRowHeight(int32_t AValue) {
  FDefaultRowHeight = AValue;
  FRowHeights.reset();
  RowHeightsChanged();
  Invalidate();
}

void TQrTCustomAbstractList::SetDefaultMinColWidth(int32_t AValue) {
  if (AValue == FDefaultMinColWidth) return;
  // Widths are frozen at the present default before the minimum moves, so the loop below has an
  // entry for each column.
  if (!FColWidths) {
    RedimensionnerExtents(FColWidths, FColCount, FDefaultColWidth);
    RedimensionnerExtents(FTabStops, FColCount, 1);
  }
  // The default follows the minimum in force before the change.
  if (FDefaultColWidth < FDefaultMinColWidth) FDefaultColWidth = FDefaultMinColWidth;
  FDefaultMinColWidth = AValue;
  // Raises narrow columns and leaves the others alone: with a new minimum of 50, widths 30 and 100
  // become 50 and 100. Lowering the minimum shrinks nothing.
  for (size_t i = 1; i < FColWidths->size(); ++i) (*FColWidths)[i] = std::max((*FColWidths)[i], AValue);
  ColWidthsChanged();
  Invalidate();
}

// The scroll range is brought up to date before the event, so a handler sees the final scroll
// position.
void TQrTCustomAbstractList::ColWidthsChanged() {
  UpdateScrollRange();
  if (OnColWidthsChanged) OnColWidthsChanged(this);
}

void TQrTCustomAbstractList::RowHeightsChanged() {
  UpdateScrollRange();
  if (OnRowHeightsChanged) OnRowHeightsChanged(this);
}

// Counts.

void TQrTCustomAbstractList::SetColCount(int32_t AValue) {
  if (AValue == FColCount) return;
  // With no columns at all, neither fixed group can exist.
  if (AValue == 0) {
    FFixedCols = 0;
    FRightFixedCols = 0;
  } else {
    if (AValue < 0) AValue = 1;
    // At least one column stays out of the left fixed group. The right group is dropped whole when
    // both no longer fit: going from 5 columns to 3 with 1 left and 2 right fixed gives 1 + 2 >=
    // 3, so the right count becomes 0.
    if (FFixedCols >= AValue) FFixedCols = AValue - 1;
    if (FRightFixedCols + FFixedCols >= AValue) FRightFixedCols = 0;
  }
  ChangeSize(AValue, FRowCount);
}

void TQrTCustomAbstractList::SetRowCount(int32_t AValue) {
  // At least one row remains. Unlike columns, every row may be fixed, hence the test with a strict
  // comparison on the next line.
  if (AValue <= 0) AValue = 1;
  if (AValue < FFixedRows) FFixedRows = AValue;
  if (AValue != FRowCount) ChangeSize(FColCount, AValue);
  // Called even when the count did not change.
  RowCountChanged();
}

void TQrTCustomAbstractList::SetFixedCols(int32_t AValue) {
  if (AValue < 0) throw EInvalidListOperation(KIndiceGrilleHorsLimites);
  // One column must remain that is not fixed. Counts are checked before any field is assigned, so
  // an exception leaves the list as it was.
  if (AValue + FRightFixedCols >= FColCount) throw EInvalidListOperation(KColonnesFixesTropNombreuses);
  FFixedCols = AValue;
  // The old positions may now lie in the fixed area, so scrolling and current cell restart at the
  // first free cell, and the range is computed after that.
  Initialiser();
  UpdateScrollRange();
  Invalidate();
}

void TQrTCustomAbstractList::SetRightFixedCols(int32_t AValue) {
  if (AValue < 0) throw EInvalidListOperation(KIndiceGrilleHorsLimites);
  if (FColCount < AValue + FFixedCols) throw EInvalidListOperation(KColonnesFixesTropNombreuses);
  FRightFixedCols = AValue;
  Initialiser();
  UpdateScrollRange();
  Invalidate();
}

void TQrTCustomAbstractList::SetFixedRows(int32_t AValue) {
  if (AValue < 0) throw EInvalidListOperation(KIndiceGrilleHorsLimites);
  if (FRowCount < AValue) throw EInvalidListOperation(KLignesFixesTropNombreuses);
  FFixedRows = AValue;
  Initialiser();
  UpdateScrollRange();
  Invalidate();
}

// Brings the arrays, the scroll range and the display in line with counts that are already stored.
// The old counts are passed along for SizeChanged alone. ChangeSize also calls it to go back after
// a failure.
void TQrTCustomAbstractList::AppliquerTaille(int32_t AOldCols, int32_t AOldRows) {
  if (FColWidths) {
    RedimensionnerExtents(FColWidths, FColCount, FDefaultColWidth);
    RedimensionnerExtents(FTabStops, FColCount, 1);
  }
  if (FRowHeights) RedimensionnerExtents(FRowHeights, FRowCount, FDefaultRowHeight);
  DetruireFantome();
  Invalidate();
  UpdateScrollRange();
  SizeChanged(AOldCols, AOldRows);
}

// Stores the new counts, applies them and, if that throws, restores the old ones and passes the
// exception on. It is the route taken by SetColCount, SetRowCount and InitialiserNombreLignes.
void TQrTCustomAbstractList::ChangeSize(int32_t NewColCount, int32_t NewRowCount) {
  const int32_t oldCols = FColCount, oldRows = FRowCount;
  const int32_t oldFixedCols = FFixedCols, oldRight = FRightFixedCols, oldFixedRows = FFixedRows;
  FColCount = NewColCount;
  FRowCount = NewRowCount;
  // The two fixed groups may not exceed the columns; the right one gives way first.
  if (FColCount < FFixedCols + FRightFixedCols) {
    FFixedCols = FColCount;
    FRightFixedCols = 0;
  }
  if (FRowCount < FFixedRows) FFixedRows = FRowCount;
  try {
    AppliquerTaille(oldCols, oldRows);
  } catch (...) {
    FColCount = oldCols;
    FRowCount = oldRows;
    FFixedCols = oldFixedCols;
    FRightFixedCols = oldRight;
    FFixedRows = oldFixedRows;
    // Run again with the old counts back in the fields, so the arrays return to lengths that match
    // them before the exception leaves.
    AppliquerTaille(oldCols, oldRows);
    throw;
  }
  // The current cell and the top-left stay in the grid.
  const auto dans = [this](TListCoord& c) {
    c.X = std::clamp(c.X, 0, std::max(0, FColCount - 1));
    c.Y = std::clamp(c.Y, 0, std::max(0, FRowCount - 1));
  };
  dans(FCurrent);
  dans(FAnchor);
  DetruireFantome();
  Invalidate();
}

// NombreLignes counts data rows, so the fixed rows are added. APremiereLigne is a data row number:
// with 2 fixed rows, 4 becomes grid row 4 + 2 - 1 = 5. Zero leaves the scroll position alone.
void TQrTCustomAbstractList::InitialiserNombreLignes(int32_t NombreLignes, int32_t ModeAffichage,
                                                    int32_t APremiereLigne) {
  ChangeSize(FColCount, NombreLignes + FFixedRows);
  RowCountChanged();
  if (APremiereLigne != 0) SetTopRow(APremiereLigne + FFixedRows - 1);
  if (ComponentState & csLoading) return;
  if (EnConception() && !HandleAllocated()) return;
  // The window is created early if the parent already has one, because ClampInView, used to show
  // the selected row, does nothing without a handle.
  if (!HandleAllocated() && Parent() && Parent()->HandleAllocated()) CreateHandle(*Parent()->Fenetres());
  if (ModeAffichage == 2) AfficherLigneSelectionnee();
}

// Look and options.

template <class T>
void TQrTCustomAbstractList::Repeindre(T& AChamp, T AValeur) {
  // Shared body of the appearance setters. It does not compare with the old value, so setting the
  // same value still repaints.
  AChamp = AValeur;
  DetruireFantome();
  Invalidate();
}

void TQrTCustomAbstractList::SetListLineWidth(int32_t AValue) { Repeindre(FListLineWidth, AValue); }
void TQrTCustomAbstractList::SetFixedColor(TColor AValue) { Repeindre(FFixedColor, AValue); }
void TQrTCustomAbstractList::SetCreateColor(TColor AValue) { Repeindre(FCreateColor, AValue); }
void TQrTCustomAbstractList::SetCreateBitmap(TCreateBitmap AValue) { Repeindre(FCreateBitmap, AValue); }
void TQrTCustomAbstractList::SetOptions(TListOptions AValue) { Repeindre(FOptions, AValue); }

void TQrTCustomAbstractList::SetQrTOptions(TQrTOptions AValue) {
  if (AValue == FQrTOptions) return;
  // Multiple selection cannot be kept when selection itself is off.
  if (AValue & SansSelection) AValue &= static_cast<TQrTOptions>(~AvecMultiSelec);
  // The creation row is the last fixed row, FFixedRows - 1, so switching creation on adds a fixed
  // row when there is none. A row must exist first, since SetFixedRows throws if asked for more
  // fixed rows than rows. SetFixedRows also resets the scroll position and the current cell.
  if ((AValue & AvecCreation) && !(FQrTOptions & AvecCreation) && FFixedRows == 0) {
    if (FRowCount < 1) SetRowCount(1);
    SetFixedRows(1);
  }
  FQrTOptions = AValue;
}

uint32_t TQrTCustomAbstractList::StyleFenetre() const {
  uint32_t s = 0;
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) s |= plat::kStyleVScroll;
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) s |= plat::kStyleHScroll;
  return s;
}

// Used for properties that the window receives when it is created. The window system pointer is
// read before the handle is destroyed so that the new window is made on the same one, and the
// scroll ranges are then set again on the new handle.
void TQrTCustomAbstractList::RecreerFenetre() {
  if (!HandleAllocated()) return;
  plat::WindowSystem* f = Fenetres();
  DestroyHandle();
  CreateHandle(*f);
  UpdateScrollRange();
}

void TQrTCustomAbstractList::SetBorderStyle(TBorderStyle AValue) {
  FBorderStyle = AValue;
  RecreerFenetre();
}

void TQrTCustomAbstractList::SetScrollBars(TScrollStyle AValue) {
  FScrollBars = AValue;
  RecreerFenetre();
}

void TQrTCustomAbstractList::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // Compared before the base method stores the new size. A plain move leaves the scroll range
  // alone.
  const bool taille = AWidth != Width || AHeight != Height;
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (taille) UpdateScrollRange();
}

// Invalidation.

void TQrTCustomAbstractList::InvalidateRect(const plat::Rect& ARect) {
  if (!HandleAllocated() || ARect.IsEmpty()) return;
  Fenetres()->Invalidate(Handle(), ARect);
}

void TQrTCustomAbstractList::InvalidateListRect(const TListRect& ARect) {
  // BoxRect leaves out the line after the block, so its thickness is added here; otherwise a stale
  // line could remain on screen.
  plat::Rect r = BoxRect(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom);
  if (r.IsEmpty()) return;
  TListQrTDrawInfo i;
  CalcFixedInfo(i);
  r.Right += i.EffectiveHorzLineWidth;
  r.Bottom += i.EffectiveVertLineWidth;
  InvalidateRect(r);
}

void TQrTCustomAbstractList::InvalidateRow(int32_t ARow) {
  if (FColCount == 0) return;
  // The whole width of the client is repainted at the height of the row, including the area right
  // of the last column.
  const plat::Rect r = BoxRect(0, ARow, FColCount - 1, ARow);
  if (r.IsEmpty()) return;
  TListQrTDrawInfo i;
  CalcDrawInfo(i);
  InvalidateRect({0, r.Top, i.ListWidth, r.Bottom + i.EffectiveVertLineWidth});
}

void TQrTCustomAbstractList::InvalidateCol(int32_t ACol) {
  if (FRowCount == 0) return;
  const plat::Rect r = BoxRect(ACol, 0, ACol, FRowCount - 1);
  if (r.IsEmpty()) return;
  TListQrTDrawInfo i;
  CalcDrawInfo(i);
  InvalidateRect({r.Left, 0, r.Right + i.EffectiveHorzLineWidth, i.ListHeight});
}

void TQrTCustomAbstractList::InvalidateCell(int32_t ACol, int32_t ARow) { InvalidateListRect({ACol, ARow, ACol, ARow}); }

// Scrolling.

TListCoord TQrTCustomAbstractList::CalcMaxTopLeft(const TListCoord& Coord, const TListQrTDrawInfo& I) const {
  // Finds the smallest top-left from which Coord is still entirely visible, by walking back from
  // it and subtracting extents until the fixed boundary is reached. If even Coord does not fit, it
  // is returned unchanged. Passing the last scrolling cell gives the furthest useful scroll
  // position.
  TListCoord r = Coord;
  // Example without fixed columns: width 201, a line of 1 and columns of 64. The remainder goes
  // 200, 135, 70, 5 and then below 0, so three columns fit and X is Coord.X - 2.
  int32_t reste = I.ListWidth - I.EffectiveHorzLineWidth;
  for (int32_t i = FColCount - FRightFixedCols; i < FColCount; ++i) {
    const int32_t w = ColWidths(i) + I.EffectiveHorzLineWidth;
    if (w >= reste) break;
    reste -= w;
  }
  for (int32_t i = Coord.X - FRightFixedCols; i >= FFixedCols; --i) {
    reste -= ColWidths(i) + I.EffectiveHorzLineWidth;
    if (reste < I.FixedBoundaryX) break;
    r.X = i;
  }
  if (Coord.Y >= FFixedRows) {
    // The extra line matches the rule in CalcDrawInfo: with height 99 and rows of 24 plus 1, the
    // remainder goes 100, 75, 50, 25, 0, so four rows fit.
    int32_t h = I.ListHeight + I.EffectiveVertLineWidth;
    for (int32_t i = Coord.Y; i >= FFixedRows; --i) {
      h -= RowHeights(i) + I.EffectiveVertLineWidth;
      if (h < I.FixedBoundaryY) break;
      r.Y = i;
    }
  }
  return r;
}

void TQrTCustomAbstractList::UpdateScrollPos() {
  if (!HandleAllocated() || FScrollBars == ssNone) return;
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  // The top-left is expressed as a share of the way from the first to the furthest scroll
  // position, on a scale of 32767. With 1 fixed column, a maximum of 11 and the top-left at 6, the
  // position is 5 * 32767 / 10 = 16383. A list of a single column stores its pixel offset instead.
  const TListCoord max = CalcMaxTopLeft({FColCount - FRightFixedCols - 1, FRowCount - 1}, I);
  plat::WindowSystem& f = *Fenetres();
  const auto ecrire = [&](plat::ScrollBarKind ABarre, int32_t APos) {
    // Written only on a real change, which spares the bar a needless redraw.
    if (f.GetScrollInfo(Handle(), ABarre).Pos != APos) f.SetScrollPos(Handle(), ABarre, APos);
  };
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) {
    // Without a scrollable column the divisor is not positive: position 0.
    const int32_t pos = FColCount == 1            ? FColOffset
                        : max.X - FFixedCols > 0 ? MulDiv(FTopLeft.X - FFixedCols, 32767, max.X - FFixedCols)
                                                 : 0;
    ecrire(plat::kScrollHorz, pos);
  }
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) {
    const int32_t pos =
        max.Y - FFixedRows > 0 ? std::clamp(MulDiv(FTopLeft.Y - FFixedRows, 32767, max.Y - FFixedRows), -32767, 32767) : 0;
    ecrire(plat::kScrollVert, pos);
  }
}

// Decides which bars are needed and pulls the top-left back when the list now ends earlier. It
// measures first without bars and sets the vertical range, then measures the width again if that
// made the vertical bar appear. The order matters, because a vertical bar can make a horizontal
// one necessary.
void TQrTCustomAbstractList::UpdateScrollRange() {
  if (!HandleAllocated() || FScrollBars == ssNone) return;
  plat::WindowSystem& f = *Fenetres();
  const TListCoord ancien = FTopLeft;
  const bool avecH = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  const bool avecV = FScrollBars == ssVertical || FScrollBars == ssBoth;
  int32_t maxH = 0, maxV = 0;
  const auto horizontal = [&]() {
    TListQrTDrawInfo I;
    CalcDrawInfo(I);
    if (FColCount == 1) {
      // A single column scrolls by pixels, so its range is the part of its width that does not
      // fit.
      maxH = std::max(0, ColWidths(0) - I.ListWidth);
      return;
    }
    const TListCoord max = CalcMaxTopLeft({FColCount - FRightFixedCols - 1, FRowCount - 1}, I);
    maxH = max.X > FFixedCols ? 32767 : 0;
    // After columns are removed or the control is widened, the old top-left may lie past the
    // furthest position; it is moved back so that no needless gap is left.
    if (FTopLeft.X > max.X && max.X >= FFixedCols) FTopLeft.X = max.X;
  };
  // The client as if no bar were shown.
  FClientSansBarres = true;
  if (avecH) horizontal();
  if (avecV) {
    TListQrTDrawInfo I;
    CalcDrawInfo(I);
    const TListCoord max = CalcMaxTopLeft({FColCount - FRightFixedCols - 1, FRowCount - 1}, I);
    // A maximum inside the fixed rows means that nothing scrolls, so the range is 0 and the
    // top-left returns to the first free row.
    const int32_t maxY = std::max(max.Y, FFixedRows);
    maxV = maxY > FFixedRows ? 32767 : 0;
    if (FTopLeft.Y > maxY) FTopLeft.Y = maxY;
    f.SetScrollRange(Handle(), plat::kScrollVert, 0, maxV);
  }
  // Must be lowered before the second horizontal measure, which needs the real client area.
  FClientSansBarres = false;
  if (avecH) {
    // The vertical bar takes its width from the client: the horizontal step again.
    if (f.ScrollBarShown(Handle(), plat::kScrollVert)) horizontal();
    f.SetScrollRange(Handle(), plat::kScrollHorz, 0, maxH);
  }
  UpdateScrollPos();
  // FTopLeft was changed directly, not through MoveTopLeft, so the pixels on screen must be moved
  // here to match.
  if (!(FTopLeft == ancien)) {
    TListQrTDrawInfo I;
    CalcDrawInfo(I);
    ScrollDataInfo(ancien, I);
  }
  const bool h = f.ScrollBarShown(Handle(), plat::kScrollHorz), v = f.ScrollBarShown(Handle(), plat::kScrollVert);
  FScrollState = h && v ? ssBoth : h ? ssHorizontal : v ? ssVertical : ssNone;
}

void TQrTCustomAbstractList::ScrollDataInfo(const TListCoord& AOld, const TListQrTDrawInfo& I) {
  if (!HandleAllocated()) return;
  // With child controls the window is repainted entirely instead of being shifted.
  if (ControlCount() > 0) {
    Invalidate();
    return;
  }
  // Signed shift in pixels, negative when the list advances because its content then moves up or
  // left. From row 3 to row 5 with rows of 24 plus 1, the result is -50.
  const auto distance = [](int32_t ADe, int32_t AA, int32_t ALigne, auto ATaille) {
    int32_t d = 0;
    for (int32_t i = std::min(ADe, AA); i < std::max(ADe, AA); ++i) d += ATaille(i) + ALigne;
    return AA > ADe ? -d : d;
  };
  const int32_t dx = distance(AOld.X, FTopLeft.X, I.EffectiveHorzLineWidth, [this](int32_t i) { return ColWidths(i); });
  const int32_t dy = distance(AOld.Y, FTopLeft.Y, I.EffectiveVertLineWidth, [this](int32_t i) { return RowHeights(i); });
  // A move longer than the scrolling area leaves no pixel to reuse.
  if (std::abs(dx) > I.CoinFixeDroitX - I.FixedBoundaryX || std::abs(dy) > I.ListBoundaryY - I.FixedBoundaryY) {
    Invalidate();
    return;
  }
  plat::WindowSystem& f = *Fenetres();
  const plat::Rect client = f.ClientRect(Handle());
  if (dx == 0)
    f.ScrollWindow(Handle(), 0, dy, {0, I.FixedBoundaryY, I.CoinFixeDroitX, client.Bottom});
  else if (dy == 0)
    f.ScrollWindow(Handle(), dx, 0, {I.FixedBoundaryX, 0, I.CoinFixeDroitX, client.Bottom});
  else {
    // When both directions change, each strip moves on its own: the fixed rows sideways, the left
    // fixed columns vertically and the data both ways. The corner where the fixed cells cross
    // stays in place.
    f.ScrollWindow(Handle(), dx, 0, {I.FixedBoundaryX, 0, I.CoinFixeDroitX, I.FixedBoundaryY});
    f.ScrollWindow(Handle(), 0, dy, {0, I.FixedBoundaryY, I.FixedBoundaryX, client.Bottom});
    f.ScrollWindow(Handle(), dx, dy, {I.FixedBoundaryX, I.FixedBoundaryY, I.CoinFixeDroitX, client.Bottom});
  }
}

// Single step for changing the scroll position; the value is not checked, so callers clamp it
// first. PreTopLeftChanged runs with the new position stored but the screen not yet shifted,
// TopLeftChanged once everything is done.
void TQrTCustomAbstractList::MoveTopLeft(int32_t ALeft, int32_t ATop) {
  const TListCoord nouveau{ALeft, ATop};
  if (nouveau == FTopLeft) return;
  // Pending painting is finished with the old position; afterwards the same areas would be drawn
  // for the new one and then shifted.
  if (HandleAllocated()) Fenetres()->Update(Handle());
  const TListCoord ancien = FTopLeft;
  FTopLeft = nouveau;
  PreTopLeftChanged(ancien, nouveau);
  UpdateScrollPos();
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  ScrollDataInfo(ancien, I);
  TopLeftChanged();
}

void TQrTCustomAbstractList::SetLeftCol(int32_t AValue) {
  if (AValue != FTopLeft.X) MoveTopLeft(AValue, FTopLeft.Y);
}

void TQrTCustomAbstractList::SetTopRow(int32_t AValue) {
  if (AValue != FTopLeft.Y) MoveTopLeft(FTopLeft.X, AValue);
}

// Scrolls by the least amount that makes Coord visible and does nothing when it already is. A cell
// before the view becomes the first one shown, a cell after it the last one. Each axis is handled
// separately.
void TQrTCustomAbstractList::ClampInView(const TListCoord& Coord) {
  if (!HandleAllocated()) return;
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  // A fixed cell is on screen anyway; it is replaced by the first free position, so it brings the
  // view back to the start of that axis.
  const TListCoord c{std::max(Coord.X, FFixedCols), std::max(Coord.Y, FFixedRows)};
  const int32_t haut = (FQrTOptions & AvecCreation) ? FTopLeft.Y - 1 : FTopLeft.Y;
  const bool colVisible = c.X >= FTopLeft.X && c.X <= I.LastFullVisibleCol;
  const bool rowVisible = c.Y >= haut && c.Y <= I.LastFullVisibleRow;
  if (colVisible && rowVisible) return;
  Fenetres()->Update(Handle());
  const TListCoord max = CalcMaxTopLeft(c, I);
  TListCoord t = FTopLeft;
  if (c.X < FTopLeft.X)
    t.X = c.X;
  else if (c.X > I.LastFullVisibleCol)
    t.X = max.X;
  if (c.Y < haut)
    t.Y = c.Y;
  else if (c.Y > I.LastFullVisibleRow)
    t.Y = max.Y;
  if (t == FTopLeft) return;
  const TListCoord ancien = FTopLeft;
  FTopLeft = t;
  PreTopLeftChanged(ancien, t);
  UpdateScrollPos();
  // The structure was filled for the old top-left and has to be computed again before the pixels
  // are moved.
  CalcDrawInfo(I);
  ScrollDataInfo(ancien, I);
  TopLeftChanged();
}

void TQrTCustomAbstractList::ModifyScrollBar(plat::ScrollBarKind ScrollBar, uint16_t ScrollCode, int32_t Pos) {
  // Scrolling takes the focus, except in lists that allow modification.
  if (CanFocus() && TabStop && !EnConception() && !(FQrTOptions & AvecModification)) SetFocus();
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  const bool suivre = (FOptions & goThumbTracking) != 0;
  // A single column cannot scroll by whole columns, so it moves by pixels through FColOffset.
  if (ScrollBar == plat::kScrollHorz && FColCount == 1) {
    const int32_t plusGrand = std::max(0, ColWidths(0) - I.ListWidth);
    int32_t offset = FColOffset;
    // One line step is the width of a digit in the list's font, or 8 pixels if there is no canvas
    // to measure on.
    int32_t ligne = 8;
    if (plat::Canvas* c = CanvasHorsPeinture()) {
      c->CurrentFont = Font;
      ligne = c->TextWidth(u"0");
    }
    switch (ScrollCode) {
      case plat::kSbLineUp: offset -= ligne; break;
      case plat::kSbLineDown: offset += ligne; break;
      case plat::kSbPageUp: offset -= I.ListWidth; break;
      case plat::kSbPageDown: offset += I.ListWidth; break;
      case plat::kSbThumbPosition: offset = Pos; break;
      case plat::kSbThumbTrack:
        // Following the thumb while it is dragged depends on goThumbTracking; the final position
        // arrives separately.
        if (suivre) offset = Pos;
        break;
      case plat::kSbTop: offset = plusGrand; break;
      case plat::kSbBottom: offset = 0; break;
      default: break;
    }
    offset = std::clamp(offset, 0, plusGrand);
    if (offset != FColOffset) {
      // The content moves against the offset: going from 0 to 8 shifts it by -8 pixels.
      const int32_t d = FColOffset - offset;
      FColOffset = offset;
      if (OnColOffSetChange) OnColOffSetChange(this, FColOffset);
      if (HandleAllocated()) {
        Fenetres()->ScrollWindow(Handle(), d, 0, {I.FixedBoundaryX, 0, I.CoinFixeDroitX, I.ListHeight});
        for (int32_t r = 0; r < FFixedRows; ++r) InvalidateCell(0, r);
        Fenetres()->Update(Handle());
      }
      UpdateScrollPos();
    }
    return;
  }
  const TListCoord max = CalcMaxTopLeft({FColCount - FRightFixedCols - 1, FRowCount > FFixedRows ? FRowCount - 1 : FRowCount}, I);
  const bool h = ScrollBar == plat::kScrollHorz;
  const int32_t fixes = h ? FFixedCols : FFixedRows;
  const int32_t plusGrand = std::max(h ? max.X : max.Y, fixes);
  int32_t t = h ? FTopLeft.X : FTopLeft.Y;
  const int32_t dernier = h ? I.LastFullVisibleCol : I.LastFullVisibleRow;
  switch (ScrollCode) {
    case plat::kSbLineUp: --t; break;
    case plat::kSbLineDown: ++t; break;
    case plat::kSbPageUp: {
      // As many whole columns (rows) before the top-left as fit.
      const int32_t place = h ? I.CoinFixeDroitX - I.FixedBoundaryX : I.ListHeight - I.FixedBoundaryY;
      int32_t n = 0, somme = 0;
      for (int32_t i = t - 1; i >= fixes; --i) {
        somme += (h ? ColWidths(i) + I.EffectiveHorzLineWidth : RowHeights(i) + I.EffectiveVertLineWidth);
        if (somme > place) break;
        ++n;
      }
      // At least one step, even when the row before is taller than the page. With 100 pixels of
      // room and rows of 25 in all, the step is 4.
      t -= std::max(n, 1);
      break;
    }
    // The last full row or column becomes the first one, so one stays in view from page to page.
    case plat::kSbPageDown: t += std::max(dernier - t, 1); break;
    // Reverse of the scale used in UpdateScrollPos. With 1 fixed row and a maximum of 11, position
    // 20000 gives 20000 * 10 / 32767 = 6, plus 1 is row 7.
    case plat::kSbThumbPosition: t = MulDiv(Pos, plusGrand - fixes, 32767) + fixes; break;
    case plat::kSbThumbTrack:
      if (suivre) t = MulDiv(Pos, plusGrand - fixes, 32767) + fixes;
      break;
    case plat::kSbTop: t = fixes; break;
    case plat::kSbBottom: t = plusGrand; break;
    default: break;
  }
  // The steps above may overshoot at either end; MoveTopLeft relies on this clamp.
  t = std::clamp(t, fixes, plusGrand);
  if (h)
    SetLeftCol(t);
  else
    SetTopRow(t);
}

// One row per wheel message, whatever its amount. It returns true even when nothing moves, so the
// message counts as handled, and an edit in progress blocks the scroll.
bool TQrTCustomAbstractList::DoMouseWheelDown() {
  if (FEnEdition) return true;
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  const TListCoord max = CalcMaxTopLeft({FColCount - FRightFixedCols - 1, FRowCount - 1}, I);
  if (FTopLeft.Y < max.Y) SetTopRow(FTopLeft.Y + 1);
  return true;
}

bool TQrTCustomAbstractList::DoMouseWheelUp() {
  if (FEnEdition) return true;
  if (FTopLeft.Y > FFixedRows) SetTopRow(FTopLeft.Y - 1);
  return true;
}

// Extents inserted or deleted at a position (moves use it).
void TQrTCustomAbstractList::AdjustSize(int32_t Position, int32_t Amount, bool Rows) {
  auto& extents = Rows ? FRowHeights : FColWidths;
  const int32_t nombre = Rows ? FRowCount : FColCount;
  if (Amount < 0 && nombre + Amount < Position) throw EInvalidListOperation(KTropDeLignesSupprimees);
  if (Position < 0 || Position > nombre) throw EInvalidListOperation(KIndexGrilleHorsLimites);
  const int32_t defaut = Rows ? FDefaultRowHeight : FDefaultColWidth;
  int32_t pixels = 0;
  const auto modifier = [&](std::optional<std::vector<int32_t>>& e, int32_t d) {
    if (!e) return;
    auto& v = *e;
    if (Amount < 0) {
      // The added 1 skips the count stored in element 0, which is rewritten from the vector's size
      // afterwards.
      const auto debut = v.begin() + 1 + Position;
      const auto fin = v.begin() + 1 + std::min(nombre, Position - Amount);
      if (&e == &extents)
        for (auto i = debut; i != fin; ++i) pixels += *i;
      v.erase(debut, fin);
    } else {
      v.insert(v.begin() + 1 + Position, static_cast<size_t>(Amount), d);
    }
    v[0] = static_cast<int32_t>(v.size()) - 1;
  };
  if (Amount < 0 && !extents) pixels = -Amount * defaut;
  modifier(extents, defaut);
  // Tab stops exist for columns alone and must keep the same length as the widths.
  if (!Rows) modifier(FTabStops, 1);
  const int32_t oldCols = FColCount, oldRows = FRowCount;
  (Rows ? FRowCount : FColCount) += Amount;
  int32_t& courant = Rows ? FCurrent.Y : FCurrent.X;
  // The current cell follows its content when entries before it come or go, and does not drop
  // below 0.
  if (courant >= Position) courant = std::max(0, courant + Amount);
  (void)pixels;
  Invalidate();
  SizeChanged(oldCols, oldRows);
}

// Painting.

void TQrTCustomAbstractList::DessinerLignes(const TListQrTDrawInfo& I, TColor ATrait, TColor AFond, bool AVert,
                                           bool AHorz, int32_t ACol, int32_t ARow, int32_t ALeft, int32_t ATop,
                                           int32_t ARight, int32_t ABottom) {
  plat::Canvas& c = *Canvas();
  // Nothing to draw when no gap is reserved or the area is empty, as for a fixed area with no
  // fixed columns.
  if ((I.EffectiveHorzLineWidth == 0 && I.EffectiveVertLineWidth == 0) || ARight <= ALeft || ABottom <= ATop) return;
  c.PenWidth = std::max(1, I.EffectiveHorzLineWidth);
  c.Pen = plat::kPenSolid;
  // The line after each column (or row) of the area, in the colour of its option.
  const auto lignes = [&](bool AColonnes) {
    const int32_t largeur = AColonnes ? I.EffectiveHorzLineWidth : I.EffectiveVertLineWidth;
    if (largeur == 0) return;
    // A gap whose option is off is still drawn, in the background colour, so nothing older shows
    // through it.
    c.PenColor = (AColonnes ? AVert : AHorz) ? ATrait : AFond;
    const int32_t fin = AColonnes ? ARight : ABottom, nombre = AColonnes ? FColCount : FRowCount;
    int32_t p = AColonnes ? ALeft : ATop;
    for (int32_t i = AColonnes ? ACol : ARow; i < nombre && p < fin; ++i) {
      p += AColonnes ? ColWidths(i) : RowHeights(i);
      // The pen is centred on its path, so the path runs through the middle of the gap.
      const int32_t l = p + largeur / 2;
      if (l >= fin) break;
      c.MoveTo(AColonnes ? l : ALeft, AColonnes ? ATop : l);
      c.LineTo(AColonnes ? l : ARight, AColonnes ? ABottom : l);
      p += largeur;
    }
  };
  // With the vertical option the vertical lines go over the horizontal ones.
  lignes(!AVert);
  // The second call lies on top at the crossings. With AVert set, the rows' lines are drawn by the
  // first call and the columns' lines by this one.
  lignes(AVert);
  c.PenWidth = 1;
}

void TQrTCustomAbstractList::DessinerBloc(const TListQrTDrawInfo& I, int32_t ACol, int32_t ARow, int32_t ALeft,
                                         int32_t ARight, int32_t ATop, int32_t ABottom, TColor AFond,
                                         TListQrTDrawState AEtat, int32_t ADerniereCol) {
  // Draws the cells of one area and, alongside, steps the owner's data position. The first data
  // row raises SurSauverPointeurs then SurAccederAuPremier, each following one SurAvancer, and the
  // end SurRestaurerPointeurs. A block made of fixed rows alone raises none of these.
  plat::Canvas& c = *Canvas();
  const bool creation = (FQrTOptions & AvecCreation) != 0;
  bool marche = false;
  int32_t y = ATop;
  for (int32_t row = ARow; row < FRowCount && y < ABottom; ++row) {
    const int32_t h = RowHeights(row);
    if (row >= FFixedRows || FFixedRows == 0) {
      if (!marche) {
        marche = true;
        if (SurSauverPointeurs) SurSauverPointeurs(this);
        if (SurAccederAuPremier) SurAccederAuPremier(this, {ACol, row});
      } else if (SurAvancer) {
        SurAvancer(this, {ACol, row});
      }
    }
    const bool ligneCreation = creation && row == FFixedRows - 1;
    int32_t x = ALeft;
    for (int32_t col = ACol; col <= ADerniereCol && col < FColCount && x < ARight; ++col) {
      const int32_t w = ColWidths(col);
      plat::Rect r{x, y, x + w, y + h};
      // Moved on before the clip test, because a skipped cell leaves the loop body early and the
      // next one still needs its place.
      x += w + I.EffectiveHorzLineWidth;
      // A cell outside the region being painted is skipped.
      if (const auto& clip = c.ClipRegion()) {
        // The clip region is in device coordinates, so the cell is shifted by the viewport origin
        // before the comparison.
        plat::Rect ecran = r.Offset(c.ViewportOrigin().X, c.ViewportOrigin().Y);
        if (clip->Intersection(plat::Region::Rectangle(ecran)).Empty()) continue;
      }
      TListQrTDrawState etat = AEtat;
      // The guard keeps the number from going negative before the unsigned cast. With 2 fixed
      // rows, row 0 is excluded, row 1 asks for number 0 and row 2 for number 1.
      if (row + 1 >= FFixedRows && !(FQrTOptions & SansSelection) &&
          FTableSelection.Contient(static_cast<uint32_t>(row - FFixedRows + 1)))
        etat |= gdSelected;
      const bool fixeCol = col < FFixedCols || col >= FColCount - FRightFixedCols;
      TColor fond = AFond, texte = Font.FontColor;
      if (DefaulTQrTDrawing || EnConception()) {
        c.CurrentFont = Font;
        texte = (!fixeCol && row >= FFixedRows) || ligneCreation ? Font.FontColor : CouleurFontFixe();
        // Selection colours win over the creation colours, and fixed columns keep their own look
        // even in a selected row.
        if ((etat & gdSelected) && !fixeCol) {
          fond = CouleurSelection();
          texte = clHighlightText;
        } else if (ligneCreation) {
          fond = FCreateColor;
          texte = CouleurFontCreation();
        }
        c.CurrentFont.FontColor = texte;
        c.BrushColor = fond;
        c.Brush = plat::kBrushSolid;
        // The background is filled before DrawCell, which therefore has to draw just the content
        // and finds font and brush already set.
        c.FillRect(r);
      }
      DrawCell(col, row, etat, r);
      // The raised edge goes on after the content so that the content cannot cover it.
      if (DefaulTQrTDrawing && Ctl3D && (etat & gdFixed) && !ligneCreation) {
        c.Pen = plat::kPenSolid;
        c.PenWidth = 1;
        c.PenColor = clBtnHighlight;
        // The left edge is drawn where a line separates the columns or at the first column of the
        // block; otherwise just the top edge, started one pixel earlier so that it joins the
        // previous cell.
        if ((FOptions & goFixedVertLine) || col == ACol) {
          c.MoveTo(r.Left, r.Bottom - 1);
          c.LineTo(r.Left, r.Top);
          c.LineTo(r.Right, r.Top);
        } else {
          c.MoveTo(r.Left - 1, r.Top);
          c.LineTo(r.Right, r.Top);
        }
      }
      // DrawCell and the edge may have changed brush and font; they are put back to the values for
      // this cell.
      if (DefaulTQrTDrawing || EnConception()) {
        c.BrushColor = fond;
        c.Brush = plat::kBrushSolid;
        c.CurrentFont.FontColor = texte;
      }
    }
    y += h + I.EffectiveVertLineWidth;
  }
  // Balances SurSauverPointeurs, and so depends on the walk having begun.
  if (marche && SurRestaurerPointeurs) SurRestaurerPointeurs(this);
}

// Loads the marks on first use and keeps them. The result is null for the kinds that have no
// built-in images.
TImageList* TQrTCustomAbstractList::MarquesCreation() {
  const auto charger = [](TPossede<TImageList>& AListe, std::initializer_list<const char16_t*> ANoms) {
    if (AListe) return AListe.get();
    for (const char16_t* nom : ANoms) {
      plat::Bitmap b;
      const std::string_view octets = TrouverRessource(TTypeRessource::Bitmap, nom);
      // A resource that is absent or cannot be read is skipped, so the list may hold fewer images
      // than names. Paint checks Count before drawing for this reason.
      if (octets.empty() || !plat::Bitmap::ReadBmp(octets, b, 1 << 16)) continue;
      if (!AListe) AListe = CreerPossede<TImageList>(b.Width(), b.Height());
      AListe->Add(b, clSilver);
    }
    // An empty list is kept after a failed load, so the loading is not tried again at each paint.
    if (!AListe) AListe = CreerPossede<TImageList>(0, 0);
    return AListe.get();
  };
  switch (FCreateBitmap) {
    case cbIndicators: return charger(FIndicators, {u"CREATIONGAUCHE", u"CREATIONDROITE"});
    case cbPlus: return charger(FPlus, {u"CREATIONPLUS"});
    default: return nullptr;
  }
}

void TQrTCustomAbstractList::DessinerLibelleCreation(const TListQrTDrawInfo& I) {
  if (LibelleCreationCourt.empty() && LibelleCreationLong.empty()) return;
  plat::Canvas& c = *Canvas();
  const int32_t ligne = FFixedRows - 1;
  const plat::Rect cellule = BoxRect(I.LastFullVisibleCol, ligne, I.LastFullVisibleCol, ligne);
  // When the last column is in view the label is limited to the cells, otherwise it may use the
  // whole client width.
  const bool tout = I.LastFullVisibleCol == FColCount - 1;
  plat::Rect r{0, cellule.Top, tout ? I.FullVisBoundaryX - 1 : I.ListWidth - 1, cellule.Bottom};
  if (FCreateBitmap != cbNone && FTopLeft.X == 0) {
    int32_t w = 0;
    if (FCreateBitmap == cbCustom)
      w = CustomCreateBitmap ? CustomCreateBitmap->Width() : 0;
    else if (TImageList* m = MarquesCreation())
      w = m->Width;
    // The label starts clear of the left mark by the mark's width plus 2. With the indicators, the
    // right end is shortened by the same amount when the last column shows.
    r.Left += w + 2;
    if (FCreateBitmap == cbIndicators && tout) r.Right -= w + 2;
  }
  c.Save();
  c.BrushColor = FCreateColor;
  c.Brush = plat::kBrushSolid;
  c.CurrentFont = Font;
  c.CurrentFont.FontColor = CouleurFontCreation();
  c.CurrentFont.Style |= plat::kBold;
  const Chaine court = plat::Format(u"< %s >", {LibelleCreationCourt});
  const Chaine longue = plat::Format(u"< %s >", {LibelleCreationLong});
  // The long text is used if it is narrower than the room left; in every other case the short one
  // is drawn.
  const bool prendreLong = !LibelleCreationLong.empty() && c.TextWidth(longue) < r.Width();
  DessinerTexteDansCellule(c, r, 3, 0, prendreLong ? longue : court, 2);
  c.Restore();
}

// Paints in layers: lines, cells, creation marks, the empty area and finally the creation label.
// FDansPeinture is set for the duration.
void TQrTCustomAbstractList::Paint() {
  FDansPeinture = true;
  if (SurAfficherInfos) SurAfficherInfos(this);
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  // A silver background gets grey lines instead of the usual line colour.
  const TColor trait = Color == clSilver ? clGray : CouleurTrait();
  const bool fv = FOptions & goFixedVertLine, fh = FOptions & goFixedHorzLine, v = FOptions & goVertLine,
             h = FOptions & goHorzLine;
  const int32_t droite = FColCount - FRightFixedCols;
  // The right fixed columns stand at CoinFixeDroitX whether or not the
  // scrolling columns reach it: their areas go to the client's edge, and
  // what the scrolling columns leave before them is outside the list.
  const int32_t finDroite = FRightFixedCols > 0 ? I.ListWidth : I.ListBoundaryX;
  // ListBoundaryX may include the right fixed columns when there is room to spare, so the end of
  // the scrolling ones is summed again here. It serves to fill the gap between them and
  // CoinFixeDroitX.
  int32_t finDefilantes = I.ListBoundaryX;
  if (FRightFixedCols > 0 && I.ListBoundaryX < I.ListWidth) {
    finDefilantes = I.FixedBoundaryX;
    for (int32_t i = FTopLeft.X; i < droite; ++i) finDefilantes += ColWidths(i) + I.EffectiveHorzLineWidth;
  }
  // Grid lines, area by area.
  DessinerLignes(I, CouleurTraitFixe(), FFixedColor, fv, fh, 0, 0, 0, 0, I.FixedBoundaryX, I.FixedBoundaryY);
  // FColOffset shifts a single wide column to the left; the fixed areas are drawn without it.
  DessinerLignes(I, CouleurTraitFixe(), FFixedColor, fv, fh, FTopLeft.X, 0, I.FixedBoundaryX - FColOffset, 0,
                 I.CoinFixeDroitX, I.FixedBoundaryY);
  DessinerLignes(I, CouleurTraitFixe(), FFixedColor, fv, fh, 0, FTopLeft.Y, 0, I.FixedBoundaryY, I.FixedBoundaryX,
                 I.ListBoundaryY);
  DessinerLignes(I, trait, Color, v, h, FTopLeft.X, FTopLeft.Y, I.FixedBoundaryX - FColOffset, I.FixedBoundaryY,
                 I.CoinFixeDroitX, I.ListBoundaryY);
  DessinerLignes(I, CouleurTraitFixe(), FFixedColor, fv, fh, droite, 0, I.CoinFixeDroitX, 0, finDroite,
                 I.FixedBoundaryY);
  DessinerLignes(I, CouleurTraitFixe(), FFixedColor, fv, fh, droite, FTopLeft.Y, I.CoinFixeDroitX, I.FixedBoundaryY,
                 finDroite, I.ListBoundaryY);
  // Cells, block by block.
  Canvas()->Save();
  // Draws one area under its own clip. AL may lie left of AClipL because of FColOffset, and the
  // clip then keeps the shifted column from covering the left fixed ones.
  const auto bloc = [&](int32_t ACol, int32_t ARow, int32_t AL, int32_t AR, int32_t AT, int32_t AB, TColor AFond,
                        TListQrTDrawState AEtat, int32_t ADerniere, int32_t AClipL, int32_t AClipR) {
    if (AR <= AL || AB <= AT || ACol > ADerniere || ACol >= FColCount) return;
    // A block outside what is painted is left, walk and all.
    if (const auto& clip = Canvas()->ClipRegion()) {
      const plat::Point o = Canvas()->ViewportOrigin();
      // Since DessinerBloc is not entered, the data position events are not raised for an area
      // that needs no painting.
      if (clip->Intersection(plat::Region::Rectangle(plat::Rect{AClipL, AT, AClipR, AB}.Offset(o.X, o.Y))).Empty()) return;
    }
    Canvas()->Save();
    Canvas()->IntersectClipRect({AClipL, AT, AClipR, AB});
    DessinerBloc(I, ACol, ARow, AL, AR, AT, AB, AFond, AEtat, ADerniere);
    Canvas()->Restore();
  };
  bloc(0, 0, 0, I.FixedBoundaryX, 0, I.FixedBoundaryY, FFixedColor, gdFixed, FFixedCols - 1, 0, I.FixedBoundaryX);
  bloc(FTopLeft.X, 0, I.FixedBoundaryX - FColOffset, I.CoinFixeDroitX, 0, I.FixedBoundaryY, FFixedColor, gdFixed,
       droite - 1, I.FixedBoundaryX, I.CoinFixeDroitX);
  bloc(0, FTopLeft.Y, 0, I.FixedBoundaryX, I.FixedBoundaryY, I.ListBoundaryY, FFixedColor, gdFixed, FFixedCols - 1, 0,
       I.FixedBoundaryX);
  // The data area is the one block drawn with the list's own Color and without gdFixed; the five
  // others are fixed cells.
  bloc(FTopLeft.X, FTopLeft.Y, I.FixedBoundaryX - FColOffset, I.CoinFixeDroitX, I.FixedBoundaryY, I.ListBoundaryY,
       Color, 0, droite - 1, I.FixedBoundaryX, I.CoinFixeDroitX);
  bloc(droite, 0, I.CoinFixeDroitX, finDroite, 0, I.FixedBoundaryY, FFixedColor, gdFixed, FColCount - 1,
       I.CoinFixeDroitX, finDroite);
  bloc(droite, FTopLeft.Y, I.CoinFixeDroitX, finDroite, I.FixedBoundaryY, I.ListBoundaryY, FFixedColor, gdFixed,
       FColCount - 1, I.CoinFixeDroitX, finDroite);
  Canvas()->Restore();
  // The creation marks, in the first and last scrollable column of the creation row.
  if ((FQrTOptions & AvecCreation) && FFixedRows > 0 && FCreateBitmap != cbNone && DefaulTQrTDrawing) {
    const int32_t ligne = FFixedRows - 1;
    const auto marque = [&](int32_t ACol, int32_t AImage, bool ADroite) {
      const plat::Rect r = CellRect(ACol, ligne);
      if (r.IsEmpty()) return;
      if (FCreateBitmap == cbCustom) {
        if (CustomCreateBitmap) CustomCreateBitmap->Draw(*Canvas(), {r.Left + 1, r.Top + 1, r.Left + 1 + CustomCreateBitmap->Width(), r.Top + 1 + CustomCreateBitmap->Height()});
        return;
      }
      TImageList* m = MarquesCreation();
      if (!m || m->Count() <= AImage) return;
      // Centres the mark in the cell's height: a cell of 20 and an image of 10 leave 5 above it.
      const int32_t y = r.Top + (r.Height() - m->Height) / 2;
      m->Draw(*Canvas(), ADroite ? r.Right - m->Width - 1 : r.Left + 1, y, AImage);
    };
    // Column 0 is on screen if the list is not scrolled sideways or if that column is fixed.
    if (FTopLeft.X == 0 || FFixedCols > 0) marque(0, 0, false);
    if (FCreateBitmap == cbIndicators && droite - 1 >= 0) marque(droite - 1, 1, true);
  }
  // Outside the cells.
  plat::Canvas& c = *Canvas();
  c.Brush = plat::kBrushSolid;
  c.BrushColor = CouleurHorsListe();
  // Fills what the scrolling columns leave empty before the right fixed ones, then the part under
  // the last row.
  if (finDefilantes < I.CoinFixeDroitX) c.FillRect({finDefilantes, 0, I.CoinFixeDroitX, I.ListBoundaryY});
  if (I.ListBoundaryY < I.ListHeight) c.FillRect({0, I.ListBoundaryY, I.ListWidth, I.ListHeight});
  // The label spans several cells, so it is drawn after all of them, and it gives way while a
  // creation is in progress.
  if (EstMVSkinListe && (FQrTOptions & AvecCreation) && !(FListModeState & AvecCreation) && FFixedRows > 0)
    DessinerLibelleCreation(I);
  FDansPeinture = false;
}

// Selection.

bool TQrTCustomAbstractList::LaLigneEstSelectionnee(uint32_t NumeroLigne) const {
  // NumeroLigne is a data row number, so callers convert grid rows first.
  return FTableSelection.Count() > 0 && FTableSelection.Contient(NumeroLigne);
}

uint32_t TQrTCustomAbstractList::LigneSelectionnee(int32_t I) const {
  if (I <= 0 || I > FTableSelection.Count()) return 0;
  return FTableSelection.GetItem(I - 1);
}

// The selection methods here all end in this one. Rows of the old and the new selection are
// repainted, and the events come after the assignment so that handlers read the new state. They
// are raised even if the selection is the same.
void TQrTCustomAbstractList::RemplacerSelection(const EnsembleCardinal& ANouvelle) {
  EnsembleCardinal changees;
  FTableSelection.CalculerUnion(ANouvelle, changees);
  for (int32_t i = 0; i < changees.Count(); ++i)
    InvalidateRow(static_cast<int32_t>(changees.GetItem(i)) + FFixedRows - 1);
  FTableSelection = ANouvelle;
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

// Replaces the selection with one row if RequeteSelection agrees; a refusal keeps the old
// selection. With 2 fixed rows, grid row 5 becomes number 4.
void TQrTCustomAbstractList::SelectionnerUneLigne(int32_t ACol, int32_t ARow) {
  if (ARow < FFixedRows) return;
  if (!RequeteSelection({ACol, ARow})) return;
  RemplacerSelection({static_cast<uint32_t>(ARow - FFixedRows + 1)});
}

// Adds or removes one row and keeps the others. Adding asks for permission, removing does not. It
// also leaves any editing mode.
void TQrTCustomAbstractList::BasculerLigne(int32_t ACol, int32_t ARow) {
  if (ARow < FFixedRows) return;
  FListModeState = 0;
  FOptions = static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect);
  const auto n = static_cast<uint32_t>(ARow - FFixedRows + 1);
  // Works on a copy, because RemplacerSelection needs the old set to know which rows to repaint.
  EnsembleCardinal s = FTableSelection;
  if (s.Contient(n))
    s.Enlever(n);
  else if (RequeteSelection({ACol, ARow}))
    s.Ajouter(n);
  RemplacerSelection(s);
}

// Extends an existing selection to the given row; without one, or on a row already selected,
// nothing happens.
void TQrTCustomAbstractList::SelectionnerPlage(int32_t ACol, int32_t ARow) {
  if (FTableSelection.Count() == 0 || ARow < FFixedRows) return;
  const auto n = static_cast<uint32_t>(ARow - FFixedRows + 1);
  if (FTableSelection.Contient(n)) return;
  // Relies on the set giving its numbers in ascending order, so that the first and last items are
  // the extremes.
  const uint32_t lo = FTableSelection.GetItem(0), hi = FTableSelection.GetItem(FTableSelection.Count() - 1);
  // With 3 and 5 selected, row 8 gives the range 3 to 8 and row 1 gives 1 to 5.
  const uint32_t de = n > hi ? lo : n, a = n > hi ? n : hi;
  EnsembleCardinal s;
  // Each row of the range is submitted on its own, so refused rows leave holes.
  for (uint32_t k = de; k <= a; ++k)
    if (RequeteSelection({ACol, static_cast<int32_t>(k) + FFixedRows - 1})) s.Ajouter(k);
  RemplacerSelection(s);
}

// One selected row in view is enough to leave the scroll position alone. Otherwise the first
// selected row is brought in, keeping the current left column.
void TQrTCustomAbstractList::AfficherLigneSelectionnee() {
  if (FTableSelection.Count() == 0) return;
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  for (int32_t i = 0; i < FTableSelection.Count(); ++i) {
    const int32_t row = static_cast<int32_t>(FTableSelection.GetItem(i)) + FFixedRows - 1;
    if (row >= FTopLeft.Y && row <= I.LastFullVisibleRow) return;
  }
  ClampInView({FTopLeft.X, static_cast<int32_t>(FTableSelection.GetItem(0)) + FFixedRows - 1});
}

// The cell rectangle spanned by anchor and current cell, unrelated to the rows in FTableSelection.
TListRect TQrTCustomAbstractList::Selection() const {
  const plat::Rect r = Normaliser(FAnchor, FCurrent);
  return {r.Left, r.Top, r.Right, r.Bottom};
}

// Sets both ends directly, without SelectCell, scrolling or a click. The old rectangle is kept so
// that both places are repainted.
void TQrTCustomAbstractList::SetSelection(const TListRect& AValue) {
  const TListRect ancienne = Selection();
  FAnchor = AValue.TopLeft();
  FCurrent = AValue.BottomRight();
  InvalidateListRect(ancienne);
  InvalidateListRect(Selection());
}

bool TQrTCustomAbstractList::EnDehorsDesLimites(int32_t ACol, int32_t ARow) const {
  return ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount;
}

// Moves the current cell. Coordinates outside the grid throw, and SelectCell may refuse before
// anything has changed.
void TQrTCustomAbstractList::MoveCurrent(int32_t ACol, int32_t ARow, bool AMoveAnchor, bool AShow) {
  if (EnDehorsDesLimites(ACol, ARow)) throw EInvalidListOperation(KIndiceGrilleHorsLimites);
  if (!SelectCell(ACol, ARow)) return;
  const TListRect ancienne = Selection();
  const TListCoord ancien = FCurrent;
  FCurrent = {ACol, ARow};
  // The anchor stays behind only in range mode when the caller asks for it; the rectangle then
  // stretches between the two.
  if (!(FOptions & goRangeSelect) || AMoveAnchor) FAnchor = FCurrent;
  // Scrolling comes before the invalidation so that the rectangles are computed at the final
  // scroll position.
  if (AShow) ClampInView(FCurrent);
  const TListRect nouvelle = Selection();
  if (!(ancienne == nouvelle)) {
    InvalidateListRect(ancienne);
    InvalidateListRect(nouvelle);
  }
  InvalidateCell(ancien.X, ancien.Y);
  InvalidateCell(FCurrent.X, FCurrent.Y);
}

void TQrTCustomAbstractList::SetCol(int32_t AValue) {
  if (AValue == FCurrent.X) return;
  MoveCurrent(AValue, FCurrent.Y, true, true);
  Click();
}

void TQrTCustomAbstractList::SetRow(int32_t AValue) {
  if (AValue == FCurrent.Y) return;
  MoveCurrent(FCurrent.X, AValue, true, true);
  Click();
}

// Requests.

bool TQrTCustomAbstractList::RequeteSuppression(const TListCoord& Cellule) {
  // The four requests on data or creation cells share one pattern: the option must be set and the
  // cell must be in the right area, then the owner's event decides. Without a handler the answer
  // is yes.
  if (!(FQrTOptions & AvecSuppression) || Cellule.Y < FFixedRows || Cellule.X < FFixedCols) return false;
  return SurRequeteSuppression ? SurRequeteSuppression(this, Cellule) : true;
}

bool TQrTCustomAbstractList::RequeteDeplacement(const TListCoord& Cellule) {
  if (!(FQrTOptions & AvecDeplacement) || Cellule.Y < FFixedRows || Cellule.X < FFixedCols) return false;
  return SurRequeteDeplacement ? SurRequeteDeplacement(this, Cellule) : true;
}

// Has a side effect: with an edit in progress it tries to end the entry and refuses this
// selection, whatever the outcome.
bool TQrTCustomAbstractList::RequeteSelection(const TListCoord& Cellule) {
  if (FEnEdition) {
    (void)TerminerSaisieEnCours(false);
    return false;
  }
  if ((FQrTOptions & SansSelection) || Cellule.Y < FFixedRows || Cellule.X < FFixedCols) return false;
  return SurRequeteSelection ? SurRequeteSelection(this, Cellule) : true;
}

bool TQrTCustomAbstractList::RequeteCreation(const TListCoord& Cellule) {
  // The one valid row is the last fixed one, which serves as the creation row.
  if (!(FQrTOptions & AvecCreation) || Cellule.Y != FFixedRows - 1) return false;
  return SurRequeteCreation ? SurRequeteCreation(this, Cellule) : true;
}

// Looks at the option alone before asking the event; the cell is not checked here.
bool TQrTCustomAbstractList::RequeteModification(const TListCoord& Cellule) {
  if (!(FQrTOptions & AvecModification)) return false;
  return SurRequeteModification ? SurRequeteModification(this, Cellule) : true;
}

// Keyboard.

uint32_t TQrTCustomAbstractList::GetDlgCode() const {
  uint32_t code = DLGC_WANTARROWS;
  if (FOptions & goTabs) code |= DLGC_WANTTAB;
  if (FOptions & goEditing) code |= DLGC_WANTCHARS;
  return code;
}

// The four arrow codes are consecutive, from VK_LEFT to VK_DOWN, so one range test covers them.
// Enter is wanted only while editing.
bool TQrTCustomAbstractList::WantsKey(uint32_t AKey) const {
  const uint32_t code = GetDlgCode();
  if (AKey >= VK_LEFT && AKey <= VK_DOWN) return code & DLGC_WANTARROWS;
  if (AKey == VK_TAB) return code & DLGC_WANTTAB;
  if (AKey == VK_RETURN) return (FOptions & goEditing) != 0;
  return false;
}

void TQrTCustomAbstractList::AppliquerNavigation(TListCoord ANouvelle, TListCoord ANouveauTopLeft, bool ADeplacement,
                                                 bool AAncre, const TListQrTDrawInfo& I, TShiftState AShift) {
  // 4. Nothing more without a data row.
  if (FRowCount <= FFixedRows) return;
  // Rows on a page, at least 1, taken from the state before any scrolling.
  const int32_t pageLignes = std::max(I.LastFullVisibleRow - FTopLeft.Y + 1, 1);
  // 5. A move selects the candidate row alone and keeps it on the page.
  if (ADeplacement) {
    // A move by key ends the current search. KeyPress, which also comes through here, saves the
    // text and puts it back.
    FChaineParseur.clear();
    SelectionnerUneLigne(ANouvelle.X, ANouvelle.Y);
    // A candidate off the page becomes its first row. With top row 1 and 10 rows per page, rows 1
    // to 10 leave the view alone and row 11 becomes the top, subject to the clamp below.
    if (ANouvelle.Y < ANouveauTopLeft.Y || ANouvelle.Y >= ANouveauTopLeft.Y + pageLignes) ANouveauTopLeft.Y = ANouvelle.Y;
  }
  // 6. The top-left stays between the fixed cells and the largest one.
  const TListCoord max = CalcMaxTopLeft({FColCount - FRightFixedCols - 1, FRowCount - 1}, I);
  // The inner maximum keeps the bounds in order when everything fits and the largest top-left
  // falls among the fixed cells.
  ANouveauTopLeft.X = std::clamp(ANouveauTopLeft.X, FFixedCols, std::max(FFixedCols, max.X));
  ANouveauTopLeft.Y = std::clamp(ANouveauTopLeft.Y, FFixedRows, std::max(FFixedRows, max.Y));
  if (!(ANouveauTopLeft == FTopLeft)) MoveTopLeft(ANouveauTopLeft.X, ANouveauTopLeft.Y);
  // 7. The candidate cell in the data area.
  ANouvelle.X = std::clamp(ANouvelle.X, FFixedCols, std::max(FFixedCols, FColCount - 1));
  // The bounds are valid because the method has already returned when there is no data row.
  ANouvelle.Y = std::clamp(ANouvelle.Y, FFixedRows, FRowCount - 1);
  if (ANouvelle.X >= FColCount) ANouvelle.X = std::max(0, FColCount - 1);
  // A change of row alone does not move the current cell when editing is possible; the selection
  // made above shows the move then.
  if (FColCount > 0 && (ANouvelle.X != FCurrent.X || (ANouvelle.Y != FCurrent.Y && !EditionPossible()))) {
    // With Shift held the anchor stays, so in range mode the rectangle grows. No scrolling is
    // asked for, as the top-left has just been settled.
    MoveCurrent(ANouvelle.X, ANouvelle.Y, AAncre && !(AShift & ssShift), false);
    Click();
  }
  // 8.
  if (CanFocus()) SetFocus();
}

// Works out a candidate cell and a candidate top-left, then hands both to AppliquerNavigation.
// Delete is the exception and returns by itself.
void TQrTCustomAbstractList::KeyDown(uint16_t& AKey, TShiftState AShift) {
  TCustomControl::KeyDown(AKey, AShift);
  // A refused key is cleared, which also tells the caller that it has been used up.
  if (!CanListAcceptKey(AKey)) AKey = 0;
  if (AKey == 0) return;
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  TListCoord nouvelle = FCurrent, topLeft = FTopLeft;
  const int32_t pageLignes = std::max(I.LastFullVisibleRow - FTopLeft.Y + 1, 1);
  bool deplacement = false;
  // With Ctrl, keys move the current cell or the view but leave the row selection alone, since
  // deplacement stays false.
  if (AShift & ssCtrl) {
    switch (AKey) {
      case KTouchePageHaut: nouvelle.Y = FTopLeft.Y; break;
      case KTouchePageBas: nouvelle.Y = I.LastFullVisibleRow; break;
      case KToucheFin: nouvelle = {FColCount - 1, FRowCount - 1}; break;
      case KToucheDebut: nouvelle = {FFixedCols, FFixedRows}; break;
      case VK_UP: --topLeft.Y; break;
      case VK_DOWN: ++topLeft.Y; break;
      default: break;
    }
  } else {
    const bool vide = FTableSelection.Count() == 0;
    // Without Ctrl, movement starts from the first selected row, which may differ from the row of
    // the current cell.
    if (!vide) nouvelle.Y = static_cast<int32_t>(FTableSelection.GetItem(0)) + FFixedRows - 1;
    switch (AKey) {
      case VK_ESCAPE:
        if (EditionPossible() && Editable && (FListModeState & AvecCreation)) {
          if (SurSelection) SurSelection(this);
          if (SurAfficherInfos) SurAfficherInfos(this);
        }
        break;
      case KTouchePageHaut:
        // A page up that would enter the fixed rows stops at the first data row: row 5 with a page
        // of 10 goes to FFixedRows.
        nouvelle.Y = nouvelle.Y - pageLignes < FFixedRows ? FFixedRows : nouvelle.Y - pageLignes;
        deplacement = true;
        break;
      case KTouchePageBas:
        nouvelle.Y = nouvelle.Y + pageLignes < FRowCount - 1 ? nouvelle.Y + pageLignes : FRowCount - 1;
        deplacement = true;
        break;
      case KToucheFin:
        nouvelle.Y = FRowCount - 1;
        deplacement = true;
        break;
      case KToucheDebut:
        nouvelle.Y = FFixedRows;
        deplacement = true;
        break;
      case VK_UP:
        if (nouvelle.Y > FFixedRows) {
          --nouvelle.Y;
          deplacement = true;
        }
        break;
      case VK_DOWN:
        if (nouvelle.Y < FRowCount - 1) {
          // With nothing selected, the first Down selects the current row instead of skipping it.
          if (!vide) ++nouvelle.Y;
          deplacement = true;
        }
        break;
      case KToucheSuppr:
        if (!vide) {
          // The column is FFixedCols because RequeteSuppression refuses cells in the left fixed
          // columns.
          const TListCoord cellule{FFixedCols, static_cast<int32_t>(FTableSelection.GetItem(0)) + FFixedRows - 1};
          // Marks a deletion as coming from the keyboard for as long as Suppression runs. It is
          // lowered on both paths, so an exception cannot leave it set.
          FSuppressionClavier = true;
          try {
            if (RequeteSuppression(cellule)) Suppression();
          } catch (...) {
            FSuppressionClavier = false;
            throw;
          }
          FSuppressionClavier = false;
        }
        return;
      default: break;
    }
  }
  AppliquerNavigation(nouvelle, topLeft, deplacement, true, I, AShift);
}

// Enter is swallowed when editing is possible. Other accepted keys build the search text, which
// SurParseur turns into a data row number.
void TQrTCustomAbstractList::KeyPress(char16_t& AKey) {
  TCustomControl::KeyPress(AKey);
  if (AKey == VK_RETURN) {
    if (EditionPossible()) AKey = 0;
    return;
  }
  if (!SurParseur || !(plat::IsCharAlphaNumeric(AKey) || AKey == VK_BACK || AKey == VK_SPACE)) return;
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  TListCoord nouvelle = FCurrent;
  const bool vide = FTableSelection.Count() == 0;
  if (!vide) nouvelle.Y = static_cast<int32_t>(FTableSelection.GetItem(0)) + FFixedRows - 1;
  const double maintenant = Horloge ? Horloge() : plat::Now().Value;
  // Times are in days, so 1.0 / 86400 is one second. A longer pause between keys starts a new
  // search.
  if (maintenant - FDerniereModifChaineParseur > 1.0 / 86400) FChaineParseur.clear();
  if (AKey == VK_BACK) {
    if (!FChaineParseur.empty()) FChaineParseur.pop_back();
  } else {
    FChaineParseur.push_back(AKey);
  }
  FDerniereModifChaineParseur = maintenant;
  const int32_t n = SurParseur(this, FChaineParseur);
  // A negative answer means no row; the text is kept, so the next key goes on from it.
  if (n < 0) return;
  // Number to grid row, held among the data rows: with 1 fixed row and 20 rows, 7 gives row 7,
  // while 0 and 50 give rows 1 and 19.
  const int32_t row = std::clamp(n + FFixedRows - 1, FFixedRows, std::max(FFixedRows, FRowCount - 1));
  // If nothing is selected, a match on the current row still counts as a move, so that it becomes
  // selected.
  const bool deplacement = row != nouvelle.Y || vide;
  nouvelle.Y = row;
  // AppliquerNavigation clears FChaineParseur on a move, so a copy is taken first.
  const Chaine texte = FChaineParseur;
  AppliquerNavigation(nouvelle, FTopLeft, deplacement, true, I, 0);
  FChaineParseur = texte;  // the search goes on with the next key
}

// Mouse.

plat::Canvas* TQrTCustomAbstractList::CanvasHorsPeinture() {
  // Gives a canvas for drawing outside Paint, or null without a window. FContexte holds it, so the
  // pointer is good until the next call replaces it.
  if (!HandleAllocated()) return nullptr;
  FContexte = Fenetres()->GetDC(Handle());
  if (FContexte) FContexte->Engine = &MoteurPolices();
  return FContexte.get();
}

// Tells whether a point lies on a column border that can be dragged, and returns the column and
// the pixel of the line. MouseDown uses it to start sizing and WndProc to choose the cursor.
bool TQrTCustomAbstractList::ZoneRedimensionnement(int32_t X, int32_t Y, int32_t& ACol, int32_t& ALigne) const {
  if (!((FOptions & goColSizing) || EnConception())) return false;
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  // Borders can be grabbed in the fixed rows, to the right of the left fixed columns.
  if (X <= I.FixedBoundaryX || Y >= I.FixedBoundaryY) return false;
  // The grab zone is 7 pixels or the line's thickness, if larger. With a line of 1, 3 pixels lie
  // before the border: a border at 100 answers from 97 to 103.
  const int32_t zone = std::max(7, I.EffectiveHorzLineWidth);
  const int32_t avant = (7 - I.EffectiveHorzLineWidth) / 2;
  int32_t bord = I.FixedBoundaryX;
  for (int32_t i = FTopLeft.X; i < FColCount; ++i) {
    bord += ColWidths(i);
    if (bord > I.CoinFixeDroitX) break;
    const int32_t debut = bord - avant;
    if (X >= debut && X < debut + zone) {
      // A border exactly at the corner stands for the following column, whose guide line is placed
      // at the client's right edge.
      if (bord == I.CoinFixeDroitX && i + 1 < FColCount) {
        ACol = i + 1;
        ALigne = I.ListWidth;
      } else {
        ACol = i;
        ALigne = bord;
      }
      return X < I.CoinFixeDroitX || bord == I.CoinFixeDroitX;
    }
    bord += I.EffectiveHorzLineWidth;
  }
  return false;
}

// In XOR mode, drawing the same line twice restores the pixels, so the guide lines need no repaint
// to disappear.
plat::Canvas* TQrTCustomAbstractList::CanvasXor(int32_t ALargeur) {
  plat::Canvas* c = CanvasHorsPeinture();
  if (!c) return nullptr;
  c->Pen = plat::kPenDot;
  c->Mode = plat::kModeXor;
  c->PenWidth = ALargeur;
  c->PenColor = clWhite;
  return c;
}

// Each call draws or erases, and FLigneTracee records which. To erase, FSizingPos must still hold
// the value used for drawing.
void TQrTCustomAbstractList::TracerLigneTaille() {
  plat::Canvas* c = CanvasXor(1);
  if (!c) return;
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  c->MoveTo(FSizingPos, 0);
  c->LineTo(FSizingPos, I.ListBoundaryY);
  FLigneTracee = !FLigneTracee;
}

void TQrTCustomAbstractList::TracerLigneDeplacement() {
  plat::Canvas* c = CanvasXor(5);
  if (!c) return;
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  if (FListState == gsRowMoving) {
    const plat::Rect r = CellRect(0, FMovePos);
    // The line shows where the row would land: under the target when moving down, above it when
    // moving up.
    const int32_t y = FMovePos > FMoveIndex ? r.Bottom : r.Top;
    c->MoveTo(0, y);
    c->LineTo(I.ListWidth, y);
  } else {
    const plat::Rect r = CellRect(FMovePos, 0);
    const int32_t x = FMovePos > FMoveIndex ? r.Right : r.Left;
    c->MoveTo(x, 0);
    c->LineTo(x, I.ListHeight);
  }
  FLigneTracee = !FLigneTracee;
}

void TQrTCustomAbstractList::TerminerDeplacement() {
  // Erased first, since the drawing depends on FListState and FMovePos, which still hold the
  // values it was drawn with.
  if (FLigneTracee) TracerLigneDeplacement();
  const TListState etat = FListState;
  FListState = gsNormal;
  if (FMovePos == FMoveIndex) return;
  const int32_t de = FMoveIndex, a = FMovePos;
  // Gives an index its place after the move. Moving 2 to 5 turns 2 into 5 and 3, 4, 5 into 2, 3,
  // 4; moving 5 to 2 turns 5 into 2 and 2, 3, 4 into 3, 4, 5.
  const auto renumeroter = [de, a](int32_t& v) {
    if (v == de)
      v = a;
    else if (de < a && v > de && v <= a)
      --v;
    else if (de > a && v >= a && v < de)
      ++v;
  };
  // Taking the entry out and inserting it at the target index gives the final order in both
  // directions: moving 0 to 2 in widths 10, 20, 30, 40 gives 20, 30, 10, 40. Element 0 keeps the
  // count.
  const auto deplacer = [de, a](std::optional<std::vector<int32_t>>& e) {
    if (!e) return;
    auto& v = *e;
    const int32_t valeur = v[static_cast<size_t>(de) + 1];
    v.erase(v.begin() + 1 + de);
    v.insert(v.begin() + 1 + a, valeur);
  };
  if (etat == gsColMoving) {
    // Widths and tab stops travel together, and the current cell and anchor follow their column,
    // before ColumnMoved is called.
    deplacer(FColWidths);
    deplacer(FTabStops);
    renumeroter(FCurrent.X);
    renumeroter(FAnchor.X);
    ColumnMoved(de, a);
    ColWidthsChanged();
  } else {
    if (FRowHeights) {
      deplacer(FRowHeights);
      RowHeightsChanged();
    }
    renumeroter(FCurrent.Y);
    renumeroter(FAnchor.Y);
    RowMoved(de, a);
  }
  Invalidate();
}

void TQrTCustomAbstractList::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  // 1. An open entry field leaves; an edit in progress only takes the focus.
  if (ChampSaisieOuvert()) {
    // The press that closes an open field is used up by it and selects nothing.
    SortirSaisieSiPossible(true);
    return;
  }
  if (SaisieEnCours() || FEnEdition) {
    if (CanFocus()) SetFocus();
    return;
  }
  // 3.
  FChaineParseur.clear();
  if (!EnConception()) {
    if (CanFocus()) SetFocus();
    // If the focus did not reach the list, for instance because another control kept it, the press
    // is dropped and the capture released.
    if (TCustomForm* f = GetParentForm(*this); f && f->ActiveControl() != this) {
      SetMouseCapture(false);
      return;
    }
  }
  if (AButton == mbLeft) {
    int32_t col = 0, ligne = 0;
    // Tested before the cells because the grab zone overlaps the fixed cells on both sides of the
    // border.
    if (ZoneRedimensionnement(X, Y, col, ligne)) {
      FListState = gsColSizing;
      FSizingIndex = col;
      FSizingPos = ligne;
      // Distance between the press and the border. Adding it back during the drag keeps the line
      // from jumping to the mouse.
      FSizingOfs = ligne - X;
      TracerLigneTaille();
      return;
    }
    TListQrTDrawInfo I;
    CalcDrawInfo(I);
    const TListCoord cell = CalcCoordFromPoint(X, Y, I);
    if (cell.X >= 0 && cell.Y >= 0 && Y <= I.ListBoundaryY) {
      const bool dataRow = cell.Y >= FFixedRows;
      const bool fixe = !dataRow || cell.X < FFixedCols || cell.X >= FColCount - FRightFixedCols;
      // A double press without modifier keys on a data cell starts a modification; a fixed column
      // qualifies too, as the row alone is tested.
      if ((AShift & ssDouble) && !(AShift & (ssShift | ssCtrl | ssAlt)) && dataRow && EditionPossible() &&
          (FQrTOptions & AvecModification) && Editable) {
        if (!LaLigneEstSelectionnee(static_cast<uint32_t>(cell.Y - FFixedRows + 1))) SelectionnerUneLigne(cell.X, cell.Y);
        DebuterModification(cell);
      } else if (fixe) {
        // The creation row is tested before the moves, otherwise goColMoving would take a press
        // meant to create a row.
        if ((FQrTOptions & AvecCreation) && Editable && cell.Y == FFixedRows - 1) {
          DebuterCreation(cell);
        } else if ((FOptions & goRowMoving) && dataRow && cell.X < FFixedCols) {
          FListState = gsRowMoving;
          FMoveIndex = FMovePos = cell.Y;
          // Pending painting is finished before the XOR line is drawn. A later repaint would wipe
          // the line, and the erasing call would then draw it instead.
          Fenetres()->Update(Handle());
          TracerLigneDeplacement();
        } else if ((FOptions & goColMoving) && !dataRow && cell.X >= FFixedCols && cell.X < FColCount - FRightFixedCols) {
          FListState = gsColMoving;
          FMoveIndex = FMovePos = cell.X;
          Fenetres()->Update(Handle());
          TracerLigneDeplacement();
        }
      } else {
        FListModeState = 0;
        // A press on a data cell ends any editing mode and returns to range selection.
        FOptions = static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect);
        const bool selectionnee = LaLigneEstSelectionnee(static_cast<uint32_t>(cell.Y - FFixedRows + 1));
        // The order decides between combinations: Ctrl with Alt prepares a move, Shift extends,
        // Ctrl alone or AvecToggle toggles, and the rest selects one row. Without AvecMultiSelec,
        // toggling works only on a row already selected, which it deselects.
        if ((AShift & ssCtrl) && (AShift & ssAlt) && (FQrTOptions & AvecDeplacement)) {
          PreparerGeste(AvecDeplacement, X, Y, cell, 10);
        } else if ((AShift & ssShift) && (FQrTOptions & AvecMultiSelec)) {
          SelectionnerPlage(cell.X, cell.Y);
        } else if (((AShift & ssCtrl) || (FQrTOptions & AvecToggle)) &&
                   ((FQrTOptions & AvecMultiSelec) || selectionnee)) {
          BasculerLigne(cell.X, cell.Y);
        } else {
          SelectionnerUneLigne(cell.X, cell.Y);
          // A plain press may turn into a drag that deletes the row, so the gesture is prepared
          // with a longer delay than a move.
          if (!EnConception() && Editable && (FQrTOptions & AvecSuppression))
            PreparerGeste(AvecSuppression, X, Y, cell, 400);
        }
        // The click fires on the press; the second press of a double click is skipped so that it
        // does not fire again.
        if (!(AShift & ssDouble)) Click();
      }
    }
  }
  // 6.
  try {
    TCustomControl::MouseDown(AButton, AShift, X, Y);
  } catch (...) {
    if (FLigneTracee && (FListState == gsRowMoving || FListState == gsColMoving)) TracerLigneDeplacement();
  }
}

void TQrTCustomAbstractList::MouseMove(TShiftState AShift, int32_t X, int32_t Y) {
  // A pending gesture shows its ghost once the mouse leaves the press.
  if (TimerSuppression->Enabled() && (FListModeState == AvecSuppression || FListModeState == AvecDeplacement)) {
    const plat::Point ecran = ClientToScreen({X, Y});
    const plat::Point depart = TimerSuppression->PointInitial;
    // The ghost appears early when the mouse goes more than 5 pixels along either axis: 5 is not
    // enough, 6 is. Screen coordinates are compared, as the press was stored that way.
    if (std::abs(ecran.X - depart.X) > 5 || std::abs(ecran.Y - depart.Y) > 5) AfficherFantome(TimerSuppression.get());
  }
  if (FDragging) {
    if (!Fantome) return;
    if (ShowQrtLigne && SurAccederInfoFantome) {
      const TListCoord cell = MouseCoord(X, Y);
      // The text is asked for again only when the mouse enters another cell; the colours and
      // position are refreshed at every move.
      if (!(cell == FDerniereCelluleFantome)) {
        FDerniereCelluleFantome = cell;
        Fantome->Cacher();
        Chaine texte = SurAccederInfoFantome(this, cell.X, cell.Y);
        // An empty text is replaced by spaces so that the ghost keeps a visible width.
        Fantome->SetText(texte.empty() ? Chaine(12, u' ') : texte);
        Fantome->Montrer();
      }
      ColorerFantome(ClientToScreen({X, Y}), {X, Y}, Width, Height);
    } else if (!Fantome->Caption.empty()) {
      CouleursFantome();
      Fantome->Invalidate();
      PlacerFantome(ClientToScreen({X, Y}), false);
    }
    return;
  }
  if (FListState == gsColSizing) {
    // The old line has to be erased before FSizingPos changes, or the XOR would leave it on
    // screen.
    if (FLigneTracee) TracerLigneTaille();
    FSizingPos = X + FSizingOfs;
    TracerLigneTaille();
  } else if (FListState == gsRowMoving || FListState == gsColMoving) {
    TListQrTDrawInfo I;
    CalcDrawInfo(I);
    // The point is held inside the client, so a drag beyond the edge still finds the nearest cell.
    const TListCoord c =
        CalcCoordFromPoint(std::clamp(X, 0, std::max(0, I.ListWidth - 1)), std::clamp(Y, 0, std::max(0, I.ListHeight - 1)), I);
    const int32_t candidat = FListState == gsRowMoving ? c.Y : c.X;
    const int32_t fixes = FListState == gsRowMoving ? FFixedRows : FFixedCols;
    const bool fixeDroite = FListState == gsColMoving && candidat >= FColCount - FRightFixedCols;
    // Fixed positions on either side cannot be targets, and a miss gives -1, which falls below the
    // fixed count. The line is erased and redrawn only if the target changed.
    if (candidat >= fixes && !fixeDroite && candidat != FMovePos) {
      if (FLigneTracee) TracerLigneDeplacement();
      FMovePos = candidat;
      TracerLigneDeplacement();
    }
  } else if (MouseCoord(X, Y).X < 0 && FListModeState == 0) {
    // Outside the cells and with no gesture under way, the capture from the press is given up.
    if (MouseCapture()) SetMouseCapture(false);
  }
  TCustomControl::MouseMove(AShift, X, Y);
}

void TQrTCustomAbstractList::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  // A gesture whose ghost never appeared ends silently.
  TimerSuppression->SetEnabled(false);
  if (AButton == mbRight && FDraggingPourQrTHint) {
    SetMouseCapture(false);
    EnleverFantome();
    FDraggingPourQrTHint = false;
    return;
  }
  if (FDragging) {
    // Lowered before the gesture is carried out, so code called from Deplacement or Suppression no
    // longer sees a drag.
    FDragging = false;
    EnleverFantome();
    if (FListModeState == AvecDeplacement) {
      Deplacement(AButton, AShift, X, Y);
    } else if (FListModeState == AvecSuppression) {
      // A row dragged for deletion is deleted when released outside the list; SuppressionSimple
      // accepts any place.
      if (SuppressionSimple || !plat::Rect{0, 0, Width, Height}.Contains(X, Y)) Suppression();
    }
    FListModeState = 0;
  }
  if (FListState == gsColSizing) {
    if (FLigneTracee) TracerLigneTaille();
    TListQrTDrawInfo I;
    CalcDrawInfo(I);
    // Left edge of the sized column, summed from the fixed boundary. With boundary 21 and columns
    // of 64 plus 1, the second visible one starts at 86; a line released at 186 gives a width of
    // 100.
    int32_t gauche = I.FixedBoundaryX;
    for (int32_t i = FTopLeft.X; i < FSizingIndex; ++i) gauche += ColWidths(i) + I.EffectiveHorzLineWidth;
    const int32_t largeur = FSizingPos - gauche;
    FListState = gsNormal;
    // A width of 1 or less is ignored. Otherwise SetColWidths applies the minimum width.
    if (largeur > 1) SetColWidths(FSizingIndex, largeur);
  } else if (FListState == gsRowMoving || FListState == gsColMoving) {
    TerminerDeplacement();
  }
  FListState = gsNormal;
  TCustomControl::MouseUp(AButton, AShift, X, Y);
}

// Deliberately does nothing: OnDblClick is raised from WndProc after the press has been handled,
// so it does not fire here as well.
void TQrTCustomAbstractList::DblClick() {}

void TQrTCustomAbstractList::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TQrTCustomAbstractList::MouseLeave() {
  // A row ghost dragged out of the list stays: outside is where it deletes.
  if (Fantome && !FDragging) EnleverFantome();
  FDraggingPourQrTHint = false;
  if (OnMouseLeave) OnMouseLeave(this);
}

void TQrTCustomAbstractList::FocusGained(plat::WindowId AAvant) {
  TCustomControl::FocusGained(AAvant);
  // The selection is repainted both on gaining and on losing the focus.
  InvalidateListRect(Selection());
}

void TQrTCustomAbstractList::FocusLost() {
  TCustomControl::FocusLost();
  InvalidateListRect(Selection());
  // A ghost that has taken the focus itself must survive; any other visible one is removed with
  // the capture.
  if (Fantome && Fantome->Montre() && !Fantome->Focused()) {
    EnleverFantome();
    if (MouseCapture()) SetMouseCapture(false);
  }
}

void TQrTCustomAbstractList::MenuContextuel(TMessage& AMessage) {
  if (EnConception() || AMessage.Result != 0) return;
  const plat::Point ecran = plat::ParamPoint(AMessage.LParam);
  const plat::Point p = ScreenToClient(ecran);
  // Marked as handled at once; a point outside the client takes it back so that the message can go
  // elsewhere.
  AMessage.Result = 1;
  if (!ClientRect().Contains(p.X, p.Y)) {
    AMessage.Result = 0;
    return;
  }
  bool traite = false;
  // The owner may show a menu of its own and set traite, which stops the default one.
  if (OnContextPopup) OnContextPopup(this, p, traite);
  if (traite) return;
  const TListCoord c = MouseCoord(p.X, p.Y);
  // A menu opens on selected rows alone. A point off the cells gives row -1, which the first test
  // rejects before the unsigned cast.
  if (c.Y < FFixedRows || !LaLigneEstSelectionnee(static_cast<uint32_t>(c.Y - FFixedRows + 1))) return;
  if (PopupMenu) {
    FListModeState = 0;
    PopupMenu->PopupComponent = this;
    PopupMenu->Popup(ecran.X, ecran.Y);
  }
}

void TQrTCustomAbstractList::WndProc(TMessage& AMessage) {
  switch (AMessage.Msg) {
    case WM_HSCROLL:
    case WM_VSCROLL:
      // While a cell is being edited the bars are ignored, since scrolling would move the cell
      // away from its entry field.
      if (FEnEdition) return;
      // The low word of WParam is the scroll code and the next 16 bits the thumb position, which
      // fits because the scale ends at 32767.
      ModifyScrollBar(AMessage.Msg == WM_HSCROLL ? plat::kScrollHorz : plat::kScrollVert,
                      static_cast<uint16_t>(AMessage.WParam & 0xFFFF), static_cast<int32_t>((AMessage.WParam >> 16) & 0xFFFF));
      // Any ghost goes, and what the scroll uncovered is painted now.
      DetruireFantome();
      if (HandleAllocated()) Fenetres()->Update(Handle());
      return;
    case WM_MOUSEWHEEL: {
      // The amount is a signed 16-bit value in the high word; without the cast, 0xFF88 would read
      // as 65416 instead of -120 and scrolling down would go up.
      const auto delta = static_cast<int16_t>((AMessage.WParam >> 16) & 0xFFFF);
      AMessage.Result = (delta < 0 ? DoMouseWheelDown() : DoMouseWheelUp()) ? 1 : 0;
      return;
    }
    case WM_NCHITTEST:
      // Kept for WM_SETCURSOR, which carries no mouse position of its own.
      FHitTest = ScreenToClient(plat::ParamPoint(AMessage.LParam));
      AMessage.Result = plat::kHitClient;
      return;
    case WM_SETCURSOR: {
      int32_t col = 0, ligne = 0;
      // The sizing cursor stays during the drag, even when the mouse is no longer over a border.
      if (FListState == gsColSizing || ZoneRedimensionnement(FHitTest.X, FHitTest.Y, col, ligne)) {
        if (Fenetres()) Fenetres()->SetCursor(crHSplit);
        AMessage.Result = 1;
        return;
      }
      break;
    }
    case WM_CONTEXTMENU:
      MenuContextuel(AMessage);
      return;
    case WM_RBUTTONUP: {
      // The release of the right button asks for the context menu, at the
      // mouse on the desktop, as the system's default handling does.
      TCustomControl::WndProc(AMessage);
      const plat::Point p = ClientToScreen(plat::ParamPoint(AMessage.LParam));
      (void)Perform(WM_CONTEXTMENU, static_cast<intptr_t>(Handle()), plat::PointParam(p.X, p.Y));
      return;
    }
    case WM_LBUTTONDBLCLK:
      TCustomControl::WndProc(AMessage);
      // Raised after the base handling, so the press has already selected the row or opened the
      // edit.
      if (OnDblClick) OnDblClick(this);
      return;
    default:
      break;
  }
  TCustomControl::WndProc(AMessage);
}

// --- In-cell editing ---

TListCoord TQrTCustomAbstractList::OffsetCreation(TypeToucheDeValidation T) {
  // After a creation entry, Enter goes one column to the right and the other keys stay on the
  // cell.
  return T == TypeToucheDeValidation::tvRetour ? TListCoord{1, 0} : TListCoord{0, 0};
}

TListCoord TQrTCustomAbstractList::OffsetModification(TypeToucheDeValidation T) {
  using enum TypeToucheDeValidation;
  // Each key becomes a step in columns and rows: Enter and the downward keys go to the next row,
  // Tab and End to the next column, and their opposites go back.
  switch (T) {
    case tvRetour:
    case tvFlecheBas:
    case tvPageBas: return {0, 1};
    case tvFlecheHaut:
    case tvPageHaut: return {0, -1};
    case tvTabulationAvant:
    case tvFin:
    case tvFlecheDroite: return {1, 0};
    case tvTabulationArriere:
    case tvDebut:
    case tvFlecheGauche: return {-1, 0};
    default: return {0, 0};
  }
}

TListCoord TQrTCustomAbstractList::ContinuationParDefaut(TypeToucheDeValidation T) const {
  // The mode must match exactly; outside creation and modification there is no step.
  if (FListModeState == AvecCreation) return OffsetCreation(T);
  if (FListModeState == AvecModification) return OffsetModification(T);
  return {0, 0};
}

void TQrTCustomAbstractList::DesactiverHintStandard() {
  // The flag makes repeated calls harmless. A second pass would save the ShowHint already set to
  // false, and ReactiverHintStandard could not restore the real value.
  if (FHintDesactive) return;
  FHintDesactive = true;
  FSauveShowHint = ShowHint;
  ShowHint = false;
  Hint.clear();
  ApplicationUi().CancelHint();
}

void TQrTCustomAbstractList::ReactiverHintStandard() {
  if (!FHintDesactive) return;
  FHintDesactive = false;
  ShowHint = FSauveShowHint;
}

// goEditing and goRangeSelect are swapped as a pair, here and in FinirGeste, so that just one of
// them is active.
void TQrTCustomAbstractList::CommencerGeste(TListQrTModeState AMode) {
  FListModeState = AMode;
  FOptions = static_cast<TListOptions>((FOptions & ~goRangeSelect) | goEditing);
}

void TQrTCustomAbstractList::FinirGeste() {
  FListModeState = 0;
  FOptions = static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect);
}

void TQrTCustomAbstractList::EffacerCellule(int32_t ACol, int32_t ARow) {
  if (!HandleAllocated()) return;
  // Pending painting is flushed first, otherwise it could redraw the cell over the blank. This
  // touches the screen alone; the next repaint brings the content back.
  Fenetres()->Update(Handle());
  if (plat::Canvas* c = CanvasHorsPeinture()) {
    const TColor sauve = c->BrushColor;
    c->Brush = plat::kBrushSolid;
    c->BrushColor = 0xFFFFFF;
    c->FillRect(CellRect(ACol, ARow));
    c->BrushColor = sauve;
  }
}

// Selects the row without going through RequeteSelection, which would refuse while an edit is
// under way. ARow must be a data row.
void TQrTCustomAbstractList::SelectionnerSeule(int32_t ARow) {
  RemplacerSelection({static_cast<uint32_t>(ARow - FFixedRows + 1)});
}

void TQrTCustomAbstractList::DebuterCreation(const TListCoord& ACell) {
  // A refused creation is treated as an ordinary click.
  if (!RequeteCreation(ACell)) {
    Click();
    return;
  }
  GesteCreation(ACell);
}

void TQrTCustomAbstractList::GesteCreation(const TListCoord& ACell) {
  // The row being created does not exist yet, so the selection is emptied. The mode is set before
  // MoveCurrent so that whatever it calls already sees a creation.
  RemplacerSelection({});
  CommencerGeste(AvecCreation);
  MoveCurrent(ACell.X, ACell.Y, true, false);
  Click();
}

void TQrTCustomAbstractList::DebuterModification(const TListCoord& ACell) {
  if (!RequeteModification(ACell)) {
    DblClick();
    return;
  }
  // Modification is called before the cell is made current and the mode is set. The mode returns
  // to 0 at the end, while goEditing stays set until a later press or gesture changes it.
  Modification();
  GesteModification(ACell);
  FListModeState = 0;
  DblClick();
}

void TQrTCustomAbstractList::GesteModification(const TListCoord& ACell) {
  // The row is brought into view last, once it is the selected one.
  CommencerGeste(AvecModification);
  SelectionnerSeule(ACell.Y);
  MoveCurrent(ACell.X, ACell.Y, true, false);
  AfficherLigneSelectionnee();
}

// --- Drag gestures ---

void TQrTCustomAbstractList::EnleverFantome() {
  DetruireFantome();
  ReactiverHintStandard();
}

void TQrTCustomAbstractList::PreparerGeste(TListQrTModeState AMode, int32_t X, int32_t Y, const TListCoord& ACell,
                                           uint32_t ADelai) {
  // Stores what the gesture needs and starts the delay. Nothing visible happens yet: the ghost
  // comes from the timer or from MouseMove, whichever is first, and MouseUp cancels both.
  FListModeState = AMode;
  TimerSuppression->SetEnabled(false);
  // Kept in screen coordinates, which is also where the ghost is placed.
  TimerSuppression->PointInitial = ClientToScreen({X, Y});
  TimerSuppression->CelluleInitiale = ACell;
  FDerniereCelluleFantome = ACell;
  TimerSuppression->SetOnTimer([this](TObject* ASender) { AfficherFantome(ASender); });
  TimerSuppression->SetInterval(ADelai);
  TimerSuppression->SetEnabled(true);
}

void TQrTCustomAbstractList::AccederCouleursFantomeParDefaut(TColor& CouleurFond, TColor& CouleurForme) const {
  CouleurForme = clWhite;
  plat::Point souris = TimerSuppression->PointInitial;
  // The colour follows the mouse's present position; without a window the place of the press is
  // used.
  if (HandleAllocated()) souris = Fenetres()->CursorPos();
  const plat::Point p = ScreenToClient(souris);
  // The background changes once the mouse leaves the list, and differs there between a move and a
  // deletion, which shows what a release would do.
  if (ClientRect().Contains(p.X, p.Y))
    CouleurFond = 0x800000;
  else
    CouleurFond = FListModeState == AvecDeplacement ? TColor(0x8000) : TColor(255);
}

void TQrTCustomAbstractList::CouleursFantome() {
  TColor fond = 0, forme = 0;
  if (SurAccederCouleursFantome)
    SurAccederCouleursFantome(this, fond, forme);
  else
    AccederCouleursFantomeParDefaut(fond, forme);
  Fantome->Color = fond;
  Fantome->Font.FontColor = forme;
}

void TQrTCustomAbstractList::AfficherFantome(TObject*) {
  // Disarmed first, because MouseMove may have called this before the delay ran out; the tick
  // would otherwise start the gesture again.
  TimerSuppression->SetEnabled(false);
  const TListCoord cell = TimerSuppression->CelluleInitiale;
  // Permission is asked when the drag really begins, not at the press. On a refusal FDragging
  // stays false, so MouseUp carries out nothing.
  const bool accepte = (FListModeState == AvecSuppression && RequeteSuppression(cell)) ||
                       (FListModeState == AvecDeplacement && RequeteDeplacement(cell));
  if (accepte) {
    DesactiverHintStandard();
    FDragging = true;
    CreerFantomeListe(this);
    Chaine texte = SurAccederInfoFantome ? SurAccederInfoFantome(this, cell.X, cell.Y) : Chaine();
    Fantome->SetText(texte.empty() ? Chaine(12, u' ') : texte);
    const plat::Point p = TimerSuppression->PointInitial;
    // With ShowQrtLigne and an information handler the ghost is placed and coloured by
    // ColorerFantome; otherwise the colours are chosen here and it is placed at the press.
    if (ShowQrtLigne && SurAccederInfoFantome) {
      ColorerFantome(p, ScreenToClient(p), Width, Height);
    } else {
      CouleursFantome();
      PlacerFantome(p, false);
    }
    Fantome->Montrer();
  }
  // The timer's work is done: it stays disarmed until the next press.
  TimerSuppression->SetOnTimer(nullptr);
}
