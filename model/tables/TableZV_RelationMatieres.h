// The directed pairs of subjects: the scheduling engine's subject
// incompatibility reads, from the first subject of each pair, the subjects
// incompatible with it. An ordered pair is recorded at most once.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV_Couple.h"

class TXiMatiere;

struct TypeRelationMatieres {
  uint32_t Ident;
  uint32_t NumeroMatiere1;
  uint32_t NumeroMatiere2;
};
ZV_ENREGISTREMENT(TypeRelationMatieres, (Ident, EstIdent()), (NumeroMatiere1, Reference(u"TXiMatiere", false)),
                  (NumeroMatiere2, Reference(u"TXiMatiere", false)))

ZV_TABLE_COUPLE_ZV(RelationMatieres, Matiere, Matiere)

class TXiRelationMatieres : public TXiRelationMatieres_Base {
 public:
  using TXiRelationMatieres_Base::TXiRelationMatieres_Base;
  // The second subjects of the pairs whose first subject is AMatiere, in
  // index order; the subject itself only when paired with itself and
  // without daily maximum of hours. Empty for a missing subject; pairs
  // where AMatiere is second are not followed.
  TCardinalDynArray MatieresIncompatibles(uint32_t AMatiere);
};
