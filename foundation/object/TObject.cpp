#include "foundation/object/TObject.h"

#include <algorithm>

#include "foundation/object/Ressources.h"

namespace {
ZV_RESSOURCE(SListIndexError, u"Argument hors limites");
ZV_RESSOURCE(SDuplicateItem, u"Doublons non autorisés");
ZV_RESSOURCE(SIntfCastError, u"Interface non supportée");
}  // namespace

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
  while (!FItems.empty()) {
    TObject* o = FItems.back();
    FItems.pop_back();
    if (FOwnsObjects) Liberer(o);
  }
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
