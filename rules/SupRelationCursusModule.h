// The links between curricula and the modules they contain: the link of a
// pair, and the walks over the links of the current curriculum or module.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "rules/RoutineParcours.h"

class TBaseXiZV;

// The link of that pair into ANumero; false (ANumero 0) when none.
bool NumeroRelationCursusModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumero,
                                TBaseXiZV* ABase = nullptr);
// The links of the current curriculum (by module number), resp. of the
// current module (by curriculum number), gathered first; then the link
// table is positioned on each and ARoutine called until it answers true.
// The answer is the routine's last one (false without a link); the
// curriculum (resp. module) and link cursors are restored.
bool ParcourirRelationsDuCursusCourant(const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
bool ParcourirRelationsDuModuleCourant(const TRoutineParcours& ARoutine, TBaseXiZV* ABase = nullptr);
