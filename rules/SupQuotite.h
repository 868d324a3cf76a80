// The teacher-quota articles of the working copy: at most one per teacher,
// found through the table's index by teacher.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

class TBaseXiZV;

// Positions the quota table on ANumeroProfesseur's article; true when found.
bool AccederQuotitesDuProfesseur(uint32_t ANumeroProfesseur, TBaseXiZV* ABase = nullptr);
// The same for the current resource.
bool AccederQuotitesDuProfesseurCourant(TBaseXiZV* ABase = nullptr);
// The number of the teacher's article, 0 when none (the table not moved).
uint32_t NumeroQuotitesDuProfesseur(uint32_t ANumeroProfesseur, TBaseXiZV* ABase = nullptr);
