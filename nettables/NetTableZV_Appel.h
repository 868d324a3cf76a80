// The roll calls on the network (row 77 of the product net base: the
// datum "APPEL" of the single file).
//
// Stored article: 12 raw bytes: Ident (0), IdentCours (4, the course,
// required), Semaine (8).
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Appel.h"
#include "nettables/NetXiZV.h"

struct TypeNetAppel {
  uint32_t Ident;
  uint32_t IdentCours;
  uint32_t Semaine;
};
ZV_ENREGISTREMENT_FIXE(TypeNetAppel, 12, (Ident, 0), (IdentCours, 4, ReferenceStricte(u"TXiCours", "NumeroCours")),
                       (Semaine, 8))

class TNetAppel : public TNetXiZVType<TypeAppel, TypeNetAppel> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  using TNetXiZVType::TNetXiZVType;
};
