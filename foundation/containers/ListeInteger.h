// Lists of signed 32-bit integers, equal values.
#pragma once

#include <cstdint>

#include "foundation/containers/Liste.h"

template <>
const TDescripteurElement& DescripteurElement<int32_t>();

using ListeInteger = TEMPLATE_LISTE<int32_t>;
