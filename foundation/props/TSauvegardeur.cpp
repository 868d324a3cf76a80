#include "foundation/props/TSauvegardeur.h"

#include <algorithm>

int32_t TSauvegardeur::MettreAJour(TProprietes* APropsRef, TProprietes* APropsInconnues) {
  TProprietes* source = APropsInconnues;
  if (source) {
    source->Vider();
  } else {
    source = Creer<TProprietes>();
  }
  int32_t r = 0;
  try {
    r = Lire(source);
    if (APropsRef) APropsRef->Update(source, APropsInconnues != nullptr);
  } catch (...) {
    if (source != APropsInconnues) Liberer(source);
    throw;
  }
  if (source != APropsInconnues) Liberer(source);
  return r;
}

int32_t TSauvegardeur::NiveauDuNom(int32_t AProfondeur, const Chaine& ANom) {
  return AProfondeur + static_cast<int32_t>(std::count(ANom.begin(), ANom.end(), u'.'));
}
