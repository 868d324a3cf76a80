// The grid list with named columns: the list the client's screens are built
// on. Its columns are `TInfoColonne` objects that carry a width, a title
// hint and the procedures that draw and edit their cells.
//
// The list keeps two orders of its columns, as doubly linked lists whose
// elements point at the column objects: the preferred order of every column
// (the order list) and the order of the displayed ones (the displayed
// list); grid column i shows the column at position i + 1 of the displayed
// list. A column is numbered from 1 in order of addition; its number is its
// index in the two element tables. The creation order is the sequence of
// column numbers along which the cells of a new line are entered. Column
// groups give several neighbouring columns one common title on a title row.
//
// Thread contract: main thread only.
#pragma once

#include <functional>

#include "foundation/containers/Association.h"
#include "ui/listes/QrTAbstractList.h"

struct T_Element;
struct T_Liste;

// The procedures of a column, in their plain form (a function) and their
// method form (a bound callable).
using TQrTDrawCellProc = void (*)(TQrTStringList* AListe, int32_t ACol, int32_t ARow, plat::Rect& ARect,
                                  TListQrTDrawState AState);
using TQrTDrawCellProcObj =
    std::function<void(TQrTStringList* AListe, int32_t ACol, int32_t ARow, plat::Rect& ARect, TListQrTDrawState)>;
using TQrTEditCellProc = void (*)(TQrTStringList* AListe, int32_t ACol, int32_t ARow,
                                  TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition);
using TQrTEditCellProcObj = std::function<void(TQrTStringList* AListe, int32_t ACol, int32_t ARow,
                                               TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition)>;

class TInfoColonne : public TObject {
 public:
  TInfoColonne(const Chaine& ANom, int32_t ALargeur, const Chaine& ADefaultHintCelluleTitre);
  TInfoColonne(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM, const Chaine& ADefaultHintCelluleTitre);

  TQrTStringList* QrtStringList = nullptr;  // set when the column is added
  Chaine FDefaultHintCelluleTitre;
  Chaine Nom;
  int32_t Largeur = 0;
  int32_t LargeurMM = 0;  // for printing; 0 when not given
  int32_t Numero = 0;
  bool Autorisee = true;  // kept for the screens; the list never reads it
  bool Editable = true;

  virtual Chaine HintCelluleTitre() const { return FDefaultHintCelluleTitre; }
  virtual void DessinerCellule(int32_t, int32_t, plat::Rect&, TListQrTDrawState) {}
  virtual void DessinerCelluleTitre(int32_t, int32_t, plat::Rect&, TListQrTDrawState) {}
  virtual void DessinerCelluleCreation(int32_t, int32_t, plat::Rect&, TListQrTDrawState) {}
  virtual void AppliquerProcedureEdition(int32_t, int32_t, TypeToucheDeValidation&, bool&) {}
  virtual bool EditableAvecProcedureEdition() const { return Editable; }
};

// One procedure of a column in its two forms; setting one clears the other,
// and a call goes to the plain form when set, else to the method form.
template <class TPlain, class TObj>
struct TProcedureColonne {
  TPlain Plain = nullptr;
  TObj Obj;
  void Definir(TPlain AProc) {
    Plain = AProc;
    Obj = nullptr;
  }
  void Definir(TObj AProc) {
    Obj = std::move(AProc);
    Plain = nullptr;
  }
  bool Assignee() const { return Plain || Obj; }
  template <class... A>
  void Appeler(TQrTStringList* AListe, A&&... AArgs) const {
    if (Plain)
      Plain(AListe, std::forward<A>(AArgs)...);
    else if (Obj)
      Obj(AListe, std::forward<A>(AArgs)...);
  }
};
using TProcedureDessin = TProcedureColonne<TQrTDrawCellProc, TQrTDrawCellProcObj>;
using TProcedureEdition = TProcedureColonne<TQrTEditCellProc, TQrTEditCellProcObj>;

class TInfoColonneCallbacks : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;

  // Each holds the plain and the method form.
  TProcedureDessin ProcedureDrawCellTitre, ProcedureDrawCellCreation, ProcedureDrawCell;
  TProcedureEdition ProcedureEdition;

  void SetDrawCell(TQrTDrawCellProc A) { ProcedureDrawCell.Definir(A); }
  void SetDrawCell(TQrTDrawCellProcObj A) { ProcedureDrawCell.Definir(std::move(A)); }
  void SetDrawCellTitre(TQrTDrawCellProc A) { ProcedureDrawCellTitre.Definir(A); }
  void SetDrawCellTitre(TQrTDrawCellProcObj A) { ProcedureDrawCellTitre.Definir(std::move(A)); }
  void SetDrawCellCreation(TQrTDrawCellProc A) { ProcedureDrawCellCreation.Definir(A); }
  void SetDrawCellCreation(TQrTDrawCellProcObj A) { ProcedureDrawCellCreation.Definir(std::move(A)); }
  void SetDrawCellEdition(TQrTEditCellProc A) { ProcedureEdition.Definir(A); }
  void SetDrawCellEdition(TQrTEditCellProcObj A) { ProcedureEdition.Definir(std::move(A)); }
  bool AvecProcedureEdition() const { return ProcedureEdition.Assignee(); }

  void DessinerCellule(int32_t ACol, int32_t ARow, plat::Rect& ARect, TListQrTDrawState AState) override {
    ProcedureDrawCell.Appeler(QrtStringList, ACol, ARow, ARect, AState);
  }
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, plat::Rect& ARect, TListQrTDrawState AState) override {
    ProcedureDrawCellTitre.Appeler(QrtStringList, ACol, ARow, ARect, AState);
  }
  void DessinerCelluleCreation(int32_t ACol, int32_t ARow, plat::Rect& ARect, TListQrTDrawState AState) override {
    ProcedureDrawCellCreation.Appeler(QrtStringList, ACol, ARow, ARect, AState);
  }
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                 bool& AContinuerEdition) override {
    ProcedureEdition.Appeler(QrtStringList, ACol, ARow, AToucheFinale, AContinuerEdition);
  }
  bool EditableAvecProcedureEdition() const override { return Editable && AvecProcedureEdition(); }
};

// The eight procedures a column is created with (any may be empty).
struct TProceduresColonne {
  TQrTDrawCellProcObj DrawCellTitreObj, DrawCellCreationObj, DrawCellObj;
  TQrTEditCellProcObj EditionObj;
  TQrTDrawCellProc DrawCellTitre = nullptr, DrawCellCreation = nullptr, DrawCell = nullptr;
  TQrTEditCellProc Edition = nullptr;
};

class TQrTStringList : public TQrTDrawAbstractList {
 public:
  TQrTStringList();
  ~TQrTStringList() override;

  // Published.
  TCursor HintCursor = 2;  // the toolkit's right-click cursor
  TCursor NormalCursor;    // the list's cursor at creation

  // Column groups: True creates the group table, False frees it.
  bool AvecSurColonne() const { return static_cast<bool>(FDefinitionGroupeColonnes); }
  void SetAvecSurColonne(bool AValue);
  TAssociationStringCardinal* DefinitionGroupeColonnes() const { return FDefinitionGroupeColonnes.get(); }
  int32_t TotalColCount() const { return FTotalColCount; }

  // Columns.
  TInfoColonneCallbacks* CreerColonne(const Chaine& ANom, int32_t ALargeur, const TProceduresColonne& AProcedures,
                                      const Chaine& ADefaultHintCelluleTitre);
  TInfoColonneCallbacks* CreerColonneMM(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                        const TProceduresColonne& AProcedures,
                                        const Chaine& ADefaultHintCelluleTitre);
  // Adds a column at the end of both orders and takes it; its number, -1
  // for an object that is not a column.
  int32_t AjouterColonne(TObject* AColonne) override;
  uint32_t DefinirColonne(const Chaine& ANom, int32_t ALargeur, TQrTDrawCellProc ADrawCellTitre,
                          TQrTDrawCellProc ADrawCellCreation, TQrTDrawCellProc ADrawCell,
                          TQrTEditCellProc AEdition, const Chaine& ADefaultHintCelluleTitre);
  uint32_t DefinirColonne(const Chaine& ANom, int32_t ALargeur, TQrTDrawCellProcObj ADrawCellTitre,
                          TQrTDrawCellProcObj ADrawCellCreation, TQrTDrawCellProcObj ADrawCell,
                          TQrTEditCellProcObj AEdition, const Chaine& ADefaultHintCelluleTitre);
  uint32_t DefinirColonneMM(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM, TQrTDrawCellProc ADrawCellTitre,
                            TQrTDrawCellProc ADrawCellCreation, TQrTDrawCellProc ADrawCell, TQrTEditCellProc AEdition,
                            const Chaine& ADefaultHintCelluleTitre);
  uint32_t DefinirColonneMM(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM,
                            TQrTDrawCellProcObj ADrawCellTitre, TQrTDrawCellProcObj ADrawCellCreation,
                            TQrTDrawCellProcObj ADrawCell, TQrTEditCellProcObj AEdition,
                            const Chaine& ADefaultHintCelluleTitre);
  bool SupprimerColonne(int32_t ANumeroColonne);
  void SupprimerColonnes();
  // Applies the displayed list to the grid.
  void ActualiserColonnes();
  void DefinirOrdreCreation(int32_t NoColonne, int32_t Position);
  // The column number at a position (from 1) of the creation order; 0 when none.
  int32_t ColonneDansOrdreCreation(int32_t Position) const;
  Chaine NomColonneALaPosition(int32_t Position) const;
  int32_t PositionColParNom(const Chaine& Nom) const;
  bool LaColonneAUnHint(int32_t NoColonne) const;
  void DefinirHintColonne(int32_t NoColonne, const Chaine& HintColonne);
  void AjouterColonneDansGroupeColonnes(const TInfoColonne* AColonne, uint32_t AIDSurColonne, int32_t ARow);
  uint32_t CalcRectPeintureTitre(const TInfoColonne* AColonne, int32_t ARangAffiche, plat::Rect& ARect,
                                 int32_t ARow) const;
  int32_t LargeurTotale() const;

  // Look-ups: a column number is the one AjouterColonne gave, a position
  // counts from 1.
  TInfoColonne* Colonne(int32_t NoColonne) const;
  TInfoColonne* ColonneAfficheeEnPosition(int32_t Position) const;
  int32_t NumeroColonneAffichee(int32_t Position) const;
  int32_t NumeroColonneDansOrdre(int32_t Position) const;
  int32_t NumeroColonneParNom(const Chaine& Nom) const;
  int32_t PositionDansOrdre(int32_t NoColonne) const;
  void DeplacerColonneDansOrdre(int32_t NoColonne, int32_t Position);
  int32_t LargeurColonne(int32_t NoColonne) const;
  void DefinirLargeurColonne(int32_t NoColonne, int32_t Largeur);
  int32_t LargeurColonneParNom(const Chaine& Nom) const;
  void DefinirLargeurColonneParNom(const Chaine& Nom, int32_t Largeur);
  Chaine NomColonne(int32_t NoColonne) const;
  Chaine NomColonneAffichee(int32_t Position) const;
  bool ColonneAffichee(int32_t NoColonne) const;
  bool ColonneAfficheeParNom(const Chaine& Nom) const;
  // Takes a column out of the displayed list or puts it back at its place
  // of the order list (among the displayed ones), then applies the columns.
  void AfficherColonne(int32_t NoColonne, bool AAfficher);

  void ContinuerEdition(const TListCoord& Cellule, TypeToucheDeValidation ToucheFinale,
                        TListCoord& OffsetSuivant) override;
  void TerminerEdition() override;
  // SurTerminerCreation's answer; True when unassigned.
  bool TerminerCreation() override;
  void RowMoved(int32_t FromIndex, int32_t ToIndex) override;
  void ColumnMoved(int32_t FromIndex, int32_t ToIndex) override;
  void ColWidthsChanged() override;
  void DrawCell(int32_t ACol, int32_t ARow, TListQrTDrawState State, plat::Rect& ARect) override;
  // The displayed column at that position can be edited.
  bool EditableEnPosition(int32_t Position) const;
  // Runs the column's own edit procedure.
  void AppliquerProcedureEdition(TObject* AColonne, int32_t ACol, int32_t ARow, bool& AContinuerEdition,
                                 TypeToucheDeValidation& AToucheFinale) override;

 protected:
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState AShift, int32_t X, int32_t Y) override;
  void GesteCreation(const TListCoord& ACell) override;
  void GesteModification(const TListCoord& ACell) override;

 private:
  // The hint of a title cell (OnQrTHint first, else its column's); empty
  // off the title rows and on the creation row.
  Chaine TexteHintTitre(const TListCoord& ACell) const;
  // Places the bubble for that title cell.
  void PlacerBulle(const TListCoord& ACell);
  void AfficherBulle(int32_t X, int32_t Y);
  // Runs one edit procedure with the list's state around it; a raising
  // procedure leaves the gesture ended and propagates.
  void Editer(TInfoColonne* AColonne, int32_t ACol, int32_t ARow, bool AModification, bool& AContinuer,
              TypeToucheDeValidation& ATouche);
  static TInfoColonne* ColonneDe(const T_Element* AElement);
  uint32_t GroupeDe(const TInfoColonne* AColonne, int32_t ARow) const;
  TInfoColonneCallbacks* NouvelleColonne(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM,
                               const TProceduresColonne& AProcedures, const Chaine& AHint);
  void AvecListeMasquee(const std::function<void()>& AChangement);

  bool FOnActualise = false;
  TPossede<TAssociationStringCardinal> FDefinitionGroupeColonnes;
  // The column objects by number (index 0 unused).
  std::vector<TPossede<TInfoColonne>> FColonnes = std::vector<TPossede<TInfoColonne>>(1);
};
