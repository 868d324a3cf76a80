// Lists of class references, by identity.
#pragma once

#include "foundation/containers/Liste.h"
#include "foundation/object/MetaInfo.h"

template <>
const TDescripteurElement& DescripteurElement<TClass>();

using ListeClasse = TEMPLATE_LISTE<TClass>;
