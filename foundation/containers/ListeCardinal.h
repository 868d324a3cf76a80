// Lists of identifiers (unsigned 32-bit), equal values.
#pragma once

#include <cstdint>

#include "foundation/containers/Liste.h"

template <>
const TDescripteurElement& DescripteurElement<uint32_t>();

using ListeCardinal = TEMPLATE_LISTE<uint32_t>;
