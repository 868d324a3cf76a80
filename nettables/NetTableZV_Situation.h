// The situation table on the network (row 66 of the product net base): the
// labels of a guardian's professional situation.
//
// Stored article (every base version), written field by field behind the
// check value: `Ident` (Cardinal), then `Libelle` (text). Both go over as
// they stand.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_LibellesResponsable.h"
#include "nettables/NetXiZV.h"
#include "nettables/StructureNetXiZV.h"

struct TypeNetSituation {
  uint32_t Ident;
  ChaineCompacte Libelle;
};
ZV_ENREGISTREMENT(TypeNetSituation, (Ident, EstIdent()), (Libelle))

class TNetSituation : public TNetXiZVType<TypeSituation, TypeNetSituation> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  // "ZTV_SITUATION": "IDENT", "LIBELLE" (50, unique "IX_ZTV_SITUATION").
  ZV_STRUCTURE_NET_DECLAREE
};
