// An administered person of the user database as copied into the base: a
// user group (`Grp`, a user-group copy) or a user (`User`, a user copy), and
// the article number of that copy. The product base associates each genre
// with its copy table, so a genre reference reaches the copy.
//
// The record names its comparer, `TComparerAdministre`: an index keyed on a
// `TypeAdministre` field orders every group before every user, then by
// number.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "foundation/object/RTTIComparateurs.h"

// Scoped: `User` is too common a word to stand at global scope.
enum class TypeGenreAdministre : uint8_t { Grp, User };
BOOST_DESCRIBE_ENUM(TypeGenreAdministre, Grp, User)
using TypeEnsembleGenreAdministre = TypeEnsemble<TypeGenreAdministre>;

struct TypeAdministre {
  TypeGenreAdministre Genre;
  uint32_t NumeroAdministre;
  friend bool operator==(const TypeAdministre&, const TypeAdministre&) = default;
};
ZV_ENREGISTREMENT(TypeAdministre, (Genre), (NumeroAdministre))
using TypeTableauAdministre = std::vector<TypeAdministre>;

class TComparerAdministre : public TComparerDecl {
 public:
  // 0 when genre and number are equal; else by genre ordinal when the
  // genres differ, by number (unsigned) otherwise: -1 when A comes first,
  // else 1.
  static int ComparerAdministre(const TypeAdministre& A, const TypeAdministre& B);
  TComparateur_ GetComparateur() const override;
};

// The type's run-time description names its comparer.
void DeclarerAttributs(const TypeAdministre*, TListeAttributs& AAttributs);
