/*
 * Looks a pair of subjects up in the working copy and decides from it whether they are
 * incompatible.
 */
#include "rules/SupRelationMatieres.h"

#include "model/base/BaseXiZV.h"

bool NumeroRelationMatieres(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumero) {
  ANumero = BaseXiZV()->XiRelationMatieres()->NumeroArticleDeMatiere1EtMatiere2(ANumeroMatiere1, ANumeroMatiere2);
  return ANumero != 0;
}

bool MatieresIncompatibles(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) {
  uint32_t relation = 0;
  if (!NumeroRelationMatieres(ANumeroMatiere1, ANumeroMatiere2, relation)) return false;
  // Two different subjects need just the pair; the subject's article is read for a self-pair, and
  // a missing one gives false.
  if (ANumeroMatiere1 != ANumeroMatiere2) return true;
  const auto* m = BaseXiZV()->XiMatiere()->GetArticle(ANumeroMatiere1);
  return m && m->FContenu.MaxHeuresJour == 0;
}
