/*
 * Defines the runtime type information of the SMS template record.
 */
#include "model/tables/TableCP_SMSType.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeSMSType);
