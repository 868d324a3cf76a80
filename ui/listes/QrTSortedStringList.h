// The sortable list: a grid list with named columns under a thin sort bar
// that holds up to two sort cursors. The user drags a cursor over a column
// title to sort on that column (the first cursor gives the primary sort,
// the second the secondary one); the list does not sort: it tells its
// owner which cursors changed (`SurTrierColonnes`) or that a sort is to be
// inverted (`SurInverserTri`, a cursor dropped back on its column), and the
// owner fills the list again. Everything else is the inner list's
// (`Liste`).
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "ui/base/StdCtrls.h"
#include "ui/dessin/PanelsQrT.h"
#include "ui/listes/QrTStringList.h"

class TQrTSortedStringList;

// A cursor number (1 or 2) and a set of them.
using TypeTris = uint8_t;
using TypeTrisChanges = uint8_t;
constexpr TypeTrisChanges EnsembleTris(TypeTris ATri) { return static_cast<TypeTrisChanges>(1u << ATri); }
using TTrisChangesEvent = std::function<void(TObject* Sender, TypeTrisChanges TrisChanges)>;

class TCurseurTri : public TQrTCustomPanel {
 public:
  // The picture comes from the bitmap resource ARessource.
  TCurseurTri(const Chaine& ARessource, TQrTSortedStringList* AListe, TypeTris ANumeroTri);
  // A cursor freed while dragged gives the pointer back.
  ~TCurseurTri() override;

  TQrTSortedStringList* FQrTSortedStringList;
  TPossede<TImage> FImage;
  TPossede<TLabel> FLabel;
  TypeTris FNumeroTri;
  int32_t LargeurImage = 0, HauteurImage = 0;

  Chaine Libelle() const { return FLabel->Caption; }
  void SetLibelle(const Chaine& ALibelle);
  // The column sorted on (0 for none); a number that is forbidden or not
  // displayed is replaced by the nearest displayed one of the order list.
  int32_t NumeroColonne() const { return FNumeroColonne; }
  void SetNumeroColonne(int32_t ANumero);
  int32_t ColonneInterdite = 0;
  Chaine NomColonne() const;
  void SetNomColonne(const Chaine& ANom);
  bool EnDeplacement() const { return FDragging; }
  // Stands over its column.
  void Placer();

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

 private:
  void Presser(TMouseButton AButton, int32_t X);
  void Bouger(int32_t X);
  void Lacher(int32_t X);
  void DoubleCliquer();
  // The picture's centre held inside the bar; ADefiler scrolls the list
  // one column when it is held at an end.
  int32_t Borner(int32_t ACentre, bool ADefiler);
  // Hides the mouse pointer for a drag, or shows it again.
  void MontrerPointeur(bool AMontrer);
  int32_t FNumeroColonne = 0;
  bool FPointeurCache = false;
  bool FDragging = false;
  int32_t X0 = 0;
};

class TQrTSortedStringList : public TCustomControl {
 public:
  TQrTSortedStringList();
  ~TQrTSortedStringList() override;

  TQrTStringList& Liste() const { return *FQrTStringList; }
  TQrTPanel& PanelTri() const { return *FPanelTri; }
  TCurseurTri& CurseurTri(TypeTris ATri) const { return *FTri[ATri == 2 ? 1 : 0]; }
  int32_t NombreTris() const { return FNombreTris; }
  void SetNombreTris(int32_t ANombre);
  TypeTrisChanges TrisChanges() const { return FTrisChanges; }
  TTrisChangesEvent SurTrierColonnes, SurInverserTri;

// What the wrapper hands to its inner list, unchanged: a method (every
// overload, with its result), a property (its getter and its setter), a
// field (read and written in place).
#define ZV_METHODE_LISTE(Methode)                                                   \
  template <class... A>                                                             \
  decltype(auto) Methode(A&&... AArgs) {                                            \
    return FQrTStringList->Methode(std::forward<A>(AArgs)...);                      \
  }                                                                                 \
  template <class... A>                                                             \
  decltype(auto) Methode(A&&... AArgs) const {                                      \
    return static_cast<const TQrTStringList&>(*FQrTStringList).Methode(std::forward<A>(AArgs)...); \
  }
#define ZV_PROPRIETE_LISTE(Nom) ZV_METHODE_LISTE(Nom) ZV_METHODE_LISTE(Set##Nom)
#define ZV_CHAMP_LISTE(Nom)                              \
  auto& Nom() { return FQrTStringList->Nom; }            \
  const auto& Nom() const { return FQrTStringList->Nom; }

  // The inner list's properties.
  ZV_PROPRIETE_LISTE(BorderStyle)
  ZV_PROPRIETE_LISTE(ColCount)
  ZV_PROPRIETE_LISTE(CreateBitmap)
  ZV_PROPRIETE_LISTE(CreateColor)
  ZV_PROPRIETE_LISTE(DefaultMinColWidth)
  ZV_PROPRIETE_LISTE(DefaultColWidth)
  ZV_PROPRIETE_LISTE(DefaultRowHeight)
  ZV_PROPRIETE_LISTE(QrTOptions)
  ZV_PROPRIETE_LISTE(FixedColor)
  ZV_PROPRIETE_LISTE(FixedCols)
  ZV_PROPRIETE_LISTE(FixedRows)
  ZV_PROPRIETE_LISTE(ListLineWidth)
  ZV_PROPRIETE_LISTE(Options)
  ZV_PROPRIETE_LISTE(RightFixedCols)
  ZV_PROPRIETE_LISTE(RowCount)
  ZV_PROPRIETE_LISTE(ScrollBars)
  ZV_PROPRIETE_LISTE(TopRow)
  ZV_PROPRIETE_LISTE(LeftCol)
  ZV_CHAMP_LISTE(HintCursor)
  ZV_CHAMP_LISTE(DefaulTQrTDrawing)
  ZV_CHAMP_LISTE(Editable)
  ZV_CHAMP_LISTE(ShowQrTHint)
  ZV_CHAMP_LISTE(ShowQrtLigne)
  // The canvas of the inner list's paint in progress.
  ZV_METHODE_LISTE(Canvas)
  ZV_METHODE_LISTE(LargeurTotale)
  ZV_METHODE_LISTE(TotalColCount)
  // The inner list's methods: rows and selection, columns, geometry.
  ZV_METHODE_LISTE(InvalidateRow)
  ZV_METHODE_LISTE(InvalidateCol)
  ZV_METHODE_LISTE(AjouterSelection)
  ZV_METHODE_LISTE(EnleverSelection)
  ZV_METHODE_LISTE(NombreLignesSelectionnees)
  ZV_METHODE_LISTE(AfficherLigneSelectionnee)
  ZV_METHODE_LISTE(InitialiserNombreLignes)
  ZV_METHODE_LISTE(DeselectionnerLignes)
  ZV_METHODE_LISTE(DefinirHintColonne)
  ZV_METHODE_LISTE(AjouterColonne)
  ZV_METHODE_LISTE(SupprimerColonne)
  ZV_METHODE_LISTE(SupprimerColonnes)
  ZV_METHODE_LISTE(DefinirOrdreCreation)
  ZV_METHODE_LISTE(NomColonneALaPosition)
  ZV_METHODE_LISTE(PositionColParNom)
  ZV_METHODE_LISTE(CellRect)
  ZV_METHODE_LISTE(CalcDrawInfo)
  ZV_METHODE_LISTE(CalcCoordFromPoint)
  ZV_METHODE_LISTE(Colonne)
  ZV_METHODE_LISTE(ColonneAfficheeEnPosition)
  ZV_METHODE_LISTE(NumeroColonneAffichee)
  ZV_METHODE_LISTE(NumeroColonneDansOrdre)
  ZV_METHODE_LISTE(NumeroColonneParNom)
  ZV_METHODE_LISTE(PositionDansOrdre)
  ZV_METHODE_LISTE(DeplacerColonneDansOrdre)
  ZV_METHODE_LISTE(LargeurColonne)
  ZV_METHODE_LISTE(DefinirLargeurColonne)
  ZV_METHODE_LISTE(LargeurColonneParNom)
  ZV_METHODE_LISTE(DefinirLargeurColonneParNom)
  ZV_METHODE_LISTE(NomColonne)
  ZV_METHODE_LISTE(NomColonneAffichee)
  ZV_METHODE_LISTE(ColonneAffichee)
  ZV_METHODE_LISTE(ColonneAfficheeParNom)
  ZV_METHODE_LISTE(AfficherColonne)
  ZV_METHODE_LISTE(LaColonneAUnHint)
  ZV_METHODE_LISTE(ColonneDansOrdreCreation)
#undef ZV_CHAMP_LISTE
#undef ZV_PROPRIETE_LISTE
#undef ZV_METHODE_LISTE

  uint32_t DefinirColonne(const Chaine& ANom, int32_t ALargeur, TQrTDrawCellProcObj ADrawCellTitre,
                          TQrTDrawCellProcObj ADrawCellCreation, TQrTDrawCellProcObj ADrawCell,
                          TQrTEditCellProcObj AEdition, const Chaine& ADefaultHintCelluleTitre);
  uint32_t DefinirColonne(const Chaine& ANom, int32_t ALargeur, TQrTDrawCellProc ADrawCellTitre,
                          TQrTDrawCellProc ADrawCellCreation, TQrTDrawCellProc ADrawCell, TQrTEditCellProc AEdition,
                          const Chaine& ADefaultHintCelluleTitre);
  uint32_t DefinirColonne(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM, TQrTDrawCellProc ADrawCellTitre,
                          TQrTDrawCellProc ADrawCellCreation, TQrTDrawCellProc ADrawCell, TQrTEditCellProc AEdition,
                          const Chaine& ADefaultHintCelluleTitre);
  // Hides the wrapper while the inner list applies its columns.
  void ActualiserColonnes();

  // The inner list's events, fired again with the wrapper as Sender (the
  // three editing events with the inner list). An event left unassigned
  // answers for the owner: a request True; SurAccederAuPremier, SurAvancer
  // and SurCreation False; SurParseur -1; SurTerminerCreation True;
  // OnQrTHint an empty text; the ghost's colours and the next cell of an
  // entry are the inner list's defaults. The standard events (OnClick,
  // OnDblClick, OnMouseDown, OnMouseMove, OnMouseUp, OnEnter, OnExit,
  // OnKeyDown, OnKeyPress, OnKeyUp) are the wrapper's own, fired for the
  // inner list too. Assign them here: the inner list's own event fields
  // hold the handlers that fire these.
  TMovedEvent OnColumnMoved, OnRowMoved;
  TSelectEvent OnColWidthsChanged, OnRowHeightsChanged;
  TSizeEvent SurTailleColonneChangee;
  TQrTDrawCellEvent OnDrawCell;
  THintEvent OnQrTHint;
  TNotifyEvent OnMouseEnter, OnMouseLeave, OnTopLeftChanged;
  TTopLeftEvent OnPreTopLeftChanged;
  TCountEvent OnRowCountChanged;
  TSelectCellEvent OnSelectCell;
  TRequeteEvent SurAccederAuPremier, SurAvancer;
  TColorEvent SurAccederCouleursFantome;
  TChaineEvent SurAccederInfoFantome;
  TSelectEvent SurAfficherInfos, SurSauverPointeurs, SurRestaurerPointeurs, SurSelection, SurSuppression;
  TCreationEvent SurCreation;
  TDeplacementEvent SurDeplacement;
  TColEvent SurModification;
  TParseurEvent SurParseur;
  TQrTContinuerEditionProc SurContinuerEdition;
  TQrTTerminerEditionProc SurTerminerEdition;
  TQrTTerminerCreationProc SurTerminerCreation;
  TRequeteEvent SurRequeteCreation, SurRequeteDeplacement, SurRequeteModification, SurRequeteSelection,
      SurRequeteSuppression;

  // The wrapper's look, which the inner list takes as its parent's: its
  // colour, its font (SetFont), its 3D look and its hint switch.
  void SetColor(TColor AColor);
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool ACtl3D);
  void SetShowHint(bool AShowHint);
  // Enables or disables the wrapper and its inner list.
  void SetEnabled(bool AEnabled) override;
  // Repaints the wrapper, the sort bar, both cursors and the inner list.
  void Invalidate();

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void WndProc(TMessage& AMessage) override;
  // Lays out the bar, the list and the cursors (making their windows once
  // the wrapper has its own).
  void Disposer();

 private:
  friend class TCurseurTri;
  // A cursor's column changed (or it was double-clicked, AInversion set).
  void ResoudreChangement(TCurseurTri& ACurseur, bool AInversion, int32_t ANouvelle, int32_t AAncienne);
  // Connects each event of the inner list to the wrapper's event of that
  // name.
  void RelayerEvenements();
  template <class TEvenement, class TClasseListe, class TClasseEnveloppe, class TReponse>
  void Relayer(TEvenement TClasseListe::*AInterne, TEvenement TClasseEnveloppe::*AExterne, TReponse AReponse,
               bool ADisposer = false);
  // Gives the inner list the wrapper's look.
  void TransmettreApparence();

  TypeTrisChanges FTrisChanges = 0;
  int32_t FNombreTris = -1;
  TPossede<TQrTPanel> FPanelTri;
  TPossede<TQrTStringList> FQrTStringList;
  TPossede<TCurseurTri> FTri[2];
  bool FInversion = false;
  bool FCtl3D = true;
};
