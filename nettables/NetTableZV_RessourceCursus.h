// The curricula the resources follow, on the network (row 42 of the product
// net base, created in 8.0.0.0).
//
// Stored article: 20 raw bytes: Ident (0), IdentRessource (4) and
// IdentCursus (8), both required, IdentCalendrier (12, 0 for none),
// PeriodeCalendrier (16).
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_RessourceCursus.h"
#include "nettables/NetXiZV.h"

struct TypeNetRessourceCursus {
  uint32_t Ident;
  uint32_t IdentRessource;
  uint32_t IdentCursus;
  uint32_t IdentCalendrier;
  uint32_t PeriodeCalendrier;
};
ZV_ENREGISTREMENT_FIXE(TypeNetRessourceCursus, 20, (Ident, 0),
                       (IdentRessource, 4, ReferenceStricte(u"TXiRessource", "NumeroRessource")),
                       (IdentCursus, 8, ReferenceStricte(u"TXiCursus", "NumeroCursus")),
                       (IdentCalendrier, 12, ReferenceOptionnelle(u"TXiCalendrier", "NumeroCalendrier")),
                       (PeriodeCalendrier, 16))

class TNetRessourceCursus : public TNetXiZVType<TypeRessourceCursus, TypeNetRessourceCursus> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  using TNetXiZVType::TNetXiZVType;
};
