// The resource enumerations beside TypeGenreRessource (model/types/GenresZV.h):
// the set of resource genres and its Cardinal form, the genres' texts, their
// extended genres, and how a teacher's overtime is computed.
#pragma once

#include <cstdint>

#include "model/types/GenresZV.h"
#include "model/types/TexteEnumere.h"
#include "model/types/Type_RessourceEx.h"

// How overtime is computed.
ZV_ENUMERE_ZV(ModeCalculHS, AvecT3Min, CalculReel)

using TypeListeGenreRessource = TypeEnsemble<TypeGenreRessource>;
static_assert(sizeof(TypeListeGenreRessource) == 1);

struct TMethodesListeGenreRessource {
  static uint32_t ListeGenreRessourceEnCardinal(const TypeListeGenreRessource& AValeur) {
    return EnsembleOctetEnCardinal(AValeur);
  }
  static TypeListeGenreRessource CardinalEnListeGenreRessource(uint32_t AValeur) {
    return CardinalEnEnsembleOctet<TypeListeGenreRessource>(AValeur);
  }
};

// "Professeur" ... "Salle" into ATexte; ATexte is left as it was for a
// value outside the enumeration. The net resource table writes these texts.
inline void GenreRessourceToStr(TypeGenreRessource AValeur, Chaine& ATexte) { EnumereToStr(AValeur, ATexte); }

// Professeur, Groupe, Classe to their own; TD and Option to PartieEx; Salle
// to SalleEx; any other value to InvalideEx.
TypeGenreRessourceEx GenreRessourceEnGenreRessourceEx(TypeGenreRessource AGenre);
// Member by member.
TypeGenresRessourcesEx GenresRessourcesEnGenresRessourcesEx(const TypeListeGenreRessource& AGenres);
