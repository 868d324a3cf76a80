/*
 * Supplies the type information of the admission-mode record.
 */
#include "model/tables/TableZV_ModaliteAdmission.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeModaliteAdmission);
