/*
 * Refreshes a reference tree by reading the file form through the derived class's `Lire` and
 * merging the result with `Update`.
 */
#include "foundation/props/TSauvegardeur.h"

#include <algorithm>

#include "foundation/object/Possede.h"

int32_t TSauvegardeur::MettreAJour(TProprietes* APropsRef, TProprietes* APropsInconnues) {
  // The tree read is the caller's when given, else this call's own.
  TPossede<TProprietes> propre;
  TProprietes* source = APropsInconnues;
  if (source) {
    source->Vider();
  } else {
    propre = CreerPossede<TProprietes>();
    source = propre.get();
  }
  const int32_t r = Lire(source);
  if (APropsRef) APropsRef->Update(source, APropsInconnues != nullptr);
  return r;
}

int32_t TSauvegardeur::NiveauDuNom(int32_t AProfondeur, const Chaine& ANom) {
  // A name with two dots, such as "a.b.c", at level 2 gives 4.
  return AProfondeur + static_cast<int32_t>(std::count(ANom.begin(), ANom.end(), u'.'));
}
