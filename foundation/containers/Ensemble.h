// Sorted sets: elements kept in ascending order without duplicates, by
// their type's order (<) and equality (=).
//
// `TEMPLATE_ENSEMBLE<T>` is a value type of two words with copy-on-write
// storage over the one implementation of ListeGenerique.h. A set grows by
// exactly 6 slots each time it is full; it is searched by bisection. A
// failed search answers -(Count() + 1). Iterating walks a snapshot, in
// ascending order.
#pragma once

#include <initializer_list>
#include <vector>

#include "foundation/containers/Liste.h"

template <class T>
using TIterateurEnsembleFwd = TIterateurFwd<T>;

template <class T>
class TEMPLATE_ENSEMBLE : public TEnsembleBrut {
  static const TDescripteurElement& D() { return DescripteurElement<T>(); }

 public:
  TEMPLATE_ENSEMBLE() = default;
  TEMPLATE_ENSEMBLE(std::initializer_list<T> AValeurs) { AjouterTableau(AValeurs); }

  TIterateurEnsembleFwd<T> GetEnumerator() const { return TIterateurEnsembleFwd<T>(*this); }
  TIterateurEnsembleFwd<T> begin() const { return GetEnumerator(); }
  TFinIteration end() const { return {}; }

  std::vector<T> VersTableau() const {
    const T* p = FCount ? static_cast<const T*>(Element(0)) : nullptr;
    return std::vector<T>(p, p + FCount);
  }

  // True and the element's position when present, else false and the
  // insertion point; the search starts at AIndiceDebut.
  bool Chercher(const T& AValeur, int32_t& APosition, int32_t AIndiceDebut = 0) const {
    return TEnsembleBrut::Chercher(&AValeur, APosition, AIndiceDebut, D());
  }
  bool Contient(const T& AValeur) const {
    int32_t p;
    return FCount > 0 && Chercher(AValeur, p);
  }
  int32_t IndiceDe(const T& AValeur) const { return TEnsembleBrut::IndiceDe(&AValeur, D()); }
  // True when added (false when already present).
  bool Ajouter(const T& AValeur) { return TEnsembleBrut::Ajouter(&AValeur, D()); }
  void AjouterTableau(const std::vector<T>& AValeurs) { TEnsembleBrut::AjouterTableau(AValeurs.data(), AValeurs.size(), D()); }
  void AjouterTableau(std::initializer_list<T> AValeurs) {
    TEnsembleBrut::AjouterTableau(AValeurs.begin(), AValeurs.size(), D());
  }
  // Empties the set (storage kept), then adds the values.
  void AffecterTableau(const std::vector<T>& AValeurs) {
    Vider();
    AjouterTableau(AValeurs);
  }
  // Fills from values in ascending order (equal neighbours kept once);
  // raises ERangeError and leaves the set empty when they are not sorted.
  void AssignSorted(const std::vector<T>& AValeurs) { TEnsembleBrut::AssignSorted(AValeurs.data(), AValeurs.size(), D()); }
  void AssignSorted(std::initializer_list<T> AValeurs) {
    TEnsembleBrut::AssignSorted(AValeurs.begin(), AValeurs.size(), D());
  }
  // Union in place; answers how many elements were added.
  int32_t AjouterEnsemble(const TEMPLATE_ENSEMBLE& AAutre) { return TEnsembleBrut::AjouterEnsemble(AAutre, D()); }
  void Intersection(const TEMPLATE_ENSEMBLE& AAutre) { TEnsembleBrut::Intersection(AAutre, D()); }
  void CalculerUnion(const TEMPLATE_ENSEMBLE& AAutre, TEMPLATE_ENSEMBLE& AResultat) const {
    TEnsembleBrut::CalculerUnion(AAutre, AResultat, D());
  }
  void CalculerIntersection(const TEMPLATE_ENSEMBLE& AAutre, TEMPLATE_ENSEMBLE& AResultat) const {
    TEnsembleBrut::CalculerIntersection(AAutre, AResultat, D());
  }
  // The elements of this set absent from the other.
  void CalculerDifference(const TEMPLATE_ENSEMBLE& AAutre, TEMPLATE_ENSEMBLE& AResultat) const {
    TEnsembleBrut::CalculerDifference(AAutre, AResultat, D());
  }
  bool Enlever(const T& AValeur) { return TEnsembleBrut::Enlever(&AValeur, D()); }
  T ExtraireA(int32_t AIndice) {
    T v{};
    TConteneurBrut::ExtraireA(AIndice, &v);
    return v;
  }
  void Assign(const TEMPLATE_ENSEMBLE& ASource) { TConteneurBrut::Assign(ASource); }
  const T& GetItem(int32_t AIndice) const { return *static_cast<const T*>(TConteneurBrut::GetItem(AIndice)); }
  const T& operator[](int32_t AIndice) const { return GetItem(AIndice); }
};
