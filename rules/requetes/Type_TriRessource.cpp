/*
 * Compares resources by their sort values and returns their numbers in the resulting order.
 */
#include "rules/requetes/Type_TriRessource.h"

#include <algorithm>

#include "platform/locale/Collation.h"

int32_t TComparerRessource::Compare(const TypeTriRessource& A, const TypeTriRessource& B) const {
  const int32_t na = A.ValeurTri.Count(), nb = B.ValeurTri.Count();
  for (int32_t i = 0; i < std::min(na, nb); ++i) {
    const int r = plat::CompareLocale(A.ValeurTri[i], B.ValeurTri[i], plat::CaseMode::Insensitive);
    if (r != 0) return r;
  }
  // Reached when the shared ranks are equal: one value against two gives 0 - 1 = -1, shorter
  // first.
  return (na > nb) - (na < nb);
}

TCardinalDynArray TrierRessources(std::vector<TypeTriRessource>& AElements, const TComparerRessource& AComparer) {
  // Reorders the caller's vector itself; only the sign of Compare counts.
  std::stable_sort(AElements.begin(), AElements.end(), [&](const TypeTriRessource& a, const TypeTriRessource& b) {
    return AComparer.Compare(a, b) < 0;
  });
  TCardinalDynArray numeros;
  numeros.reserve(AElements.size());
  for (const TypeTriRessource& e : AElements) numeros.push_back(e.Numero);
  return numeros;
}
