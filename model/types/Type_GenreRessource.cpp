/*
 * Maps resource genres to their extended genres, one value at a time or as a whole set, the set
 * form relying on the single one.
 */
#include "model/types/Type_GenreRessource.h"

TypeGenreRessourceEx GenreRessourceEnGenreRessourceEx(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return ProfesseurEx;
    case TypeGenreRessource::Groupe:
      return GroupeEx;
    case TypeGenreRessource::Classe:
      return ClasseEx;
    // Two genres share one result, so the set {TD, Option} becomes {PartieEx} and the mapping
    // cannot be reversed.
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
      return PartieEx;
    case TypeGenreRessource::Salle:
      return SalleEx;
  }
  return InvalideEx;
}

TypeGenresRessourcesEx GenresRessourcesEnGenresRessourcesEx(const TypeListeGenreRessource& AGenres) {
  TypeGenresRessourcesEx r;
  // Walks the declared genres only, so a stray bit in AGenres is ignored and InvalideEx never
  // enters the result.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<TypeGenreRessource>>([&](auto D) {
    if (AGenres.Contient(D.value)) r.Inclure(GenreRessourceEnGenreRessourceEx(D.value));
  });
  return r;
}
