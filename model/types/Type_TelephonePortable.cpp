#include "model/types/Type_TelephonePortable.h"

#include "foundation/object/TypeInfoDescribe.h"

// Registered here once: the people records and the network tables that hold
// telephones all use these descriptions.
ZV_TYPEINFO(TypeTelephonePortable);
ZV_TYPEINFO(TypeTelephoneFixeEtPortable);
