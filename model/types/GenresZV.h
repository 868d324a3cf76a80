// The genre enumerations through which references of the product's tables
// reach the table a genre value designates (the product base associates
// each value with its table).
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "model/types/TexteEnumere.h"

// The kinds of resources held in the one resource table.
enum class TypeGenreRessource : uint8_t { Professeur, Groupe, Classe, TD, Option, Salle };
BOOST_DESCRIBE_ENUM(TypeGenreRessource, Professeur, Groupe, Classe, TD, Option, Salle)

// An administered person of the user database as copied into the base.
enum class TypeGenreAdministre : uint8_t { Grp, User };
BOOST_DESCRIBE_ENUM(TypeGenreAdministre, Grp, User)

// Who asked for a room reservation: a teacher or a user.
enum TypeDemandeurDemandeReservation : uint8_t { ddrProfesseur, ddrUtilisateur };
BOOST_DESCRIBE_ENUM(TypeDemandeurDemandeReservation, ddrProfesseur, ddrUtilisateur)

// What a contribution to a curriculum comes from.
enum class TypeGenreApport : uint8_t { ApportCursus, ApportModule };
BOOST_DESCRIBE_ENUM(TypeGenreApport, ApportCursus, ApportModule)
// "ApportCursus" or "ApportModule", the texts the curricula's SQL
// description writes; ATexte is left as it was for any other value.
inline void GenreApportToStr(TypeGenreApport AGenre, Chaine& ATexte) { EnumereToStr(AGenre, ATexte); }

// The kinds of elements families group.
enum TypeGenreFamilles : uint8_t { GF_Matieres, GF_Professeurs, GF_Classes, GF_Eleves, GF_Salles, GF_Cursus, GF_Modules };
BOOST_DESCRIBE_ENUM(TypeGenreFamilles, GF_Matieres, GF_Professeurs, GF_Classes, GF_Eleves, GF_Salles, GF_Cursus,
                    GF_Modules)
