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
  int32_t FNumeroColonne = 0;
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

  // Forwarded to the inner list (the rest through Liste()).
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
  int32_t LargeurTotale() const { return FQrTStringList->LargeurTotale(); }
  int32_t TotalColCount() const { return FQrTStringList->TotalColCount(); }

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  // Lays out the bar, the list and the cursors (making their windows once
  // the wrapper has its own).
  void Disposer();

 private:
  friend class TCurseurTri;
  // A cursor's column changed (or it was double-clicked, AInversion set).
  void ResoudreChangement(TCurseurTri& ACurseur, bool AInversion, int32_t ANouvelle, int32_t AAncienne);

  TypeTrisChanges FTrisChanges = 0;
  int32_t FNombreTris = -1;
  TPossede<TQrTPanel> FPanelTri;
  TPossede<TQrTStringList> FQrTStringList;
  TPossede<TCurseurTri> FTri[2];
  bool FInversion = false;
};
