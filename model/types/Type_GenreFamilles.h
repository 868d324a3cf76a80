// The kinds of elements that families classify, and the sets of them that a
// family is offered for.
#pragma once

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_SANS_TEXTE_ZV(GenreFamilles, GF_Matieres, GF_Professeurs, GF_Classes, GF_Eleves, GF_Salles, GF_Cursus,
                         GF_Modules)
// One byte, bit n for the value n.
using TypeGenresFamilles = TypeEnsemble<TypeGenreFamilles>;
static_assert(sizeof(TypeGenresFamilles) == 1);

// The identifier of the value ("GF_Matieres" ...) into ATexte, which is
// emptied first: empty for a value outside the enumeration. The net tables
// write it as an SQL value.
inline void GenreFamillesToStr(TypeGenreFamilles AValeur, Chaine& ATexte) {
  ATexte.clear();
  EnumereToStr(AValeur, ATexte);
}
// The members' identifiers in value order, joined by ", "; empty for the
// empty set.
inline void GenresFamillesToStr(const TypeGenresFamilles& AGenres, Chaine& ATexte) { ATexte = EnsembleToStr(AGenres); }
