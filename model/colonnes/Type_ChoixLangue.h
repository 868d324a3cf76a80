// The language a user chooses in the per-user settings, its text, its
// locale identifier, and the language the translation tables are in.
//
// Thread contract: free functions.
#pragma once

#include <cstdint>

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_SANS_TEXTE_ZV(ChoixLangue, CL_LangueFrancais, CL_LangueItalien, CL_LangueAnglais)

struct TChoixLangue {
  // "Français", "Italien", "Anglais" (translatable); "???" for any other value.
  static Chaine TypeChoixLangueToStr(TypeChoixLangue ATypeChoixLangue);
  // The value of that exact text; French when none.
  static TypeChoixLangue StrToTypeChoixLangue(const Chaine& AString);
  // 1040 Italian, 2057 English, 1036 otherwise.
  static uint32_t TypeChoixLangueToLCID(TypeChoixLangue ATypeChoixLangue);
  // The language whose identifier the translatable text "1036" holds;
  // French when none.
  static TypeChoixLangue TypeChoixLangueEnCours();
};
