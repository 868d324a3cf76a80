// The result records of the query objects that pair a resource, or an
// article number, with a set of weeks.
//
// Thread contract: plain values.
#pragma once

#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/containers/Ensemble.h"
#include "foundation/containers/Type_CardinalDomaine.h"
#include "model/types/Type_RessourceEx.h"

struct TypeRessourceExDomaine {
  TypeRessourceEx RessourceEx;
  TypeDomaine Domaine;

  // Equal resources and equal weeks 1 to 52.
  friend bool operator==(const TypeRessourceExDomaine& a, const TypeRessourceExDomaine& b) {
    return a.RessourceEx == b.RessourceEx && a.Domaine == b.Domaine;
  }
  // By resource (genre, then number), then by week set.
  friend bool operator<(const TypeRessourceExDomaine& a, const TypeRessourceExDomaine& b) {
    if (!(a.RessourceEx == b.RessourceEx)) return a.RessourceEx < b.RessourceEx;
    return TComparerDomaine::ComparerDomaines(a.Domaine, b.Domaine) < 0;
  }
};

template <>
const TDescripteurElement& DescripteurElement<TypeRessourceExDomaine>();

using TypeRessourceExDomaineDynArray = std::vector<TypeRessourceExDomaine>;
using TypeCardinalDomaineDynArray = std::vector<TypeCardinalDomaine>;
using EnsembleRessourceExDomaine = TEMPLATE_ENSEMBLE<TypeRessourceExDomaine>;
