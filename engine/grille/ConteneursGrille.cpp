/*
 * Stores per-cell data in flat vectors indexed by the cell number the grid gives for a coordinate,
 * where a negative number means outside. The week sets and list entries are cut to the weeks of
 * the year when written. The lists are chains of entries drawn from a block pool, and a cell keeps
 * only the head and the count. The container by identifier builds on the same chains but inserts
 * in ascending unsigned order, on which its searches rely.
 */
#include "engine/grille/ConteneursGrille.h"

TIntegerParSemaineParPlace::TIntegerParSemaineParPlace(const TypeGrille& AGrille)
    : FGrille(AGrille), FVals(static_cast<size_t>(AGrille.NombreCellules())) {}

void TIntegerParSemaineParPlace::Clear() { std::fill(FVals.begin(), FVals.end(), TypeIntegerParSemaine{}); }

void TIntegerParSemaineParPlace::Add(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AIncrement) {
  int32_t c = FGrille.Cellule(ACoord);
  if (c < 0) return;
  for (uint32_t s : ADomaine.SemainesPresentes()) FVals[static_cast<size_t>(c)][s] += AIncrement;
}

TypeIntegerParSemaine TIntegerParSemaineParPlace::GetValeurs(const TypeCoordGrille& ACoord) const {
  int32_t c = FGrille.Cellule(ACoord);
  return c < 0 ? TypeIntegerParSemaine{} : FVals[static_cast<size_t>(c)];
}

void TIntegerParSemaineParPlace::SetValeurs(const TypeCoordGrille& ACoord, const TypeIntegerParSemaine& AValeurs) {
  int32_t c = FGrille.Cellule(ACoord);
  if (c >= 0) FVals[static_cast<size_t>(c)] = AValeurs;
}

// Drops the earlier contents along with the earlier grid, so one container can be reused for
// another calculation.
void TypeDomaineParPlace::InitialiserDomaineParPlace(const TypeGrille& AGrille) {
  FGrille = AGrille;
  FVals.assign(static_cast<size_t>(AGrille.NombreCellules()), TypeDomaine{});
}

TypeDomaine TypeDomaineParPlace::GetDomaineCellule(const TypeCoordGrille& ACoord) const {
  int32_t c = FGrille.Cellule(ACoord);
  return c < 0 ? TypeDomaine{} : FVals[static_cast<size_t>(c)];
}

void TypeDomaineParPlace::SetDomaineCellule(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
  int32_t c = FGrille.Cellule(ACoord);
  // Replaces the cell's weeks, without merging them with those already there.
  if (c >= 0) FVals[static_cast<size_t>(c)] = ADomaine * MasqueSemainesAnnee;
}

TInfosParPlace::TInfosParPlace(const TypeGrille& AGrille)
    : FGrille(AGrille), FInfosLookup(static_cast<size_t>(AGrille.NombreCellules())) {}

TInfoPlace* TInfosParPlace::NouvelleInfo(intptr_t AReference, const TypeDomaine& ADomaine) {
  // The current block is used up, or there is none yet. Blocks are separate arrays, so growing the
  // vector of blocks leaves the entries where they are and the chain pointers stay valid.
  if (FLibresDansBloc == 0) {
    FBlocs.push_back(std::make_unique<TInfoPlace[]>(KTailleBloc));
    FLibresDansBloc = KTailleBloc;
  }
  // The free count runs down while the index runs up: with 20 free the entry is 0, with 19 it is
  // 1, and with 1 it is 19, after which the next call opens a new block.
  TInfoPlace* info = &FBlocs.back()[static_cast<size_t>(KTailleBloc - FLibresDansBloc--)];
  info->Reference = AReference;
  info->Domaine = ADomaine * MasqueSemainesAnnee;
  return info;
}

TInfosParPlace::TypeLookup* TInfosParPlace::Lookup(const TypeCoordGrille& ACoord) {
  int32_t c = FGrille.Cellule(ACoord);
  return c < 0 ? nullptr : &FInfosLookup[static_cast<size_t>(c)];
}

const TInfosParPlace::TypeLookup* TInfosParPlace::Lookup(const TypeCoordGrille& ACoord) const {
  int32_t c = FGrille.Cellule(ACoord);
  return c < 0 ? nullptr : &FInfosLookup[static_cast<size_t>(c)];
}

void TInfosParPlace::AjouterReferenceSurDomaine(const TypeCoordGrille& ACoord, intptr_t AReference,
                                                const TypeDomaine& ADomaine) {
  TypeLookup* l = Lookup(ACoord);
  // Leaves before taking an entry, so an ignored write uses nothing from the pool.
  if (!l) return;
  TInfoPlace* info = NouvelleInfo(AReference, ADomaine);
  info->FInfoSuivante = l->Premiere;
  l->Premiere = info;
  ++l->Nombre;
}

TInfoPlace* TInfosParPlace::GetInfo(const TypeCoordGrille& ACoord) const {
  const TypeLookup* l = Lookup(ACoord);
  return l ? l->Premiere : nullptr;
}

int32_t TInfosParPlace::NombreInfos(const TypeCoordGrille& ACoord) const {
  const TypeLookup* l = Lookup(ACoord);
  return l ? l->Nombre : 0;
}

TypeDomaine TDomaineParIdParPlace::AjouterDomaine(const TypeCoordGrille& ACoord, uint32_t AId,
                                                  const TypeDomaine& ADomaine) {
  TypeLookup* l = Lookup(ACoord);
  TypeDomaine domaine = ADomaine * MasqueSemainesAnnee;
  if (!l) return domaine;
  // References are signed and pointer-sized. Casting back to 32 unsigned bits keeps large
  // identifiers in their right order.
  auto id = [](const TInfoPlace* i) { return static_cast<uint32_t>(i->Reference); };
  // Handles an empty list and an identifier below the first one. Past this point the first entry
  // is known to be at or below AId, which the walk needs as its start.
  if (!l->Premiere || AId < id(l->Premiere)) {
    TInfoPlace* info = NouvelleInfo(AId, domaine);
    info->FInfoSuivante = l->Premiere;
    l->Premiere = info;
    ++l->Nombre;
    return domaine;
  }
  // The last entry whose identifier is not above AId.
  TInfoPlace* precedente = l->Premiere;
  while (precedente->FInfoSuivante && id(precedente->FInfoSuivante) <= AId) precedente = precedente->FInfoSuivante;
  // With 3, 5 and 7 in the list, adding 5 stops on 5 and merges the weeks there, leaving the count
  // unchanged. Adding 6 also stops on 5, and the new entry goes between 5 and 7.
  if (id(precedente) == AId) {
    precedente->Domaine += domaine;
    return precedente->Domaine;
  }
  TInfoPlace* info = NouvelleInfo(AId, domaine);
  info->FInfoSuivante = precedente->FInfoSuivante;
  precedente->FInfoSuivante = info;
  ++l->Nombre;
  return domaine;
}

TypeDomaine TDomaineParIdParPlace::GetDomaine(const TypeCoordGrille& ACoord, uint32_t AId) const {
  // The ascending order lets the search give up at the first identifier above AId.
  for (TInfoPlace* i = GetInfo(ACoord); i && static_cast<uint32_t>(i->Reference) <= AId; i = i->FInfoSuivante)
    if (static_cast<uint32_t>(i->Reference) == AId) return i->Domaine;
  return {};
}

TypeNumerosEtDomaines TDomaineParIdParPlace::GetNumerosEtDomaines(const TypeCoordGrille& ACoord) const {
  TypeNumerosEtDomaines r;
  r.reserve(static_cast<size_t>(NombreInfos(ACoord)));
  for (TInfoPlace* i = GetInfo(ACoord); i; i = i->FInfoSuivante)
    r.push_back({static_cast<uint32_t>(i->Reference), i->Domaine, 1});
  return r;
}

std::set<uint32_t> TDomaineParIdParPlace::GetNumerosSurDomaine(const TypeCoordGrille& ACoord,
                                                               const TypeDomaine& ADomaine) const {
  std::set<uint32_t> r;
  for (TInfoPlace* i = GetInfo(ACoord); i; i = i->FInfoSuivante)
    if (i->Concerne(ADomaine)) r.insert(static_cast<uint32_t>(i->Reference));
  return r;
}

// True when identifiers rise strictly, so that a duplicate fails too, and when the chain is as
// long as the stored count. An empty cell inside the grid passes, and a coordinate outside fails.
bool TDomaineParIdParPlace::Check(const TypeCoordGrille& ACoord) const {
  const TypeLookup* l = Lookup(ACoord);
  if (!l) return false;
  int32_t n = 0;
  for (TInfoPlace* i = l->Premiere; i; i = i->FInfoSuivante, ++n)
    if (i->FInfoSuivante && static_cast<uint32_t>(i->FInfoSuivante->Reference) <= static_cast<uint32_t>(i->Reference))
      return false;
  return n == l->Nombre;
}
