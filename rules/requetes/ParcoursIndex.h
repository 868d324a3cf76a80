// The index walks of the query objects.
//
// A walk starts a search iterator (`TypeXiSearch_`) on the first article
// whose key is greater than or equal to a mask on a number of key fields,
// then reads the articles one after the other, in index order, in place:
// the table's cursor (its current article) is never touched, no record is
// copied and nothing is allocated.
//
// Thread contract: as the table's.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "data/xi/IndexXi.h"

// From the first article whose first ANiveau key fields (all of them for 0)
// are >= AMasque's, while AContinuer(article) holds: AVisiter(number,
// article). AVisiter may answer false to stop the walk (a void visitor goes
// on to the end).
template <class T, class B, class C, class V>
void ParcourirIndex(TIndexComparaison<T, B>* AIndex, const T& AMasque, int32_t ANiveau, C&& AContinuer,
                    V&& AVisiter) {
  for (TypeIter<T> it = AIndex->InitSearch(AMasque, ANiveau); it.Suivant();) {
    const T& a = it.Article();
    if (!AContinuer(a)) return;
    if constexpr (std::is_same_v<decltype(AVisiter(it.Numero(), a)), bool>) {
      if (!AVisiter(it.Numero(), a)) return;
    } else {
      AVisiter(it.Numero(), a);
    }
  }
}

// Every article of AIndex, in its order; AVisiter as above.
template <class T, class B, class V>
void ParcourirIndexEntier(TIndexComparaison<T, B>* AIndex, V&& AVisiter) {
  for (TypeIter<T> it = AIndex->FromStart(); it.Suivant();) {
    if constexpr (std::is_same_v<decltype(AVisiter(it.Numero(), it.Article())), bool>) {
      if (!AVisiter(it.Numero(), it.Article())) return;
    } else {
      AVisiter(it.Numero(), it.Article());
    }
  }
}

// A mask of record T with the fields AInit sets.
template <class T, class F>
T MasqueDe(F&& AInit) {
  T m{};
  AInit(m);
  return m;
}

// The articles whose field AChamp, the index's first key field, holds
// AValeur, in index order; AVisiter as above.
template <class T, class B, class F, class V>
void ParcourirCle(TIndexComparaison<T, B>* AIndex, F T::*AChamp, const F& AValeur, V&& AVisiter) {
  T masque{};
  masque.*AChamp = AValeur;
  ParcourirIndex(
      AIndex, masque, 1, [&](const T& a) { return a.*AChamp == AValeur; }, std::forward<V>(AVisiter));
}
