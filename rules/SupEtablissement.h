// The school's identity as the services and printings show it.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"

class TBaseXiZV;

class TEtablissement {
 public:
  // The main establishment's name; the default establishment name when
  // there is no main establishment or its name is empty.
  static Chaine StrNomEtablissementPrincipal(TBaseXiZV* ABase = nullptr);
  // The establishment's national number, empty when it does not exist.
  static Chaine StrNumeroRNE(uint32_t ANumeroEtablissement, TBaseXiZV* ABase = nullptr);
};
