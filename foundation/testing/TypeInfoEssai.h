// A record declared as the product's records are: annotated once with
// Boost.Describe in its header, its description generated in its own source
// file (TypeInfoEssai.cpp), used elsewhere through TypeInfo.h alone. Beside
// it, types nested in a class (an enumeration, asked for by name with no
// registration of its own, and a record) and an array indexed by an
// enumeration registered under its template name.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>

#include "foundation/object/TypeInfo.h"
#include "foundation/text/Type_ChaineCourte.h"

enum class TypeGenreEssai : uint8_t { Cours, Reunion, Absence };
BOOST_DESCRIBE_ENUM(TypeGenreEssai, Cours, Reunion, Absence)

struct TypeArticleEssai {
  uint32_t Ident;
  TypeGenreEssai Genre;
  TypeChaineCourte8 Nom;
  TypeTableauEnum<TypeGenreEssai, int32_t> Compteurs;
};
BOOST_DESCRIBE_STRUCT(TypeArticleEssai, (), (Ident, Genre, Nom, Compteurs))

class TPlanningEssai {
 public:
  enum class TypeEtat : int16_t { Brouillon = 0, Publie = 3, Archive = 7 };
  BOOST_DESCRIBE_NESTED_ENUM(TypeEtat, Brouillon, Publie, Archive)
  struct TypePosition {
    uint16_t Semaine;
    TypeEtat Etat;
  };
};
BOOST_DESCRIBE_STRUCT(TPlanningEssai::TypePosition, (), (Semaine, Etat))
