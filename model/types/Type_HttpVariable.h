// The kinds of the web-publication settings (the settings table's
// `TypeVariable`, one byte) and the bit fields some of them hold.
#pragma once

#include <vector>

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_SANS_TEXTE_ZV(HttpVariable, TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString,
                         TypeHttpColor, TypeHttpAlignment, TypeHttpFontStyles, TypeHttpDateTime, TypeHttpDomaine,
                         TypeHttpTraduction, TypeHttpNote, TypeHttpChampsDeBits, TypeHttpLongNote, TypeHttpDouble,
                         TypeHttpArrondi, TypeHttpEnsemble)
static_assert(sizeof(TypeHttpVariable) == 1);

// One Boolean per bit, written as a text of "1" and "0"
// (model/publication/HttpChaine.h).
using TypeChampsDeBits = std::vector<bool>;

// The identifier of the kind ("TypeHttpCategorie" ... "TypeHttpEnsemble")
// into ATexte; a byte outside 0 to 15 leaves ATexte as it was.
inline void NomTypeHttpVariable(TypeHttpVariable AValeur, Chaine& ATexte) { EnumereToStr(AValeur, ATexte); }
