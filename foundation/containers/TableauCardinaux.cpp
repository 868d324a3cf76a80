/*
 * Keeps a counted list in a vector sized to the capacity, so slots past the count exist but are
 * not part of the list. Public positions are 1-based and become 0-based at the access. Range
 * checks come before any change, and a failed one goes through the overridable `Error`, then
 * through an unconditional throw.
 */
#include "foundation/containers/TableauCardinaux.h"

#include <utility>

#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"

namespace {
ZV_RESSOURCE(SListIndexError, u"Indice de liste hors limites (%d)");
ZV_RESSOURCE(SListCapacityError, u"Capacité de liste hors limites (%d)");
ZV_RESSOURCE(SListCountError, u"Compte de liste hors limites (%d)");
constexpr int KMaxElements = 134217727;
}  // namespace

TTableauCardinaux::~TTableauCardinaux() { Clear(); }

namespace {
[[noreturn]] void LeverErreur(const Chaine& AMsg, int AData) {
  throw ETableauCardinauxError(plat::Format(AMsg, {AData}));
}
}  // namespace

void TTableauCardinaux::Error(const Chaine& AMsg, int AData) const { LeverErreur(AMsg, AData); }

void TTableauCardinaux::Echouer(const Chaine& AMsg, int AData) const {
  Error(AMsg, AData);
  // Reached when an override of `Error` returns; without it the caller would go on to use the bad
  // index.
  LeverErreur(AMsg, AData);
}

void TTableauCardinaux::Verifier(int AIndex) const {
  if (AIndex < 1 || AIndex > FCount) Echouer(LoadResString(SListIndexError), AIndex);
}

void TTableauCardinaux::Grow() {
  // Capacities of 0, 8, 9, 64 and 100 become 4, 12, 25, 80 and 125.
  const int delta = FCapacity > 64 ? FCapacity / 4 : (FCapacity > 8 ? 16 : 4);
  SetCapacity(FCapacity + delta);
}

int TTableauCardinaux::Add(uint32_t Item) {
  if (FCount == FCapacity) Grow();
  FList[FCount++] = Item;
  return FCount;
}

void TTableauCardinaux::Insert(int AIndex, uint32_t Item) {
  if (AIndex < 1 || AIndex > FCount + 1) Echouer(LoadResString(SListIndexError), AIndex);
  if (FCount == FCapacity) Grow();
  for (int i = FCount; i >= AIndex; --i) FList[i] = FList[i - 1];
  FList[AIndex - 1] = Item;
  ++FCount;
}

void TTableauCardinaux::Delete(int AIndex) {
  Verifier(AIndex);
  for (int i = AIndex; i < FCount; ++i) FList[i - 1] = FList[i];
  --FCount;
}

uint32_t TTableauCardinaux::Get(int AIndex) const {
  Verifier(AIndex);
  return FList[AIndex - 1];
}

void TTableauCardinaux::Put(int AIndex, uint32_t Item) {
  Verifier(AIndex);
  FList[AIndex - 1] = Item;
}

void TTableauCardinaux::Exchange(int AIndex1, int AIndex2) {
  Verifier(AIndex1);
  Verifier(AIndex2);
  std::swap(FList[AIndex1 - 1], FList[AIndex2 - 1]);
}

void TTableauCardinaux::Move(int ACurIndex, int ANewIndex) {
  if (ACurIndex == ANewIndex) return;
  // Both positions are checked before Delete, so a bad one loses nothing. ANewIndex counts after
  // the removal: moving 1 to 3 in {30, 10, 20, 40} gives {10, 20, 30, 40}.
  Verifier(ANewIndex);
  const uint32_t item = Get(ACurIndex);
  Delete(ACurIndex);
  Insert(ANewIndex, item);
}

int TTableauCardinaux::IndexOf(uint32_t Item) const {
  for (int i = 0; i < FCount; ++i)
    if (FList[i] == Item) return i + 1;
  return -1;
}

int TTableauCardinaux::Remove(uint32_t Item) {
  const int i = IndexOf(Item);
  if (i > 0) Delete(i);
  return i;
}

void TTableauCardinaux::Clear() {
  // The count goes first, because SetCapacity refuses a capacity below it.
  FCount = 0;
  SetCapacity(0);
}

TTableauCardinaux* TTableauCardinaux::Expand() {
  if (FCount == FCapacity) Grow();
  return this;
}

void TTableauCardinaux::SetCapacity(int AValeur) {
  if (AValeur < FCount || AValeur > KMaxElements) Echouer(LoadResString(SListCapacityError), AValeur);
  if (AValeur != FCapacity) {
    FList.resize(static_cast<size_t>(AValeur));
    FList.shrink_to_fit();
    FCapacity = AValeur;
  }
}

void TTableauCardinaux::SetCount(int AValeur) {
  if (AValeur < 0 || AValeur > KMaxElements) Echouer(LoadResString(SListCountError), AValeur);
  if (AValeur > FCapacity) SetCapacity(AValeur);
  // Delete and a lowered count leave old values in their slots, so these are zeroed when the count
  // takes them in again.
  for (int i = FCount; i < AValeur; ++i) FList[i] = 0;
  FCount = AValeur;
}

namespace {
void TriRapide(uint32_t* L, int ALo, int AHi, TListeComparaisonCardinaux ACompare) {
  int i, j;
  do {
    i = ALo;
    j = AHi;
    // Held by value, since the swaps may move the pivot. ACompare must answer 0 for equal values:
    // the scans stop there, which keeps them inside the range.
    const uint32_t p = L[(ALo + AHi) / 2];
    do {
      while (ACompare(L[i], p) < 0) ++i;
      while (ACompare(L[j], p) > 0) --j;
      if (i <= j) {
        std::swap(L[i], L[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (ALo < j) TriRapide(L, ALo, j, ACompare);
    ALo = i;
  } while (i < AHi);
}
}  // namespace

void TTableauCardinaux::Sort(TListeComparaisonCardinaux ACompare) {
  // TriRapide reads its pivot before testing the range, so an empty list must not reach it.
  if (FCount > 1) TriRapide(FList.data(), 0, FCount - 1, ACompare);
}
