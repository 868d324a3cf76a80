// Sets of signed 32-bit integers, signed order.
#pragma once

#include <cstdint>

#include "foundation/containers/Ensemble.h"

template <>
const TDescripteurElement& DescripteurElement<int32_t>();

using EnsembleInteger = TEMPLATE_ENSEMBLE<int32_t>;
