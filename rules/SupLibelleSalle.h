// The long labels of rooms (`NomComplet`), at most one a room.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "platform/text/Text.h"

class TBaseXiZV;

// Positions the label table on the current resource's label; true when
// found.
bool AccederLibelleSalleRessourceCourante(TBaseXiZV* ABase = nullptr);
// The current resource's long label, empty when it has none (the label
// table's cursor kept).
Chaine StrLibelleSalleRessourceCourante(TBaseXiZV* ABase = nullptr);
// The same for room ANumeroSalle; empty when the room does not exist (the
// cursors kept).
Chaine StrLibelleSalle(uint32_t ANumeroSalle, TBaseXiZV* ABase = nullptr);
