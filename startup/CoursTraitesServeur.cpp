/*
 * Keeps the batch's numbers in one process-wide ordered set, so duplicates vanish and Numeros
 * gives a sorted copy that outlives Vider.
 */
#include "startup/CoursTraitesServeur.h"

#include <set>

TypeRegleCoursTraitesServeur ProcRegleCoursTraitesServeur;

namespace {
std::set<uint32_t>& Ensemble() {
  static std::set<uint32_t> ensemble;
  return ensemble;
}
}  // namespace

void TCoursTraitesParServeur::Vider() { Ensemble().clear(); }
void TCoursTraitesParServeur::Ajouter(uint32_t ANumeroCours) { Ensemble().insert(ANumeroCours); }
bool TCoursTraitesParServeur::EstVide() { return Ensemble().empty(); }
std::vector<uint32_t> TCoursTraitesParServeur::Numeros() { return {Ensemble().begin(), Ensemble().end()}; }
