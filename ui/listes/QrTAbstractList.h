// The grid list: the owner-drawn list of rows and columns under every list
// of the client. It holds no cell data: it knows its counts, its extents and
// its selection, asks its owner through request events before it selects,
// creates, modifies, moves or deletes, and paints its rows by walking the
// owner's data in step with them (`SurAccederAuPremier`, `SurAvancer`).
//
// Rows 0 .. FixedRows - 1 are title rows; with `AvecCreation` the last of
// them is the creation row. Columns 0 .. FixedCols - 1 are fixed on the
// left, the last `RightFixedCols` on the right; the columns between scroll
// horizontally and the rows from `FixedRows` on vertically. A data row is
// numbered from 1 (data row n is grid row n + FixedRows - 1) and 0 stands
// for the creation row: selections, `InitialiserNombreLignes` and the
// type-ahead result use these numbers.
//
// Extents. Column widths and row heights are kept in arrays that exist
// only once an extent differs from the default: element 0 holds the count,
// elements 1..n the extents; a position without an element reads the
// default; a new default drops the array.
//
// Geometry (`CalcDrawInfo`, `CalcCoordFromPoint`, `BoxRect`) is in client
// pixels. The setters may leave every column fixed (`FixedCols` +
// `RightFixedCols` = `ColCount`): geometry, painting, keys and scrolling
// then work without a scrollable column (a scroll range without scrollable
// cells gives position 0).
//
// Scrolling moves the pixels of the window when less than a page moves and
// repaints only the uncovered strip; the window's own scroll bars run on a
// 0 .. 32767 scale, except a single-column list's horizontal bar, which
// scrolls in pixels.
//
// Errors are `EInvalidListOperation` with fixed French texts.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/object/Possede.h"
#include "foundation/text/ListeChainee.h"
#include "platform/exception/Exception.h"
#include "ui/base/Menus.h"
#include "ui/base/Panels.h"
#include "ui/base/Timer.h"
#include "ui/dessin/PanelsQrT.h"

class TGraphic;
class TQrTStringList;
enum class TypeToucheDeValidation : uint8_t;

class EInvalidListOperation : public Exception {
 public:
  using Exception::Exception;
};

inline constexpr char16_t KIndexGrilleHorsLimites[] = u"Index de grille hors limites";
inline constexpr char16_t KTropDeLignesSupprimees[] = u"Trop de lignes ou colonnes supprimées";
inline constexpr char16_t KGrilleTropGrande[] = u"Grille trop grande pour l'opération";
inline constexpr char16_t KIndiceGrilleHorsLimites[] = u"Indice de grille hors limites";
inline constexpr char16_t KColonnesFixesTropNombreuses[] =
    u"Le nombre de colonnes fixes doit être inférieur au nombre de colonnes";
inline constexpr char16_t KLignesFixesTropNombreuses[] =
    u"Le nombre de lignes fixes doit être inférieur au nombre de lignes";

struct TListCoord {
  int32_t X = 0, Y = 0;
  friend bool operator==(const TListCoord&, const TListCoord&) = default;
};

struct TListRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  TListCoord TopLeft() const { return {Left, Top}; }
  TListCoord BottomRight() const { return {Right, Bottom}; }
  friend bool operator==(const TListRect&, const TListRect&) = default;
};

enum TListState : uint8_t { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

// Grid options, bits 0 to 11 of 16.
enum TListOption : uint16_t {
  goFixedVertLine = 1 << 0,
  goFixedHorzLine = 1 << 1,
  goVertLine = 1 << 2,
  goHorzLine = 1 << 3,
  goRangeSelect = 1 << 4,
  goRowSizing = 1 << 5,
  goColSizing = 1 << 6,
  goRowMoving = 1 << 7,
  goColMoving = 1 << 8,
  goEditing = 1 << 9,
  goTabs = 1 << 10,
  goThumbTracking = 1 << 11,
};
using TListOptions = uint16_t;

// List options, bits 0 to 6 of a byte.
enum TQrTOption : uint8_t {
  AvecMultiSelec = 1 << 0,
  AvecCreation = 1 << 1,
  AvecSuppression = 1 << 2,
  AvecModification = 1 << 3,
  SansSelection = 1 << 4,
  AvecToggle = 1 << 5,
  AvecDeplacement = 1 << 6,
};
using TQrTOptions = uint8_t;
// The gesture in progress: one of AvecCreation, AvecModification,
// AvecSuppression, AvecDeplacement, or none.
using TListQrTModeState = TQrTOptions;

enum TListQrTDrawStateFlag : uint8_t { gdSelected = 1, gdFixed = 2 };
using TListQrTDrawState = uint8_t;

enum TCreateBitmap : uint8_t { cbNone, cbIndicators, cbPlus, cbCustom };
enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

using TIntArray = std::vector<int32_t>;
using PIntArray = TIntArray*;

struct TListQrTDrawInfo {
  // The gap after each column: the vertical lines' width (the name is kept
  // as the list's other units know it).
  int32_t EffectiveHorzLineWidth = 0;
  // The gap after each row: the horizontal lines' width.
  int32_t EffectiveVertLineWidth = 0;
  int32_t FixedBoundaryX = 0, FixedBoundaryY = 0;
  int32_t ListBoundaryX = 0, ListBoundaryY = 0;
  int32_t CoinFixeDroitX = 0, CoinFixeDroitY = 0;
  int32_t ListHeight = 0, ListWidth = 0;
  int32_t LastFullVisibleCol = 0, LastFullVisibleRow = 0;
  int32_t FullVisBoundaryX = 0, FullVisBoundaryY = 0;
};
static_assert(sizeof(TListQrTDrawInfo) == 14 * sizeof(int32_t));

// The delay timer of a pending mouse gesture, with the press it started from.
class TListTimer : public TTimer {
 public:
  plat::Point PointInitial;
  TListCoord CelluleInitiale;
};

// Events (their rules are with the operations that fire them).
using TRequeteEvent = std::function<bool(TObject* Sender, const TListCoord& Cellule)>;
using TCreationEvent = std::function<bool(TObject* Sender)>;
using TColEvent = std::function<void(TObject* Sender)>;
using TSelectEvent = std::function<void(TObject* Sender)>;
using TDeplacementEvent = std::function<void(TObject* Sender, TMouseButton, TShiftState, int32_t X, int32_t Y)>;
using TChaineEvent = std::function<Chaine(TObject* Sender, int32_t ACol, int32_t ARow)>;
using TColorEvent = std::function<void(TObject* Sender, TColor& CouleurFond, TColor& CouleurForme)>;
using TParseurEvent = std::function<int32_t(TObject* Sender, const Chaine& Chaine)>;
using TQrTContinuerEditionProc = std::function<void(TQrTStringList* Sender, const TListCoord& Cellule,
                                                    TypeToucheDeValidation ToucheFinale, TListCoord& OffsetSuivant)>;
using TQrTTerminerEditionProc = std::function<void(TQrTStringList* Sender)>;
using TQrTTerminerCreationProc = std::function<bool(TQrTStringList* Sender)>;
using TSizeEvent = std::function<void(TObject* Sender, int32_t Numero)>;
using THintEvent = std::function<Chaine(TObject* Sender, int32_t ACol, int32_t ARow)>;
using TOffSetColEvent = std::function<void(TObject* Sender, int32_t ColOffSet)>;
using TMovedEvent = std::function<void(TObject* Sender, int32_t FromIndex, int32_t ToIndex)>;
using TQrTDrawCellEvent =
    std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, plat::Rect& Rect, TListQrTDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, bool& CanSelect)>;
using TCountEvent = std::function<void(TObject* Sender)>;
using TTopLeftEvent = std::function<void(TObject* Sender, const TListCoord& OldTopLeft, const TListCoord& NewTopLeft)>;
using TContextPopupEvent = std::function<void(TObject* Sender, plat::Point MousePos, bool& Handled)>;

// The horizontal-split cursor (the system's), over a column's title edge.
inline constexpr TCursor crHSplit = -14;

// Window messages of the list beyond the toolkit's.
enum : uint32_t { WM_HSCROLL = 0x0114, WM_VSCROLL = 0x0115, WM_CONTEXTMENU = 0x007B, WM_NCHITTEST = 0x0084 };
// What the list asks of the dialog manager (`GetDlgCode`).
enum : uint32_t { DLGC_WANTARROWS = 1, DLGC_WANTTAB = 2, DLGC_WANTCHARS = 0x80 };

class TQrTCustomAbstractList : public TCustomControl {
 public:
  TQrTCustomAbstractList();
  ~TQrTCustomAbstractList() override;
  // The canvas of the paint in progress (what the owner draws cells on).
  using TCustomControl::Canvas;

  // Geometry.
  void CalcFixedInfo(TListQrTDrawInfo& DrawInfo) const;
  void CalcDrawInfo(TListQrTDrawInfo& DrawInfo) const;
  TListCoord CalcCoordFromPoint(int32_t X, int32_t Y, const TListQrTDrawInfo& DrawInfo) const;
  TListCoord MouseCoord(int32_t X, int32_t Y) const;
  void MouseToCell(int32_t X, int32_t Y, int32_t& ACol, int32_t& ARow) const;
  plat::Rect BoxRect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) const;
  plat::Rect CellRect(int32_t ACol, int32_t ARow) const { return BoxRect(ACol, ARow, ACol, ARow); }
  plat::Rect CellScreenRect(int32_t ACol, int32_t ARow) const;
  void InitialiserNombreLignes(int32_t NombreLignes, int32_t ModeAffichage, int32_t APremiereLigne);
  void InvalidateRow(int32_t ARow);
  void InvalidateCol(int32_t ACol);
  void InvalidateCell(int32_t ACol, int32_t ARow);
  static TControl* GetOwnerForm(TObject* ASender);

  // Counts and extents.
  int32_t ColCount() const { return FColCount; }
  void SetColCount(int32_t AValue);
  int32_t RowCount() const { return FRowCount; }
  void SetRowCount(int32_t AValue);
  int32_t FixedCols() const { return FFixedCols; }
  void SetFixedCols(int32_t AValue);
  int32_t RightFixedCols() const { return FRightFixedCols; }
  void SetRightFixedCols(int32_t AValue);
  int32_t FixedRows() const { return FFixedRows; }
  void SetFixedRows(int32_t AValue);
  int32_t ColWidths(int32_t AIndex) const;
  void SetColWidths(int32_t AIndex, int32_t AValue);
  int32_t RowHeights(int32_t AIndex) const;
  void SetRowHeights(int32_t AIndex, int32_t AValue);
  bool TabStops(int32_t AIndex) const;
  int32_t DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int32_t AValue);
  int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int32_t AValue);
  int32_t DefaultMinColWidth() const { return FDefaultMinColWidth; }
  void SetDefaultMinColWidth(int32_t AValue);
  // Whether the extents arrays exist (they appear when an extent is set).
  bool ColWidthsStockees() const { return FColWidths.has_value(); }
  bool RowHeightsStockees() const { return FRowHeights.has_value(); }

  // Look and options.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle AValue);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle AValue);
  TScrollStyle ScrollState() const { return FScrollState; }
  int32_t ListLineWidth() const { return FListLineWidth; }
  void SetListLineWidth(int32_t AValue);
  TColor FixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor AValue);
  TColor CreateColor() const { return FCreateColor; }
  void SetCreateColor(TColor AValue);
  TCreateBitmap CreateBitmap() const { return FCreateBitmap; }
  void SetCreateBitmap(TCreateBitmap AValue);
  TGraphic* CustomCreateBitmap = nullptr;  // not owned
  TListOptions Options() const { return FOptions; }
  void SetOptions(TListOptions AValue);
  TQrTOptions QrTOptions() const { return FQrTOptions; }
  void SetQrTOptions(TQrTOptions AValue);
  bool DefaulTQrTDrawing = true;
  bool Editable = true;
  bool ShowQrTHint = false;
  bool ShowQrtLigne = false;
  bool EffacerSurEdition = true;
  bool EditerAuPlusProche = false;
  bool SuppressionSimple = false;
  bool SuppressionClavier() const { return FSuppressionClavier; }
  bool Ctl3D = true;
  int32_t VisibleColCount() const;
  int32_t VisibleRowCount() const;
  int32_t ListWidth() const;
  int32_t ListHeight() const;

  // The skinned colours: read and written only in a skinned list.
  bool EstMVSkinListe = false;
  TColor CouleurSelection() const { return EstMVSkinListe ? FCouleurSelection : clHighlight; }
  void SetCouleurSelection(TColor A) { SiSkinne(FCouleurSelection, A); }
  TColor CouleurHorsListe() const { return EstMVSkinListe ? FCouleurHorsListe : Color; }
  void SetCouleurHorsListe(TColor A) { SiSkinne(FCouleurHorsListe, A); }
  TColor CouleurTrait() const { return EstMVSkinListe ? FCouleurTrait : clSilver; }
  void SetCouleurTrait(TColor A) { SiSkinne(FCouleurTrait, A); }
  TColor CouleurTraitFixe() const { return EstMVSkinListe ? FCouleurTraitFixe : clBlack; }
  void SetCouleurTraitFixe(TColor A) { SiSkinne(FCouleurTraitFixe, A); }
  TColor CouleurFontFixe() const { return EstMVSkinListe ? FCouleurFontFixe : Font.FontColor; }
  void SetCouleurFontFixe(TColor A) { SiSkinne(FCouleurFontFixe, A); }
  TColor CouleurFontCreation() const { return EstMVSkinListe ? FCouleurFontCreation : Font.FontColor; }
  void SetCouleurFontCreation(TColor A) { SiSkinne(FCouleurFontCreation, A); }
  Chaine LibelleCreationCourt, LibelleCreationLong;
  TObject* InfosAffichage = nullptr;  // the owner's; never read here
  // The first owner up the ownership chain that is a form or a frame of
  // the toolkit; nil when none.
  TControl* OwnerForm() const;
  TPopupMenu* PopupMenu = nullptr;  // not owned

  // Current cell, top-left, range.
  int32_t Col() const { return FCurrent.X; }
  void SetCol(int32_t AValue);
  int32_t Row() const { return FCurrent.Y; }
  void SetRow(int32_t AValue);
  int32_t LeftCol() const { return FTopLeft.X; }
  void SetLeftCol(int32_t AValue);
  int32_t TopRow() const { return FTopLeft.Y; }
  void SetTopRow(int32_t AValue);
  TListRect Selection() const;
  void SetSelection(const TListRect& AValue);
  TListCoord Anchor() const { return FAnchor; }
  TListState ListState() const { return FListState; }
  TListQrTModeState ModeState() const { return FListModeState; }
  plat::Point CellEnEdition() const { return FCellEnEdition; }
  bool EnEdition() const { return FEnEdition; }
  // The cell being modified (never one of a creation).
  bool IsCellEnEdition(int32_t ACellX, int32_t ACellY) const {
    return FCellEnEdition.X == ACellX && FCellEnEdition.Y == ACellY && ACellX >= 0;
  }
  // From the start of an edit gesture until its first edit procedure
  // returns, and again around each following one.
  bool EnEditionDirecte = false;
  // The default continuation of an entry ended by that key, and its two
  // halves: (columns, rows) to the next cell.
  TListCoord ContinuationParDefaut(TypeToucheDeValidation AToucheFinale) const;
  static TListCoord OffsetCreation(TypeToucheDeValidation AToucheFinale);
  static TListCoord OffsetModification(TypeToucheDeValidation AToucheFinale);
  // The standard hints off around a ghost or an edit (ShowHint saved and
  // cleared, the hint text emptied, a shown hint cancelled), and back on
  // when they were switched off.
  void DesactiverHintStandard();
  void ReactiverHintStandard();
  // The drag gestures: the timer's handler that shows the row ghost of the
  // pending gesture, and the ghost's colours when its owner gives none.
  void AfficherFantome(TObject* Sender);
  void AccederCouleursFantomeParDefaut(TColor& CouleurFond, TColor& CouleurForme) const;
  // A row ghost follows the mouse; a title bubble follows the mouse.
  bool Dragging() const { return FDragging; }
  bool DraggingPourQrTHint() const { return FDraggingPourQrTHint; }
  int32_t ColOffset() const { return FColOffset; }
  const Chaine& ChaineParseur() const { return FChaineParseur; }
  // The clock of the type-ahead (days); the system's unless a test sets one.
  std::function<double()> Horloge;

  // Scrolling.
  void ClampInView(const TListCoord& Coord);
  void ModifyScrollBar(plat::ScrollBarKind ScrollBar, uint16_t ScrollCode, int32_t Pos);
  bool DoMouseWheelDown();
  bool DoMouseWheelUp();

  // Selection.
  const EnsembleCardinal& LignesSelectionnees() const { return FTableSelection; }
  int32_t NombreLignesSelectionnees() const { return FTableSelection.Count(); }
  bool AjouterSelection(uint32_t NoLigne) { return FTableSelection.Ajouter(NoLigne); }
  bool EnleverSelection(uint32_t NoLigne) { return FTableSelection.Enlever(NoLigne); }
  bool LaLigneEstSelectionnee(uint32_t NumeroLigne) const;
  uint32_t LigneSelectionnee(int32_t I) const;
  void DeselectionnerLignes() { FTableSelection.Vider(); }
  void DeselectionnerTout() { RemplacerSelection({}); }
  void AfficherLigneSelectionnee();
  // What the list asks of the dialog manager.
  uint32_t GetDlgCode() const;
  bool WantsKey(uint32_t AKey) const override;
  bool WantsChars() const override { return GetDlgCode() & DLGC_WANTCHARS; }

  // Requests and operations (in the order of the class's virtual table).
  virtual bool EditionPossible() const { return (FQrTOptions & (AvecCreation | AvecModification)) != 0; }
  virtual void RowCountChanged() = 0;
  virtual bool Creation() { return SurCreation ? SurCreation(this) : false; }
  virtual void Modification() {
    if (SurModification) SurModification(this);
  }
  virtual void Suppression() {
    if (SurSuppression) SurSuppression(this);
  }
  virtual void Deplacement(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    if (SurDeplacement) SurDeplacement(this, Button, Shift, X, Y);
  }
  virtual bool RequeteSuppression(const TListCoord& Cellule);
  virtual bool RequeteDeplacement(const TListCoord& Cellule);
  virtual bool RequeteSelection(const TListCoord& Cellule);
  virtual bool RequeteCreation(const TListCoord& Cellule);
  virtual bool RequeteModification(const TListCoord& Cellule);
  virtual void PreTopLeftChanged(const TListCoord&, const TListCoord&) {}
  virtual void ContinuerEdition(const TListCoord& Cellule, TypeToucheDeValidation ToucheFinale,
                                TListCoord& OffsetSuivant) = 0;
  virtual void TerminerEdition() = 0;
  virtual bool TerminerCreation() = 0;
  virtual void AdjustSize(int32_t Position, int32_t Amount, bool Rows);
  virtual bool CanEditAcceptKey(char16_t) const { return true; }
  virtual bool CanListAcceptKey(uint16_t) const { return true; }
  virtual bool CanEditModify() const { return true; }
  virtual int32_t GetEditLimit() const { return 0; }
  virtual void ColumnMoved(int32_t FromIndex, int32_t ToIndex) = 0;
  virtual void RowMoved(int32_t, int32_t) {}
  virtual void DrawCell(int32_t ACol, int32_t ARow, TListQrTDrawState State, plat::Rect& ARect) = 0;
  virtual bool SelectCell(int32_t, int32_t) { return true; }
  virtual void SizeChanged(int32_t, int32_t) {}
  virtual void TopLeftChanged() {}
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  // Runs the edit procedure of a named column on a cell.
  virtual void AppliquerProcedureEdition(TObject* AColonne, int32_t ACol, int32_t ARow, bool& AContinuerEdition,
                                         TypeToucheDeValidation& AToucheFinale) = 0;

  // Events.
  TRequeteEvent SurRequeteSelection, SurRequeteSuppression, SurRequeteDeplacement, SurRequeteModification,
      SurRequeteCreation;
  TCreationEvent SurCreation;
  TColEvent SurModification;
  TSelectEvent SurSuppression;
  TDeplacementEvent SurDeplacement;
  TSelectEvent SurSauverPointeurs, SurRestaurerPointeurs;
  TRequeteEvent SurAccederAuPremier, SurAvancer;
  TSelectEvent SurAfficherInfos;
  TChaineEvent SurAccederInfoFantome;
  TColorEvent SurAccederCouleursFantome;
  TParseurEvent SurParseur;
  TQrTContinuerEditionProc SurContinuerEdition;
  TQrTTerminerEditionProc SurTerminerEdition;
  TQrTTerminerCreationProc SurTerminerCreation;
  TSizeEvent SurTailleColonneChangee;
  TSelectEvent OnColWidthsChanged, OnRowHeightsChanged;
  THintEvent OnQrTHint;
  TNotifyEvent OnMouseEnter, OnMouseLeave;
  TOffSetColEvent OnColOffSetChange;
  TSelectEvent SurSelection;
  TContextPopupEvent OnContextPopup;

  void WndProc(TMessage& AMessage) override;
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  // Window creation parameters: the window system's styles of the list.
  uint32_t StyleFenetre() const override;
  // Puts the window's scroll ranges and positions in step with the list.
  void UpdateScrollRange();

 protected:
  void Paint() override;
  void KeyDown(uint16_t& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState AShift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void FocusGained(plat::WindowId AAvant) override;
  void FocusLost() override;
  void DblClick() override;
  // The current cell moves (the anchor too unless AMoveAnchor is False with
  // goRangeSelect); AShow brings it into view.
  void MoveCurrent(int32_t ACol, int32_t ARow, bool AMoveAnchor, bool AShow);
  void MoveTopLeft(int32_t ALeft, int32_t ATop);
  // Replaces the selection, repaints the rows whose membership changed,
  // fires SurSelection then SurAfficherInfos.
  void RemplacerSelection(const EnsembleCardinal& ANouvelle);
  void SelectionnerUneLigne(int32_t ACol, int32_t ARow);
  void BasculerLigne(int32_t ACol, int32_t ARow);
  void SelectionnerPlage(int32_t ACol, int32_t ARow);
  void Initialiser();
  TListCoord CalcMaxTopLeft(const TListCoord& Coord, const TListQrTDrawInfo& DrawInfo) const;
  bool EnDehorsDesLimites(int32_t ACol, int32_t ARow) const;
  bool EtatListeEnEdition() const { return FEnEdition; }
  bool FEnEdition = false;
  plat::Point FCellEnEdition{-1, -1};
  TListQrTModeState FListModeState = 0;
  TPossede<TListTimer> TimerSuppression;
  // The marks of the creation row for the current CreateBitmap; nil for
  // cbNone and cbCustom.
  TImageList* MarquesCreation();
  // The edit gestures: a press on the creation row, a double click on a
  // data row. They ask their request first; the overridable halves do
  // the gesture (here the owner takes over: the list has no column of its
  // own to edit).
  void DebuterCreation(const TListCoord& ACell);
  void DebuterModification(const TListCoord& ACell);
  virtual void GesteCreation(const TListCoord& ACell);
  virtual void GesteModification(const TListCoord& ACell);
  // The mode of an edit gesture with goRangeSelect off and goEditing on;
  // and back (mode cleared, goEditing off, goRangeSelect on).
  void CommencerGeste(TListQrTModeState AMode);
  void FinirGeste();
  // Brings the window up to date and fills the cell in white.
  void EffacerCellule(int32_t ACol, int32_t ARow);
  // Selects that data row alone, without request, with the events.
  void SelectionnerSeule(int32_t ARow);
  bool FHintDesactive = false, FSauveShowHint = false;
  bool FDragging = false, FDraggingPourQrTHint = false;
  // The cell whose text the row ghost shows.
  TListCoord FDerniereCelluleFantome;
  // Arms the pending gesture's timer for a press at (X, Y) on that cell.
  void PreparerGeste(TListQrTModeState AMode, int32_t X, int32_t Y, const TListCoord& ACell, uint32_t ADelai);
  // Destroys the ghost and switches the standard hints back on.
  void EnleverFantome();
  // Gives the ghost its colours: the owner's, else the defaults.
  void CouleursFantome();
  // Named columns. Per column number n (index n; index 0 unused): its
  // element in the order list and in the displayed list. The creation
  // order holds column numbers at positions 1 .. FTotalColCount (index 0
  // unused).
  std::vector<TPT_Element> FTableOrdreColonnes{nullptr}, FTableColonnes{nullptr};
  TPT_Liste FListeOrdreColonnes = nullptr, FListeColonnesAffichees = nullptr;
  TIntArray FTableOrdreCreationColonnes{0};
  int32_t FTotalColCount = 0;

 private:
  template <class T>
  void SiSkinne(T& AChamp, T AValeur) {
    if (EstMVSkinListe) AChamp = AValeur;
  }
  template <class T>
  void Repeindre(T& AChamp, T AValeur);
  void ChangeSize(int32_t NewColCount, int32_t NewRowCount);
  void AppliquerTaille(int32_t AOldCols, int32_t AOldRows);
  void RedimensionnerExtents(std::optional<std::vector<int32_t>>& AExtents, int32_t ANombre, int32_t ADefaut);
  void UpdateScrollPos();
  void ScrollDataInfo(const TListCoord& AOld, const TListQrTDrawInfo& ADrawInfo);
  void InvalidateRect(const plat::Rect& ARect);
  void InvalidateListRect(const TListRect& ARect);
  void RecreerFenetre();
  // Painting.
  void DessinerLignes(const TListQrTDrawInfo& AInfo, TColor ATrait, TColor AFond, bool AVert, bool AHorz,
                      int32_t ACol, int32_t ARow, int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom);
  void DessinerBloc(const TListQrTDrawInfo& AInfo, int32_t ACol, int32_t ARow, int32_t ALeft, int32_t ARight,
                    int32_t ATop, int32_t ABottom, TColor AFond, TListQrTDrawState AEtat, int32_t ADerniereCol);
  void DessinerLibelleCreation(const TListQrTDrawInfo& AInfo);
  // Column sizing and moving.
  bool ZoneRedimensionnement(int32_t X, int32_t Y, int32_t& ACol, int32_t& ALigne) const;
  void TracerLigneTaille();
  void TracerLigneDeplacement();
  plat::Canvas* CanvasHorsPeinture();
  // A device context that draws dotted XOR lines of that width.
  plat::Canvas* CanvasXor(int32_t ALargeur);
  void TerminerDeplacement();
  // Keys after the candidate cell is known (steps 4 to 8 of key down).
  void AppliquerNavigation(TListCoord ANouvelle, TListCoord ANouveauTopLeft, bool ADeplacement, bool AAncre,
                           const TListQrTDrawInfo& AInfo, TShiftState AShift);
  void MenuContextuel(TMessage& AMessage);

  TListCoord FAnchor;
  TBorderStyle FBorderStyle = bsSingle;
  int32_t FColCount = 5;
  std::optional<std::vector<int32_t>> FColWidths;
  std::optional<std::vector<int32_t>> FTabStops;
  TListCoord FCurrent;
  int32_t FDefaultColWidth = 64, FDefaultRowHeight = 24;
  int32_t FFixedCols = 1, FFixedRows = 1;
  TColor FFixedColor = clBtnFace;
  int32_t FListLineWidth = 1;
  TListOptions FOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking;
  int32_t FRowCount = 5;
  std::optional<std::vector<int32_t>> FRowHeights;
  TScrollStyle FScrollBars = ssBoth;
  TListCoord FTopLeft;
  int32_t FSizingIndex = 0, FSizingPos = 0, FSizingOfs = 0;
  int32_t FMoveIndex = 0, FMovePos = 0;
  int32_t FColOffset = 0;
  TPossede<TImageList> FIndicators, FPlus;
  int32_t FDefaultMinColWidth = 5;
  int32_t FRightFixedCols = 0;
  TColor FCreateColor = 0xFFFF80;
  TQrTOptions FQrTOptions = AvecMultiSelec;
  bool FSuppressionClavier = false;
  plat::Point FHitTest;
  TCreateBitmap FCreateBitmap = cbIndicators;
  TScrollStyle FScrollState = ssNone;
  EnsembleCardinal FTableSelection;
  Chaine FChaineParseur;
  double FDerniereModifChaineParseur = 0;
  TColor FCouleurSelection = clHighlight, FCouleurHorsListe = clWindow, FCouleurTrait = clSilver,
         FCouleurTraitFixe = clBlack, FCouleurFontFixe = clBlack, FCouleurFontCreation = clBlack;
  TListState FListState = gsNormal;
  bool FLigneTracee = false;  // a sizing or move line is drawn
  bool FDansPeinture = false;
  // While the scroll ranges are computed: the client as if no bar were shown.
  bool FClientSansBarres = false;
  // The device context of the lines drawn outside a paint.
  std::unique_ptr<plat::Canvas> FContexte;
};

// The owner-drawn layer: the cell events.
class TQrTDrawAbstractList : public TQrTCustomAbstractList {
 public:
  TMovedEvent OnColumnMoved, OnRowMoved;
  TQrTDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TNotifyEvent OnTopLeftChanged;
  TCountEvent OnRowCountChanged;
  TTopLeftEvent OnPreTopLeftChanged;

  void RowCountChanged() override {
    if (OnRowCountChanged) OnRowCountChanged(this);
  }
  void PreTopLeftChanged(const TListCoord& AOld, const TListCoord& ANew) override {
    if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, AOld, ANew);
  }
  void ColumnMoved(int32_t FromIndex, int32_t ToIndex) override {
    if (OnColumnMoved) OnColumnMoved(this, FromIndex, ToIndex);
  }
  void RowMoved(int32_t FromIndex, int32_t ToIndex) override {
    if (OnRowMoved) OnRowMoved(this, FromIndex, ToIndex);
  }
  void DrawCell(int32_t ACol, int32_t ARow, TListQrTDrawState State, plat::Rect& ARect) override {
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, State);
  }
  bool SelectCell(int32_t ACol, int32_t ARow) override {
    bool ok = true;
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, ok);
    return ok;
  }
  void TopLeftChanged() override {
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  }
  virtual int32_t AjouterColonne(TObject* AColonne) = 0;
};
