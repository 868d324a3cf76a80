#include "model/types/TypesCours.h"

TypeEtatCours EtatCoursPrioritaire(TypeEtatCours A, TypeEtatCours B) {
  // The weights by state, in the order of the enumeration.
  static constexpr int KPoids[] = {5, 2, 3, 4, 1};
  static_assert(std::size(KPoids) == NonPlacable + 1);
  return KPoids[A] > KPoids[B] ? A : B;
}
