// The long labels of resources on the network: the class labels (row 29,
// "LIBELLECLASSE") and the room labels (row 50, "LIBELLESALLE"). One stored
// shape, declared once; each table by its line of
// ZV_NET_TABLES_LIBELLES_RESSOURCE_ZV, as the in-memory tables are
// (model/tables/TableZV_LibellesRessource.h).
//
// Stored article (field by field): Ident (Cardinal), IdentClasse /
// IdentSalle (Cardinal: the resource's ident), NomComplet (string). The
// resource is required: an ident of 0 or one that names no resource reads
// as 0 with an error (the label is still loaded), and so is a number that
// names none on writing.
//
// The layouts of bases below 7.0.99 are read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_LibellesRessource.h"
#include "nettables/NetXiZV.h"

// Each long-label net table: the kind of resource it labels.
#define ZV_NET_TABLES_LIBELLES_RESSOURCE_ZV(F) F(Classe) F(Salle)

#define ZV_PP_NET_TABLE_LIBELLE_RESSOURCE(X)                                                            \
  struct TypeNetLibelle##X {                                                                            \
    uint32_t Ident;                                                                                     \
    uint32_t Ident##X;                                                                                  \
    Chaine NomComplet;                                                                                  \
  };                                                                                                    \
  ZV_ENREGISTREMENT(TypeNetLibelle##X, (Ident, EstIdent()),                                             \
                    (Ident##X, ReferenceStricte(u"TXiRessource", "Numero" #X)), (NomComplet))           \
  class TNetLibelle##X : public TNetXiZVType<TypeLibelle##X, TypeNetLibelle##X> {                       \
    ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)                                                          \
   public:                                                                                              \
    using TNetXiZVType::TNetXiZVType;                                                                   \
  };
ZV_NET_TABLES_LIBELLES_RESSOURCE_ZV(ZV_PP_NET_TABLE_LIBELLE_RESSOURCE)
#undef ZV_PP_NET_TABLE_LIBELLE_RESSOURCE
