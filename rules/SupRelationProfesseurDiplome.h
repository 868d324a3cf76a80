// The diplomas a teacher teaches in and the teachers of a diploma, from the
// teacher-diploma relations.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"

class TBaseXiZV;

class TRelationProfesseurDiplome {
 public:
  // The teacher's diplomas, ascending.
  static TCardinalDynArray ListeDiplome(uint32_t ANumeroProfesseur, TBaseXiZV* ABase = nullptr);
  // The teachers holding the diploma, ascending.
  static TCardinalDynArray ListeProfesseur(uint32_t ANumeroDiplome, TBaseXiZV* ABase = nullptr);
  // The relation of that pair, 0 when none.
  static uint32_t GetNumeroRelationProfesseurDiplome(uint32_t ANumeroProfesseur, uint32_t ANumeroDiplome,
                                                     TBaseXiZV* ABase = nullptr);
};
