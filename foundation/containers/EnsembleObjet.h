// Sets of object references, by reference order; the set never frees them.
#pragma once

#include "foundation/containers/Ensemble.h"
#include "foundation/object/TObject.h"

template <>
const TDescripteurElement& DescripteurElement<TObject*>();

using EnsembleObjet = TEMPLATE_ENSEMBLE<TObject*>;
