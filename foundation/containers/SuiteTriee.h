// An ordered set of distinct values kept in short sorted arrays.
//
// `TSuiteTriee<T, Ordre>` holds values sorted by `Ordre` (a strict weak
// order; the caller inserts no value equivalent to one already there). It
// offers what a search tree offers for "find where a value goes, then put
// it there": `Place` (the first value not before a given one), `Inserer`
// at that place, and the values in order. The values lie in arrays of at
// most `MAX_BLOC` values, each array's last value copied into one array of
// the arrays' ends: a search bisects the ends, then one array. Both are
// contiguous, so that a large set, filled in no particular order, costs a
// few cache misses per search instead of one per level of a tree, and no
// node per value.
//
// A place stays valid until the next insertion or `Vider`: one inserted
// with a stale place is placed again by a fresh search.
//
// Thread contract: none (one thread at a time).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <class T, class Ordre>
class TSuiteTriee {
 public:
  // Where a value goes: array Bloc, rank Rang in it (Bloc == number of
  // arrays for after the last value).
  struct TypePlace {
    size_t Bloc = 0;
    size_t Rang = 0;
    uint64_t Version = 0;
  };
  static constexpr size_t MAX_BLOC = 128;

  explicit TSuiteTriee(Ordre AOrdre) : FOrdre(AOrdre) {}

  bool Vide() const { return FNombre == 0; }
  size_t Nombre() const { return FNombre; }

  // The place of the first value that does not go before AValeur.
  TypePlace Place(const T& AValeur) const {
    const auto fin = std::partition_point(FDerniers.begin(), FDerniers.end(),
                                          [&](const T& d) { return FOrdre(d, AValeur); });
    const auto b = static_cast<size_t>(fin - FDerniers.begin());
    if (b == FBlocs.size()) return {b, 0, FVersion};
    const std::vector<T>& bloc = FBlocs[b];
    const auto r = std::lower_bound(bloc.begin(), bloc.end(), AValeur, FOrdre) - bloc.begin();
    return {b, static_cast<size_t>(r), FVersion};
  }
  bool AuBout(const TypePlace& APlace) const { return APlace.Bloc == FBlocs.size(); }
  // The value at a place that is not at the end.
  const T& A(const TypePlace& APlace) const { return FBlocs[APlace.Bloc][APlace.Rang]; }

  // Inserts AValeur at APlace, found for it by Place (found again when the
  // set changed since).
  void Inserer(const TypePlace& APlace, const T& AValeur) {
    TypePlace p = APlace.Version == FVersion ? APlace : Place(AValeur);
    ++FVersion;
    ++FNombre;
    if (FBlocs.empty()) {
      FBlocs.emplace_back().reserve(MAX_BLOC);
      FBlocs.back().push_back(AValeur);
      FDerniers.push_back(AValeur);
      return;
    }
    if (p.Bloc == FBlocs.size()) p = {FBlocs.size() - 1, FBlocs.back().size(), 0};
    std::vector<T>& bloc = FBlocs[p.Bloc];
    bloc.insert(bloc.begin() + static_cast<ptrdiff_t>(p.Rang), AValeur);
    if (p.Rang + 1 == bloc.size()) FDerniers[p.Bloc] = AValeur;
    if (bloc.size() <= MAX_BLOC) return;
    // Full: its upper half becomes the next array.
    std::vector<T> haut;
    haut.reserve(MAX_BLOC);
    haut.assign(bloc.begin() + static_cast<ptrdiff_t>(bloc.size() / 2), bloc.end());
    bloc.resize(bloc.size() / 2);
    FDerniers[p.Bloc] = bloc.back();
    FBlocs.insert(FBlocs.begin() + static_cast<ptrdiff_t>(p.Bloc + 1), std::move(haut));
    FDerniers.insert(FDerniers.begin() + static_cast<ptrdiff_t>(p.Bloc + 1), FBlocs[p.Bloc + 1].back());
  }
  void Inserer(const T& AValeur) { Inserer(Place(AValeur), AValeur); }

  // The values in order.
  std::vector<T> Valeurs() const {
    std::vector<T> r;
    r.reserve(FNombre);
    for (const std::vector<T>& bloc : FBlocs) r.insert(r.end(), bloc.begin(), bloc.end());
    return r;
  }

  void Vider() {
    std::vector<std::vector<T>>().swap(FBlocs);
    std::vector<T>().swap(FDerniers);
    FNombre = 0;
    ++FVersion;
  }

 private:
  Ordre FOrdre;
  std::vector<std::vector<T>> FBlocs;
  std::vector<T> FDerniers;  // each array's last value
  size_t FNombre = 0;
  uint64_t FVersion = 0;
};
