// The label lists of the guardians' tables on the network: the professions
// (row 67, datum "PON") and the family ties (row 68, datum "LPA"). One
// stored shape, declared once; each table by its line of
// ZV_NET_TABLES_LIBELLES_RESPONSABLE_ZV, as the in-memory tables are
// (model/tables/TableZV_LibellesResponsable.h).
//
// Stored article (field by field): Ident (Cardinal), Libelle (string),
// behind the check value from bases of 8.0.2 on; both copied both ways.
// Each table has this one layout.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_LibellesResponsable.h"
#include "nettables/NetXiZV.h"

// Each label net table: its name (that of its in-memory table).
#define ZV_NET_TABLES_LIBELLES_RESPONSABLE_ZV(F) F(LienParente) F(Profession)

#define ZV_PP_NET_TABLE_LIBELLE_RESPONSABLE(X)                   \
  struct TypeNet##X {                                            \
    uint32_t Ident;                                              \
    Chaine Libelle;                                              \
  };                                                             \
  ZV_ENREGISTREMENT(TypeNet##X, (Ident, EstIdent()), (Libelle))  \
  class TNet##X : public TNetXiZVType<Type##X, TypeNet##X> {     \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                   \
   public:                                                       \
    using TNetXiZVType::TNetXiZVType;                            \
  };
ZV_NET_TABLES_LIBELLES_RESPONSABLE_ZV(ZV_PP_NET_TABLE_LIBELLE_RESPONSABLE)
#undef ZV_PP_NET_TABLE_LIBELLE_RESPONSABLE
