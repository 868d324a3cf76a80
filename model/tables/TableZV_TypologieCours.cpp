/*
 * Supplies the defaults of a new course typology and the special handling of "Aucun". Protection
 * compares the stored name, while the default duration and the filtered lists rely on
 * FNumeroTypologieAucun, which has to be set from outside.
 */
#include "model/tables/TableZV_TypologieCours.h"

#include <algorithm>

#include "foundation/object/TypeInfoDescribe.h"
#include "platform/locale/Collation.h"

ZV_TYPEINFO(TypeTypologieCours);

void TXiTypologieCours::Vider() {
  TXiTypologieCours_Base::Vider();
  FArticlesPreExistants.Vider();
}

void TXiTypologieCours::InitialiserArticle(TypeTypologieCours& ARecord) {
  // Runs first because it clears the record; the defaults below would otherwise be wiped.
  TXiTypologieCours_Base::InitialiserArticle(ARecord);
  ARecord.Couleur = clBtnFace;
  ARecord.Duree = FParametresTemps ? static_cast<int32_t>(FParametresTemps->PlacesParHeure()) : 0;
  ARecord.AppelObligatoire = aotcNonRenseignee;
}

bool TXiTypologieCours::EstNommeeAucun(uint32_t ANumero) const {
  TypeTypologieCours t;
  Get(ANumero, t);
  return plat::CompareLocale(t.Nom.EnChaine(), u"Aucun", plat::CaseMode::Insensitive) == 0;
}

int32_t TXiTypologieCours::DureeTypologieAucun() const {
  if (FNumeroTypologieAucun == 0) return 0;
  TypeTypologieCours t;
  Get(FNumeroTypologieAucun, t);
  return t.Duree;
}

std::vector<uint32_t> TXiTypologieCours::SaufTypologieAucun(std::vector<uint32_t> ANumeros) const {
  // The list is a copy, so the caller's stays intact. While the number is 0 nothing is removed, as
  // no article bears it.
  std::erase(ANumeros, FNumeroTypologieAucun);
  return ANumeros;
}

std::vector<uint32_t> TXiTypologieCours::NumerosArticlesSaufTypologieAucun() const {
  return SaufTypologieAucun(NumerosArticles());
}

std::vector<uint32_t> TXiTypologieCours::NumerosArticlesSaufTypologieAucunTriesParNom() const {
  return SaufTypologieAucun(FIndexParNom->NumerosArticles());
}
