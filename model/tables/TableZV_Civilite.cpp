/*
 * Emptying the table also forgets the empty civility's number, now stale.
 */
#include "model/tables/TableZV_Civilite.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeCivilite);

void TXiCivilite::Vider() {
  TXiCivilite_Base::Vider();
  FNumeroArticleVide = 0;
}
