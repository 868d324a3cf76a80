// Resource strings: the fixed texts of the program (error messages, labels).
//
// Each text is declared once with `ZV_RESSOURCE(Identifiant, u"texte")` and
// read with `LoadResString`. The translation layer installs a hook that
// answers the text of the current language for the identifier; without a
// hook, or when the hook has no text for it, the declared text is used.
#pragma once

#include "platform/text/Text.h"

struct TChaineRessource {
  const char* Identifiant;
  const char16_t* Texte;
};

#define ZV_RESSOURCE(nom, texte) [[maybe_unused]] constexpr TChaineRessource nom{#nom, texte}

// Fills `texte` and answers true when it has a text for the identifier; false
// means "use the declared text".
using TCrochetRessources = bool (*)(const TChaineRessource& r, Chaine& texte);

Chaine LoadResString(const TChaineRessource& r);
// Installs (or, with nullptr, removes) the hook; answers the previous one.
TCrochetRessources InstallerCrochetRessources(TCrochetRessources crochet);
