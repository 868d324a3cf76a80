/*
 * Gives a new calendar its default periods and provides the type information of the calendar
 * record and of its array of period labels.
 */
#include "model/tables/TableZV_Calendrier.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeTableauEnum<TypeGenreCalendrier, Chaine>);
ZV_TYPEINFO(TypeCalendrier);

void TXiCalendrier::InitialiserArticle(TypeCalendrier& ARecord) {
  // Must stay first: it clears the record and would erase periods set before it.
  TXiCalendrier_Base::InitialiserArticle(ARecord);
  ARecord.Calendrier[TypeGenreCalendrier::P1] = TypeDomaine::Intervalle(1, 52);
  ARecord.Calendrier[TypeGenreCalendrier::P2] = TypeDomaine::Intervalle(1, 13);
  ARecord.Calendrier[TypeGenreCalendrier::P3] = TypeDomaine::Intervalle(14, 26);
  ARecord.Calendrier[TypeGenreCalendrier::P4] = TypeDomaine::Intervalle(27, 39);
  ARecord.Calendrier[TypeGenreCalendrier::P5] = TypeDomaine::Intervalle(40, 52);
  ARecord.Libelle.clear();
  ARecord.EstParDefaut = false;
}
