/*
 * Provides the type information of the user-group copy record.
 */
#include "model/tables/TableZV_CopieGroupeUtilisateur.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeCopieGroupeUtilisateur);
