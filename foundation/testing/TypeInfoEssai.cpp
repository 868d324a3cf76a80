#include "foundation/testing/TypeInfoEssai.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeArticleEssai);
