// Lists of week sets, by the week-set equality (under the mask).
#pragma once

#include "foundation/containers/Liste.h"
#include "foundation/calendar/Domaine.h"

template <>
const TDescripteurElement& DescripteurElement<TypeDomaine>();

using ListeDomaine = TEMPLATE_LISTE<TypeDomaine>;
