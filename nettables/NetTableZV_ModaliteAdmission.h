// The admission-mode table on the network (row 8 of the product net base).
//
// Stored article (a packed block of 126 bytes): 0 Ident (Cardinal), 4
// Libelle (a wide short string of capacity 60: its length, then 60 UTF-16
// units), behind the check value from bases of 8.0.2 on; both copied as
// they are, both ways. No reference, no initial article.
//
// The layouts of bases below 7.0.99 are read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_ModaliteAdmission.h"
#include "nettables/NetXiZV.h"

#pragma pack(push, 1)
struct TypeNetModaliteAdmission {
  uint32_t Ident;
  TypeChaineCourte60 Libelle;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetModaliteAdmission, 126, (Ident, 0), (Libelle, 4))

class TNetModaliteAdmission : public TNetXiZVType<TypeModaliteAdmission, TypeNetModaliteAdmission> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
};
