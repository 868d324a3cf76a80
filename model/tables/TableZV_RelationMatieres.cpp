/*
 * Lists a subject's incompatible subjects by walking the pair index from its first column.
 */
#include "model/tables/TableZV_RelationMatieres.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/tables/TableZV_Matiere.h"

ZV_TYPEINFO(TypeRelationMatieres);

TCardinalDynArray TXiRelationMatieres::MatieresIncompatibles(uint32_t AMatiere) {
  TCardinalDynArray r;
  const auto* matiere = FTableMatiere->GetArticle(AMatiere);
  if (!matiere) return r;
  const bool sansMaximumJour = matiere->FContenu.MaxHeuresJour == 0;
  TypeRelationMatieres masque{};
  masque.NumeroMatiere1 = AMatiere;
  for (auto it = FIndexParMatiere1EtMatiere2->InitSearch(masque, 1);
       it.Suivant() && it.Article().NumeroMatiere1 == AMatiere;) {
    const uint32_t autre = it.Article().NumeroMatiere2;
    // A self-pair counts only when MaxHeuresJour is 0: with pairs (4,4) and (4,9), subject 4
    // yields 4 and 9, but just 9 under a maximum of 6.
    if (autre != AMatiere || sansMaximumJour) r.push_back(autre);
  }
  return r;
}
