/*
 * Provides the type information of the user copy record.
 */
#include "model/tables/TableZV_CopieUtilisateur.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeCopieUtilisateur);
