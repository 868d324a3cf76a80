// Identifiers with a week set, and their sorted sets: ordered by identifier
// (unsigned), then by the numeric order of the week sets.
#pragma once

#include <cstdint>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/Ensemble.h"
#include "foundation/object/Enregistrement.h"

struct TypeCardinalDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;

  // Same identifier and the same weeks under the mask.
  friend bool operator==(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b) {
    return a.Numero == b.Numero && a.Domaine == b.Domaine;
  }
  friend bool operator<(const TypeCardinalDomaine& a, const TypeCardinalDomaine& b) {
    return a.Numero < b.Numero || (a.Numero == b.Numero && TComparerDomaine::ComparerDomaines(a.Domaine, b.Domaine) < 0);
  }
};
ZV_ENREGISTREMENT(TypeCardinalDomaine, (Numero), (Domaine))

template <>
const TDescripteurElement& DescripteurElement<TypeCardinalDomaine>();

using EnsembleCardinalDomaine = TEMPLATE_ENSEMBLE<TypeCardinalDomaine>;
