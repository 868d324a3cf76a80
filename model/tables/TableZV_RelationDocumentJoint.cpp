/*
 * Instantiates the run-time type description of the document attachment record.
 */
#include "model/tables/TableZV_RelationDocumentJoint.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeRelationDocumentJoint);
