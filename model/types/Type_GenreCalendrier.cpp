/*
 * Builds a calendar period's text from the name its run-time type description gives: P2 gives
 * "gcP2".
 */
#include "model/types/Type_GenreCalendrier.h"

#include "foundation/object/TypeInfoDescribe.h"

void GenreCalendrierToStr(TypeGenreCalendrier AGenre, Chaine& AText) {
  const Chaine nom = TypeInfo<TypeGenreCalendrier>()->NomValeur(static_cast<int64_t>(AGenre));
  if (!nom.empty()) AText = u"gc" + nom;
}
