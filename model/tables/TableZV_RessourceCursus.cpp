/*
 * Implements the two resource-curriculum queries that no index answers alone: one narrows a
 * resource's articles by calendar and period, the other gathers a curriculum's resources.
 */
#include "model/tables/TableZV_RessourceCursus.h"

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeRessourceCursus);
ZV_TYPEINFO(TypePersonnalisationCursus);

uint32_t TXiRessourceCursus::NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(uint32_t ANumeroRessource,
                                                                              uint32_t ANumeroCalendrier,
                                                                              uint32_t APeriodeCalendrier) {
  // The index selects by resource; calendar and period are then compared article by article.
  for (uint32_t n : NumerosDe(ParIndex(FIndexParRessource, 1), Cle(&TypeRessourceCursus::NumeroRessource, ANumeroRessource))) {
    const TypeRessourceCursus& a = GetArticle(n)->FContenu;
    if (a.NumeroCalendrier == ANumeroCalendrier && a.PeriodeCalendrier == APeriodeCalendrier) return a.NumeroCursus;
  }
  return 0;
}

std::vector<uint32_t> TXiRessourceCursus::NumerosPromotionsDeCursus(uint32_t ANumeroCursus) {
  // The set both sorts and removes duplicates: resources 9 then 4 come out as 4, 9.
  EnsembleCardinal promotions;
  for (TypeIter<TypeRessourceCursus> it = FIndexParIdent->FromStart(); it.Suivant();)
    if (it.Article().NumeroCursus == ANumeroCursus) promotions.Ajouter(it.Article().NumeroRessource);
  return promotions.VersTableau();
}
