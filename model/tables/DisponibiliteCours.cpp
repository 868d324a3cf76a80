/*
 * Answers availability queries by article number or by course, reading a child course through its
 * parent. The query by genre filters the result of the query by weeks, so it inherits the parent
 * rule and the order.
 */
#include "model/tables/DisponibiliteCours.h"

TypeDisponibiliteCours TDisponibiliteCours::Get(uint32_t ANumero) const {
  TypeDisponibiliteCours d{};
  if (!FTable->TryGet(ANumero, d)) d = {};
  return d;
}

TCardinalDynArray TDisponibiliteCours::ListeDisponibilitesCours(uint32_t ACours, const TypeDomaine& ADomaine) const {
  TypeCours cours{};
  // A child with no recorded parent keeps its own number.
  if (FTable->FTableCours && FTable->FTableCours->TryGet(ACours, cours) && cours.ParenteCours == CoursFils && FParentes)
    if (const uint32_t pere = FParentes->NumeroDuPere(ACours)) ACours = pere;
  TCardinalDynArray r;
  // Weeks {3, 4} against {4} share week 4 and count; {5} against {3, 4} does not.
  for (uint32_t n : FTable->NumerosArticlesDArticleNumero(ACours))
    if (!(FTable->GetArticle(n)->FContenu.DomaineDisponibilite * ADomaine * MasqueSemainesAnnee).EstVide())
      r.push_back(n);
  return r;
}

TCardinalDynArray TDisponibiliteCours::ListeDisponibilitesCoursDuGenre(uint32_t ACours, TypeGenreDisponibilite AGenre,
                                                                      const TypeDomaine& ADomaine) const {
  TCardinalDynArray r;
  for (uint32_t n : ListeDisponibilitesCours(ACours, ADomaine))
    if (FTable->GetArticle(n)->FContenu.Genre == AGenre) r.push_back(n);
  return r;
}
