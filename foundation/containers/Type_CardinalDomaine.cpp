#include "foundation/containers/Type_CardinalDomaine.h"

#include "foundation/containers/ListeElements.h"

// An identifier 0 with the empty week set is all zero bytes.
ZV_DESCRIPTEUR_ELEMENT(TypeCardinalDomaine, true)
