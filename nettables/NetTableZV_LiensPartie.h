// The links between parts of classes on the network (row 28 of the
// product net base, created in 5.0.0.0).
//
// Stored article: 13 raw bytes, packed: Ident (0), IdentRessource1 (4),
// IdentRessource2 (8), both required, Obligatoire (12, one byte).
//
// The layout of bases below 6.0.99 is read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_LiensPartie.h"
#include "nettables/NetXiZV.h"

#pragma pack(push, 1)
struct TypeNetLiensPartie {
  uint32_t Ident;
  uint32_t IdentRessource1;
  uint32_t IdentRessource2;
  bool Obligatoire;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetLiensPartie, 13, (Ident, 0),
                       (IdentRessource1, 4, ReferenceStricte(u"TXiRessource", "NumeroRessource1")),
                       (IdentRessource2, 8, ReferenceStricte(u"TXiRessource", "NumeroRessource2")), (Obligatoire, 12))

class TNetLiensPartie : public TNetXiZVType<TypeLiensPartie, TypeNetLiensPartie> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  using TNetXiZVType::TNetXiZVType;
};
