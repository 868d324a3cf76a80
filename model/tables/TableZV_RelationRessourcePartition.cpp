/*
 * Answers questions about partitions by going from a resource to its membership row, then to the
 * partition or its class, and back from a partition to its resources.
 */
#include "model/tables/TableZV_RelationRessourcePartition.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/tables/TableZV_Ressource.h"

ZV_TYPEINFO(TypeRelationRessourcePartition);

uint32_t TXiRelationRessourcePartition::NumeroPartitionDeRessourceNumero(uint32_t ANumeroRessource) {
  // Without a membership the number is 0, no article is found, and the result is 0.
  const auto* a = GetArticle(NumeroArticleDeRessourceNumero(ANumeroRessource));
  return a ? a->FContenu.NumeroPartition : 0;
}

uint32_t TXiRelationRessourcePartition::NumeroClasseMere(uint32_t ANumeroRessource) {
  const uint32_t partition = NumeroPartitionDeRessourceNumero(ANumeroRessource);
  if (!partition) return 0;
  TypePartition p;
  FTablePartition->Get(partition, p);
  return p.NumeroClasse;
}

TCardinalDynArray TXiRelationRessourcePartition::ListeRessourcesDePartitionNumero(uint32_t ANumeroPartition) {
  TCardinalDynArray r;
  // The index already yields the rows in resource order, so no sort is needed.
  for (uint32_t n : NumerosArticlesDePartitionNumero(ANumeroPartition))
    r.push_back(GetArticle(n)->FContenu.NumeroRessource);
  return r;
}

uint32_t TXiRelationRessourcePartition::NumeroRessourceDeNomEtNumeroPartition(uint32_t ANumeroPartition,
                                                                              const Chaine& ANom, const Chaine& ACode,
                                                                              TypeGenreRessource AGenre) {
  uint32_t trouvee = 0;
  TypeRessource r;
  for (uint32_t n : ListeRessourcesDePartitionNumero(ANumeroPartition)) {
    FTableRessource->Get(n, r);
    // No early exit, so the last match wins: if resources 4 and 9 both match, 9 is returned.
    if (r.Nom == ANom && r.Code == ACode && r.Genre == AGenre) trouvee = n;
  }
  return trouvee;
}
