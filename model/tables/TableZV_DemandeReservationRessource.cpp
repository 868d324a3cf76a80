/*
 * Finds the lines of a resource by combining its index with two filters, the line's own weeks and
 * the state read from the request table.
 */
#include "model/tables/TableZV_DemandeReservationRessource.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeDemandeReservationRessource);

TCardinalDynArray TXiDemandeReservationRessource::NumerosArticlesDeRessourceNumeroEtDomaine(
    uint32_t ANoRessource, const TypeDomaine& ADomaine, TypeEtatDemandeReservation AEtat) {
  TCardinalDynArray r;
  for (uint32_t n : NumerosArticlesDeRessourceNumero(ANoRessource)) {
    const TypeDemandeReservationRessource& ligne = GetArticle(n)->FContenu;
    // Request number 0 is dropped here, before the request is looked up.
    if ((ligne.DomaineRessource * ADomaine).EstVide() || ligne.NumeroDemandeReservation == 0) continue;
    const auto* demande = FTableDemandeReservation->GetArticle(ligne.NumeroDemandeReservation);
    if (demande && demande->FContenu.EtatDemande == AEtat) r.push_back(n);
  }
  return r;
}
