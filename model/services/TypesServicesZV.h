// Values that several product service interfaces share.
#pragma once

#include <cstdint>

// What an availability change did to one article.
enum TypeResultatModificationDisponibilite : uint8_t { RMI_OK, RMI_Partielle, RMI_Protege, RMI_Erreur };

// A break of the half-board, 1 to 4 (one byte).
using TypePause = uint8_t;
