// Sets of identifiers, unsigned order (2^32 - 1 after 1).
#pragma once

#include <cstdint>

#include "foundation/containers/Ensemble.h"

template <>
const TDescripteurElement& DescripteurElement<uint32_t>();

using EnsembleCardinal = TEMPLATE_ENSEMBLE<uint32_t>;
