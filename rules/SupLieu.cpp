/*
 * Answers a text field of an article from three reference tables. The six public functions are
 * thin pairs over one helper per table, and those helpers share a template that settles where the
 * article comes from; only the table and the field read differ.
 */
#include "rules/SupLieu.h"

#include <type_traits>

#include "rules/BaseRegles.h"

namespace {

// AChamp's text of the article ANumero of ATable, or of its current article
// with ANumero 0 (ACourant set); empty when there is none.
template <class TTable, class F>
Chaine Libelle(TTable& ATable, bool ACourant, uint32_t ANumero, F&& AChamp) {
  // The current article is read in place, and a cursor at 0 means there is none to read.
  if (ACourant) return ATable.NumeroArticleCourant() != 0 ? AChamp(ATable.ArticleCourant) : Chaine();
  // A value of its own, stripped of any reference or const, receives the article, so the table's
  // ArticleCourant is not used by the by-number path.
  std::remove_cvref_t<decltype(ATable.ArticleCourant)> article{};
  return ANumero != 0 && ATable.TryGet(ANumero, article) ? AChamp(article) : Chaine();
}

Chaine LibelleLieu(TBaseXiZV* ABase, bool ACourant, uint32_t ANumero) {
  return Libelle(*BaseDesRegles(ABase).XiLieu(), ACourant, ANumero,
                 [](const TypeLieu& a) { return a.Libelle.EnChaine(); });
}

Chaine LibelleModalite(TBaseXiZV* ABase, bool ACourant, uint32_t ANumero) {
  return Libelle(*BaseDesRegles(ABase).XiModaliteAdmission(), ACourant, ANumero,
                 [](const TypeModaliteAdmission& a) { return a.Libelle.EnChaine(); });
}

// The text taken from a country is its nationality, not a label as in the two helpers above.
Chaine NationalitePays(TBaseXiZV* ABase, bool ACourant, uint32_t ANumero) {
  return Libelle(*BaseDesRegles(ABase).XiPays(), ACourant, ANumero,
                 [](const TypePays& a) { return a.Nationalite.EnChaine(); });
}

}  // namespace

Chaine StrLibelleLieuCourant(TBaseXiZV* ABase) { return LibelleLieu(ABase, true, 0); }
Chaine StrLibelleLieu(uint32_t ANumero, TBaseXiZV* ABase) { return LibelleLieu(ABase, false, ANumero); }
Chaine StrLibelleModaliteAdmissionCourante(TBaseXiZV* ABase) { return LibelleModalite(ABase, true, 0); }
Chaine StrLibelleModaliteAdmission(uint32_t ANumero, TBaseXiZV* ABase) { return LibelleModalite(ABase, false, ANumero); }
Chaine StrNationalitePaysCourant(TBaseXiZV* ABase) { return NationalitePays(ABase, true, 0); }
Chaine StrNationalitePays(uint32_t ANumero, TBaseXiZV* ABase) { return NationalitePays(ABase, false, ANumero); }
