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
class TEMPLATE_ENSEMBLE : public TConteneurType<T, TEnsembleBrut> {
  using TConteneurType<T, TEnsembleBrut>::D;

 public:
  TEMPLATE_ENSEMBLE() = default;
  TEMPLATE_ENSEMBLE(std::initializer_list<T> AValeurs) { AjouterTableau(AValeurs); }

  // True and the element's position when present, else false and the
  // insertion point; the search starts at AIndiceDebut.
  bool Chercher(const T& AValeur, int32_t& APosition, int32_t AIndiceDebut = 0) const {
    return TEnsembleBrut::Chercher(&AValeur, APosition, AIndiceDebut, D());
  }
  bool Contient(const T& AValeur) const {
    int32_t p;
    return this->Count() > 0 && Chercher(AValeur, p);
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
    this->Vider();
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
};
