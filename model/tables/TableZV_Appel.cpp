/*
 * Provides the type information of the roll-call record TypeAppel.
 */
#include "model/tables/TableZV_Appel.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeAppel);
