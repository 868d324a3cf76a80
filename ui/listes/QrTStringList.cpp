/*
 * Keeps the columns of a grid list and runs the painting, the editing and the title bubbles that
 * depend on them. A column is held by number, from 1, and has one element in the order list and
 * one in the displayed list; hiding it takes out the second alone. ActualiserColonnes pushes the
 * displayed list's count and widths to the grid after a column change, while ColWidthsChanged and
 * ColumnMoved bring the grid's own changes back into the columns and lists. DrawCell and the two
 * edit gestures go from a grid cell to its column and call that column's procedures.
 */
#include "ui/listes/QrTStringList.h"

#include <algorithm>

#include "app/runtime/ArticleInexistant.h"
#include "foundation/containers/Association.h"
#include "foundation/text/ListeChainee.h"
#include "foundation/text/MethodesChaine.h"
#include "platform/text/Format.h"
#include "ui/I_GestionSkin.h"
#include "ui/listes/Fantome.h"
#include "ui/base/Graphics.h"
#include "ui/saisie/ChampsSaisie.h"

// --- Columns ---

TInfoColonne::TInfoColonne(const Chaine& ANom, int32_t ALargeur, const Chaine& ADefaultHintCelluleTitre)
    : TInfoColonne(ANom, ALargeur, 0, ADefaultHintCelluleTitre) {}

TInfoColonne::TInfoColonne(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM,
                           const Chaine& ADefaultHintCelluleTitre)
    : FDefaultHintCelluleTitre(ADefaultHintCelluleTitre), Nom(ANom), Largeur(ALargeur), LargeurMM(ALargeurMM) {}

// --- The list ---

TQrTStringList::TQrTStringList() {
  NormalCursor = Cursor;
  FListeOrdreColonnes = CreerListeChainee();
  FListeColonnesAffichees = CreerListeChainee();
}

// SupprimerColonnes leaves two new empty lists behind it, ready for more columns, so they still
// have to be destroyed here.
TQrTStringList::~TQrTStringList() {
  SupprimerColonnes();
  DetruireListeChainee(FListeOrdreColonnes);
  DetruireListeChainee(FListeColonnesAffichees);
}

// Turning the groups off drops all the definitions; asking for the state already in force returns
// early, so repeated calls with true keep the groups defined so far.
void TQrTStringList::SetAvecSurColonne(bool AValue) {
  if (AValue == AvecSurColonne()) return;
  if (AValue)
    FDefinitionGroupeColonnes = CreerPossede<TAssociationStringCardinal>(0u, false);
  else
    FDefinitionGroupeColonnes.Remplacer();
}

// InfoElement must have been stored as a TInfoColonne pointer, as AjouterColonne does, since the
// cast back checks nothing. A null element gives a null column, which lets the look-ups pass on a
// position that has no element.
TInfoColonne* TQrTStringList::ColonneDe(const T_Element* AElement) {
  return AElement ? static_cast<TInfoColonne*>(AElement->InfoElement) : nullptr;
}

// Puts back the visibility it found and not simply true, so calls can nest: SupprimerColonne calls
// ActualiserColonnes inside its own masking, and the list reappears only when the outer call ends.
// A list that was hidden beforehand stays hidden.
void TQrTStringList::AvecListeMasquee(const std::function<void()>& AChangement) {
  const bool visible = Visible;
  Visible = false;
  AChangement();
  Visible = visible;
}

// The column made here has no number and is in no list until AjouterColonne takes it. When a name
// is given twice, NumeroColonneParNom finds the lower number, so the later column can be reached
// by number or position but not by name.
TInfoColonneCallbacks* TQrTStringList::NouvelleColonne(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                             const TProceduresColonne& P, const Chaine& AHint) {
  // The two faults of a name are reported and the column is still made.
  if (ANom.empty())
    AfficherMessageSkinne(true, u"ATTENTION : impossible de gérer une colonne nommée '' ", {}, 3, 8);
  else if (NumeroColonneParNom(ANom) > 0)
    AfficherMessageSkinne(true, u"ATTENTION : la colonne nommée '" + ANom + u"' existe déjà ", {}, 3, 8);
  auto* c = Creer<TInfoColonneCallbacks>(ANom, ALargeur, ALargeurMM, AHint);
  // The method forms first: a plain form given as well takes over.
  const auto definir = [](TProcedureDessin& AProc, TQrTDrawCellProc APlain, const TQrTDrawCellProcObj& AObj) {
    if (AObj) AProc.Definir(AObj);
    if (APlain) AProc.Definir(APlain);
  };
  definir(c->ProcedureDrawCellTitre, P.DrawCellTitre, P.DrawCellTitreObj);
  definir(c->ProcedureDrawCellCreation, P.DrawCellCreation, P.DrawCellCreationObj);
  definir(c->ProcedureDrawCell, P.DrawCell, P.DrawCellObj);
  if (P.EditionObj) c->ProcedureEdition.Definir(P.EditionObj);
  if (P.Edition) c->ProcedureEdition.Definir(P.Edition);
  return c;
}

TInfoColonneCallbacks* TQrTStringList::CreerColonne(const Chaine& ANom, int32_t ALargeur,
                                                    const TProceduresColonne& AProcedures,
                                                    const Chaine& ADefaultHintCelluleTitre) {
  return NouvelleColonne(ANom, ALargeur, 0, AProcedures, ADefaultHintCelluleTitre);
}

TInfoColonneCallbacks* TQrTStringList::CreerColonneMM(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                                      const TProceduresColonne& AProcedures,
                                                      const Chaine& ADefaultHintCelluleTitre) {
  return NouvelleColonne(ANom, ALargeur, ALargeurMM, AProcedures, ADefaultHintCelluleTitre);
}

// Takes over the column and returns its number, or returns -1 and leaves the object with the
// caller when it is not a TInfoColonne. The number is also the index into FColonnes and the three
// tables, whose slot 0 stands for no column, so all four must grow together. A new column goes to
// the end of the displayed, the order and the creation sequences.
int32_t TQrTStringList::AjouterColonne(TObject* AObjet) {
  auto* c = dynamic_cast<TInfoColonne*>(AObjet);
  if (!c) return -1;
  c->Numero = ++FTotalColCount;
  c->QrtStringList = this;
  FColonnes.emplace_back(c);
  const auto ajouter = [c](TPT_Liste& AListe) {
    TPT_Element e = CreerElementListeChainee();
    e->InfoElement = c;
    InsererElementListeChainee(e, NombreElementsListeChainee(AListe) + 1, AListe);
    return e;
  };
  FTableColonnes.push_back(ajouter(FListeColonnesAffichees));
  FTableOrdreColonnes.push_back(ajouter(FListeOrdreColonnes));
  FTableOrdreCreationColonnes.push_back(c->Numero);
  ActualiserColonnes();
  // Each added column puts the right fixed columns back to 0, so an owner that wants some has to
  // set them after its last column.
  SetRightFixedCols(0);
  return c->Numero;
}

uint32_t TQrTStringList::DefinirColonne(const Chaine& ANom, int32_t ALargeur, TQrTDrawCellProc ADrawCellTitre,
                                        TQrTDrawCellProc ADrawCellCreation, TQrTDrawCellProc ADrawCell,
                                        TQrTEditCellProc AEdition, const Chaine& AHint) {
  return DefinirColonneMM(ANom, ALargeur, 0, ADrawCellTitre, ADrawCellCreation, ADrawCell, AEdition, AHint);
}

uint32_t TQrTStringList::DefinirColonne(const Chaine& ANom, int32_t ALargeur, TQrTDrawCellProcObj ADrawCellTitre,
                                        TQrTDrawCellProcObj ADrawCellCreation, TQrTDrawCellProcObj ADrawCell,
                                        TQrTEditCellProcObj AEdition, const Chaine& AHint) {
  return DefinirColonneMM(ANom, ALargeur, 0, std::move(ADrawCellTitre), std::move(ADrawCellCreation),
                          std::move(ADrawCell), std::move(AEdition), AHint);
}

uint32_t TQrTStringList::DefinirColonneMM(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                          TQrTDrawCellProc ADrawCellTitre, TQrTDrawCellProc ADrawCellCreation,
                                          TQrTDrawCellProc ADrawCell, TQrTEditCellProc AEdition,
                                          const Chaine& AHint) {
  TProceduresColonne p;
  p.DrawCellTitre = ADrawCellTitre;
  p.DrawCellCreation = ADrawCellCreation;
  p.DrawCell = ADrawCell;
  p.Edition = AEdition;
  return static_cast<uint32_t>(AjouterColonne(CreerColonneMM(ANom, ALargeur, ALargeurMM, p, AHint)));
}

uint32_t TQrTStringList::DefinirColonneMM(const Chaine& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                          TQrTDrawCellProcObj ADrawCellTitre, TQrTDrawCellProcObj ADrawCellCreation,
                                          TQrTDrawCellProcObj ADrawCell, TQrTEditCellProcObj AEdition,
                                          const Chaine& AHint) {
  TProceduresColonne p;
  p.DrawCellTitreObj = std::move(ADrawCellTitre);
  p.DrawCellCreationObj = std::move(ADrawCellCreation);
  p.DrawCellObj = std::move(ADrawCell);
  p.EditionObj = std::move(AEdition);
  return static_cast<uint32_t>(AjouterColonne(CreerColonneMM(ANom, ALargeur, ALargeurMM, p, AHint)));
}

// Closes the gap in the numbering: with four columns, removing 2 turns 3 and 4 into 2 and 3.
// Numbers kept by the owner from before the call may therefore name another column afterwards. An
// invalid number returns false and changes nothing.
bool TQrTStringList::SupprimerColonne(int32_t N) {
  if (N <= 0 || N > FTotalColCount) return false;
  AvecListeMasquee([&] {
    // Runs first, while Colonne still finds the columns at their old indexes; once the entries are
    // erased, the same k would reach the next column.
    for (int32_t k = N + 1; k <= FTotalColCount; ++k) --Colonne(k)->Numero;
    DetruireElementListeChainee(FTableColonnes[static_cast<size_t>(N)], FListeColonnesAffichees);
    DetruireElementListeChainee(FTableOrdreColonnes[static_cast<size_t>(N)], FListeOrdreColonnes);
    FTableColonnes.erase(FTableColonnes.begin() + N);
    FColonnes.erase(FColonnes.begin() + N);
    FTableOrdreColonnes.erase(FTableOrdreColonnes.begin() + N);
    // The creation order loses the column and keeps pointing at the others:
    // their numbers above the removed one are lowered with them.
    auto& o = FTableOrdreCreationColonnes;
    // The search starts after slot 0, which is not a position. For example the order 3, 1, 2
    // without column 1 becomes 3, 2, and the loop below lowers it to 2, 1.
    o.erase(std::remove(o.begin() + 1, o.end(), N), o.end());
    for (size_t i = 1; i < o.size(); ++i)
      if (o[i] > N) --o[i];
    // FTotalColCount is still the old count here, which is the new count plus slot 0. The size can
    // be off because DefinirOrdreCreation may have put N in several positions or in none: missing
    // places are filled with 0, where GesteCreation stops, and a surplus one at the end is cut.
    o.resize(static_cast<size_t>(FTotalColCount), 0);
    --FTotalColCount;
    ActualiserColonnes();
  });
  return true;
}

void TQrTStringList::SupprimerColonnes() {
  // A hidden column's element is out of its list: each is freed by itself.
  for (int32_t k = 1; k <= FTotalColCount; ++k) {
    DetruireElementListeChainee(FTableColonnes[static_cast<size_t>(k)], FListeColonnesAffichees);
    DetruireElementListeChainee(FTableOrdreColonnes[static_cast<size_t>(k)], FListeOrdreColonnes);
  }
  ViderDansLOrdre(FColonnes);
  FColonnes.resize(1);
  DetruireListeChainee(FListeOrdreColonnes);
  DetruireListeChainee(FListeColonnesAffichees);
  FListeOrdreColonnes = CreerListeChainee();
  FListeColonnesAffichees = CreerListeChainee();
  FTableColonnes.assign(1, nullptr);
  FTableOrdreColonnes.assign(1, nullptr);
  FTableOrdreCreationColonnes.assign(1, 0);
  FTotalColCount = 0;
}

// Sends the displayed list to the grid: first the number of columns, then the width of each,
// raised to DefaultMinColWidth where it is smaller. Any change to the displayed list or to a
// column's Largeur has to end here to show in the grid.
void TQrTStringList::ActualiserColonnes() {
  AvecListeMasquee([&] {
    // Makes ColWidthsChanged ignore the widths set below. Without it the raised widths would be
    // copied back: a Largeur of 10 under a minimum of 20 shows as 20 but stays 10 in the column.
    FOnActualise = true;
    SetColCount(NombreElementsListeChainee(FListeColonnesAffichees));
    int32_t i = 0;
    for (TPT_Element e = FListeColonnesAffichees->Tete; e && i < ColCount(); e = e->Suivant, ++i)
      SetColWidths(i, std::max(ColonneDe(e)->Largeur, DefaultMinColWidth()));
    FOnActualise = false;
  });
}

// Hiding takes the element out of the displayed list without destroying it, and leaves the order
// list alone, so the column can come back to its place. With the order 3, 1, 4, 2 and only 3 and 2
// displayed, showing 4 counts 3 but not the hidden 1, so it goes in at position 2 and gives 3, 4,
// 2.
void TQrTStringList::AfficherColonne(int32_t N, bool AAfficher) {
  if (N <= 0 || N > FTotalColCount || ColonneAffichee(N) == AAfficher) return;
  TPT_Element d = FTableColonnes[static_cast<size_t>(N)];
  if (AAfficher) {
    // After the displayed columns that precede it in the order list.
    int32_t position = 1;
    for (TPT_Element e = FTableOrdreColonnes[static_cast<size_t>(N)]->Precedent; e; e = e->Precedent)
      if (ColonneAffichee(ColonneDe(e)->Numero)) ++position;
    InsererElementListeChainee(d, position, FListeColonnesAffichees);
  } else {
    RetirerElementListeChainee(d, FListeColonnesAffichees);
  }
  ActualiserColonnes();
}

// Overwrites one place and does not swap: on 1, 2, 3, putting column 3 in position 1 gives 3, 2,
// 3. An owner that changes the order therefore has to set every position concerned. A position
// past the end means the last one.
void TQrTStringList::DefinirOrdreCreation(int32_t NoColonne, int32_t Position) {
  if (Position < 1 || FTotalColCount == 0) return;
  FTableOrdreCreationColonnes[static_cast<size_t>(std::min(Position, FTotalColCount))] = NoColonne;
}

int32_t TQrTStringList::ColonneDansOrdreCreation(int32_t Position) const {
  if (Position < 1 || Position > FTotalColCount) return 0;
  return FTableOrdreCreationColonnes[static_cast<size_t>(Position)];
}

// --- Look-ups ---

TInfoColonne* TQrTStringList::Colonne(int32_t N) const {
  if (N <= 0 || N > FTotalColCount) return nullptr;
  return FColonnes[static_cast<size_t>(N)].get();
}

// Position counts the displayed columns from 1, while the grid counts its columns from 0, so
// callers holding a grid column pass it plus 1. It is not a column number either: the two part
// ways as soon as a column is hidden or moved.
TInfoColonne* TQrTStringList::ColonneAfficheeEnPosition(int32_t Position) const {
  if (Position < 1) return nullptr;
  return ColonneDe(ElementListeChaineeEnPosition(Position, FListeColonnesAffichees));
}

int32_t TQrTStringList::NumeroColonneAffichee(int32_t Position) const {
  const TInfoColonne* c = ColonneAfficheeEnPosition(Position);
  return c ? c->Numero : -1;
}

int32_t TQrTStringList::NumeroColonneDansOrdre(int32_t Position) const {
  if (Position < 1) return -1;
  const TInfoColonne* c = ColonneDe(ElementListeChaineeEnPosition(Position, FListeOrdreColonnes));
  return c ? c->Numero : -1;
}

int32_t TQrTStringList::NumeroColonneParNom(const Chaine& Nom) const {
  for (int32_t k = 1; k <= FTotalColCount; ++k)
    if (Colonne(k)->Nom == Nom) return k;
  return -1;
}

// The answer for an unknown number is 0 here, whereas the look-ups that return a column number
// answer -1.
int32_t TQrTStringList::PositionDansOrdre(int32_t N) const {
  if (N <= 0 || N > FTotalColCount) return 0;
  return PositionElementListeChainee(FTableOrdreColonnes[static_cast<size_t>(N)], FListeOrdreColonnes);
}

// Position is a place in the order list, hidden columns included. The displayed list has to be
// worked out from it, because the two positions differ once a column is hidden. A hidden column
// moves in the order list alone and takes its new place when it is shown again.
void TQrTStringList::DeplacerColonneDansOrdre(int32_t N, int32_t Position) {
  if (Position == 0 || N <= 0 || N > FTotalColCount) return;
  const int32_t ancienne = PositionDansOrdre(N);
  if (Position != ancienne) {
    TPT_Element o = FTableOrdreColonnes[static_cast<size_t>(N)];
    RetirerElementListeChainee(o, FListeOrdreColonnes);
    InsererElementListeChainee(o, Position, FListeOrdreColonnes);
    if (ColonneAffichee(N)) {
      // The nearest displayed column between its new place and its old one
      // gives it its displayed position.
      const int32_t nouvelle = PositionElementListeChainee(o, FListeOrdreColonnes);
      const bool versLaFin = nouvelle > ancienne;
      int32_t p = versLaFin ? nouvelle - 1 : nouvelle + 1;
      // Looks only at the columns the move has passed over. If they are all hidden, the displayed
      // order does not change and the loop ends without touching it.
      for (TPT_Element e = versLaFin ? o->Precedent : o->Suivant; e && (versLaFin ? p >= ancienne : p <= ancienne);
           e = versLaFin ? e->Precedent : e->Suivant, p += versLaFin ? -1 : 1) {
        const int32_t voisine = ColonneDe(e)->Numero;
        if (!ColonneAffichee(voisine)) continue;
        TPT_Element d = FTableColonnes[static_cast<size_t>(N)];
        // Read before the column is taken out, which suits both directions. Order 1 to 5 with 3
        // hidden, column 1 moved to place 4: the order becomes 2, 3, 4, 1, 5, the neighbour is 4,
        // displayed third, and inserting at 3 after the removal gives 2, 4, 1, 5. Towards the
        // start, the column takes the neighbour's place and pushes it along.
        const int32_t cible =
            PositionElementListeChainee(FTableColonnes[static_cast<size_t>(voisine)], FListeColonnesAffichees);
        RetirerElementListeChainee(d, FListeColonnesAffichees);
        InsererElementListeChainee(d, cible, FListeColonnesAffichees);
        break;
      }
    }
  }
  ActualiserColonnes();
}

// For a number without a column it answers with the grid's own width at N - 1, so a list used
// without defined columns still has widths.
int32_t TQrTStringList::LargeurColonne(int32_t N) const {
  if (const TInfoColonne* c = Colonne(N)) return c->Largeur;
  return ColWidths(N - 1);
}

void TQrTStringList::DefinirLargeurColonne(int32_t N, int32_t Largeur) {
  if (TInfoColonne* c = Colonne(N)) {
    if (c->Largeur == Largeur) return;
    c->Largeur = Largeur;
    ActualiserColonnes();
  } else if (N >= 1 && N < ColCount()) {
    SetColWidths(N - 1, Largeur);
  }
}

// An unknown name gives the width of the grid's first column, not 0 or -1, so the result cannot
// tell whether the name exists.
int32_t TQrTStringList::LargeurColonneParNom(const Chaine& Nom) const {
  const int32_t n = NumeroColonneParNom(Nom);
  return n > 0 ? LargeurColonne(n) : ColWidths(0);
}

void TQrTStringList::DefinirLargeurColonneParNom(const Chaine& Nom, int32_t Largeur) {
  const int32_t n = NumeroColonneParNom(Nom);
  if (n > 0) DefinirLargeurColonne(n, Largeur);
}

Chaine TQrTStringList::NomColonne(int32_t N) const {
  const TInfoColonne* c = Colonne(N);
  return c ? c->Nom : Chaine();
}

Chaine TQrTStringList::NomColonneAffichee(int32_t Position) const {
  const TInfoColonne* c = ColonneAfficheeEnPosition(Position);
  return c ? c->Nom : Chaine();
}

bool TQrTStringList::ColonneAffichee(int32_t N) const {
  if (N <= 0 || N > FTotalColCount) return false;
  return ElementDansListeChainee(FTableColonnes[static_cast<size_t>(N)], FListeColonnesAffichees);
}

bool TQrTStringList::ColonneAfficheeParNom(const Chaine& Nom) const { return ColonneAffichee(NumeroColonneParNom(Nom)); }

// --- Names, positions and widths ---

Chaine TQrTStringList::NomColonneALaPosition(int32_t Position) const {
  // Position is in pixels from the left edge. With a single border, widths 50 and 60 and lines of
  // 1, x goes from 2 to 53 and then 114: 53 still gives the first column, 54 the second, and
  // anything past 114 the last displayed one.
  const int32_t affichees = NombreElementsListeChainee(FListeColonnesAffichees);
  if (Position < 0 || affichees == 0) return {};
  int32_t x = 0;
  if (BorderStyle() == bsSingle) {
    if (Position < 2) return NomColonneAffichee(1);
    x = 2;
  }
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  for (int32_t col = 0; col < ColCount(); ++col) {
    x += ColWidths(col) + I.EffectiveHorzLineWidth;
    if (x >= Position) return NomColonneAffichee(col + 1);
  }
  return NomColonneAffichee(affichees);
}

// Gives the first pixel that NomColonneALaPosition would attribute to the column: with a single
// border, widths 50 and 60 and lines of 1, the second column is at 3 + 51 = 54. A name that is not
// displayed runs through the whole list and gives the position after the last column.
int32_t TQrTStringList::PositionColParNom(const Chaine& Nom) const {
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  int32_t x = BorderStyle() == bsSingle ? 3 : 1;
  int32_t col = 0;
  for (TPT_Element e = FListeColonnesAffichees->Tete; e && ColonneDe(e)->Nom != Nom; e = e->Suivant, ++col)
    x += ColWidths(col) + I.EffectiveHorzLineWidth;
  return x;
}

// The width needed to show all the columns: widths 50 and 60 with lines of 1 and a single border
// give 1 + 51 + 61 + 4 = 117. The vertical scroll bar is added only if the options allow one and
// the rows together are taller than the list.
int32_t TQrTStringList::LargeurTotale() const {
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  int32_t largeur = 1;
  for (int32_t col = 0; col < ColCount(); ++col) largeur += ColWidths(col) + I.EffectiveHorzLineWidth;
  if (BorderStyle() == bsSingle) largeur += 4;
  int32_t hauteur = 0;
  for (int32_t row = 0; row < RowCount(); ++row) hauteur += RowHeights(row) + ListLineWidth();
  if (Height < hauteur && (ScrollBars() == ssVertical || ScrollBars() == ssBoth))
    largeur += plat::SystemMetricValue(plat::SystemMetric::kScrollBarWidth);
  return largeur;
}

// NoColonne is a displayed position here, whereas DefinirHintColonne takes a column number. A hint
// made of blanks counts as none; the trimming is done on a copy and leaves the column's text as it
// is.
bool TQrTStringList::LaColonneAUnHint(int32_t NoColonne) const {
  const TInfoColonne* c = ColonneAfficheeEnPosition(NoColonne);
  if (!c) return false;
  Chaine hint = c->HintCelluleTitre();
  TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(hint);
  return !hint.empty();
}

void TQrTStringList::DefinirHintColonne(int32_t NoColonne, const Chaine& HintColonne) {
  TInfoColonne* c = Colonne(NoColonne);
  if (!c) return;
  c->FDefaultHintCelluleTitre = HintColonne;
  TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(c->FDefaultHintCelluleTitre);
}

// --- Column groups ---

uint32_t TQrTStringList::GroupeDe(const TInfoColonne* AColonne, int32_t ARow) const {
  // Groups are keyed by title row and column name, such as "1##Total" for row 1, so they follow a
  // column when it moves, and columns of the same name share them. The answer 0 means no group,
  // hence 0 cannot serve as a group's identifier.
  if (!FDefinitionGroupeColonnes || !AColonne) return 0;
  return FDefinitionGroupeColonnes->GetValeur(plat::Format(u"%d##%s", {ARow, AColonne->Nom}));
}

void TQrTStringList::AjouterColonneDansGroupeColonnes(const TInfoColonne* AColonne, uint32_t AIDSurColonne,
                                                      int32_t ARow) {
  if (!AColonne) return;
  SetAvecSurColonne(true);
  FDefinitionGroupeColonnes->SetValeur(plat::Format(u"%d##%s", {ARow, AColonne->Nom}), AIDSurColonne);
}

// Returns the group of a title cell and widens ARect to what must be painted for it. ARangAffiche
// is the displayed position, from 1, and ARect must come in as the rectangle of that single cell.
uint32_t TQrTStringList::CalcRectPeintureTitre(const TInfoColonne* AColonne, int32_t ARangAffiche, plat::Rect& ARect,
                                               int32_t ARow) const {
  if (!FDefinitionGroupeColonnes) return 0;
  TListQrTDrawInfo I;
  CalcDrawInfo(I);
  const uint32_t groupe = GroupeDe(AColonne, ARow);
  // Only neighbours that touch are joined; the same group further along, past another column, is a
  // separate block. Painting the middle one of widths 50, 60 and 70 in one group, with lines of 1,
  // moves Left by 51 and Right by 71.
  if (groupe != 0) {
    for (int32_t p = ARangAffiche - 1; p >= 1 && GroupeDe(ColonneAfficheeEnPosition(p), ARow) == groupe; --p)
      ARect.Left -= ColWidths(p - 1) + I.EffectiveHorzLineWidth;
    // Has no upper bound of its own: past the last displayed column there is no column, GroupeDe
    // answers 0, and that differs from the group sought.
    for (int32_t p = ARangAffiche + 1; GroupeDe(ColonneAfficheeEnPosition(p), ARow) == groupe; ++p)
      ARect.Right += ColWidths(p - 1) + I.EffectiveHorzLineWidth;
    return groupe;
  }
  // The creation row, when there is one, is the last fixed row and not a title row. A column
  // grouped on another title row keeps its single cell on this one.
  const int32_t lignesTitre = FixedRows() - ((QrTOptions() & AvecCreation) ? 1 : 0);
  for (int32_t r = 0; r < lignesTitre; ++r)
    if (GroupeDe(AColonne, r) != 0) return 0;
  // Without a group on any title row, its title fills them all.
  const int32_t pas = DefaultRowHeight() + I.EffectiveVertLineWidth;
  // With three title rows of 20 and lines of 1, the cell of row 1 grows by 21 upwards and 21
  // downwards. Each of the column's title cells thus gets the same full rectangle.
  ARect.Top -= ARow * pas;
  ARect.Bottom += (lignesTitre - 1 - ARow) * pas;
  return 0;
}

// --- Grid behaviour ---

void TQrTStringList::ContinuerEdition(const TListCoord& Cellule, TypeToucheDeValidation ToucheFinale,
                                      TListCoord& OffsetSuivant) {
  if (SurContinuerEdition)
    SurContinuerEdition(this, Cellule, ToucheFinale, OffsetSuivant);
  else
    OffsetSuivant = ContinuationParDefaut(ToucheFinale);
}

void TQrTStringList::TerminerEdition() {
  if (SurTerminerEdition) SurTerminerEdition(this);
}

bool TQrTStringList::TerminerCreation() { return SurTerminerCreation ? SurTerminerCreation(this) : true; }

void TQrTStringList::RowMoved(int32_t FromIndex, int32_t ToIndex) {
  Invalidate();
  TQrTDrawAbstractList::RowMoved(FromIndex, ToIndex);
}

// FromIndex and ToIndex are grid columns, from 0, hence the + 1 for the lists. The displayed list
// is changed first, because the order list is then placed from it. Order 1, 2, 3, 4 with 2 hidden,
// column 4 dragged before 3: displayed 1, 4, 3, and order 1, 4, 2, 3.
void TQrTStringList::ColumnMoved(int32_t FromIndex, int32_t ToIndex) {
  if (TPT_Element d = ExtraireElementListeChainee(FromIndex + 1, FListeColonnesAffichees)) {
    InsererElementListeChainee(d, ToIndex + 1, FListeColonnesAffichees);
    // In the order list it follows the displayed column now before it.
    TPT_Element o = FTableOrdreColonnes[static_cast<size_t>(ColonneDe(d)->Numero)];
    // Taken out before the place of the column before it is read; otherwise that place could be
    // one too high when the column moves towards the end.
    RetirerElementListeChainee(o, FListeOrdreColonnes);
    int32_t position = 1;
    if (ToIndex > 0) {
      const TInfoColonne* avant = ColonneAfficheeEnPosition(ToIndex);
      position = PositionElementListeChainee(FTableOrdreColonnes[static_cast<size_t>(avant->Numero)],
                                             FListeOrdreColonnes) + 1;
    }
    InsererElementListeChainee(o, position, FListeOrdreColonnes);
  }
  Invalidate();
  TQrTDrawAbstractList::ColumnMoved(FromIndex, ToIndex);
}

// Copies widths changed in the grid back to the columns, so the next ActualiserColonnes does not
// undo them. LargeurMM returns to 0, the value of a column defined without one, and the event is
// fired for each column whose width differs.
void TQrTStringList::ColWidthsChanged() {
  if (!FOnActualise) {
    int32_t col = 0;
    for (TPT_Element e = FListeColonnesAffichees->Tete; e && col < ColCount(); e = e->Suivant, ++col) {
      TInfoColonne* c = ColonneDe(e);
      if (ColWidths(col) == c->Largeur) continue;
      c->Largeur = ColWidths(col);
      c->LargeurMM = 0;
      if (SurTailleColonneChangee) SurTailleColonneChangee(this, c->Numero);
    }
  }
  TQrTDrawAbstractList::ColWidthsChanged();
}

// Picks the column's procedure by row: creation for the last fixed row under AvecCreation, title
// for the other fixed rows, content for the rest. The base class draws after it, on the full
// ARect, even where the grid column has no defined column.
void TQrTStringList::DrawCell(int32_t ACol, int32_t ARow, TListQrTDrawState State, plat::Rect& ARect) {
  try {
    if (TInfoColonne* c = ColonneAfficheeEnPosition(ACol + 1)) {
      if ((QrTOptions() & AvecCreation) && ARow == FixedRows() - 1) {
        // The creation row's procedure draws inside its marks.
        plat::Rect interieur = ARect;
        int32_t marque = 0;
        if (CreateBitmap() == cbCustom)
          marque = CustomCreateBitmap ? CustomCreateBitmap->Width() : 0;
        else if (TImageList* m = MarquesCreation())
          marque = m->Width;
        // The first column makes room for the left mark and, with cbIndicators, the last one for a
        // right mark as well. A mark 16 wide takes 18 pixels from the side concerned; a list with
        // a single column can lose both.
        if (ACol == 0 && CreateBitmap() != cbNone) interieur.Left += marque + 2;
        if (ACol == ColCount() - 1 && CreateBitmap() == cbIndicators) interieur.Right -= marque + 2;
        c->DessinerCelluleCreation(ACol, ARow, interieur, State);
      } else if (ARow < FixedRows()) {
        c->DessinerCelluleTitre(ACol, ARow, ARect, State);
      } else {
        c->DessinerCellule(ACol, ARow, ARect, State);
      }
    }
    TQrTDrawAbstractList::DrawCell(ACol, ARow, State, ARect);
  } catch (const EExceptionArticleInexistant&) {
    // The row went away while it was painted: the cell is left blank.
    Canvas()->FillRect(ARect);
  }
}

// An object that is not a column sets AContinuerEdition to false, which ends the gesture's loop
// instead of letting it go on without an entry.
void TQrTStringList::AppliquerProcedureEdition(TObject* AColonne, int32_t ACol, int32_t ARow, bool& AContinuerEdition,
                                               TypeToucheDeValidation& AToucheFinale) {
  if (auto* c = dynamic_cast<TInfoColonne*>(AColonne))
    c->AppliquerProcedureEdition(ACol, ARow, AToucheFinale, AContinuerEdition);
  else
    AContinuerEdition = false;
}

// --- Edit gestures ---

bool TQrTStringList::EditableEnPosition(int32_t Position) const {
  const TInfoColonne* c = ColonneAfficheeEnPosition(Position);
  return c && c->EditableAvecProcedureEdition();
}

// Sets the editing state around one call of the column's procedure. A modification also records
// its cell in FCellEnEdition, {-1, -1} meaning none, and suspends the standard hints meanwhile; a
// creation does neither.
void TQrTStringList::Editer(TInfoColonne* AColonne, int32_t ACol, int32_t ARow, bool AModification, bool& AContinuer,
                            TypeToucheDeValidation& ATouche) {
  if (EffacerSurEdition) EffacerCellule(ACol, ARow);
  if (AModification) {
    DesactiverHintStandard();
    FCellEnEdition = {ACol, ARow};
  }
  EnEditionDirecte = true;
  FEnEdition = true;
  const auto apres = [&] {
    FEnEdition = false;
    if (AModification) {
      FCellEnEdition = {-1, -1};
      ReactiverHintStandard();
    }
    EnEditionDirecte = false;
  };
  try {
    AppliquerProcedureEdition(AColonne, ACol, ARow, AContinuer, ATouche);
  } catch (...) {
    // The gesture ends with the procedure: the list does not stay in it.
    apres();
    // The exception leaves the calling gesture before its own FinirGeste, so the gesture is closed
    // here before the exception goes on.
    FinirGeste();
    throw;
  }
  apres();
}

// The outer loop makes one pass per row created, the inner one goes through the creation order
// rather than the displayed one. With the order 3, 1, 2 on columns displayed 1, 2, 3, the entry
// opens in grid column 2, and a step of 1 then takes it to grid column 0. Without defined columns
// the base class does it all.
void TQrTStringList::GesteCreation(const TListCoord& ACell) {
  if (FTotalColCount == 0) {
    TQrTDrawAbstractList::GesteCreation(ACell);
    return;
  }
  // The inner max keeps the upper bound at 0 or more, as std::clamp requires, even when the grid
  // has no row or column.
  const auto dansLaGrille = [this](TListCoord c) {
    return TListCoord{std::clamp(c.X, 0, std::max(0, ColCount() - 1)), std::clamp(c.Y, 0, std::max(0, RowCount() - 1))};
  };
  const TListCoord sauve = dansLaGrille({Col(), Row()});
  const int32_t ligne = FixedRows() - 1;
  CommencerGeste(AvecCreation);
  EnEditionDirecte = true;
  bool continuer = true;
  while (continuer) {
    RemplacerSelection({});
    int32_t k = 1;
    bool edite = false;
    int32_t col = ACell.X;
    while (continuer) {
      TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
      if (k < 1 || k > FTotalColCount) break;
      const int32_t n = FTableOrdreCreationColonnes[static_cast<size_t>(k)];
      TInfoColonne* c = Colonne(n);
      if (!c) break;
      if (ColonneAffichee(n) && c->EditableAvecProcedureEdition()) {
        edite = true;
        col = PositionElementListeChainee(FTableColonnes[static_cast<size_t>(n)], FListeColonnesAffichees) - 1;
        MoveCurrent(col, ligne, true, true);
        Editer(c, col, ligne, false, continuer, touche);
      }
      if (continuer) {
        TListCoord offset;
        // Also called for a hidden or non-editable column, with tvRetour as if it had been
        // validated, so the offset carries the entry past it. The row part of the offset is not
        // used here.
        ContinuerEdition({col, ligne}, touche, offset);
        k += offset.X;
      }
    }
    // Without this, a list in which no column could be edited would start row after row with
    // nothing entered. Otherwise TerminerCreation decides whether another row follows; it answers
    // true when the owner has set no handler.
    if (!edite) continuer = false;
    if (continuer) continuer = TerminerCreation();
    // Clamped again because the owner's handlers may have changed the number of rows since the
    // position was saved.
    const TListCoord retour = dansLaGrille(sauve);
    MoveCurrent(retour.X, retour.Y, true, true);
  }
  EnEditionDirecte = false;
  TerminerEdition();
  FinirGeste();
  InvalidateRow(ligne);
}

// Edits cell after cell until the procedure stops or the next cell cannot be edited. trouve is
// both the result of the search and the loop's condition, so it is cleared after each entry and
// has to be earned again.
void TQrTStringList::GesteModification(const TListCoord& ACell) {
  if (FTotalColCount == 0) {
    TQrTDrawAbstractList::GesteModification(ACell);
    return;
  }
  CommencerGeste(AvecModification);
  const int32_t nombre = ColCount();
  int32_t p = ACell.X + 1;
  bool trouve = false;
  // Searches to the right first, then back to the left. Among four columns with only position 2
  // editable, a start at position 3 tries 3 and 4, then 3 and 2, and edits grid column 1. Without
  // this option the start cell itself must be editable.
  if (EditerAuPlusProche) {
    while (p <= nombre && !EditableEnPosition(p)) ++p;
    trouve = p <= nombre;
    if (!trouve) {
      p = ACell.X + 1;
      while (p >= 1 && !EditableEnPosition(p)) --p;
      trouve = p >= 1;
    }
  } else {
    trouve = EditableEnPosition(p);
  }
  int32_t col = p - 1, ligne = ACell.Y;
  bool continuer = true;
  while (trouve) {
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
    MoveCurrent(col, ligne, true, true);
    Editer(ColonneAfficheeEnPosition(col + 1), col, ligne, true, continuer, touche);
    trouve = false;
    if (continuer) {
      TListCoord offset;
      ContinuerEdition({col, ligne}, touche, offset);
      int32_t c = col + offset.X;
      const int32_t l = ligne + offset.Y;
      // The next cell must be a row under the fixed ones and inside the grid; moving past an edge
      // ends the editing and does not wrap to another row.
      if (c >= 0 && c < ColCount() && l >= FixedRows() && l < RowCount()) {
        // A step of one column skips the non-editable ones in that direction. A longer step must
        // land on an editable column, and an offset.X of 0 needs no test since this column has
        // just been edited; an offset of 0, 0 opens the same cell again.
        if (offset.X == 1 || offset.X == -1) {
          while (c >= 0 && c < ColCount() && !EditableEnPosition(c + 1)) c += offset.X;
          trouve = c >= 0 && c < ColCount();
        } else {
          trouve = offset.X == 0 || EditableEnPosition(c + 1);
        }
      }
      if (trouve) {
        col = c;
        ligne = l;
        SelectionnerSeule(ligne);
        MoveCurrent(col, ligne, true, true);
        AfficherLigneSelectionnee();
      }
    }
    // Reached once, after the last cell edited. When no cell was editable from the start, the loop
    // is not entered and SurTerminerEdition is not fired.
    if (!trouve) TerminerEdition();
  }
  EnEditionDirecte = false;
  FinirGeste();
}

// --- Title bubbles ---

Chaine TQrTStringList::TexteHintTitre(const TListCoord& ACell) const {
  // The text comes from OnQrTHint first and, if that is empty, from the column's own hint. Row 0
  // is accepted even when it is not a title row: with AvecCreation and one fixed row there are no
  // title rows, yet row 0 still answers.
  if (ACell.X < 0 || ACell.Y < 0 || ACell.X >= ColCount()) return {};
  const int32_t lignesTitre = (QrTOptions() & AvecCreation) ? FixedRows() - 1 : FixedRows();
  if (ACell.Y != 0 && ACell.Y >= lignesTitre) return {};
  if (OnQrTHint) {
    Chaine texte = OnQrTHint(const_cast<TQrTStringList*>(this), ACell.X, ACell.Y);
    if (!texte.empty()) return texte;
  }
  if (!LaColonneAUnHint(ACell.X + 1)) return {};
  return ColonneAfficheeEnPosition(ACell.X + 1)->HintCelluleTitre();
}

// With the skin, the point is the middle of the cell's top edge, raised by the bubble's height.
// Otherwise the bubble goes at the top left of the cell below, or on the cell itself if the list
// is too low: with one fixed row of 20, it needs a height of 40.
void TQrTStringList::PlacerBulle(const TListCoord& ACell) {
  if (!Fantome) return;
  plat::Point p;
  if (EstMVSkinListe) {
    const plat::Rect r = CellRect(ACell.X, ACell.Y);
    p = {r.Left + r.Width() / 2, r.Top - Fantome->Height};
  } else {
    const bool dessous = Height >= (FixedRows() + 1) * DefaultRowHeight();
    const plat::Rect r = CellRect(ACell.X, dessous ? ACell.Y + 1 : ACell.Y);
    p = {r.Left, r.Top};
  }
  PlacerFantome(ClientToScreen(p), true);
}

void TQrTStringList::AfficherBulle(int32_t X, int32_t Y) {
  const TListCoord cell = MouseCoord(X, Y);
  const Chaine texte = TexteHintTitre(cell);
  if (texte.empty()) return;
  DesactiverHintStandard();
  CreerFantomeBulle(this, true);
  Fantome->SetText(texte);
  PlacerBulle(cell);
  // The capture keeps the mouse moves coming to the list outside its bounds, which MouseMove needs
  // to notice that the pointer has left.
  SetMouseCapture(true);
  Fantome->Montrer();
  FDraggingPourQrTHint = true;
}

void TQrTStringList::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t X, int32_t Y) {
  TQrTDrawAbstractList::MouseDown(AButton, AShift, X, Y);
  if (AButton == mbRight && ShowQrTHint && !EnEdition()) AfficherBulle(X, Y);
}

void TQrTStringList::MouseMove(TShiftState AShift, int32_t X, int32_t Y) {
  // Titles are handled only while the list is idle, so that the hint cursor does not replace the
  // one of a drag or a resize.
  if (ShowQrTHint && !FDragging && FListModeState == 0 && ListState() == gsNormal) {
    const Chaine texte = TexteHintTitre(MouseCoord(X, Y));
    if (!texte.empty()) {
      // The test keeps HintCursor from being saved as NormalCursor on the second move over a
      // title, after which the usual cursor could not be restored.
      if (Cursor != HintCursor) {
        NormalCursor = Cursor;
        Cursor = HintCursor;
      }
      // Compares texts and not cells, so the bubble stays where it is between two titles with the
      // same text.
      if (FDraggingPourQrTHint && Fantome && Fantome->Caption != texte) {
        Fantome->SetText(texte);
        PlacerBulle(MouseCoord(X, Y));
        SetMouseCapture(true);
        Fantome->Montrer();
        Fantome->Invalidate();
      }
    } else {
      if (FDraggingPourQrTHint && Fantome) {
        Fantome->Cacher();
        // The emptied text makes the bubble show again when the pointer returns to the same title,
        // as the comparison above then finds a difference. Inside the list the bubble is only
        // hidden and the mode goes on; outside, it is removed and the mode ends.
        Fantome->SetText({});
        SetMouseCapture(false);
        if (!ClientRect().Contains(X, Y)) {
          EnleverFantome();
          FDraggingPourQrTHint = false;
        }
      }
      Cursor = NormalCursor;
    }
  }
  TQrTDrawAbstractList::MouseMove(AShift, X, Y);
}
