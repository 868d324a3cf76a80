// Sets of texts, ordinal order of their UTF-16 units (case-sensitive, no
// locale: "B" before "a").
#pragma once

#include "foundation/containers/Ensemble.h"
#include "platform/text/Text.h"

template <>
const TDescripteurElement& DescripteurElement<Chaine>();

using EnsembleString = TEMPLATE_ENSEMBLE<Chaine>;
