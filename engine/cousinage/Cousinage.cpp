/*
 * Sorts declared cousinages into one list per dependency kind and supplies throwing defaults for
 * the operations a product must override.
 */
#include "engine/cousinage/Cousinage.h"

TypeCategorieCousinage TRessourceEvaluee::GetCategorie() const {
  throw EOperationAbstraite("TRessourceEvaluee", "GetCategorie");
}

bool TRessourceEvaluee::CouvertePar(const TRessourceCousine*) const {
  throw EOperationAbstraite("TRessourceEvaluee", "CouvertePar");
}

void TRessourceEvaluee::DeclarerCousinage(TCousinage* ACousinage, TypeDependanceCousinage ADependance) {
  bool horsDomaine = ADependance == TypeDependanceCousinage::cHorsDomaine ||
                     ADependance == TypeDependanceCousinage::cHorsDomaineSelf;
  // A link without weeks is dropped without notice, except for the two out-of-domain kinds, which
  // keep it.
  if (horsDomaine || !ACousinage->DomaineCousinage.EstVide())
    FCousinages[static_cast<size_t>(ADependance)].push_back(ACousinage);
}

void TRessourceEvaluee::ClearCousinages() {
  for (TCousinages& l : FCousinages) l.clear();
}
