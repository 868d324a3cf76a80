// The sort order of resources in lists: each resource carries its sort
// values in order of weight, compared one by one, case-insensitively in the
// user's locale (platform/locale's collator); the first pair that differs
// decides.
//
// When every value of the shorter list equals the value of the same rank in
// the longer one, the shorter sorts first. Sorting is stable: resources of
// equal values keep the order they were given in, so that two runs over the
// same data give one order.
//
// Thread contract: pure.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/containers/ListeString.h"
#include "foundation/containers/TypesUtiles.h"

struct TypeTriRessource {
  uint32_t Numero = 0;
  ListeString ValeurTri;
};

class TComparerRessource {
 public:
  virtual ~TComparerRessource() = default;
  // <0, 0, >0.
  virtual int32_t Compare(const TypeTriRessource& A, const TypeTriRessource& B) const;
};

// The numbers of AElements in the comparer's order (stable).
TCardinalDynArray TrierRessources(std::vector<TypeTriRessource>& AElements,
                                  const TComparerRessource& AComparer = TComparerRessource());
