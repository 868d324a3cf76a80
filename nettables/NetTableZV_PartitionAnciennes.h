// The layouts of the partitions in bases older than 7.0.99, read only: a base
// is always written in the current layout. The name is an ANSI short string
// of 30 characters.
//
// - `TNetPartitionAvant8_0_0` (43 bytes: ident, name, the class's ident, the
//   colour of the parts), bases from 6.0.99 to 7.0.98: read as the current
//   partition, but neither extracted nor deployed.
// - `TNetPartitionAvant7_0_0` (44 bytes: name, 1 byte not read, ident, the
//   class's position in the resources' stream, colour), bases below
//   6.0.99: the stored ident kept, the class found by its position (0 or a
//   position of no resource gives class 0 and an error); extracted and
//   deployed as a partition read.
//
// Thread contract: as the base's.
#pragma once

#include "foundation/text/Type_ChaineCourte.h"
#include "nettables/NetTableZV_Partition.h"
#include "nettables/NetXiAncienZV.h"

#pragma pack(push, 1)
struct TypeNetPartitionAvant8_0_0 {
  uint32_t Ident;
  TypeChaineCourteAnsi_<30> Nom;
  uint32_t IdentClasse;
  TColor CouleurParties;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetPartitionAvant8_0_0, 43, (Ident, 0), (Nom, 4), (IdentClasse, 35), (CouleurParties, 39))

struct TypeNetPartitionAvant7_0_0 {
  TypeChaineCourteAnsi_<30> Nom;
  uint8_t NonLu31;
  uint32_t Ident;
  uint32_t PositionClasse;
  TColor CouleurParties;
};
ZV_ENREGISTREMENT_FIXE(TypeNetPartitionAvant7_0_0, 44, (Nom, 0), (NonLu31, 31), (Ident, 32), (PositionClasse, 36),
                       (CouleurParties, 40))

class TNetPartitionAvant8_0_0 : public TNetXiAncienne<TNetPartition, TypeNetPartitionAvant8_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetPartitionAvant8_0_0& AAncien, TypePartition& AX, TRef<IErreur>& AErreur) override;
};

class TNetPartitionAvant7_0_0 : public TNetXiAncienne<TNetPartition, TypeNetPartitionAvant7_0_0> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiAncienne::TNetXiAncienne;
  void DeserialiserAncien(const TypeNetPartitionAvant7_0_0& AAncien, TypePartition& AX, TRef<IErreur>& AErreur) override;
};
