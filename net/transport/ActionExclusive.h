// Why a client asks for (or leaves) the exclusive mode: shared by the TCP
// link, which carries it in its orders, and the application, which changes
// the mode.
#pragma once

#include <cstdint>

enum TypeActionExclusive : uint8_t {
  AE_ChangementManuelMode = 0,
  AE_ChangementConnexion = 1,
  AE_CopieDeBase = 2,
  AE_FusionFichier = 3,
};
