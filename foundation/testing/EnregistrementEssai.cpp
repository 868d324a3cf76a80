/*
 * Registers the type information of the sample records in one translation unit.
 */
#include "foundation/testing/EnregistrementEssai.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeCapaciteEssai);
ZV_TYPEINFO(TypeSalleEssai);
ZV_TYPEINFO(TypeLectureAPlatEssai);
