/*
 * Turns resource genres and sets of them into text through the enumeration's type description, and
 * instantiates the element descriptor of TypeRessourceEx.
 */
#include "model/types/Type_RessourceEx.h"

#include "foundation/containers/ListeElements.h"
#include "model/types/TexteEnumere.h"

Chaine GenreRessourceExToStr(TypeGenreRessourceEx AGenre) {
  return TypeInfo<TypeGenreRessourceEx>()->NomValeur(static_cast<int64_t>(AGenre));
}

Chaine GenresRessourcesExToStr(const TypeGenresRessourcesEx& AGenres) { return EnsembleToStr(AGenres); }

ZV_DESCRIPTEUR_ELEMENT(TypeRessourceEx)
