/*
 * Walks the unique name index, so entries follow its order and the caller's earlier entries are
 * dropped.
 */
#include "model/tables/TableZV_Province.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeProvince);

void TXiProvince::RemplirProvinces(TListeChainesObjets& AListe) {
  AListe.clear();
  AListe.emplace_back(Chaine(), 0);
  for (TypeIter<TypeProvince> it = FIndexParNom->FromStart(); it.Suivant();)
    AListe.emplace_back(it.Article().Nom, it.Numero());
}
