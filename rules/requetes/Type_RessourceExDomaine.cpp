#include "rules/requetes/Type_RessourceExDomaine.h"

#include "foundation/containers/ListeElements.h"

// A professor 0 with the empty week set is all zero bytes.
ZV_DESCRIPTEUR_ELEMENT(TypeRessourceExDomaine, true)
