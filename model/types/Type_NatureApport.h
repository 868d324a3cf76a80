// Whether a subject of a curriculum or a module is mandatory or one of
// several optional subjects that form one choice.
#pragma once

#include <cstdint>

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_SANS_TEXTE_ZV(NatureApport, NA_Obligatoire, NA_AuChoix)

// "Obligatoire" or "AuChoix" (the identifier without its "NA_"), the texts
// the curricula's SQL description writes; ATexte is left as it was for any
// other value.
inline void NatureApportToStr(TypeNatureApport ANature, Chaine& ATexte) {
  Chaine nom;
  EnumereToStr(ANature, nom);
  if (!nom.empty()) ATexte = nom.substr(3);
}
