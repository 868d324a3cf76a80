// Whether a relative path of an external file, as a client or a stored
// article gives it, stays under its genre's root folder: not empty, no NUL,
// not absolute ("/x", "\x", which also covers a UNC "\\srv\x"), no drive
// ("C:\x"), no ".." segment. "\" and "/" both separate folders.
//
// Thread contract: any thread.
#pragma once

#include "platform/text/Text.h"

bool CheminRelatifFichierExterneValide(const Chaine& ACheminRelatif);
