/*
 * Gathers a part's neighbours with two index scans, one per direction, into a set that drops
 * duplicates.
 */
#include "model/tables/TableZV_LiensPartie.h"

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeLiensPartie);

TCardinalDynArray TXiLiensPartie::NumerosRessourcesLiees1ou2(uint32_t APartie) {
  EnsembleCardinal liees;
  TypeLiensPartie masque{};
  masque.NumeroRessource1 = APartie;
  // The comparison ends the scan when the first column leaves APartie. For part 5, links 5-7 and
  // 9-5 yield 7 here and 9 below.
  for (auto it = FIndexParRessource1EtRessource2->InitSearch(masque, 1);
       it.Suivant() && it.Article().NumeroRessource1 == APartie;)
    liees.Ajouter(it.Article().NumeroRessource2);
  masque = TypeLiensPartie{};
  masque.NumeroRessource2 = APartie;
  for (auto it = FIndexParRessource2EtRessource1->InitSearch(masque, 1);
       it.Suivant() && it.Article().NumeroRessource2 == APartie;)
    liees.Ajouter(it.Article().NumeroRessource1);
  return liees.VersTableau();
}
