// The automatic update of the program.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"

enum TypeMajOptionRecherche : uint8_t { MajOR_VersionSuperieure = 0, MajOR_VersionExacte = 1 };
using TypeEnsMajOptionRecherche = uint8_t;  // bit n is TypeMajOptionRecherche n

struct TMajLogicielSW {
  // True when an update was started (the caller then terminates the
  // application). Downloading and installing a new version is not done by
  // this program: the answer is always false and nothing starts.
  static bool MAJAuto(bool AAutorisation, bool ALancement, const Chaine& ALogiciel, const Chaine& ALangue,
                      uint16_t AVersion, uint16_t ASousVersion, uint16_t ARelease, uint16_t ASousRelease,
                      TypeEnsMajOptionRecherche AOptionsRecherche);
};
