// The genre enumerations through which references of the product's tables
// reach the table a genre value designates (the product base associates
// each value with its table).
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "model/types/TexteEnumere.h"

// The administered persons (user groups and users), the requesters of room
// reservations and the kinds of elements families classify.
#include "model/types/Type_Administre.h"
#include "model/types/Type_DemandeurDemandeReservation.h"
#include "model/types/Type_GenreFamilles.h"

// The kinds of resources held in the one resource table.
enum class TypeGenreRessource : uint8_t { Professeur, Groupe, Classe, TD, Option, Salle };
BOOST_DESCRIBE_ENUM(TypeGenreRessource, Professeur, Groupe, Classe, TD, Option, Salle)

// What a contribution to a curriculum comes from.
enum class TypeGenreApport : uint8_t { ApportCursus, ApportModule };
BOOST_DESCRIBE_ENUM(TypeGenreApport, ApportCursus, ApportModule)
// "ApportCursus" or "ApportModule", the texts the curricula's SQL
// description writes; ATexte is left as it was for any other value.
inline void GenreApportToStr(TypeGenreApport AGenre, Chaine& ATexte) { EnumereToStr(AGenre, ATexte); }
