// The memo texts of courses on the network (row 31 of the product net
// base).
//
// Stored article, field by field: Ident (Cardinal), Texte (string).
//
// The layouts of bases below 7.0.99 are read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_MemoCours.h"
#include "nettables/NetXiZV.h"

struct TypeNetMemoCours {
  uint32_t Ident;
  ChaineCompacte Texte;
};
ZV_ENREGISTREMENT(TypeNetMemoCours, (Ident, EstIdent()), (Texte))

class TNetMemoCours : public TNetXiZVType<TypeMemoCours, TypeNetMemoCours> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  using TNetXiZVType::TNetXiZVType;
};
