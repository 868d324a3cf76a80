/*
 * Defines the type information of the course grouping record, nothing more.
 */
#include "model/tables/TableZV_RegroupementCours.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeRegroupementCours);
