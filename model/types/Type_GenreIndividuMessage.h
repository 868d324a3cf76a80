// The kinds of recipients of letters and text messages. The message
// templates store the kind as an Integer.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "foundation/object/TypeInfo.h"
#include "platform/text/Text.h"

enum TypeGenreIndividuMessage : uint8_t { GIM_Enseignant, GIM_Etudiant, GIM_Parent };
BOOST_DESCRIBE_ENUM(TypeGenreIndividuMessage, GIM_Enseignant, GIM_Etudiant, GIM_Parent)
using TypeGenresIndividuMessage = TypeEnsemble<TypeGenreIndividuMessage>;

// The ordinal of the value at AValeur, read through its type description:
// EConvertError "AValeur doit être un énuméré ou un ensemble" when the type
// is not an enumeration, ERangeError "Valeur hors limites" when the ordinal
// is outside the type's range.
uint32_t OrdinalEnCardinal(PTypeInfo AType, const void* AValeur);
inline uint32_t GenreIndividuMessageEnCardinal(TypeGenreIndividuMessage AValeur) {
  return OrdinalEnCardinal(TypeInfo<TypeGenreIndividuMessage>(), &AValeur);
}
// The Cardinal unchanged: the value may lie outside the enumeration, so its
// users check it (GenreIndividuMessageToStr does) before it indexes anything.
inline TypeGenreIndividuMessage CardinalEnGenreIndividuMessage(uint32_t AValeur) {
  return static_cast<TypeGenreIndividuMessage>(AValeur);
}
// "Enseignant", "Etudiant", "Parent"; empty for any other value.
Chaine GenreIndividuMessageToStr(TypeGenreIndividuMessage AValeur);
