// The labels of the small reference tables the students refer to: places
// (birth places, towns), admission modes and countries (their
// nationality). Each has a form on the article the table stands on and one
// by number; an article the base does not hold answers the empty text, and
// the by-number forms leave the table's cursor where it was.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"

class TBaseXiZV;

Chaine StrLibelleLieuCourant(TBaseXiZV* ABase = nullptr);
Chaine StrLibelleLieu(uint32_t ANumero, TBaseXiZV* ABase = nullptr);
Chaine StrLibelleModaliteAdmissionCourante(TBaseXiZV* ABase = nullptr);
Chaine StrLibelleModaliteAdmission(uint32_t ANumero, TBaseXiZV* ABase = nullptr);
Chaine StrNationalitePaysCourant(TBaseXiZV* ABase = nullptr);
Chaine StrNationalitePays(uint32_t ANumero, TBaseXiZV* ABase = nullptr);
