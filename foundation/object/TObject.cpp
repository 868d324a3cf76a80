#include "foundation/object/TObject.h"

#include <algorithm>
#include <new>

#include "foundation/object/Ressources.h"

namespace {
ZV_RESSOURCE(SListIndexError, u"Argument hors limites");
ZV_RESSOURCE(SDuplicateItem, u"Doublons non autorisés");
ZV_RESSOURCE(SIntfCastError, u"Interface non supportée");
}  // namespace

// --- Storage of the objects ---
//
// Blocks of 16, 32 ... 512 bytes each have a list of free blocks per thread,
// at most MAX_PAR_TAILLE long: a freed object's block goes on the list of
// the thread that frees it, the next object of that size on that thread
// takes it back, with no lock and none of the heap's work. A block is always
// one taken from the heap with its size rounded up, so any thread may free
// it; beyond the limit, and when the thread ends, blocks go back to the heap.
// Under the address sanitizer there are no lists: every object is taken
// from and given back to the heap, so that a use after free is caught by
// the sanitizer's own quarantine and a leak is reported with the stack that
// made the object that leaked (a reused block would show the stack of the
// first object it held).
namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANS_LISTES = true;
#else
constexpr bool SANS_LISTES = false;
#endif
constexpr size_t PAS = 16;
constexpr size_t NOMBRE_TAILLES = 32;  // up to 512 bytes
constexpr uint32_t MAX_PAR_TAILLE = 128;

struct TBlocLibre {
  TBlocLibre* Suivant;
};

// Plain data, so that reaching it costs no guard; Ouvert once the thread's
// TFermetureCache is set up, Ferme once it has run (blocks freed later, by
// the thread's last destructors, go straight back to the heap).
struct TCacheObjets {
  TBlocLibre* Tetes[NOMBRE_TAILLES];
  uint32_t Nombres[NOMBRE_TAILLES];
  bool Ouvert;
  bool Ferme;
};
thread_local TCacheObjets GCacheObjets{};

struct TFermetureCache {
  TFermetureCache() { GCacheObjets.Ouvert = true; }
  ~TFermetureCache() {
    TCacheObjets& c = GCacheObjets;
    c.Ferme = true;
    for (size_t i = 0; i < NOMBRE_TAILLES; ++i) {
      while (TBlocLibre* b = c.Tetes[i]) {
        c.Tetes[i] = b->Suivant;
        ::operator delete(b);
      }
      c.Nombres[i] = 0;
    }
  }
};

void OuvrirCache() { thread_local TFermetureCache fermeture; }
}  // namespace

void* TObject::operator new(size_t ATaille, TCreationObjet) {
  const size_t rang = (ATaille + PAS - 1) / PAS - 1;
  if (SANS_LISTES || ATaille == 0 || rang >= NOMBRE_TAILLES) return ::operator new(ATaille);
  TCacheObjets& c = GCacheObjets;
  if (TBlocLibre* b = c.Tetes[rang]) {
    c.Tetes[rang] = b->Suivant;
    --c.Nombres[rang];
    return b;
  }
  return ::operator new((rang + 1) * PAS);
}

void TObject::operator delete(void* AObjet, size_t ATaille) noexcept {
  if (!AObjet) return;
  const size_t rang = (ATaille + PAS - 1) / PAS - 1;
  TCacheObjets& c = GCacheObjets;
  if (SANS_LISTES || ATaille == 0 || rang >= NOMBRE_TAILLES || c.Ferme || c.Nombres[rang] >= MAX_PAR_TAILLE) {
    ::operator delete(AObjet);
    return;
  }
  if (!c.Ouvert) OuvrirCache();
  auto* b = static_cast<TBlocLibre*>(AObjet);
  b->Suivant = c.Tetes[rang];
  c.Tetes[rang] = b;
  ++c.Nombres[rang];
}

Chaine MessageInterfaceNonSupportee() { return LoadResString(SIntfCastError); }
void ErreurArgumentHorsLimites() { throw EListError(LoadResString(SListIndexError)); }
void ErreurDoublonsNonAutorises() { throw EListError(LoadResString(SDuplicateItem)); }

TObject* TObjectList::Items(int i) const {
  if (i < 0 || i >= Count()) ErreurArgumentHorsLimites();
  return FItems[static_cast<size_t>(i)];
}

int TObjectList::Add(TObject* o) {
  FItems.push_back(o);
  return Count() - 1;
}

int TObjectList::IndexOf(const TObject* o) const {
  auto it = std::find(FItems.begin(), FItems.end(), o);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

int TObjectList::Extract(const TObject* o) {
  int i = IndexOf(o);
  if (i >= 0) FItems.erase(FItems.begin() + i);
  return i;
}

void TObjectList::Delete(int i) {
  TObject* o = Items(i);
  FItems.erase(FItems.begin() + i);
  if (FOwnsObjects) Liberer(o);
}

int TObjectList::Remove(TObject* o) {
  int i = IndexOf(o);
  if (i >= 0) Delete(i);
  return i;
}

void TObjectList::Clear() {
  // Last to first, each out of the list before it is freed.
  while (!FItems.empty()) Delete(Count() - 1);
}

void TObjectList::Pack() { FItems.erase(std::remove(FItems.begin(), FItems.end(), nullptr), FItems.end()); }

void TObjectList::SetItem(int i, TObject* o) {
  if (i < 0 || i >= Count()) ErreurArgumentHorsLimites();
  FItems[static_cast<size_t>(i)] = o;
}

const TRef<IInterface>& TInterfaceList::Items(int i) const {
  if (i < 0 || i >= Count()) ErreurArgumentHorsLimites();
  return FItems[static_cast<size_t>(i)];
}

int TInterfaceList::Add(const TRef<IInterface>& i) {
  FItems.push_back(i);
  return Count() - 1;
}

int TInterfaceList::IndexOf(const IInterface* p) const {
  for (size_t k = 0; k < FItems.size(); ++k)
    if (FItems[k].get() == p) return static_cast<int>(k);
  return -1;
}

int TInterfaceList::Remove(const IInterface* p) {
  int i = IndexOf(p);
  if (i >= 0) Delete(i);
  return i;
}

void TInterfaceList::Clear() {
  for (size_t k = 0; k < FItems.size(); ++k) FItems[k] = nullptr;
  FItems.clear();
}

void TInterfaceList::Delete(int i) {
  if (i < 0 || i >= Count()) ErreurArgumentHorsLimites();
  TRef<IInterface> keep = std::move(FItems[static_cast<size_t>(i)]);
  FItems.erase(FItems.begin() + i);
  // `keep` releases after the list is consistent again.
}
