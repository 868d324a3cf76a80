#include "model/types/Type_RessourceEx.h"

#include "foundation/containers/ListeElements.h"

Chaine GenreRessourceExToStr(TypeGenreRessourceEx AGenre) {
  return TypeInfo<TypeGenreRessourceEx>()->NomValeur(static_cast<int64_t>(AGenre));
}

Chaine GenresRessourcesExToStr(const TypeGenresRessourcesEx& AGenres) {
  Chaine r;
  for (int g = ProfesseurEx; g <= InvalideEx; ++g) {
    if (!AGenres.Contient(static_cast<TypeGenreRessourceEx>(g))) continue;
    if (!r.empty()) r += u", ";
    r += GenreRessourceExToStr(static_cast<TypeGenreRessourceEx>(g));
  }
  return r;
}

ZV_DESCRIPTEUR_ELEMENT(TypeRessourceEx)
