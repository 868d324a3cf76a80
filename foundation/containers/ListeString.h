// Lists of texts, exact equality of the texts; Joindre and EnChaine.
#pragma once

#include "foundation/containers/Liste.h"
#include "platform/text/Text.h"

template <>
const TDescripteurElement& DescripteurElement<Chaine>();

using ListeString = TEMPLATE_LISTE<Chaine>;
