// Lists of object references, by identity; the list never frees them.
#pragma once

#include "foundation/containers/Liste.h"
#include "foundation/object/TObject.h"

template <>
const TDescripteurElement& DescripteurElement<TObject*>();

using ListeObjet = TEMPLATE_LISTE<TObject*>;
