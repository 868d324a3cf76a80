// The travel table: for a pair of sites (A, B), the time needed to go from
// A to B or the least delay that must separate a lesson on A from one on B.
// A pair designates at most one article; (B, A) is another pair. Both sites
// must exist, and a site that an article names cannot be deleted.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Site.h"

// DureeTrajet: 0 or more, minutes of travel; below 0, a delay: these codes,
// and any other -N for N days.
inline constexpr int32_t KDelaiTrajetLendemain = -1;
inline constexpr int32_t KDelaiTrajetSurlendemain = -2;
inline constexpr int32_t KDelaiTrajetSemaineSuivante = -2147483647;
inline constexpr int32_t KDelaiTrajetQuinzaineSuivante = -2147483646;
inline constexpr int32_t KDelaiTrajetMoisSuivant = -2147483645;

struct TypeTrajetSite {
  uint32_t Ident;
  uint32_t NumeroSiteA;
  uint32_t NumeroSiteB;
  int32_t DureeTrajet;
};
ZV_ENREGISTREMENT(TypeTrajetSite, (Ident, EstIdent()), (NumeroSiteA, Reference(u"TXiSite", false)),
                  (NumeroSiteB, Reference(u"TXiSite", false)), (DureeTrajet))

class TXiTrajetSite_Base : public TXiTableZV<TypeTrajetSite> {
 public:
  explicit TXiTrajetSite_Base(TXiSite* ATableSite) : FTableSite(ATableSite) {
    FIndexParSiteAEtSiteB = CreerIndex(true, {u"NumeroSiteA", u"NumeroSiteB"}, 2);
    FIndexParSiteBEtSiteA = CreerIndex(false, {u"NumeroSiteB", u"NumeroSiteA"}, 3);
  }
  // The article of exactly that pair, in that order.
  uint32_t NumeroArticleDeSiteAEtSiteB(uint32_t ASiteA, uint32_t ASiteB) {
    return NumeroDe(ParIndex(FIndexParSiteAEtSiteB), Cle(&TypeTrajetSite::NumeroSiteA, ASiteA),
                    Cle(&TypeTrajetSite::NumeroSiteB, ASiteB));
  }
  // The articles from a site, by NumeroSiteB (index 2); to a site, by
  // NumeroSiteA (index 3).
  std::vector<uint32_t> NumerosArticlesDeSiteANumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParSiteAEtSiteB, 1), Cle(&TypeTrajetSite::NumeroSiteA, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeSiteBNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParSiteBEtSiteA, 1), Cle(&TypeTrajetSite::NumeroSiteB, ANumero));
  }
  // The other site of those same articles, in the same order.
  std::vector<uint32_t> NumerosSiteBsDeSiteANumero(uint32_t ANumero) {
    return ValeursDe(&TypeTrajetSite::NumeroSiteB, ParIndex(FIndexParSiteAEtSiteB, 1),
                     Cle(&TypeTrajetSite::NumeroSiteA, ANumero));
  }
  std::vector<uint32_t> NumerosSiteAsDeSiteBNumero(uint32_t ANumero) {
    return ValeursDe(&TypeTrajetSite::NumeroSiteA, ParIndex(FIndexParSiteBEtSiteA, 1),
                     Cle(&TypeTrajetSite::NumeroSiteB, ANumero));
  }
  TXiSite* FTableSite;
  TIndex* FIndexParSiteAEtSiteB;
  TIndex* FIndexParSiteBEtSiteA;
};

class TXiTrajetSite : public TXiTrajetSite_Base {
 public:
  using TXiTrajetSite_Base::TXiTrajetSite_Base;
  // The articles that name the site as A or as B (once each), by walking
  // every article in number order.
  std::vector<uint32_t> NumerosArticlesDeSiteNumero(uint32_t ANumero);
  // That field of the article; 0 when the article does not exist.
  int32_t DureeTrajetSite(uint32_t ANumero) const { return Champ(ANumero, &TypeTrajetSite::DureeTrajet); }
  uint32_t NumeroSiteATrajetSite(uint32_t ANumero) const { return Champ(ANumero, &TypeTrajetSite::NumeroSiteA); }
  uint32_t NumeroSiteBTrajetSite(uint32_t ANumero) const { return Champ(ANumero, &TypeTrajetSite::NumeroSiteB); }

 private:
  template <class V>
  V Champ(uint32_t ANumero, V TypeTrajetSite::*AChamp) const {
    const auto* a = GetArticle(ANumero);
    return a ? a->FContenu.*AChamp : V{};
  }
};

// The text of a length of time in half-places of the product base's grid
// (its places per hour, 1, 2, 4 or 6): the hours, ASeparateur (the
// translated hour separator when empty), the minutes on two digits, with a
// blank in front when the separator stands at the second character. Empty
// for any other places per hour, without a product base, and for a
// negative length.
void FormaterDureeTrajet(int32_t ADemiPlaces, Chaine& ATexte, const Chaine& ASeparateur = Chaine());
// The same over APlacesParHeure.
void FormaterDureeTrajetSurGrille(int32_t ADemiPlaces, uint32_t APlacesParHeure, Chaine& ATexte,
                                  const Chaine& ASeparateur = Chaine());
