// The membership of the parts in the partitions of classes: a resource (a
// TD group or an option) belongs to at most one partition.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Partition.h"
#include "model/types/GenresZV.h"

class TXiRessource;

struct TypeRelationRessourcePartition {
  uint32_t Ident;
  uint32_t NumeroRessource;
  uint32_t NumeroPartition;
};
ZV_ENREGISTREMENT(TypeRelationRessourcePartition, (Ident, EstIdent()),
                  (NumeroRessource, Reference(u"TXiRessource", false)),
                  (NumeroPartition, Reference(u"TXiPartition", false)))

class TXiRelationRessourcePartition_Base : public TXiTableZV<TypeRelationRessourcePartition> {
 public:
  TXiRelationRessourcePartition_Base(TXiPartition* ATablePartition, TXiRessource* ATableRessource)
      : FTablePartition(ATablePartition), FTableRessource(ATableRessource) {
    FIndexParRessource = CreerIndex(true, {u"NumeroRessource"}, 2);
    FIndexParPartitionEtRessource = CreerIndex(false, {u"NumeroPartition", u"NumeroRessource"}, 3);
  }
  // The membership of a resource, 0 when none.
  uint32_t NumeroArticleDeRessourceNumero(uint32_t ANumeroRessource) {
    return NumeroDe(ParIndex(FIndexParRessource), Cle(&TypeRelationRessourcePartition::NumeroRessource, ANumeroRessource));
  }
  // In resource order.
  TCardinalDynArray NumerosArticlesDePartitionNumero(uint32_t ANumeroPartition) {
    return NumerosDe(ParIndex(FIndexParPartitionEtRessource, 1),
                     Cle(&TypeRelationRessourcePartition::NumeroPartition, ANumeroPartition));
  }
  TCardinalDynArray NumerosArticlesDeRessourceNumero(uint32_t ANumeroRessource) {
    return NumerosDe(ParIndex(FIndexParRessource, 1),
                     Cle(&TypeRelationRessourcePartition::NumeroRessource, ANumeroRessource));
  }

  TXiPartition* FTablePartition;
  TXiRessource* FTableRessource;
  TIndex* FIndexParRessource;
  TIndex* FIndexParPartitionEtRessource;
};

class TXiRelationRessourcePartition : public TXiRelationRessourcePartition_Base {
 public:
  using TXiRelationRessourcePartition_Base::TXiRelationRessourcePartition_Base;
  // The partition of a resource, 0 when none.
  uint32_t NumeroPartitionDeRessourceNumero(uint32_t ANumeroRessource);
  // The class that the resource's partition divides, 0 when the resource is
  // in no partition.
  uint32_t NumeroClasseMere(uint32_t ANumeroRessource);
  // The resources of a partition, in ascending number.
  TCardinalDynArray ListeRessourcesDePartitionNumero(uint32_t ANumeroPartition);
  // The last resource of the partition, in ascending number, with exactly
  // that name and code (case counts) and that genre; 0 when none.
  uint32_t NumeroRessourceDeNomEtNumeroPartition(uint32_t ANumeroPartition, const Chaine& ANom, const Chaine& ACode,
                                                 TypeGenreRessource AGenre);
};
