// The designation of any resource or student: its genre and its article
// number in the table of that genre (the resource table for teachers,
// groups, classes, parts and rooms, the student table for `EleveEx`).
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "foundation/containers/Ensemble.h"
#include "foundation/containers/Liste.h"
#include "foundation/object/TypeInfo.h"
#include "platform/text/Text.h"

enum TypeGenreRessourceEx : uint8_t { ProfesseurEx, GroupeEx, ClasseEx, PartieEx, SalleEx, EleveEx, InvalideEx };
BOOST_DESCRIBE_ENUM(TypeGenreRessourceEx, ProfesseurEx, GroupeEx, ClasseEx, PartieEx, SalleEx, EleveEx, InvalideEx)
using TypeGenresRessourcesEx = TypeEnsemble<TypeGenreRessourceEx>;
static_assert(sizeof(TypeGenresRessourcesEx) == 1);

struct TypeRessourceEx {
  TypeGenreRessourceEx Genre = ProfesseurEx;
  uint32_t Numero = 0;

  // Equal when both fields are; ordered by genre, then by number.
  friend bool operator==(const TypeRessourceEx&, const TypeRessourceEx&) = default;
  friend bool operator<(const TypeRessourceEx& a, const TypeRessourceEx& b) {
    return a.Genre != b.Genre ? a.Genre < b.Genre : a.Numero < b.Numero;
  }
};

// "ProfesseurEx" ... "InvalideEx"; empty for a value outside the enumeration.
Chaine GenreRessourceExToStr(TypeGenreRessourceEx AGenre);
// The names of the members, in value order, separated by ", ".
Chaine GenresRessourcesExToStr(const TypeGenresRessourcesEx& AGenres);

// A set of one byte as a Cardinal (the set's byte low, the other bytes 0),
// and the set of a Cardinal's low byte.
template <class S>
uint32_t EnsembleOctetEnCardinal(const S& AEnsemble) {
  static_assert(sizeof(S) == 1);
  return AEnsemble.FOctets[0];
}
template <class S>
S CardinalEnEnsembleOctet(uint32_t AValeur) {
  static_assert(sizeof(S) == 1);
  S r;
  r.FOctets[0] = static_cast<uint8_t>(AValeur);
  return r;
}

struct TMethodesGenresRessources {
  static uint32_t GenresRessourcesExEnCardinal(const TypeGenresRessourcesEx& AGenres) {
    return EnsembleOctetEnCardinal(AGenres);
  }
  static TypeGenresRessourcesEx CardinalEnGenresRessourcesEx(uint32_t AValeur) {
    return CardinalEnEnsembleOctet<TypeGenresRessourcesEx>(AValeur);
  }
};

// The list and the sorted set (no duplicates, in the order above) of
// designations, on the foundation's containers.
using TListeRessourceEx = TEMPLATE_LISTE<TypeRessourceEx>;
using TEnsembleRessourceEx = TEMPLATE_ENSEMBLE<TypeRessourceEx>;
