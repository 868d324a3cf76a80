// For tests of product tables: a new article as the screens make one, its
// table's initial values first.
#pragma once

#include <cstdint>

#include "model/tables/TableZV.h"

namespace TestZV {

// The table's initial values, the next ident of AIdent, then ARemplir's
// changes; created with CreerCS (0 when an index refuses it).
template <class T, class F>
uint32_t NouvelArticle(TXiTableZV<T>& ATable, uint32_t& AIdent, F ARemplir) {
  T r{};
  ATable.InitialiserArticle(r);
  r.Ident = ++AIdent;
  ARemplir(r);
  return ATable.CreerCS(r);
}

}  // namespace TestZV
