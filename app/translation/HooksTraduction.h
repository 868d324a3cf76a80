// Resource hooks: the resource strings of the program pass through the
// translation dictionary.
//
// `InstallerHooksTraduction`, run once by the creation of the dictionary,
// asks the language switching to attach the language module of the user's
// locale, then installs `LoadResStringModifiee` as the resource-string hook
// of foundation/object/Ressources.h: from then on `LoadResString` answers the
// dictionary's text for the resource string's name ("<Unit>_RS_<Name>") and
// keeps the text declared in the code when the dictionary has none. While a
// lookup is under way (the dictionary loading its own tables), a resource
// string comes back with its declared text, so loading never recurses.
//
// `UNatureExecutable` tells what was done:
//   0  nothing yet;
//   2  hook installed, a language module attached;
//   5  hook installed, no language module could be attached (the tables
//      carried inside the program serve).
//
// Thread contract: installation under the dictionary's lock; the hook may be
// called from any thread (the re-entry flag is process-wide: a thread that
// finds it set gets the declared text).
#pragma once

#include <atomic>
#include <cstdint>

#include "app/translation/ChangementDeLangue.h"
#include "foundation/object/Ressources.h"

extern std::atomic<uint8_t> UNatureExecutable;

void InstallerHooksTraduction(const TTraceurLangue& ATraceur = {});
// True once the hook is in force.
bool HooksTraductionInstalles();
// Removes the hook, detaches the language module and sets the state back to
// 0 (used when the dictionary is built again).
void ReinitialiserHooksTraduction();

// The resource-string hook: the dictionary's text of the resource string's
// name, when it has one.
bool LoadResStringModifiee(const TChaineRessource& r, Chaine& texte);
