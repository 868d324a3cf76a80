/*
 * Keeps reserved sub-families from being deleted while apprenticeship mode is on.
 */
#include "model/tables/TableZV_SousFamille.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeSousFamille);

void TXiSousFamille::Vider() {
  TXiSousFamille_Base::Vider();
  FArticlesCFA.Vider();
}

bool TXiSousFamille::EstSupprimable(uint32_t ANumero) {
  if (!FParametresConfiguration || !FParametresConfiguration->CFAActive()) return true;
  const TypeSousFamille& s = GetArticleEx(ANumero)->FContenu;
  const uint32_t famille = FTableFamille ? FTableFamille->FNumeroFamilleCFA : 0;
  // Both conditions count: a registered number whose sub-family belongs to another family can be
  // deleted.
  return !(s.NumeroFamille == famille && FArticlesCFA.Contient(ANumero));
}
