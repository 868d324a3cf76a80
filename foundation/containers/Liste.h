// Lists: elements in insertion order, duplicates allowed, compared by their
// type's equality only.
//
// `TEMPLATE_LISTE<T>` is a value type of two words with copy-on-write
// storage over the one implementation of ListeGenerique.h; T needs a
// descriptor (`DescripteurElement<T>()`). A list allocates 20 slots on its
// first addition and, when full, grows to count + count / 2 + 1 slots.
// Indexes given to the members may be negative, counting from the end. A
// failed search answers -(Count() + 1).
//
// Iterating (`for (const T& v : liste)`, or `GetEnumerator`) walks a
// snapshot: the elements present when the walk began, whatever is done to
// the list meanwhile.
#pragma once

#include <initializer_list>
#include <vector>

#include "foundation/containers/ListeGenerique.h"

// The end of a walk.
struct TFinIteration {};

// The forward iterator of lists and sets: a snapshot of the storage taken at
// creation. `MoveNext` tells whether an element remains; `GetCurrent` gives
// it and moves on.
template <class T>
class TIterateurFwd : public TIterateurBrut {
 public:
  using TIterateurBrut::TIterateurBrut;
  const T& GetCurrent() {
    const T& v = *static_cast<const T*>(Courant());
    ++FIndexCourant;
    return v;
  }
  const T& operator*() const { return *static_cast<const T*>(Courant()); }
  TIterateurFwd& operator++() {
    ++FIndexCourant;
    return *this;
  }
  bool operator!=(TFinIteration) const { return MoveNext(); }
  // An iterator is itself the subject of a walk: the rest of its snapshot.
  TIterateurFwd begin() const { return *this; }
  TFinIteration end() const { return {}; }
};

template <class T>
using TIterateurListeFwd = TIterateurFwd<T>;

// What lists and sets of one element type share: the walk, the copy into an
// array, access by index, extraction and assignment.
template <class T, class TBrut>
class TConteneurType : public TBrut {
 protected:
  static const TDescripteurElement& D() { return DescripteurElement<T>(); }
  using TBrut::Element;
  using TBrut::FCount;

 public:
  TIterateurFwd<T> GetEnumerator() const { return TIterateurFwd<T>(*this); }
  TIterateurFwd<T> begin() const { return GetEnumerator(); }
  TFinIteration end() const { return {}; }

  // A private copy of the elements.
  std::vector<T> VersTableau() const {
    const T* p = FCount ? static_cast<const T*>(Element(0)) : nullptr;
    return std::vector<T>(p, p + FCount);
  }
  // Raises ERangeError outside the elements.
  const T& GetItem(int32_t AIndice) const { return *static_cast<const T*>(TConteneurBrut::GetItem(AIndice)); }
  const T& operator[](int32_t AIndice) const { return GetItem(AIndice); }
  // Overwrites the element at the index (copy on write); raises ERangeError
  // outside.
  void SetItem(int32_t AIndice, const T& AValeur) { TConteneurBrut::SetItem(AIndice, &AValeur); }
  // Removes and answers the element at the index; raises ERangeError outside.
  T ExtraireA(int32_t AIndice) {
    T v{};
    TConteneurBrut::ExtraireA(AIndice, &v);
    return v;
  }
  // The other's count and a private copy of its storage.
  void Assign(const TConteneurType& ASource) { TConteneurBrut::Assign(ASource); }
};

template <class T>
class TEMPLATE_LISTE : public TConteneurType<T, TListeBrute> {
  using TConteneurType<T, TListeBrute>::D;

 public:
  TEMPLATE_LISTE() = default;
  TEMPLATE_LISTE(std::initializer_list<T> AValeurs) { AjouterTableau(AValeurs); }

  void DepuisTableau(const std::vector<T>& ATableau) { TListeBrute::DepuisTableau(ATableau.data(), ATableau.size(), D()); }

  // The index of the new element.
  int32_t Ajouter(const T& AValeur) { return TListeBrute::Ajouter(&AValeur, D()); }
  void AjouterTableau(const std::vector<T>& AValeurs) { TListeBrute::AjouterTableau(AValeurs.data(), AValeurs.size(), D()); }
  void AjouterTableau(std::initializer_list<T> AValeurs) { TListeBrute::AjouterTableau(AValeurs.begin(), AValeurs.size(), D()); }
  // Appends the other list's elements (the list itself may be given).
  void AjouterListe(const TEMPLATE_LISTE& AListe) { TListeBrute::AjouterListe(AListe, D()); }
  // Removes every occurrence; answers how many.
  int32_t Enlever(const T& AValeur) { return TListeBrute::Enlever(&AValeur, D()); }
  // Removes the first (or last) occurrence; answers its index or the
  // negative absent result.
  int32_t EnleverUneOccurrence(const T& AValeur, bool ADepuisLaFin = false) {
    return TListeBrute::EnleverUneOccurrence(&AValeur, ADepuisLaFin);
  }
  // ADestination takes this count and shares this storage, or gets a private
  // copy of it.
  void Copier(bool APartager, TEMPLATE_LISTE& ADestination) const { TListeBrute::Copier(APartager, ADestination); }
  void AffecterTableau(const std::vector<T>& AValeurs) { TListeBrute::AffecterTableau(AValeurs.data(), AValeurs.size(), D()); }
  void AffecterTableau(std::initializer_list<T> AValeurs) {
    TListeBrute::AffecterTableau(AValeurs.begin(), AValeurs.size(), D());
  }

  bool Contient(const T& AValeur) const { return IndiceDe(AValeur) >= 0; }
  int32_t IndiceDe(const T& AValeur, int32_t AIndiceDepart = 0) const {
    return TListeBrute::IndiceDe(&AValeur, AIndiceDepart);
  }
  // Searches backward from just below the start, 0 meaning the end.
  int32_t DernierIndiceDe(const T& AValeur, int32_t AIndiceDepart = 0) const {
    return TListeBrute::DernierIndiceDe(&AValeur, AIndiceDepart);
  }
  // String lists: the elements joined, the separator put before an element
  // only when the text built so far is not empty.
  Chaine Joindre(const Chaine& ASeparateur) const
    requires std::is_same_v<T, Chaine>
  {
    const int32_t n = this->Count();
    return JoindreChaines(n ? static_cast<const Chaine*>(this->Element(0)) : nullptr, n, ASeparateur);
  }
  Chaine EnChaine() const
    requires std::is_same_v<T, Chaine>
  {
    return Joindre(u", ");
  }
};
