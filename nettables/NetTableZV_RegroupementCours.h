// The course groupings on the network (row 30 of the product net base).
//
// Stored article: 22 raw bytes, packed: Ident (0), then Nom (4), a wide
// short string of capacity 8 (its length in 2 bytes, then 8 UTF-16 code
// units).
//
// The layouts of bases below 7.0.99 are read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_RegroupementCours.h"
#include "nettables/NetXiZV.h"

#pragma pack(push, 1)
struct TypeNetRegroupementCours {
  uint32_t Ident;
  TypeChaineCourte8 Nom;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetRegroupementCours, 22, (Ident, 0), (Nom, 4))

class TNetRegroupementCours : public TNetXiZVType<TypeRegroupementCours, TypeNetRegroupementCours> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  using TNetXiZVType::TNetXiZVType;
};
