/*
 * Instantiates the type description of the enumeration TypeHttpVariable declared in the header.
 */
#include "model/types/Type_HttpVariable.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeHttpVariable);
