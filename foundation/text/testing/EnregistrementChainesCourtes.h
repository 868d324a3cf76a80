// A record of short strings of both forms and several capacities, as the
// fuzz target of short strings reads it from raw bytes.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>

#include "foundation/text/Type_ChaineCourte.h"

struct TypeEnregistrementChainesCourtes {
  int32_t Ident;
  TypeChaineCourte5 Court;
  TypeChaineCourte3Ansi Code;
  TypeChaineCourte30 Nom;
  TypeChaineCourte255Ansi Texte;
};
BOOST_DESCRIBE_STRUCT(TypeEnregistrementChainesCourtes, (), (Ident, Court, Code, Nom, Texte))
