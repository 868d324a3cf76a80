// Dynamic arrays of the basic element types, and identifier arrays built
// from literal lists.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "foundation/object/MetaInfo.h"
#include "foundation/object/TObject.h"
#include "platform/text/Text.h"

using TCardinalDynArray = std::vector<uint32_t>;
using TIntegerDynArray = std::vector<int32_t>;
using TStringDynArray = std::vector<Chaine>;
using TBooleanDynArray = std::vector<bool>;
using TObjectDynArray = std::vector<TObject*>;
using TClassDynArray = std::vector<TClass>;

// A new array holding the values, in order.
TCardinalDynArray CreerTableauCardinal(std::initializer_list<uint32_t> AValeurs);
TCardinalDynArray TableauCardinal(std::initializer_list<uint32_t> AValeurs);
