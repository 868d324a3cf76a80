/*
 * Instantiates the run-time type description of the programme-resource record.
 */
#include "model/tables/TableZV_RelationProgrammeRessource.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeRelationProgrammeRessource);
