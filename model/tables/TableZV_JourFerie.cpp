/*
 * Supplies the runtime type description of the public-holiday record.
 */
#include "model/tables/TableZV_JourFerie.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeJourFerie);
