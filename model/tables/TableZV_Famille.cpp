#include "model/tables/TableZV_Famille.h"

#include "foundation/containers/EnsembleCardinal.h"
#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeFamille);
ZV_TYPEINFO(TypeGenresFamilles);

void TXiFamille::Vider() {
  TXiFamille_Base::Vider();
  FNumeroFamilleCFA = 0;
}

TCardinalDynArray TXiFamille::NumerosArticlesDuGenre(TypeGenreFamilles AGenre) {
  EnsembleCardinal numeros;
  for (TypeIter<TypeFamille> it = FIndexParNom->FromStart(); it.Suivant();)
    if (it.Article().Genres.Contient(AGenre)) numeros.Ajouter(it.Numero());
  return numeros.VersTableau();
}

uint32_t TXiFamille::NumeroFamilleDuRangDansLeGenre(uint32_t ARang, TypeGenreFamilles AGenre) {
  uint32_t compteur = 1;
  for (TypeIter<TypeFamille> it = FIndexParNom->FromStart(); it.Suivant();) {
    const TypeFamille& f = it.Article();
    if (f.Nom.empty() || compteur > ARang) break;
    if (!f.Genres.Contient(AGenre)) continue;
    if (compteur == ARang) return it.Numero();
    ++compteur;
  }
  return 0;
}
