#include "foundation/props/TSauvegardeur.h"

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
