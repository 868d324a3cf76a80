#include "foundation/containers/ArrayOfObject.h"

constinit const TClasseDe<TArrayOfObject, TClasseArray> TArrayOfObject::Classe{u"TArrayOfObject", &TCustomArray::Classe};
