/*
 * Emits the type information of the programme-content record by macro.
 */
#include "model/tables/TableZV_ProgrammeContenu.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeProgrammeContenu);
