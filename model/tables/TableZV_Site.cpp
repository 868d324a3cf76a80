/*
 * Gives a new site its starting values and answers name and colour lookups by number, falling back
 * to those same values when GetArticle finds no such site.
 */
#include "model/tables/TableZV_Site.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeSite);

void TXiSite::InitialiserArticle(TypeSite& ARecord) {
  ARecord.Nom = TypeChaineCourte30();
  ARecord.Couleur = clBtnFace;
  ARecord.EstParDefaut = false;
}

Chaine TXiSite::GetNom(uint32_t ANumeroSite) const {
  const auto* a = GetArticle(ANumeroSite);
  return a ? a->FContenu.Nom.EnChaine() : Chaine();
}

TColor TXiSite::GetColCouleur(uint32_t ANumeroSite) const {
  const auto* a = GetArticle(ANumeroSite);
  return a ? a->FContenu.Couleur : clBtnFace;
}
