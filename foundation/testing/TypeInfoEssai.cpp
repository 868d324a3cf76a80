/*
 * Generates in one place the type descriptions the test types need.
 */
#include "foundation/testing/TypeInfoEssai.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeArticleEssai);
ZV_TYPEINFO(TPlanningEssai::TypePosition);
ZV_TYPEINFO(TypeTableauEnum<TypeGenreEssai, int32_t>);
