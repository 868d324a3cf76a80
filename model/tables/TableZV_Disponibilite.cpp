/*
 * Finds the availability articles of resources that meet a week set, and gathers, for one place,
 * the weeks of those articles into a wish set and an unavailability set. The public gathering
 * method empties both results, then calls the per-resource one, which adds to them from the
 * articles that ListeDisponibilitesDeRessource selects.
 */
#include "model/tables/TableZV_Disponibilite.h"

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/object/TypeInfoDescribe.h"

// The list macro passes two arguments for each table, so C has to be accepted here although the
// expansion needs X alone.
#define ZV_PP_TYPEINFO_DISPONIBILITE(X, C) ZV_TYPEINFO(Type##X);
ZV_TABLES_DISPONIBILITE_ZV(ZV_PP_TYPEINFO_DISPONIBILITE)
#undef ZV_PP_TYPEINFO_DISPONIBILITE

TCardinalDynArray TXiDisponibiliteRessource::ListeDisponibilitesDeRessource(uint32_t ANumeroRessource,
                                                                           const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  for (uint32_t n : NumerosArticlesDArticleNumero(ANumeroRessource))
    if (!(GetArticle(n)->FContenu.DomaineDisponibilite * ADomaine).EstVide()) r.push_back(n);
  return r;
}

TCardinalDynArray TXiDisponibiliteRessource::ListeDisponibilitesDeRessources(const TCardinalDynArray& ARessources,
                                                                            const TypeDomaine& ADomaine) {
  // Going through a set drops duplicates and the wishes-first order of the single lists: articles
  // 2, 1 of one resource come out as 1, 2.
  EnsembleCardinal numeros;
  for (uint32_t ressource : ARessources) numeros.AjouterTableau(ListeDisponibilitesDeRessource(ressource, ADomaine));
  return numeros.VersTableau();
}

void TXiDisponibiliteRessource::GetDomaineIndipoVoeuxRessources(const TCardinalDynArray& ARessources,
                                                                uint32_t APlace,
                                                                const TypeDomaine& ADomaineRecherche,
                                                                TypeDomaine& ADomaineIndipo,
                                                                TypeDomaine& ADomaineVoeux) {
  // Emptied here because the per-resource method only adds; emptying there would keep the last
  // resource alone. ADomaineRecherche is read afterwards, so it must not be the same object as a
  // result.
  ADomaineIndipo = {};
  ADomaineVoeux = {};
  // The per-resource method takes the wishes before the unavailabilities, the reverse of this one.
  // Both have the same type, so the compiler would accept a swap.
  for (uint32_t ressource : ARessources)
    GetDomaineIndipoVoeuxRessource(ressource, APlace, ADomaineVoeux, ADomaineIndipo, ADomaineRecherche);
}

void TXiDisponibiliteRessource::GetDomaineIndipoVoeuxRessource(uint32_t ANumeroRessource, uint32_t APlace,
                                                               TypeDomaine& ADomaineVoeux,
                                                               TypeDomaine& ADomaineIndipo,
                                                               const TypeDomaine& ADomaineRecherche) {
  for (uint32_t n : ListeDisponibilitesDeRessource(ANumeroRessource, ADomaineRecherche)) {
    const TypeDisponibiliteRessource& d = GetArticle(n)->FContenu;
    // Both bounds belong to the range: 10 to 12 covers 10, 11 and 12, but neither 9 nor 13.
    if (APlace < d.PlaceDebut || APlace > d.PlaceFin) continue;
    // The union keeps weeks 1 to 52 only.
    if (d.Genre == GRVoeu)
      ADomaineVoeux += d.DomaineDisponibilite;
    else if (d.Genre == GRDisponibilite)
      ADomaineIndipo += d.DomaineDisponibilite;
  }
}
