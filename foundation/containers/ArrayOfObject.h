// Typed array of object references.
//
// Elements are plain references: the array frees them only when
// `LibererElements` is set (on removal and when emptied), and a copy never
// owns them. Elements serialise as whole objects through the formatter.
// The generic behaviour is that of `TArray` (CustomArray.h).
#pragma once

#include "foundation/containers/CustomArray.h"

class TArrayOfObject : public TArray<TObject*> {
  ZV_ARRAY_CLASSE(TArrayOfObject)
 public:
  using TArray::TArray;
};
