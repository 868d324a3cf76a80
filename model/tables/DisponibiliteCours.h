// The lookups of course availability articles, over the course
// availability table: a child course has the articles of its parent.
#pragma once

#include <cstdint>

#include "model/tables/TableZV_Disponibilite.h"
#include "model/tables/TableZV_RelationParenteCours.h"

class TDisponibiliteCours {
 public:
  TDisponibiliteCours(TXiDisponibiliteCours* ATable, TXiRelationParenteCours* AParentes)
      : FTable(ATable), FParentes(AParentes) {}
  // The article, all zero when it does not exist (never raises).
  TypeDisponibiliteCours Get(uint32_t ANumero) const;
  // The articles of the course (its parent for a child) that meet
  // ADomaine, wishes before unavailabilities.
  TCardinalDynArray ListeDisponibilitesCours(uint32_t ACours, const TypeDomaine& ADomaine) const;
  TCardinalDynArray ListeDisponibilitesCoursDuGenre(uint32_t ACours, TypeGenreDisponibilite AGenre,
                                                    const TypeDomaine& ADomaine) const;

 private:
  TXiDisponibiliteCours* FTable;
  TXiRelationParenteCours* FParentes;
};
