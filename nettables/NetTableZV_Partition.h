// The partitions of the classes on the network (row 24 of the product net
// base).
//
// Stored article, field by field: Ident, Nom (string), IdentClasse (the
// class resource, required), CouleurParties (a Cardinal).
//
// The client's own display flags `EstExtrait` and `EstDeployee` are never
// stored: a partition read from a file or the stream, or created by the
// server, is extracted and deployed; one the server modifies keeps the
// client's flags.
//
// The layouts of bases below 7.0.99 are read by the older-bases reading.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Partition.h"
#include "nettables/NetXiZV.h"

struct TypeNetPartition {
  uint32_t Ident;
  ChaineCompacte Nom;
  uint32_t IdentClasse;
  TColor CouleurParties;
};
ZV_ENREGISTREMENT(TypeNetPartition, (Ident, EstIdent()), (Nom),
                  (IdentClasse, ReferenceStricte(u"TXiRessource", "NumeroClasse")), (CouleurParties))

class TNetPartition : public TNetXiZVType<TypePartition, TypeNetPartition> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  using TNetXiZVType::TNetXiZVType;
  void DeserialiserArticle(const TypeNetPartition& ANet, TypePartition& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
};
