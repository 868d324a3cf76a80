/*
 * Defines the class descriptor of the object array, with TCustomArray as parent.
 */
#include "foundation/containers/ArrayOfObject.h"

constinit const TClasseArrayDe<TArrayOfObject> TArrayOfObject::Classe{u"TArrayOfObject", &TCustomArray::Classe};
