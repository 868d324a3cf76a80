/*
 * Instantiates the run-time type description of the teacher-diploma record.
 */
#include "model/tables/TableZV_RelationProfesseurDiplome.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeRelationProfesseurDiplome);
