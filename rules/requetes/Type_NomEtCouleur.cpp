/*
 * Defines the element descriptor that the header declares for TypeNomEtCouleur.
 */
#include "rules/requetes/Type_NomEtCouleur.h"

#include "foundation/containers/ListeElements.h"

ZV_DESCRIPTEUR_ELEMENT(TypeNomEtCouleur)
