// Typed arrays of week sets (see CustomArray.h): elements compare by their
// masked 64-bit form, the null element is the empty set, and each element
// is serialised as its 64-bit form.
//
// Thread contract: none; an array belongs to one owner at a time.
#pragma once

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/CustomArray.h"

class TArrayOfDomaine : public TArray<TypeDomaine> {
  ZV_ARRAY_CLASSE(TArrayOfDomaine)
 public:
  using TArray::TArray;

  // Adds each run of consecutive weeks of ADomaine as one element, ascending
  // (a kept-sorted array places them by its comparison); nothing for a set
  // without weeks.
  void DecouperDomaineEnTableauDomaines(const TypeDomaine& ADomaine);
  // Inserts the gaps: the weeks of ADomaineActif held by no element, cut
  // into runs; before each element the next unused gap run when it starts
  // before the element's first week (one at most), the rest at the end.
  // Without gaps nothing changes. The array keeps its settings; its
  // content is no longer marked sorted.
  void AjouterIntervallesVidesAuTableauDomaines(const TypeDomaine& ADomaineActif);
};
